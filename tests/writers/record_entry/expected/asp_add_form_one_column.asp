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
Dim connect, query, query2, recordset, recordset2, key, itemNumber, NoResults
Dim keloToken, keloProbe, keloLongList
%>
<!--#include file="dogs_connect.asp" -->
<%
Set recordset2 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset2
recordset2.CursorType = 3  ' adOpenStatic
%>
<%
Session("SSS_page_fa24826dd086434d") = "dogs_add_form.asp?" & Request.ServerVariables("QUERY_STRING")
Session("SSS_company_fa24826dd086434d") = "Acme "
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
ElseIf CDbl(Session("SSS_privilege_fa24826dd086434d")) < 3 Then ' If person has not logged in with edit privileges...
     Session("SSS_denied_fa24826dd086434d") = 1  ' the login form says why
     keloClose Array()
     Response.Redirect ("login_form.asp") ' Send him/her to the login page!
     Response.End
end if
If Session("keloToken_dogs_57") = "" Then
     Session("keloToken_dogs_57") = Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36) & Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36)
End If
keloToken = Session("keloToken_dogs_57")
' Sent back from a refusal of the add page (with the session's token),
' the inputs hold what the visitor typed.
Dim keloRetry
keloRetry = (Request.Form("keloRetry") = "1" And (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & ""))
Function keloTyped(name)
     keloTyped = ""
     If keloRetry Then keloTyped = Server.HTMLEncode(Request.Form(name) & "")
End Function
Function keloTicked(name)
     keloTicked = ""
     If keloTyped(name) = "1" Then keloTicked = " checked"
End Function
%>
<html>
<head>
<title>Acme dogs Add</title>
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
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
<script language="Javascript1.2"><!-- // load htmlarea
_editor_url = "htmlarea/";                     // URL to htmlarea files
var win_ie_ver = parseFloat(navigator.appVersion.split("MSIE")[1]);
if (navigator.userAgent.indexOf('Mac')        >= 0) { win_ie_ver = 0; }
if (navigator.userAgent.indexOf('Windows CE') >= 0) { win_ie_ver = 0; }
if (navigator.userAgent.indexOf('Opera')      >= 0) { win_ie_ver = 0; }
if (win_ie_ver >= 5.5 || window.getSelection) {
  document.write('<scr' + 'ipt src="' +_editor_url+ 'editor.js"');
  document.write(' language="Javascript1.2"></scr' + 'ipt>');  
  document.write('<scr' + 'ipt src="' +_editor_url+ 'editor_clean.js"');
  document.write(' language="Javascript1.2"></scr' + 'ipt>');  
  document.write('<scr' + 'ipt src="' +_editor_url+ 'editor_commands.js"');
  document.write(' language="Javascript1.2"></scr' + 'ipt>');  
  document.write('<scr' + 'ipt src="' +_editor_url+ 'editor_dialogs.js"');
  document.write(' language="Javascript1.2"></scr' + 'ipt>');  
} else { document.write('<scr'+'ipt>function editor_generate() { return false; }</scr'+'ipt>'); }
// --></script>

<script language="JavaScript">
<!--
function validateForm() 
{
var errors = '';

      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.add.name.value)) errors += 'Field name is required.  Please fill in this field and try again.\n'
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.add.breed_id.value)) errors += 'Field breed_id is required.  Please fill in this field and try again.\n'
      else if (isNaN(document.add.breed_id.value)) errors += 'Field breed_id is numeric.  Please enter a number in this field and try again.\n'
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.add.loginID.value)) errors += 'Field loginID is required.  Please fill in this field and try again.\n'
      else if (isNaN(document.add.loginID.value)) errors += 'Field loginID is numeric.  Please enter a number in this field and try again.\n'

   if (errors) alert('The following error(s) occurred:\n' + errors);

  document.returnValue = (errors == '');
}

function callJavaScript(functionName) 
{
  return eval(functionName)
}
//-->
</script>
</head>
<body onLoad="callJavaScript('document.add.name.focus()')" topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<DIV id="TipLayer" style="visibility:hidden;position:absolute;z-index:1000;top:-100;"></DIV>
<script language="JavaScript1.2" src="dogs_style.js" type="text/javascript"></script>
<!--#include file="dogs_header.inc" -->
<div align="center"> 
<table width="650" cellpadding="0" cellspacing="0">
<tr> 
<td>
<form onSubmit="validateForm();return document.returnValue" name="add" method="post" action="dogs_add.asp">
<div align="center"> 
  <table width="100%" class="report" cellpadding="0" cellspacing="0">
    <tr> 
      <td class="strip">&nbsp;&nbsp;ADD NEW RECORD</td>
    </tr>
    <tr> 
      <td class="data3"> 
        <table cellspacing="0" cellpadding="0" border="0" width="100%">
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">Name <a class="tooltips" href="#" onMouseOver="stm(Text[0],Style[12])" onMouseOut="htm()">[?]</a></td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<input class="fields" type="text" name="name" value="<%=keloTyped("name")%>" size="40">
          </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">Born <a class="tooltips" href="#" onMouseOver="stm(Text[4],Style[12])" onMouseOut="htm()">[?]</a></td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<input class="fields" type="text" name="born" value="<%=keloTyped("born")%>" size="40">
          </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">Price</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<input class="fields" type="text" name="price" value="<%=keloTyped("price")%>" size="40">
          </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">Breed</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<%
' A list too long to send is a box: one value past the most is read to know.
Set keloProbe = Server.CreateObject("ADODB.Recordset")
keloRead keloProbe, "SELECT COUNT(*) FROM (SELECT DISTINCT TOP 20001 id FROM breeds) AS keloProbe"
keloLongList = CLng(keloProbe(0)) > 20000
keloProbe.Close
If keloLongList Then
%>
<input class="fields" type="text" name="breed_id" size="20" value="<%=keloTyped("breed_id")%>">
<% Else %>
              <select name="breed_id">
