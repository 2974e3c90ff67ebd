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
Dim connect, query, recordset, itemNumber, pageNumber, intPages, longPages, backToSearch, allRecords, keloToken
Dim ID
Dim username
Dim password
Dim privilege
%>
<!--#include file="admin_connect.asp" -->
<%
Session("SSS_page_admin_fa24826dd086434d") = "admin_edit_detail.asp?" & Request.ServerVariables("QUERY_STRING")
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
If Session("keloToken_dogs_57") = "" Then
     Session("keloToken_dogs_57") = Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36) & Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36)
End If
keloToken = Session("keloToken_dogs_57")
ID = Request.QueryString("ID")
itemNumber = Request.QueryString("itemNumber")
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
With New RegExp
     .Pattern = "^[-+]?[0-9]+$"
     If Not .Test(itemNumber & "") Then
          itemNumber = 0
     ElseIf Abs(CDbl(itemNumber)) < 2147483647 Then
          itemNumber = CLng(itemNumber)
     Else
          itemNumber = 0
     End If
End With
If itemNumber < 0 Then itemNumber = 0
If keloBadRequest Then ID = 0  ' a refused request names no user
Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
query = "SELECT * FROM login WHERE login.ID = " & ID
keloRead recordset, query       ' Execute query to get recordset
allRecords = Session("allRecords_admin_fa24826dd086434d")
longPages = (itemNumber / 10)
intPages = Int(itemNumber / 10)
If longPages >= intPages Then
pageNumber = intPages + 1
Else
pageNumber = intPages
End If
If Not recordset.EOF Then
ID = recordset("ID")
username = recordset("username")
privilege = recordset("privilege")
' Sent back from a refusal, the form shows the typed name and level.
If Request.Form("keloRetry") = "1" And (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "") Then
     username = Request.Form("username") & ""
     If keloLevelOf(Request.Form("privilege") & "") & "" <> "" Then privilege = keloLevelOf(Request.Form("privilege") & "")
End If
End If
backToSearch = "admin_edit_search_results.asp?pageNumber=" + CStr(pageNumber)
%>
<html>
<head>
<title>Edit Detail</title>
<link rel="stylesheet" href="admin_styles.css" type="text/css">
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<!--#include file="admin_header.inc" -->
<% If Not recordset.EOF Then %>
<form method="post" action="admin_edit_update.asp" name="main">
<table class="detail" cellpadding="0" cellspacing="0" align="center">
  <tr>
    <td class="strip">&nbsp;&nbsp;EDIT RECORD</td>
  </tr>
  <tr>
    <td class="data3">
      <table cellspacing="0" cellpadding="0" border="0" width="100%">
        <tr>
          <td height="16" colspan="3" valign="top"><hr class="line" size="1"></td>
        </tr>
        <tr>
          <td width="18%" valign="top"><div align="right">
            <table cellpadding="1" cellspacing="0" width="80%">
              <tr><td class="fieldname">USERNAME</td></tr>
            </table></div></td>
          <td width="2%" valign="top"></td>
          <td width="80%" valign="top" class="data3"><input type="text" name="username" size="40" value="<%=Server.HTMLEncode(username & "")%>"></td>
        </tr>
        <tr>
          <td height="16" colspan="3" valign="top"><hr class="line" size="1"></td>
        </tr>
        <tr>
          <td width="18%" valign="top"><div align="right">
            <table cellpadding="1" cellspacing="0" width="80%">
              <tr><td class="fieldname">PASSWORD</td></tr>
            </table></div></td>
          <td width="2%" valign="top"></td>
          <td width="80%" valign="top" class="data3"><input type="password" name="password" value=""> (left empty, the password stays as it is)</td>
        </tr>
        <tr>
          <td height="16" colspan="3" valign="top"><hr class="line" size="1"></td>
        </tr>
        <tr>
          <td width="18%" valign="top"><div align="right">
            <table cellpadding="1" cellspacing="0" width="80%">
              <tr><td class="fieldname">PRIVILEGE</td></tr>
            </table></div></td>
          <td width="2%" valign="top"></td>
          <td width="80%" valign="top" class="data3">
<table border="0" cellspacing="0" cellpadding="0" width="100%">
  <tr>
    <td height="20" class="data3">
                    <%if privilege = 1 then%>
<input type="radio" name="privilege" value="1" checked>
                    <%else%>
<input type="radio" name="privilege" value="1">
                    <%end if%>
View </td>
  </tr>
  <tr>
    <td height="20" class="data3">
                    <%if privilege = 2 then%>
<input type="radio" name="privilege" value="2" checked>
                    <%else%>
<input type="radio" name="privilege" value="2">
                    <%end if%>
Modify </td>
  </tr>
  <tr>
    <td height="20" class="data3">
                    <%if privilege = 3 then%>
<input type="radio" name="privilege" value="3" checked>
                    <%else%>
<input type="radio" name="privilege" value="3">
                    <%end if%>
Add </td>
  </tr>
  <tr>
    <td height="20" class="data3">
                    <%if privilege = 4 then%>
<input type="radio" name="privilege" value="4" checked>
                    <%else%>
<input type="radio" name="privilege" value="4">
                    <%end if%>
Delete </td>
  </tr>
  <tr>
    <td height="20" class="data3">
                    <%if privilege = 5 then%>
<input type="radio" name="privilege" value="5" checked>
                    <%else%>
<input type="radio" name="privilege" value="5">
                    <%end if%>
Administration </td>
  </tr>
</table>
          </td>
        </tr>
        <tr>
          <td valign="top" height="1" width="194"><img src="transparent.gif" width="194" height="1"></td>
          <td valign="top" height="1" width="6"><img src="transparent.gif" width="6" height="1"></td>
          <td valign="top" height="1" width="410"><img src="transparent.gif" width="410" height="1"></td>
        </tr>
      </table>
    </td>
  </tr>
  <tr>
    <td class="strip">&nbsp;</td>
  </tr>
  <tr>
    <td width="600" colspan="2"><div align="center">
      <input type="hidden" name="itemNumber" value="<%=itemNumber%>">
      <input type="hidden" name="ID" value="<%=ID%>">
      <input type="hidden" name="keloToken" value="<%=keloToken%>">
          <input type="submit" name="update" value="Update Individual"></div></td>
  </tr>
</table>
  <br>
<table width="250" border="1" cellspacing="0" cellpadding="0" align="center" bordercolor="#000000" bgcolor="#CCCCCC">
  <tr>
    <td class="button"><p align="center"><a class="button" href="javascript:if (confirm(&quot;Delete this record?&quot;) == true) document.forms.keloDelete.submit()">Remove This Individual</a></p></td>
  </tr>
</table>
</form>
<form name="keloDelete" method="post" action="admin_delete.asp" style="margin:0"><input type="hidden" name="ID" value="<%=ID%>"><input type="hidden" name="keloToken" value="<%=keloToken%>"></form>
<% Else %>
<p><div align="center"><b>Sorry, this individual could not be found.</b></div>
<% End If %>
<div align="center"><a href="<%=backToSearch%>">Back To Search Results</a></div>
<!--  web application generated by Kelo! 3.2.6 -->
</body>
</html>
<%
keloClose Array(recordset)
%>
