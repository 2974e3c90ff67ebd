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
Dim keloAddress, keloId, keloIds, keloDevice, keloDeviceId, keloFound, keloIssued, keloReturn, keloPattern
Const keloDeviceAge = 7776000   ' a device token ends after 90 days, or with its account's password

username = keloTrim(Request.Form("username"))     ' Get user's name from form on previous page
password = keloTrim(Request.Form("password"))     ' Get password from form on previous page
keloAddress = Request.ServerVariables("REMOTE_ADDR") & ""
username = Replace(username, "'", "''")

' An empty name or password (or one sent twice) never logs in, nor does
' a login without the token of this session's login form (one posted
' from another site).
keloLoginOk = (Session("keloLogin_fa24826dd086434d") & "" <> "" And Request.Form("keloLogin") & "" = Session("keloLogin_fa24826dd086434d") & "")
If username = "" Or password = "" Or keloBadRequest Or Not keloLoginOk Then
  Response.Redirect("admin_login_invalid.asp")
  Response.End
End If

%>
<!--#include file="admin_connect.asp" -->
<%
' The rows the database matches to the name: failures count against
' their accounts (the collation may match other spellings), this
' address, and this browser when it has logged in to one of them before.
Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
query = "SELECT * FROM login WHERE login.username = '" & username & "'"
keloRead recordset, query       ' Execute query to get recordset

found = False ' We haven't found this username / password pair yet!
keloDevice = ""
keloIds = ""
Do Until recordset.EOF
  keloId = CLng(recordset("ID"))
  keloIds = keloIds & " " & keloId
  If keloDevice = "" Then
    keloDevice = keloDeviceOf(keloSiteKey, "keloDevice_fa24826dd086434d", keloDeviceAge, keloId, recordset("username") & "", recordset("password") & "")
    If keloDevice <> "" Then
      keloDevice = "d" & keloId & "." & keloDevice
      keloDeviceId = keloId
    End If
  End If
  If Not found And password = recordset("password") and recordset("privilege") > 4 Then
    found = True
    keloFound = Array(recordset("privilege").Value, recordset("ID").Value, recordset("username") & "", recordset("password") & "")
  End If
  recordset.MoveNext
Loop
recordset.Close
' Done with the database: the rest reads the rows kept.
keloClose Array(recordset)

' Past a limit the log-in is refused at once, whatever the password,
' until the failures are old enough; else it is counted as a failure
' now, in one step, and given back if it is let in.
keloTries = keloLoginKeys(username, keloAddress, keloIds, keloDevice, keloDeviceId)
keloWait = keloLoginWait(keloTries, False)
If keloWait > 0 Then
  Response.Redirect("admin_login_invalid.asp?wait=" & keloWait)
  Response.End
End If

If found = True Then
  ' Nothing of the session before the log-in stays (a search, a page
  ' kept to return to, another user's log-in or tokens): the page asked
  ' for is read first. IIS keeps the session's ID; the token set below
  ' tells this browser from any other that holds the ID.
  keloReturn = Session("SSS_page_admin_fa24826dd086434d") & ""
  Session.Contents.RemoveAll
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
  Response.AddHeader "Set-Cookie", "keloSession_fa24826dd086434d=" & Session("keloSession_fa24826dd086434d") & keloCookieFlags()
  ' This browser is the owner's from now on, until the password changes:
  ' its device token, issued anew.
  keloDevice = keloDeviceOf(keloSiteKey, "keloDevice_fa24826dd086434d", keloDeviceAge, CLng(keloFound(1)), keloFound(2), keloFound(3))
  If keloDevice = "" Then keloDevice = Replace(Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36) & Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36), "-", "")
  keloIssued = keloUtcSeconds()   ' seconds of UTC, as the store counts them
  keloPrint = keloDeviceMac(keloSiteKey, keloFound(1), keloFound(2), keloFound(3), keloDevice, keloIssued)
  Response.AddHeader "Set-Cookie", "keloDevice_fa24826dd086434d_" & CLng(keloFound(1)) & "=" & keloDevice & "." & keloIssued & "." & keloPrint & "; Max-Age=" & keloDeviceAge & keloCookiePath() & keloCookieFlags()
  ' Back to the page that asked: a page beside this one, as a page of the
  ' site stored it, never an address from elsewhere; else the menu.
  Set keloPattern = New RegExp
  keloPattern.Pattern = "^([^\/\x5c:?#%\x00-\x20\x7f]+)(\?[^\x00-\x20\x7f#]*)?$"
  If Not keloPattern.Test(keloReturn) Or Left(keloReturn, 1) = "." Then
    keloReturn = "admin_menu.asp"
  ElseIf Not CreateObject("Scripting.FileSystemObject").FileExists(Server.MapPath(Split(keloReturn, "?")(0))) Then
    keloReturn = "admin_menu.asp"
  End If
  keloLoginGive keloTries   ' let in: the log-in counted before the password was looked at is given back
  Response.Redirect(keloReturn)
