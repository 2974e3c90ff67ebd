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

username = Trim(Request.Form("username"))     ' Get user's name from form on previous page
password = Trim(Request.Form("password"))     ' Get password from form on previous page
keloTries = Array("keloLoginN_" & LCase(username), "keloLoginA_" & Request.ServerVariables("REMOTE_ADDR"))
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
' Too many failed log-ins of this name or address: refused at once,
' without a look at the password, until they are old enough.
keloWait = keloLoginWait(keloTries, False)
If keloWait > 0 Then
  Response.Redirect("admin_login_invalid.asp?wait=" & keloWait)
  Response.End
End If

Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
query = "SELECT * FROM login WHERE login.username = '" & username & "'"
recordset.Open query, connect       ' Execute query to get recordset

found = False ' We haven't found this username / password pair yet!

Do Until (recordset.EOF Or found)

  If password = recordset("password") and recordset("privilege") > 4 Then
    found = True
  else
    recordset.MoveNext
  End if

Loop

If found = True Then
  Session("SSS_privilege_fa24826dd086434d") = recordset("privilege")
  Session("SSS_user_fa24826dd086434d") = recordset("ID")
  password = recordset("password") & ""
  keloPrint = keloSiteKey & Chr(10) & CStr(recordset("ID")) & Chr(10) & Len((recordset("username") & "")) & ":" & (recordset("username") & "") & password & Chr(10) & keloSiteKey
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
  Session.Contents.Remove("keloToken_dogs_57")
  Session.Contents.Remove("SSS_denied_fa24826dd086434d")
  If Session("SSS_page_admin_fa24826dd086434d") = "" Then
    Response.Redirect("admin_menu.asp")
  End If
  Response.Redirect(session("SSS_page_admin_fa24826dd086434d"))
Else
  keloLoginWait keloTries, True   ' counted: the failure costs the next guesses, not the server
  Response.Redirect("admin_login_invalid.asp")
End If

' Failed log-ins, counted per user name and per address in the
' application's state, which every request of the site sees, under its
' lock. With keloFailed the failure is counted. The seconds a log-in
' must wait: past keloLoginTries failures of the name (the first key),
' or four times as many of the address, within keloLoginWindow seconds,
' until the oldest of them is that old; else 0.
Function keloLoginWait(keloKeys, keloFailed)
     Dim keloNow, keloKey, keloTimes, keloKept, keloEach, keloLeft, keloLimit, keloIndex
     keloNow = DateDiff("s", #1/1/2000#, Now())
     keloLoginWait = 0
     Application.Lock
     For keloIndex = 0 To UBound(keloKeys)
          keloKey = keloKeys(keloIndex)
          keloLimit = keloLoginTries
          If keloIndex > 0 Then keloLimit = 4 * keloLoginTries
          keloTimes = Split(Trim(Application(keloKey) & ""), " ")
          keloKept = ""
          For keloEach = 0 To UBound(keloTimes)
               If IsNumeric(keloTimes(keloEach)) Then
                    If CDbl(keloTimes(keloEach)) > keloNow - keloLoginWindow Then keloKept = Trim(keloKept & " " & keloTimes(keloEach))
               End If
          Next
          If keloFailed Then keloKept = Trim(keloKept & " " & keloNow)
          keloTimes = Split(keloKept, " ")
          If UBound(keloTimes) + 1 > keloLimit Then   ' only the newest count
               keloKept = ""
               For keloEach = UBound(keloTimes) + 1 - keloLimit To UBound(keloTimes)
                    keloKept = Trim(keloKept & " " & keloTimes(keloEach))
               Next
               keloTimes = Split(keloKept, " ")
          End If
          If keloKept = "" Then
               Application.Contents.Remove(keloKey)
          Else
               Application(keloKey) = keloKept
          End If
          If Not keloFailed And UBound(keloTimes) + 1 >= keloLimit Then
               keloLeft = CDbl(keloTimes(UBound(keloTimes) + 1 - keloLimit)) + keloLoginWindow - keloNow
               If keloLeft > keloLoginWait Then keloLoginWait = keloLeft
          End If
     Next
     Application.UnLock
End Function
%> 