<%
query2 = "Select DISTINCT id, breed from breeds ORDER BY breed, id"
keloRead recordset2, query2
%>
                <option value="" selected>Choose</option>
<%
Dim keloChosen_breed_id, keloList_breed_id, keloOption_breed_id, keloRows_breed_id, keloRow_breed_id
keloChosen_breed_id = keloTyped("breed_id")
If Not recordset2.EOF Then
     NoResults = False
     keloList_breed_id = recordset2.GetString(2, -1, Chr(1), Chr(2), "")
     If Len(keloList_breed_id) - Len(Replace(keloList_breed_id, Chr(1), "")) = recordset2.RecordCount And Len(keloList_breed_id) - Len(Replace(keloList_breed_id, Chr(2), "")) = recordset2.RecordCount Then
          keloList_breed_id = Server.HTMLEncode(keloList_breed_id)
          keloList_breed_id = "                <option value=""" & Replace(Replace(Left(keloList_breed_id, Len(keloList_breed_id) - 1), Chr(1), """>"), Chr(2), "</option>" & vbCrLf & "                <option value=""") & "</option>" & vbCrLf
          keloList_breed_id = Replace(keloList_breed_id, "<option value=""" & keloChosen_breed_id & """>", "<option value=""" & keloChosen_breed_id & """ selected>", 1, -1, vbBinaryCompare)
          Response.Write keloList_breed_id
     Else
          recordset2.MoveFirst
          keloRows_breed_id = recordset2.GetRows()
          For keloRow_breed_id = 0 To UBound(keloRows_breed_id, 2)
               keloOption_breed_id = Server.HTMLEncode(keloRows_breed_id(0, keloRow_breed_id) & "")
               If keloOption_breed_id = keloChosen_breed_id Then
                    Response.Write "                <option value=""" & keloOption_breed_id & """ selected>" & Server.HTMLEncode(keloRows_breed_id(1, keloRow_breed_id) & "") & "</option>" & vbCrLf
               Else
                    Response.Write "                <option value=""" & keloOption_breed_id & """>" & Server.HTMLEncode(keloRows_breed_id(1, keloRow_breed_id) & "") & "</option>" & vbCrLf
               End If
          Next
     End If
End If
recordset2.Close
%>
</select>
<% End If %>
          </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">Vaccinated</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<input type="checkbox" name="vaccinated" value="1"<%=keloTicked("vaccinated")%>>
          </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">Notes</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<textarea class="fields" name="notes" cols="60" rows="10">
<%=keloTyped("notes")%></textarea>
<script language="javascript1.2">
editor_generate('notes');
</script>
          </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">unknown</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<%
' A list too long to send is a box: one value past the most is read to know.
Set keloProbe = Server.CreateObject("ADODB.Recordset")
keloRead keloProbe, "SELECT COUNT(*) FROM (SELECT DISTINCT TOP 20001 id FROM login) AS keloProbe"
keloLongList = CLng(keloProbe(0)) > 20000
keloProbe.Close
If keloLongList Then
%>
<input class="fields" type="text" name="loginID" size="20" value="<%=keloTyped("loginID")%>">
<% Else %>
              <select name="loginID">
<%
query2 = "Select DISTINCT id, user from login ORDER BY user, id"
keloRead recordset2, query2
%>
                <option value="" selected>Choose</option>
<%
Dim keloChosen_loginID, keloList_loginID, keloOption_loginID, keloRows_loginID, keloRow_loginID
keloChosen_loginID = keloTyped("loginID")
If Not recordset2.EOF Then
     NoResults = False
     keloList_loginID = recordset2.GetString(2, -1, Chr(1), Chr(2), "")
     If Len(keloList_loginID) - Len(Replace(keloList_loginID, Chr(1), "")) = recordset2.RecordCount And Len(keloList_loginID) - Len(Replace(keloList_loginID, Chr(2), "")) = recordset2.RecordCount Then
          keloList_loginID = Server.HTMLEncode(keloList_loginID)
          keloList_loginID = "                <option value=""" & Replace(Replace(Left(keloList_loginID, Len(keloList_loginID) - 1), Chr(1), """>"), Chr(2), "</option>" & vbCrLf & "                <option value=""") & "</option>" & vbCrLf
          keloList_loginID = Replace(keloList_loginID, "<option value=""" & keloChosen_loginID & """>", "<option value=""" & keloChosen_loginID & """ selected>", 1, -1, vbBinaryCompare)
          Response.Write keloList_loginID
     Else
          recordset2.MoveFirst
          keloRows_loginID = recordset2.GetRows()
          For keloRow_loginID = 0 To UBound(keloRows_loginID, 2)
               keloOption_loginID = Server.HTMLEncode(keloRows_loginID(0, keloRow_loginID) & "")
               If keloOption_loginID = keloChosen_loginID Then
                    Response.Write "                <option value=""" & keloOption_loginID & """ selected>" & Server.HTMLEncode(keloRows_loginID(1, keloRow_loginID) & "") & "</option>" & vbCrLf
               Else
                    Response.Write "                <option value=""" & keloOption_loginID & """>" & Server.HTMLEncode(keloRows_loginID(1, keloRow_loginID) & "") & "</option>" & vbCrLf
               End If
          Next
     End If
End If
recordset2.Close
%>
</select>
<% End If %>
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
<input type="hidden" name="keloToken" value="<%=keloToken%>">
<input type="submit" name="add" value="Add New Record">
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
<!-- Acme  web application generated by Kelo! 3.2.6 -->
</body>
</html>
<%
keloClose Array()
%>
