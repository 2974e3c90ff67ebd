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
Dim connect, query, ID, affected, keloFound, keloChange, keloErr, keloNative, keloState, keloError
%>
<!--#include file="admin_connect.asp" -->
<%
Session("SSS_page_admin_fa24826dd086434d") = "admin_menu.asp"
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
ID = Request.Form("ID")
With New RegExp
     .Pattern = "^[-+]?[0-9]+$"
     If Not .Test(ID & "") Then
          ID = 0
     ElseIf Abs(CDbl(ID)) < 2147483647 Then
          ID = CLng(ID)
     Else
          ID = 0
     End If
End With
' One statement: the user goes only while another administrator stays.
query = "DELETE FROM login WHERE login.ID = " & ID & " AND (login.privilege IS NULL OR login.privilege <> 5 OR EXISTS (SELECT kelo_other.ID FROM login AS kelo_other WHERE kelo_other.privilege = 5 AND kelo_other.ID <> login.ID))"
keloChange = ""
keloErr = 0
keloNative = 0
If (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "") Then
keloChange = ""
affected = 0
On Error Resume Next
connect.execute query, affected
If Err.Number <> 0 And keloErr = 0 Then
     keloErr = Err.Number
     If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
End If
On Error GoTo 0
If keloErr = 0 Then
     keloChange = "done"
     If affected = 0 Then  ' the user is gone, the last administrator, or held these values already
          On Error Resume Next
          Set keloFound = connect.execute("SELECT login.privilege FROM login WHERE login.ID = " & ID)
          If Err.Number <> 0 And keloErr = 0 Then
               keloErr = Err.Number
               If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
          End If
          On Error GoTo 0
          If keloErr <> 0 Then
               keloChange = ""
          ElseIf keloFound.EOF Then
               keloChange = "gone"
          ElseIf True Then
               keloChange = "last"
          End If
     End If
End If
End If
%>
<html>
<link rel="stylesheet" href="admin_styles.css" type="text/css">
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<!--#include file="admin_header.inc" -->
<p><div align="center">
<%
If keloErr = 0 And keloChange = "done" Then
%>
<b>Record successfully deleted!</b>
<%
ElseIf keloErr = 0 And keloChange = "last" Then
%>
<p><b>ERROR:</b></p>
<p>This user is the last administrator (level 5) and was not deleted: the site would be left without one. Give another user level 5 first.
<%
Else
%>
<p><b>ERROR:</b></p>
<p>Record not successfully deleted.  Please try again later and contact your software vendor, if the problem persists.
<%
End If ' there was an error
%>
</div>
</body>
</html>
<%
keloClose Array(keloFound)
%>
