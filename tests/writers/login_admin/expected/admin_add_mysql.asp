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
Const adOpenDynamic = 2
Const adLockOptimistic = 3
Dim connect, query1, query2, query, recordset, key, fieldname, insertfield, added, keloAccountOk, keloSame
Dim keloRefused, keloLimits, keloName, keloText, keloLabel, keloLimit, keloControl
Dim keloMissing, keloFields, keloFieldAt, keloPrivilegeOk, keloErr, keloNative, keloState, keloError
Dim username
Dim password
Dim privilege
%>
<!--#include file="admin_connect.asp" -->
<%
Dim keloLevel, keloLevelRows, keloLevelPass, keloLevelName, keloPrint, keloAt, keloBrowser
keloLevel = ""
' Only the browser that logged in sends the session's own token: a
' request without it (a session ID planted or guessed) is not logged in,
' and leaves the log-in as it is.
keloBrowser = Session("keloSession_fa24826dd086434d") & "" <> "" And Request.Cookies("keloSession_fa24826dd086434d") & "" = Session("keloSession_fa24826dd086434d") & ""
If IsNumeric(Session("SSS_user_fa24826dd086434d") & "") Then  ' the level as the login table holds it now
     ' A read the database refuses ends the page (keloRead): the visitor
     ' is told so rather than sent to log in again.
     Set keloLevelRows = Server.CreateObject("ADODB.Recordset")
     keloRead keloLevelRows, "SELECT privilege, password, username FROM login WHERE ID = " & CLng(Session("SSS_user_fa24826dd086434d"))
     If Not keloLevelRows.EOF Then
          keloLevel = keloLevelRows(0) & ""
          keloLevelPass = keloLevelRows(1) & ""
          keloLevelName = keloLevelRows(2) & ""
     End If
     keloLevelRows.Close
End If
If keloLevel <> "1" And keloLevel <> "2" And keloLevel <> "3" And keloLevel <> "4" And keloLevel <> "5" Then keloLevel = ""  ' a level from 1 to 5 only
If IsNumeric(keloLevel) Then  ' still the user (ID, name and password) the session logged in as
     keloPrint = keloSiteKey & Chr(10) & CStr(CLng(Session("SSS_user_fa24826dd086434d"))) & Chr(10) & Len(keloLevelName) & ":" & keloLevelName & keloLevelPass & Chr(10) & keloSiteKey
     keloAt = Array(1, 0, 0)   ' the character, and the two hashes
     Do While keloAt(0) <= Len(keloPrint)
          keloAt(1) = keloAt(1) * 31 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
          keloAt(1) = keloAt(1) - Int(keloAt(1) / 2147483647) * 2147483647
          keloAt(2) = keloAt(2) * 37 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
          keloAt(2) = keloAt(2) - Int(keloAt(2) / 2147483629) * 2147483629
          keloAt(0) = keloAt(0) + 1
     Loop
     keloPrint = CStr(keloAt(1)) & "-" & CStr(keloAt(2))
     If Session("SSS_pass_fa24826dd086434d") & "" <> keloPrint Then keloLevel = ""
End If
If IsNumeric(keloLevel) Then
     Session("SSS_privilege_fa24826dd086434d") = CDbl(keloLevel)
Else
     Session.Contents.Remove("SSS_user_fa24826dd086434d")  ' the user is gone or another, has a level outside 1 to 5 or a new password: logged out
     Session.Contents.Remove("SSS_privilege_fa24826dd086434d")
     Session.Contents.Remove("SSS_pass_fa24826dd086434d")
End If
If Not IsNumeric(Session("SSS_privilege_fa24826dd086434d") & "") Or Not keloBrowser Then ' Not logged in at all...
     keloClose Array()
     Response.Redirect ("admin_login_form.asp") ' Send him/her to the login page!
     Response.End
ElseIf CDbl(Session("SSS_privilege_fa24826dd086434d")) < 5 Then ' If person has not logged in with admin privileges...
     Session("SSS_denied_fa24826dd086434d") = 1  ' the login form says why
     keloClose Array()
     Response.Redirect ("admin_login_form.asp") ' Send him/her to the login page!
     Response.End
