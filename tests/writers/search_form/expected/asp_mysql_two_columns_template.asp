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
' A log-in sets a token of its own in the session and in this
' browser's cookie of the same name: a request on the session without
' it comes from another browser (the session's ID planted, guessed or
' stolen). Nothing of the session is read or changed for it: its
' session cookie is ended and it is sent to the same address, where
' the server begins a new session for it (IIS gives a new ID only to a
' browser that sends none).
Dim keloOwnKey, keloStranger, keloOwnCookie, keloOwnName
keloStranger = False
For Each keloOwnKey In Session.Contents
     If Left(keloOwnKey, 12) = "keloSession_" Then
          If Session(keloOwnKey) & "" <> "" And Request.Cookies(keloOwnKey) & "" <> Session(keloOwnKey) & "" Then keloStranger = True
     End If
Next
If keloStranger Then
     For Each keloOwnCookie In Split(Request.ServerVariables("HTTP_COOKIE") & "", ";")
          keloOwnName = Trim(Split(keloOwnCookie & "=", "=")(0))
          If UCase(Left(keloOwnName, 12)) = "ASPSESSIONID" Then Response.AddHeader "Set-Cookie", keloOwnName & "=; Max-Age=0; Path=/"
     Next
     keloOwnName = Request.ServerVariables("URL") & ""
     If Request.ServerVariables("QUERY_STRING") & "" <> "" Then keloOwnName = keloOwnName & "?" & Request.ServerVariables("QUERY_STRING")
     Response.Redirect keloOwnName
End If
Dim connect, query, query2, recordset, recordset2, key, itemNumber, keloProbe, keloLongList
Dim name
Dim born
Dim neutered
Dim weight
%>
<!--#include file="dogs_connect.asp" -->
<%
Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
Set recordset2 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset2
recordset.CursorType = 3  ' adOpenStatic
recordset2.CursorType = 3  ' adOpenStatic
Session("SSS_page_fa24826dd086434d") = "dogs_search_form.asp"
Session("SSS_company_fa24826dd086434d") = "Acme"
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
     Response.Redirect ("login_form.asp") ' Send him/her to the login page!
     Response.End
ElseIf CDbl(Session("SSS_privilege_fa24826dd086434d")) < 1 Then ' If person has not logged in with viewing privileges...
     Session("SSS_denied_fa24826dd086434d") = 1  ' the login form says why
     keloClose Array()
     Response.Redirect ("login_form.asp") ' Send him/her to the login page!
     Response.End
end if
If Not keloBadRequest Then
name = Trim(keloRequestValue("name"))
born = Trim(keloRequestValue("born"))
neutered = Trim(keloRequestValue("neutered"))
weight = Trim(keloRequestValue("weight"))
End If
' A search the results page refused comes back once: its reasons, and
' the values as they were typed for the inputs (keloTyped).
Dim keloAgainRefused, keloAgainTyped
keloAgainRefused = Session("keloSearchRefused_dogs_57") & ""
keloAgainTyped = Session("keloSearchTyped_dogs_57")
Session.Contents.Remove "keloSearchRefused_dogs_57"
Session.Contents.Remove "keloSearchTyped_dogs_57"
Function keloTyped(keloKey)
     Dim i
     keloTyped = ""
     If Not IsArray(keloAgainTyped) Then Exit Function
     For i = 0 To UBound(keloAgainTyped) - 1 Step 2
          If keloAgainTyped(i) = keloKey Then keloTyped = keloAgainTyped(i + 1) & ""
     Next
End Function
%>
<html>
<head>

