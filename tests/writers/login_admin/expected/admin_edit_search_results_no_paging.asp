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
Dim connect, recordset, whereclause, query, pageNumber, itemNumber, lineIndex, ID, username, privilege, NoResults, allRecords, keloLevelRefused
lineIndex = 0
%>
<!--#include file="admin_connect.asp" -->
<%
Session("SSS_page_admin_fa24826dd086434d") = "admin_edit_search_results.asp?" & Request.ServerVariables("QUERY_STRING")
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
pageNumber = keloRequestValue("pageNumber")
If IsNumeric(pageNumber) Then
     pageNumber = CDbl(pageNumber)
     If pageNumber < 1 Then pageNumber = 1
     If pageNumber > 32767 Then pageNumber = 32767
     pageNumber = CInt(pageNumber)
Else
     pageNumber = 1
End If
' Get the form information in local variables
username = Trim(keloRequestValue("username"))
privilege = Trim(keloRequestValue("privilege"))
username = Replace(username, "'", "''")
keloLevelRefused = False
If privilege <> "" Then
' A level from 1 to 5 (the site's keloLevelOf), nothing else: any other value is named.
privilege = keloLevelOf(privilege)
If privilege & "" = "" Then keloLevelRefused = True
End If
If (Request.Form("begin_search").Count > 0 Or Session("SSS_query_admin_fa24826dd086434d") = "") And Not keloLevelRefused Then
     whereclause = "WHERE "
     If username <> "" Then
          whereclause = whereclause & "login.username LIKE '" &  username & "' AND "
     End If
     If privilege <> "" Then
          whereclause = whereclause & "login.privilege = " & privilege & " AND "
     End If
     If Right(whereclause, 4) = "AND " Then
     whereclause = Left(whereclause, Len(whereclause) - 4)     ' strip off 'AND '
     Else
     whereclause = Left(whereclause, Len(whereclause) - 6)     ' strip off 'WHERE '
     End If
     query = "SELECT * FROM login " & whereclause & "ORDER BY login.username, login.ID"
     Session("SSS_query_admin_fa24826dd086434d") = query
else
     query = Session("SSS_query_admin_fa24826dd086434d")
End If
If keloBadRequest Or keloLevelRefused Then query = "SELECT * FROM login WHERE 1 = 0"  ' a refused request finds no one
set recordset = Server.CreateObject("ADODB.Recordset")
recordset.CursorType = 3  ' adOpenStatic
keloRead recordset, query
allRecords = recordset.RecordCount
Session("allRecords_admin_fa24826dd086434d") = allRecords
%>
<HTML>
<head>
<title>Admin Search Results</title>
<link rel="stylesheet" href="admin_styles.css" type="text/css">
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<!--#include file="admin_header.inc" -->

<table class="results" width="100%" cellpadding="0" cellspacing="0">
  <tr>
    <td>
      <table width="100%" border="0" cellpadding="0" cellspacing="0">
        <tr>
          <td width="10" class="strip">&nbsp;</td>
          <td class="strip">USERNAME</td>
          <td class="strip">PASSWORD</td>
          <td class="strip">PRIVILEGE</td>
        </tr>
<%
NoResults = True
itemNumber = 0
Do while Not recordset.EOF
     NoResults = False
%>
        <% If lineIndex MOD 2 = 0 Then %>
        <tr>
          <td width="10" class="data1">&nbsp;</td>
          <td class="data1"><a class="datalink" href="admin_edit_detail.asp?ID=<%=CLng(recordset("ID"))%>&itemNumber=<%=(CInt(pageNumber) - 1) * recordset.PageSize + itemNumber%>"><%=Server.HTMLEncode(recordset("username") & "")%></a></td>
          <td class="data1">********</td>
          <td class="data1"><%=Server.HTMLEncode(recordset("privilege") & "")%></td>
        </tr>
        <% Else %>
        <tr>
          <td width="10" class="data2">&nbsp;</td>
          <td class="data2"><a class="datalink" href="admin_edit_detail.asp?ID=<%=CLng(recordset("ID"))%>&itemNumber=<%=(CInt(pageNumber) - 1) * recordset.PageSize + itemNumber%>"><%=Server.HTMLEncode(recordset("username") & "")%></a></td>
          <td class="data2">********</td>
          <td class="data2"><%=Server.HTMLEncode(recordset("privilege") & "")%></td>
        </tr>
        <% End If %>
<%
itemNumber = itemNumber + 1
lineIndex = lineIndex + 1
recordset.MoveNext
Loop
%>
      </table>
    </td>
  </tr>
  <tr>
    <td class="strip">&nbsp;</td>
  </tr>
</table>
<br><br>
<div align="center">
<table class="detail" border="0" cellspacing="0" cellpadding="0" width="600">
  <tr>
    <td width="35%"><div align="center">
<%
If pageNumber > 1 And not recordset.EOF Then
%>
      <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC"><tr><td class="button"><div align="center"><p><a class="button" href="admin_edit_search_results.asp?pageNumber=<%=pageNumber - 1%>">PREVIOUS</a></p></div></td></tr></table>
      </div></td>
    <td width="30%"><div align="center"> </div></td>
    <td width="35%"><div align="center">
<%
Elseif pageNumber > 1 And recordset.EOF Then
%>
      <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC"><tr><td class="button"><div align="center"><p><a class="button" href="admin_edit_search_results.asp?pageNumber=<%=pageNumber - 1%>">PREVIOUS</a></p></div></td></tr></table>
<%
Elseif not recordset.EOF then
%>
      <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC"><tr><td class="button"><div align="center"><p><a class="button" href="admin_edit_search_results.asp?pageNumber=<%=pageNumber + 1%>"> NEXT</a></p></div></td></tr></table>
<%
End If
if pageNumber > 1 And not recordset.EOF then
%>
      <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC"><tr><td class="button"><div align="center"><p><a class="button" href="admin_edit_search_results.asp?pageNumber=<%=pageNumber + 1%>"> NEXT</a></p></div></td></tr></table>
<%
End If
%>
      </div></td>
  </tr>
</table>
  <br>
<% If keloBadRequest Then %>
  <b>Sorry, this request was refused: a value in it came as a list (as name[]=1) where the page takes one value, so nothing was searched. Click Back and try again.</b>
<% ElseIf keloLevelRefused Then %>
  <b>Privilege: not a level from 1 to 5. Nothing was searched. Click Back and try again.</b>
<% ElseIf NoResults = True Then %>
  <b>Sorry, no records in the database matched your search parameters. Click Back and try again. </b>
<% End If  ' No match %>
</div>
<div align="center">
</div>
<div align="center">
<table width="540" border="0" cellspacing="0" cellpadding="0">
  <tr>
    <td><div align="center">Click on the hyperlinks in the leftmost column for 
more information. </div></td>
  </tr>
</table>
</div>
<!--  web application generated by Kelo! 3.2.6 -->
</BODY>
</HTML>
<%
keloClose Array(recordset)
%>
