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

Dim username, password, connect, recordset, query, found, privilege, keloUntil, keloLoginOk, keloPrint, keloAt

username = Trim(Request.Form("username"))     ' Get user's name from form on previous page
password = Trim(Request.Form("password"))     ' Get password from form on previous page
username = Replace(username, "'", "''")

' A failed login costs a second, and an empty name or password (or one
' sent twice) never logs in, nor does a login without the token of this
' session's login form (one posted from another site).
keloLoginOk = (Session("keloLogin_fa24826dd086434d") & "" <> "" And Request.Form("keloLogin") & "" = Session("keloLogin_fa24826dd086434d") & "")
keloUntil = Timer + 1
If username = "" Or password = "" Or keloBadRequest Or Not keloLoginOk Then
  Do While Timer < keloUntil And Timer > keloUntil - 2
  Loop
  Response.Redirect("login_invalid.asp")
  Response.End
End If

%>
<!--#include file="dogs_connect.asp" -->
<%
Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
query = "SELECT * FROM login WHERE login.username = '" & username & "'"
recordset.Open query, connect       ' Execute query to get recordset

found = False ' We haven't found this username / password pair yet!

Do Until (recordset.EOF Or found)

  If password = recordset("password") Then
    found = True
  else
    recordset.MoveNext
  End if

Loop

If found = True Then
  Session("SSS_privilege_fa24826dd086434d") = recordset("privilege")
  Session("SSS_user_fa24826dd086434d") = recordset("ID")
  password = recordset("password") & ""
  keloPrint = 0
  For keloAt = 1 To Len(password)
       keloPrint = keloPrint * 31 + AscW(Mid(password, keloAt, 1)) + 65536
       keloPrint = keloPrint - Int(keloPrint / 2147483647) * 2147483647
  Next
  Session("SSS_pass_fa24826dd086434d") = CStr(keloPrint)   ' a new password ends this login
  Session("keloLogin_fa24826dd086434d") = Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36) & Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36)   ' a new login, new tokens
  Session.Contents.Remove("keloToken_dogs_57")
  Session.Contents.Remove("SSS_denied_fa24826dd086434d")
  If Session("SSS_page_dogs_57") = "" Then
    Response.Redirect("dogs_menu.asp")
  End If
  Response.Redirect(session("SSS_page_dogs_57"))
Else
  Do While Timer < keloUntil And Timer > keloUntil - 2
  Loop
  Response.Redirect("login_invalid.asp")
End If
%> 