<title>Acmedogs Search</title>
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
<script language="JavaScript1.2" src="main.js" type="text/javascript"></script>
<script language="JavaScript">
<!--
function validateForm() 
{
var errors = '';
var count = 0;
var quoteFound = 'One or more fields contains a single or double quote.  These characters are not allowed.\nPlease remove them and try again.\n';
var pcount = 0;
var poundFound = 'One or more fields contains a pound symbol (#).  These characters are not allowed.\nPlease remove them and try again.\n';

      if (document.search.name.value.indexOf('#') != -1) {if (pcount == 0) errors += poundFound; pcount++;}
      if (document.search.name.value.indexOf('\'') != -1 || document.search.name.value.indexOf('\"') != -1) {if (count == 0) errors += quoteFound; count++;}
      if (document.search.born.value.indexOf('#') != -1) {if (pcount == 0) errors += poundFound; pcount++;}
      if (document.search.born.value.indexOf('\'') != -1 || document.search.born.value.indexOf('\"') != -1) {if (count == 0) errors += quoteFound; count++;}
      if (document.search.neutered.value.indexOf('#') != -1) {if (pcount == 0) errors += poundFound; pcount++;}
      if (document.search.neutered.value.indexOf('\'') != -1 || document.search.neutered.value.indexOf('\"') != -1) {if (count == 0) errors += quoteFound; count++;}
      if (document.search.weight.value.indexOf('#') != -1) {if (pcount == 0) errors += poundFound; pcount++;}
      if (document.search.weight.value.indexOf('\'') != -1 || document.search.weight.value.indexOf('\"') != -1) {if (count == 0) errors += quoteFound; count++;}

   if (errors) alert('The following error(s) occurred:\n' + errors);

  document.returnValue = (errors == '');
}

function callJavaScript(functionName) 
{
  return eval(functionName)
}
//-->
</script>

<meta name="x">
</head>
<body bgcolor="#FFFFFF">
<td>
<DIV id="TipLayer" style="visibility:hidden;position:absolute;z-index:1000;top:-100;"></DIV>
<script language="JavaScript1.2" src="dogs_style_sf.js" type="text/javascript"></script>
<!--#include file="dogs_header.inc" -->
<div align="center"> 
<table width="650" cellpadding="0" cellspacing="0">
<tr> 
<td>
<% If keloAgainRefused <> "" Then Response.Write "<div class='pagetext' align='center'>" & Replace(Server.HTMLEncode(keloAgainRefused), vbCrLf, "<br>") & "</div>" & vbCrLf %>
<form name="search" onSubmit="validateForm();return document.returnValue" method="POST" action="dogs_search_results.asp?pageNumber=0">
<div align="center">
  <table width="100%" class="report" cellpadding="0" cellspacing="0">
    <tr> 
      <td class="strip">&nbsp;&nbsp;SEARCH RECORDS</td>
    </tr>
    <tr> 
      <td class="data3"> 
        <table cellspacing="0" cellpadding="0" border="0" width="100%">
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
                    <span class="fieldname2">Name</span><br>
             <input class="fields" type="text" name="name" value="<%=Server.HTMLEncode(keloTyped("name"))%>">
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
                    <span class="fieldname2">Born on</span><br>
<span class='data3'>(dd/mm/yyyy)</span><br>
             <input class="fields" type="text" name="born" value="<%=Server.HTMLEncode(keloTyped("born"))%>">
          </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
                    <span class="fieldname2">unknown</span><br>
<select name="neutered">
  <option value=""<% If keloTyped("neutered") <> "1" And keloTyped("neutered") <> "0" Then Response.Write " selected" %>>Any</option>
  <option value="1"<% If keloTyped("neutered") = "1" Then Response.Write " selected" %>>Yes</option>
  <option value="0"<% If keloTyped("neutered") = "0" Then Response.Write " selected" %>>No</option>
</select>
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
                    <span class="fieldname2">Weight</span><br>
             <input class="fields" type="text" name="weight" value="<%=Server.HTMLEncode(keloTyped("weight"))%>"><span class='data3'>-Lower</span><br>
             <input class="fields" type="text" name="weight_range2" value="<%=Server.HTMLEncode(keloTyped("weight_range2"))%>"><span class='data3'>-Upper</span>
          </td>
          </tr>
        </table>
      </td>
    </tr>
    <tr> 
      <td class="strip">&nbsp;</td>
    </tr>
<tr>
<td colspan="2">
<div align="center">
<input name='begin_search' type='hidden' id='begin_search' value='1'>
<input type="submit" name="submit" value="SEARCH">
</div>
</td>
</tr>
  </table>
</div>
</form>
</td>
</tr>
</table>
</div>
  <br>
<!-- Acme web application generated by Kelo! 3.2.6 -->
</td>
</body>
</html>
<%
keloClose Array()
%>