end if
username = Request.Form("username")
password = Request.Form("password")
privilege = Request.Form("privilege")
' No empty or all-blank name or password. Name and password are stored
' trimmed, as the log-in reads what the user types.
username = keloTrim(username)
keloAccountOk = (username <> "" And keloTrim(password) <> "")
password = keloTrim(password)
username = Replace(username, "\", "\\")
username = Replace(username, "'", "''")
password = Replace(password, "\", "\\")
password = Replace(password, "'", "''")
' A level from 1 to 5 (the site's keloLevelOf), nothing else: any other
' value stores nothing and is named; none posted is level 1.
keloPrivilegeOk = True
If Request.Form("privilege").Count = 0 Then
     privilege = 1
Else
     privilege = keloLevelOf(privilege)
     keloPrivilegeOk = privilege & "" <> ""
End If
fieldname = fieldname + "username,"
fieldname = fieldname + "password,"
fieldname = fieldname + "privilege"
insertfield = insertfield + "'" + username + "',"
insertfield = insertfield + "'" + password + "',"
insertfield = insertfield & privilege
query1 = "INSERT INTO login (" & fieldname & ")"
query2 = "VALUES (" & insertfield & ")"
query = query1 + query2
added = False
keloErr = 0
keloNative = 0
' Why the account is refused, each reason naming its field; the limits
' are the login table's own, read from an empty recordset of it.
keloRefused = ""
' A name or password no one can type at the log-in: control characters.
Set keloControl = New RegExp
keloControl.Pattern = "[\x00-\x08\x0B\x0C\x0E-\x1F\x7F]"
Set keloLimits = Nothing
On Error Resume Next
Set keloLimits = connect.execute("SELECT username, password FROM login WHERE 1 = 0")
If Err.Number <> 0 Then Set keloLimits = Nothing
On Error GoTo 0
For Each keloName In Array("username", "password")
     keloText = Request.Form(keloName) & ""
     If keloName = "username" Then keloLabel = "Username" Else keloLabel = "Password"
     keloLimit = 0
     If Not keloLimits Is Nothing Then keloLimit = keloLimits.Fields(keloName).DefinedSize
     If keloTrim(keloText) = "" And (keloName = "username" Or True) Then
          keloRefused = keloRefused & keloLabel & ": required, it may not be left empty (blanks alone do not count)." & vbCrLf
     ElseIf keloControl.Test(keloText) Then
          keloRefused = keloRefused & keloLabel & ": holds a control character (a NUL byte, say), which a text may not hold." & vbCrLf
     ElseIf keloLimit > 0 And Len(keloText) > keloLimit Then
          keloRefused = keloRefused & keloLabel & ": too long, at most " & keloLimit & " characters (" & Len(keloText) & " typed)." & vbCrLf
     End If
Next
If Not keloPrivilegeOk Then keloRefused = keloRefused & "Privilege: not a level from 1 to 5." & vbCrLf
If keloRefused <> "" Then keloAccountOk = False
If keloAccountOk Then                 ' no name another user has
     Set keloSame = Nothing
     On Error Resume Next
     Set keloSame = connect.execute("SELECT COUNT(*) FROM login WHERE login.username = '" & username & "'")
     If Err.Number <> 0 Then Set keloSame = Nothing
     On Error GoTo 0
     If keloSame Is Nothing Then  ' not counted: not stored
          keloAccountOk = False
     ElseIf CLng(keloSame(0)) > 0 Then
          keloAccountOk = False
          keloRefused = keloRefused & "Username: this name is already taken by another user." & vbCrLf
     End If
End If
keloMissing = ""
keloFields = Array("username", "Username", "password", "Password", "privilege", "Privilege")
For keloFieldAt = 0 To UBound(keloFields) Step 2
     If Request.Form(keloFields(keloFieldAt)).Count = 0 Then keloMissing = keloMissing & ", " & keloFields(keloFieldAt + 1)
Next
If keloMissing <> "" Then
     keloRefused = keloRefused & "The form is incomplete, so nothing was changed: open it again and send it once more. Missing: " & Mid(keloMissing, 3) & "." & vbCrLf
     keloAccountOk = False
End If
If privilege <> "" And keloAccountOk And (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "") Then
     On Error Resume Next
     connect.execute query
     If Err.Number <> 0 And keloErr = 0 Then
          keloErr = Err.Number
          If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
     End If
     On Error GoTo 0
     If keloErr = 0 Then added = True
End If
     If added Then
%>
<html>
<link rel="stylesheet" href="admin_styles.css" type="text/css">
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<!--#include file="admin_header.inc" -->
<p><div align="center"><b>Record successfully added!</b></div>
</body>
</html>
<%
     Else
%>
<html>
<link rel="stylesheet" href="admin_styles.css" type="text/css">
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<!--#include file="admin_header.inc" -->
<p><b>ERROR:  Record was not successfully added</b></p>
<%
' The database's refusal is read from its error number, never its text.
If keloRefused = "" Then
     If Not ((Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "")) Then
          keloRefused = "The form has expired or did not come from this site: open it again and send it once more."
     ElseIf keloNative = 1062 Or keloNative = 1586 Then
          keloRefused = "Username: this name is already taken by another user."
     ElseIf keloNative = 1406 Then
          keloRefused = "The name or the password is too long for its field."
     Else
          keloRefused = "The user could not be stored."
     End If
End If
%>
<p><%=Replace(Server.HTMLEncode(keloRefused), vbCrLf, "<p>")%>
<form method="post" action="<%=Server.HTMLEncode("admin_add_form.asp")%>" name="keloBack">
<input type="hidden" name="username" value="<%=Server.HTMLEncode(Trim(Request.Form("username") & ""))%>">
<input type="hidden" name="privilege" value="<%=Server.HTMLEncode(privilege & "")%>">
<input type="hidden" name="keloToken" value="<%If (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "") Then Response.Write Server.HTMLEncode(Session("keloToken_dogs_57") & "")%>">
<input type="hidden" name="keloRetry" value="1">
<p><input type="submit" value="Back to the form">
</form>
<p><a href="admin_menu.asp">Continue</a>
</body>
</html>
<%
     End If ' there was an error
%>
<%
keloClose Array(keloLimits, keloSame)
%>
