<%@ LANGUAGE=VBScript CODEPAGE=65001 %>
<%
Option Explicit
Response.Buffer = True 
' The page is UTF-8, as its text is written and its forms are read.
Response.CodePage = 65001
Response.CharSet = "utf-8"
' A value sent twice is not a single string: the request is refused.
Dim keloBadRequest, keloParam
keloBadRequest = False
For Each keloParam In Request.QueryString
     If Request.QueryString(keloParam).Count > 1 Then keloBadRequest = True
Next
For Each keloParam In Request.Form
     If Request.Form(keloParam).Count > 1 Then keloBadRequest = True
Next
If keloBadRequest Then Response.Status = "400 Bad Request"

Dim username, password, connect, recordset, query, found, privilege, keloLoginOk, keloPrint, keloAt, keloTries, keloWait
Dim keloAddress, keloId, keloDevice, keloDeviceId, keloFound, keloIssued, keloReturn, keloPattern
Const keloDeviceAge = 7776000   ' a device token ends after 90 days, or with its account's password

username = Trim(Request.Form("username"))     ' Get user's name from form on previous page
password = Trim(Request.Form("password"))     ' Get password from form on previous page
keloAddress = Request.ServerVariables("REMOTE_ADDR") & ""
' A name no account has is counted as an account would be.
keloTries = vbLf & "n" & Left(Server.URLEncode(LCase(username)), 120) & "@" & keloAddress & " " & keloLoginTries & vbLf & "u" & Left(Server.URLEncode(LCase(username)), 120) & " " & 4 * keloLoginTries
username = Replace(username, "\", "\\")
username = Replace(username, "'", "''")

' An empty name or password (or one sent twice) never logs in, nor does
' a login without the token of this session's login form (one posted
' from another site).
keloLoginOk = (Session("keloLogin_fa24826dd086434d") & "" <> "" And Request.Form("keloLogin") & "" = Session("keloLogin_fa24826dd086434d") & "")
If username = "" Or password = "" Or keloBadRequest Or Not keloLoginOk Then
  Response.Redirect("login_invalid.asp")
  Response.End
End If

%>
<!--#include file="dogs_connect.asp" -->
<%
' The rows the database matches to the name: failures count against
' their accounts (the collation may match other spellings), this
' address, and this browser when it has logged in to one of them before.
Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
query = "SELECT * FROM login WHERE login.username = '" & username & "'"
recordset.Open query, connect       ' Execute query to get recordset

found = False ' We haven't found this username / password pair yet!
keloDevice = ""
Do Until recordset.EOF
  keloId = CLng(recordset("ID"))
  If keloDevice = "" Then
    keloDevice = keloDeviceOf(keloId, recordset("username") & "", recordset("password") & "")
    If keloDevice <> "" Then
      keloDevice = "d" & keloId & "." & keloDevice
      keloDeviceId = keloId
    End If
  End If
  If Left(keloTries, 2) = vbLf & "n" Then keloTries = ""
  keloTries = keloTries & vbLf & "p" & keloId & "@" & keloAddress & " " & keloLoginTries & vbLf & "c" & keloId & " " & 4 * keloLoginTries
  If Not found And password = recordset("password") Then
    found = True
    keloFound = Array(recordset("privilege").Value, recordset("ID").Value, recordset("username") & "", recordset("password") & "")
  End If
  recordset.MoveNext
Loop
recordset.Close

' Past a limit the log-in is refused at once, whatever the password,
' until the failures are old enough; else it is counted as a failure
' now, in one step, and given back if it is let in.
' A browser's device token: its own count, the account's tokens together
' (four times as many), and its failures counted against the account
' from anywhere (the minus: counted, never checked for this browser).
If keloDevice <> "" Then
  keloTries = Array(keloDevice & " " & keloLoginTries, "v" & keloDeviceId & " " & 4 * keloLoginTries, "c" & keloDeviceId & " -" & 4 * keloLoginTries)
Else
  keloTries = Split("a" & keloAddress & " " & 4 * keloLoginTries & keloTries, vbLf)
End If
keloWait = keloLoginWait(keloTries, False)
If keloWait > 0 Then
  Response.Redirect("login_invalid.asp?wait=" & keloWait)
  Response.End
End If

If found = True Then
  Session("SSS_privilege_fa24826dd086434d") = keloFound(0)
  Session("SSS_user_fa24826dd086434d") = keloFound(1)
  keloPrint = keloSiteKey & Chr(10) & CStr(keloFound(1)) & Chr(10) & Len(keloFound(2)) & ":" & keloFound(2) & keloFound(3) & Chr(10) & keloSiteKey
  keloAt = Array(1, 0, 0)   ' the character, and the two hashes
  Do While keloAt(0) <= Len(keloPrint)
       keloAt(1) = keloAt(1) * 31 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
       keloAt(1) = keloAt(1) - Int(keloAt(1) / 2147483647) * 2147483647
       keloAt(2) = keloAt(2) * 37 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
       keloAt(2) = keloAt(2) - Int(keloAt(2) / 2147483629) * 2147483629
       keloAt(0) = keloAt(0) + 1
  Loop
  keloPrint = CStr(keloAt(1)) & "-" & CStr(keloAt(2))
  Session("SSS_pass_fa24826dd086434d") = CStr(keloPrint)   ' a new password ends this login
  Session("keloLogin_fa24826dd086434d") = Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36) & Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36)   ' a new login, new tokens
  ' The session's own token, in a cookie the guards ask for: a session
  ' ID fixed before the log-in is no use without it.
  Session("keloSession_fa24826dd086434d") = Replace(Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36) & Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36), "-", "")
  Response.AddHeader "Set-Cookie", "keloSession_fa24826dd086434d=" & Session("keloSession_fa24826dd086434d") & "; HttpOnly; SameSite=Lax"
  Session.Contents.Remove("keloToken_dogs_57")
  Session.Contents.Remove("SSS_denied_fa24826dd086434d")
  ' This browser is the owner's from now on, until the password changes:
  ' its device token, issued anew.
  keloDevice = keloDeviceOf(CLng(keloFound(1)), keloFound(2), keloFound(3))
  If keloDevice = "" Then keloDevice = Replace(Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36) & Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36), "-", "")
  keloIssued = DateDiff("s", #1/1/2000#, Now())
  keloPrint = keloSiteKey & Chr(10) & CStr(keloFound(1)) & Chr(10) & Len(keloFound(2)) & ":" & keloFound(2) & keloFound(3) & Chr(10) & keloSiteKey
  keloAt = Array(1, 0, 0)   ' the character, and the two hashes
  Do While keloAt(0) <= Len(keloPrint)
       keloAt(1) = keloAt(1) * 31 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
       keloAt(1) = keloAt(1) - Int(keloAt(1) / 2147483647) * 2147483647
       keloAt(2) = keloAt(2) * 37 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
       keloAt(2) = keloAt(2) - Int(keloAt(2) / 2147483629) * 2147483629
       keloAt(0) = keloAt(0) + 1
  Loop
  keloPrint = CStr(keloAt(1)) & "-" & CStr(keloAt(2))
  keloPrint = keloSiteKey & Chr(10) & CStr(keloFound(1)) & Chr(10) & Len("device") & ":" & "device" & keloDevice & "." & keloIssued & "." & keloPrint & Chr(10) & keloSiteKey
  keloAt = Array(1, 0, 0)   ' the character, and the two hashes
  Do While keloAt(0) <= Len(keloPrint)
       keloAt(1) = keloAt(1) * 31 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
       keloAt(1) = keloAt(1) - Int(keloAt(1) / 2147483647) * 2147483647
       keloAt(2) = keloAt(2) * 37 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
       keloAt(2) = keloAt(2) - Int(keloAt(2) / 2147483629) * 2147483629
       keloAt(0) = keloAt(0) + 1
  Loop
  keloPrint = CStr(keloAt(1)) & "-" & CStr(keloAt(2))
  Response.AddHeader "Set-Cookie", "keloDevice_fa24826dd086434d_" & CLng(keloFound(1)) & "=" & keloDevice & "." & keloIssued & "." & keloPrint & "; Max-Age=" & keloDeviceAge & "; HttpOnly; SameSite=Lax"
  ' Back to the page that asked: a page beside this one, as a page of the
  ' site stored it, never an address from elsewhere; else the menu.
  keloReturn = Session("SSS_page_fa24826dd086434d") & ""
  Set keloPattern = New RegExp
  keloPattern.Pattern = "^([^/\\:?#%\x00-\x20\x7f]+)(\?[^\x00-\x20\x7f#]*)?$"
  If Not keloPattern.Test(keloReturn) Or Left(keloReturn, 1) = "." Then
    keloReturn = "dogs_menu.asp"
  ElseIf Not CreateObject("Scripting.FileSystemObject").FileExists(Server.MapPath(Split(keloReturn, "?")(0))) Then
    keloReturn = "dogs_menu.asp"
  End If
  keloLoginGive keloTries   ' let in: the log-in counted before the password was looked at is given back
  Response.Redirect(keloReturn)
Else
  ' Counted already: the failure costs the next guesses, not the server.
  Response.Redirect("login_invalid.asp")
End If

' A browser that has logged in to an account holds a device token for
' it: a cookie per account (its name ends in the account's ID) with a
' random part, the time it was issued and a keyed hash, under the site's
' secret, of both, the ID and the account's log-in fingerprint (its name
' and password). Such a browser is counted on its own, so guessers
' elsewhere cannot keep the owner out; a new password or name, or
' keloDeviceAge seconds, ends the token. The token's random part when the
' cookie is sound for the account's row, else "".
Function keloDeviceOf(keloId, keloName, keloPassword)
     Dim keloValue, keloParts, keloNonce, keloDeviceIssued, keloDeviceNow
     keloDeviceOf = ""
     keloValue = Request.Cookies("keloDevice_fa24826dd086434d_" & keloId) & ""
     If Len(keloValue) > 200 Then Exit Function
     keloParts = Split(keloValue, ".")
     If UBound(keloParts) <> 2 Then Exit Function
     keloNonce = keloParts(0)
     keloDeviceIssued = keloParts(1)
     With New RegExp
          .Pattern = "^[0-9]{1,12}$"
          If keloNonce = "" Or Not .Test(keloDeviceIssued) Then Exit Function
     End With
     keloDeviceNow = DateDiff("s", #1/1/2000#, Now())
     If CDbl(keloDeviceIssued) > keloDeviceNow + 60 Or keloDeviceNow - CDbl(keloDeviceIssued) >= keloDeviceAge Then Exit Function
     keloPrint = keloSiteKey & Chr(10) & CStr(keloId) & Chr(10) & Len(keloName) & ":" & keloName & keloPassword & Chr(10) & keloSiteKey
     keloAt = Array(1, 0, 0)   ' the character, and the two hashes
     Do While keloAt(0) <= Len(keloPrint)
          keloAt(1) = keloAt(1) * 31 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
          keloAt(1) = keloAt(1) - Int(keloAt(1) / 2147483647) * 2147483647
          keloAt(2) = keloAt(2) * 37 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
          keloAt(2) = keloAt(2) - Int(keloAt(2) / 2147483629) * 2147483629
          keloAt(0) = keloAt(0) + 1
     Loop
     keloPrint = CStr(keloAt(1)) & "-" & CStr(keloAt(2))
     keloPrint = keloSiteKey & Chr(10) & CStr(keloId) & Chr(10) & Len("device") & ":" & "device" & keloNonce & "." & keloDeviceIssued & "." & keloPrint & Chr(10) & keloSiteKey
     keloAt = Array(1, 0, 0)   ' the character, and the two hashes
     Do While keloAt(0) <= Len(keloPrint)
          keloAt(1) = keloAt(1) * 31 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
          keloAt(1) = keloAt(1) - Int(keloAt(1) / 2147483647) * 2147483647
          keloAt(2) = keloAt(2) * 37 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
          keloAt(2) = keloAt(2) - Int(keloAt(2) / 2147483629) * 2147483629
          keloAt(0) = keloAt(0) + 1
     Loop
     keloPrint = CStr(keloAt(1)) & "-" & CStr(keloAt(2))
     If keloParts(2) = keloPrint Then keloDeviceOf = keloNonce
End Function
%>
<!--#include file="kelo_login_store.asp" -->
