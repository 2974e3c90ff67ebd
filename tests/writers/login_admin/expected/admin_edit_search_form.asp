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
Dim connect
%>
<!--#include file="admin_connect.asp" -->
<%
Session("SSS_page_admin_fa24826dd086434d") = "admin_edit_search_form.asp?" & Request.ServerVariables("QUERY_STRING")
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
%>
<html>
<title>/Login Edit search</title>
<link rel="stylesheet" href="admin_styles.css" type="text/css">
<script language="javascript">
<!--
var bName = navigator.appName;
var bVer = parseFloat(navigator.appVersion);
var browser;

if (bName == "Netscape")
 browser = "Netscape Navigator"
else
 browser = bName;

  // return 1 for Internet Explorer
  if (browser == "Netscape Navigator")
document.write("<!-- This is Netscape //-->")

  // return 2 for Navigator
  else
document.write("<style type=\"text/css\">")
document.write("<!--")
document.write(".fields{")
document.write("border : #000000;")
document.write("border-style: solid;")
document.write("border-width: 1px;")
document.write("}")
document.write("-->")
document.write("</style>")

  // return 0 for other browsers

//-->

</script>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<!--#include file="admin_header.inc" -->
<form method="POST" action="admin_edit_search_results.asp">
<table class="detail" cellpadding="0" cellspacing="0" align="center">
  <tr>
    <td class="strip">&nbsp;&nbsp;SEARCH INDIVIDUALS</td>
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
          <td width="80%" valign="top" class="data3"><input type="text" class="fields" name="username" size="40" value=""></td>
        </tr>
        <tr>
          <td height="16" colspan="3" valign="top"><hr class="line" size="1"></td>
        </tr>
        <tr>
          <td width="18%" valign="top"><div align="right">
            <table cellpadding="1" cellspacing="0" width="80%">
              <tr><td class="fieldname">PRIVILEGES</td></tr>
            </table></div></td>
          <td width="2%" valign="top"></td>
          <td width="80%" valign="top" class="data3">
<div class="data3" align="left">
<input type="radio" name="privilege" value="1">
View<br>
<input type="radio" name="privilege" value="2">
Modify<br>
<input type="radio" name="privilege" value="3">
Add<br>
<input type="radio" name="privilege" value="4">
Delete<br>
<input type="radio" name="privilege" value="5">
Administration</div>
          </td>
        </tr>
      </table>
    </td>
  </tr>
  <tr>
    <td class="strip">&nbsp;</td>
  </tr>
  <tr>
    <td width="600" colspan="2"><div align="center"><input name='begin_search' type='hidden' id='begin_search' value='1'>
      <input type="submit" name="add" value="Search Users"></div></td>
  </tr>
</table>
<div align="center"><br>
<table width="540" border="0" cellspacing="0" cellpadding="0">
  <tr>
    <td><div align="left">
          Leave all fields blank to see all records. Enter information you may 
          know about the record you are searching for into any of the fields and 
          then click <b>Search</b>.<br>
          <br>
          Follow partial entries with the % symbol. For example, entering <b>A%</b> 
          into a field would narrow your search to records in which that field 
          contains text beginning with the letter <b>A</b>.</div>
    </td>
  </tr>
</table>
</div>
</form>
<!--  web application generated by Kelo! 3.2.6 -->
</body>
</html>
<%
keloClose Array()
%>