Else
  ' Counted already: the failure costs the next guesses, not the server.
  Response.Redirect("admin_login_invalid.asp")
End If

' The keys a log-in is counted on, as "key limit" texts, from the IDs of
' the rows the database matched to the typed name (" 1 5"; its collation
' may match other spellings: the account's ID is counted, not the
' spelling). A browser with a sound device token (keloDevice, "d", the ID,
' "." and its random part): that token, the account's tokens together
' (four times as many, so minting more buys no more guesses), and the
' account from anywhere, only counted (the minus: others' failures there
' never keep it out). Else the address (an IPv6 address by its nets),
' each matched account from this address and from anywhere; a name that
' matched no account is counted as an account would be, so the lock-out
' answers alike for both.
Function keloLoginKeys(keloName, keloAddress, keloIds, keloDevice, keloDeviceId)
     Dim keloKeys, keloMatchedId, keloTyped
     If keloDevice <> "" Then
          keloLoginKeys = Array(keloDevice & " " & keloLoginTries, "v" & keloDeviceId & " " & 4 * keloLoginTries, "c" & keloDeviceId & " -" & 4 * keloLoginTries)
          Exit Function
     End If
     keloKeys = keloLoginNets(keloAddress)
     If keloIds = "" Then
          keloTyped = Left(Server.URLEncode(LCase(keloName)), 120)
          keloKeys = keloKeys & vbLf & "n" & keloTyped & "@" & keloAddress & " " & keloLoginTries & vbLf & "u" & keloTyped & " " & 4 * keloLoginTries
     Else
          For Each keloMatchedId In Split(Mid(keloIds, 2), " ")
               keloKeys = keloKeys & vbLf & "p" & keloMatchedId & "@" & keloAddress & " " & keloLoginTries & vbLf & "c" & keloMatchedId & " " & 4 * keloLoginTries
          Next
     End If
     keloLoginKeys = Split(keloKeys, vbLf)
End Function

' The keys a log-in's address is counted by, as "key limit" lines: an
' IPv6 address by its nets (their leading bytes in hex, as PHP's
' keloLoginNets writes them), any other whole: an IPv4 address, one
' mapped into IPv6, or a text no address reads as.
Function keloLoginNets(keloText)
     Dim keloNetGroups, keloNet, keloNetAt
     keloNetGroups = keloIpv6Groups(keloText)
     If Not IsEmpty(keloNetGroups) Then
          If keloNetGroups(0) + keloNetGroups(1) + keloNetGroups(2) + keloNetGroups(3) + keloNetGroups(4) = 0 And keloNetGroups(5) = 65535 Then keloNetGroups = Empty
     End If
     If IsEmpty(keloNetGroups) Then
          keloLoginNets = "a" & keloText & " " & 4 * keloLoginTries
          Exit Function
     End If
     keloNet = ""
     For keloNetAt = 0 To 7
          keloNet = keloNet & LCase(Right("000" & Hex(keloNetGroups(keloNetAt)), 4))
     Next
     keloLoginNets = "a" & Left(keloNet, 16) & "::/64 " & 4 * keloLoginTries & vbLf & "b" & Left(keloNet, 14) & "::/56 " & 8 * keloLoginTries & vbLf & "e" & Left(keloNet, 12) & "::/48 " & 16 * keloLoginTries
End Function

' The flags every cookie of the log-in ends with: out of reach of the
' page's scripts, not sent with a form another site posts, and over
' HTTPS never sent in clear.
Function keloCookieFlags()
     keloCookieFlags = "; HttpOnly; SameSite=Lax"
     If Request.ServerVariables("HTTPS") & "" <> "" And LCase(Request.ServerVariables("HTTPS") & "") <> "off" Then keloCookieFlags = keloCookieFlags & "; Secure"
End Function

' A device token's Path: the folder of this page.
Function keloCookiePath()
     Dim keloFolder, keloFolderPattern
     keloFolder = Request.ServerVariables("SCRIPT_NAME") & ""
     keloFolder = Left(keloFolder, InStrRev(keloFolder, "/"))
     Set keloFolderPattern = New RegExp
     keloFolderPattern.Pattern = "^/([A-Za-z0-9._~-]+/)*$"
     keloCookiePath = ""
     If keloFolderPattern.Test(keloFolder) Then keloCookiePath = "; Path=" & keloFolder
End Function
%>
<!--#include file="kelo_hmac.asp" -->
<!--#include file="kelo_ipv6.asp" -->
<!--#include file="kelo_login_store.asp" -->
<!--#include file="kelo_device.asp" -->
