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
Dim connect, query, query2, query3, recordset, recordset2, recordset3, key, itemNumber, NoResults
Dim pageNumber, backToSearch, intPages, longPages, fullOrderBy, keloIfr
Dim keloDigits, keloFound, keloToken, keloCount, keloShown
Dim query1, keloSearch
Dim keloHasPrevious, keloHasNext, keloPreviousArg, keloNextArg
Dim keloBefore, keloQuery, keloCommand, keloNeighbours, keloArg
Dim keloOrderTerms, keloCounted, keloWalked, keloTally
Dim keloWas, keloWasName
Dim keloLong, keloTooCostly, keloProbe, keloLongList
Dim id
Dim name
Dim born
Dim price
Dim breed_id
Dim vaccinated
Dim notes
Dim breed_idDD_breed_selected
itemNumber = Request.QueryString("itemNumber")
Set keloDigits = New RegExp
keloDigits.Pattern = "^[0-9]{1,9}$"
If keloDigits.Test(itemNumber) Then
     itemNumber = CLng(itemNumber)
Else
     itemNumber = 0
End If
key = Request.QueryString("key") & ""
If keloBadRequest Then key = ""  ' a refused request names no record
Session("itemNumber_dogs_57") = itemNumber
fullOrderBy = Session("fullOrderBy_dogs_57")
longPages = (itemNumber / 10)
intPages = Int(itemNumber / 10)
If longPages >= intPages Then
pageNumber = intPages + 1
Else
pageNumber = intPages
End If

' iframe stuff here: for this request only ------
keloIfr = ""
If Request.QueryString("keloIfr") <> "" Then
     keloIfr = "1"
End If

backToSearch = "dogs_search_results.asp?pageNumber=" + CStr(pageNumber)
If Session("keloToken_dogs_57") = "" Then
     Session("keloToken_dogs_57") = Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36) & Mid(Server.CreateObject("Scriptlet.TypeLib").Guid, 2, 36)
End If
keloToken = Session("keloToken_dogs_57")
%>
<!--#include file="dogs_connect.asp" -->
<!--#include file="kelo_clean.asp" -->
<%
Session("SSS_page_fa24826dd086434d") = "dogs_edit_detail.asp?" & Request.ServerVariables("QUERY_STRING")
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
ElseIf CDbl(Session("SSS_privilege_fa24826dd086434d")) < 2 Then ' If person has not logged in with edit privileges...
     Session("SSS_denied_fa24826dd086434d") = 1  ' the login form says why
     keloClose Array()
     Response.Redirect ("login_form.asp") ' Send him/her to the login page!
     Response.End
end if
Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
Set recordset2 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset2
Set recordset3 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset3
recordset.CursorType = 3  ' adOpenStatic
recordset2.CursorType = 3  ' adOpenStatic
recordset3.CursorType = 3  ' adOpenStatic
keloOrderTerms = keloStoredOrder(Session("keloOrder_dogs_57"), fullOrderBy)
query = Session("SSS_query_dogs_57")
If query = "" Then
     query = "SELECT * FROM dogs WHERE dogs.shown = 1"
     keloOrderTerms = Array(Array("dogs.name", False, "t", "name"), Array("dogs.id", False, "", "id"))
     fullOrderBy = keloOrderBy(keloOrderTerms)
End If
' A record named by its key is placed by the records beside it: only a
' record at a place needs the search counted, which reads every record.
keloCount = -1
If key = "" Then
     keloRead recordset, keloCountQuery(query)
     keloCount = CLng(recordset(0))
     recordset.close
End If
keloSearch = query
If key <> "" Then
keloDigits.Pattern = "^[-+]?[0-9]+$"
If keloDigits.Test(key) Then
     query1 = "SELECT * FROM dogs WHERE dogs.id = " & key
Else
     query1 = "SELECT * FROM dogs WHERE 1 = 0"
End If
keloRead recordset, keloStoredRead(query1)
Else
query = query + fullOrderBy
recordset.MaxRecords = itemNumber + 1
keloRead recordset, keloStoredRead(query)
If Not recordset.EOF And itemNumber > 0 Then
     recordset.Move itemNumber
End If
End If
keloFound = Not recordset.EOF
' A refused request gets the not-found view, never the record at its place.
If keloBadRequest Then keloFound = False
key = ""
keloHasPrevious = False
keloHasNext = False
keloPreviousArg = ""
keloNextArg = ""
If keloFound Then
key = recordset("id")
Session("key_dogs_57") = key
' PREVIOUS and NEXT: the records beside this one in the search, found from
' its own sort values, so a record deep in a large search costs what one
' near its start costs. An order without its terms leaves the places
' counted as before.
keloHasPrevious = itemNumber > 0
keloHasNext = itemNumber < keloCount - 1
keloPreviousArg = ""
keloNextArg = ""
' Whether both walks answered (else the places come from the count).
keloWalked = False
keloOrderTerms = keloOrderCompared("dogs", keloOrderTerms, False)
For Each keloBefore In Array(True, False)
     keloQuery = keloNeighbourQuery("dogs", "id", "?", "", "", keloSearch, keloOrderTerms, keloBefore, False)
     If keloQuery = "" Then Exit For
     Set keloCommand = Server.CreateObject("ADODB.Command")
     Set keloCommand.ActiveConnection = connect
     keloCommand.CommandText = keloQuery
     keloAppendParameter keloCommand, recordset("id")
     Set keloNeighbours = keloReadCommand(keloCommand)
     ' A value longer than the server sorts on: counted.
     keloCounted = False
     If Not keloNeighbours.EOF Then keloCounted = (CLng(keloNeighbours("keloCounted")) <> 0)
     If keloCounted Then
          keloNeighbours.Close
          Exit For
     End If
     keloArg = ""
     If Not keloNeighbours.EOF Then keloArg = "&key=" & Server.URLEncode(keloNeighbours("id") & "")
     If keloBefore Then
          keloHasPrevious = Not keloNeighbours.EOF
          keloPreviousArg = keloArg
     Else
          keloHasNext = Not keloNeighbours.EOF
          keloNextArg = keloArg
          keloWalked = True
     End If
     keloNeighbours.Close
Next
If keloCount < 0 And Not keloWalked Then
     ' The records beside this one not found from its sort values (one
     ' longer than the server sorts on): its place in the search counted.
     Set keloTally = Server.CreateObject("ADODB.Recordset")
     keloRead keloTally, keloCountQuery(keloSearch)
     keloCount = CLng(keloTally(0))
     keloTally.close
     If itemNumber > keloCount - 1 Then itemNumber = keloCount - 1
     If itemNumber < 0 Then itemNumber = 0
     keloHasPrevious = itemNumber > 0
     keloHasNext = itemNumber < keloCount - 1
End If
id = keloShownNumber(recordset("id"))
name = recordset("name")
born = recordset("born")
price = keloShownNumber(recordset("price"))
breed_id = recordset("breed_id")
vaccinated = recordset("vaccinated")
notes = recordset("notes")
' Sent back from a refusal, the form keeps the values it was opened on
' (nothing new is kept for it).
If Request.Form("keloRetry") = "1" And (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "") And Request.Form("keloShown").Count = 1 Then keloKeptFrom Request.Form("keloShown") & ""
keloShown = keloShownOf(recordset)
Set keloLong = Server.CreateObject("Scripting.Dictionary")
Set keloTooCostly = Server.CreateObject("Scripting.Dictionary")
If Len(notes & "") > KeloCleanMost Then
     keloLong("notes") = keloUtf8Length(notes & "")
ElseIf Not KeloCleanAffordable(notes & "") Then
     keloTooCostly("notes") = KeloCleanCost(notes & "")
End If
Set keloWas = Server.CreateObject("Scripting.Dictionary")
keloWas("name") = Replace(Replace(name & "", vbCr, ""), vbLf, "")
keloWas("born") = Replace(Replace(born & "", vbCr, ""), vbLf, "")
keloWas("price") = Replace(Replace(price & "", vbCr, ""), vbLf, "")
keloWas("breed_id") = breed_id & ""
If Not IsNull(vaccinated) Then
     If vaccinated = 1 or vaccinated = true Then keloWas("vaccinated") = "1" Else keloWas("vaccinated") = "0"
End If
End If
If keloFound And Request.Form("keloRetry") = "1" And (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "") Then
     If Request.Form("name").Count = 1 Then name = Request.Form("name")
     If Request.Form("born").Count = 1 Then born = Request.Form("born")
     If Request.Form("price").Count = 1 Then price = Request.Form("price")
     If Request.Form("breed_id").Count = 1 Then breed_id = Request.Form("breed_id")
     If Request.Form("vaccinated").Count = 1 Then vaccinated = Request.Form("vaccinated")
     If Request.Form("notes").Count = 1 Then notes = Request.Form("notes")
     ' Sent back from a refusal: the form still carries the record it was opened on.
     If Request.Form("keloShown").Count = 1 Then keloShown = Request.Form("keloShown")
     keloWas.RemoveAll
     For Each keloWasName In Array("name", "born", "price", "breed_id", "vaccinated", "notes")
          If Request.Form("keloWas_" & keloWasName).Count = 1 Then keloWas(keloWasName) = Request.Form("keloWas_" & keloWasName) & ""
     Next
End If

' The record's columns by name: one dropped or renamed since the page
' was made is refused by the database, never read as a field the
' recordset lacks.
Function keloStoredRead(query)
     Dim keloRead
     keloRead = LTrim(query)
     keloStoredRead = query
     If UCase(Left(keloRead, 14)) = "SELECT * FROM " Or UCase(Left(keloRead, 9)) = "SELECT *," Then keloStoredRead = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.breed_id, dogs.vaccinated, dogs.notes, dogs.owner, dogs.loginID, dogs.colour" & Mid(keloRead, 9)
End Function
' The record's values in one text, each value's part (the site's
' keloShownPart) after the other, behind the form id its long values
' are kept under, URL-encoded for a hidden field.
Function keloShownOf(rs)
     Dim s
     s = ""
     keloKeptAt = 0
     s = s & keloShownPart(rs("name").Value)
     s = s & keloShownPart(rs("born").Value)
     s = s & keloShownPart(rs("price").Value)
     s = s & keloShownPart(rs("breed_id").Value)
     s = s & keloShownPart(rs("vaccinated").Value)
     s = s & keloShownPart(rs("notes").Value)
     keloShownOf = Server.URLEncode(keloKeptMark() & s)
End Function
%>
<html>
<head>
<title>Acme dogs Edit Detail</title>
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
// The visitor left the box as the form showed it (the update's own
// test): a value the record already holds is not the visitor's to mend.
function keloUnchanged(box, was, as)
{
  if (!box) return true;
  var stored = was ? was.value : box.defaultValue;
  if (stored === undefined) return false;
  var typed = String(box.value).replace(/\r\n?/g, '\n');
  var shown = String(stored).replace(/\r\n?/g, '\n');
  if (as != '') {
    typed = typed.replace(/^ +| +$/g, '');
    shown = shown.replace(/^ +| +$/g, '');
  }
  return typed == shown || (as == 'n' && keloNumberForm(typed) == keloNumberForm(shown));
}
function keloNumberForm(v)
{
  var m = /^([+-]?)([0-9]*)(\.([0-9]*))?$/.exec(v);
  if (!m || m[2] + (m[4] || '') == '') return v;
  var whole = m[2].replace(/^0+/, ''), part = (m[4] || '').replace(/0+$/, '');
  var n = (whole == '' ? '0' : whole) + (part == '' ? '' : '.' + part);
  return m[1] == '-' && n != '0' ? '-' + n : n;
}
function validateForm() 
{
var errors = '';
      if (!keloUnchanged(document.edit.name, document.edit.keloWas_name, '')) {
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.edit.name.value)) errors += 'Field name is required.  Please fill in this field and try again.\n'
      }
      if (!keloUnchanged(document.edit.born, document.edit.keloWas_born, 'd')) {
      if (document.edit.born.value == '') errors += 'Field born is a date.  Please enter a date in this field and try again.\n'
      }
      if (!keloUnchanged(document.edit.breed_id, document.edit.keloWas_breed_id, 'n')) {
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.edit.breed_id.value)) errors += 'Field breed_id is required.  Please fill in this field and try again.\n'
      else if (isNaN(document.edit.breed_id.value)) errors += 'Field breed_id is numeric.  Please enter a number in this field and try again.\n'
      }
      if (!keloUnchanged(document.edit.notes, document.edit.keloWas_notes, '')) {
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.edit.notes.value)) errors += 'Field notes is required.  Please fill in this field and try again.\n'
      }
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
<body onLoad="callJavaScript('document.edit.name.focus()')" topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<DIV id="TipLayer" style="visibility:hidden;position:absolute;z-index:1000;top:-100;"></DIV>
<script language="JavaScript1.2" src="dogs_style.js" type="text/javascript"></script>
<%
If keloIfr = "" Then
%>
<!--#include file="dogs_header.inc" -->
<%
End If
%>
<div align="center"> 
<table width="650" cellpadding="0" cellspacing="0">
<tr>
<td>
<%
If Request.QueryString("keloSame") <> "" Then
%>
<p class="pagetext" align="center">Nothing was stored: no field was changed.</p>
<%
End If
%>
<%
If keloFound Then
%>
<form onSubmit="validateForm();return document.returnValue" method="post" action="dogs_edit_update.asp?key=<%=Server.HTMLEncode(Server.URLEncode(key & ""))%>&itemNumber=<%=itemNumber%>" name="edit">
<div align="center"> 
  <table class="report" width="100%" cellpadding="0" cellspacing="0">
    <tr> 
      <td class="strip">&nbsp;&nbsp;EDIT RECORD</td>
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
<input class="fields" type="text" name="name" value="<%=Server.HTMLEncode(name & "")%>" size="40">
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
<input class="fields" type="text" name="born" value="<%=Server.HTMLEncode(born & "")%>" size="40">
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
<input class="fields" type="text" name="price" value="<%=Server.HTMLEncode(price & "")%>" size="40">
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
If keloSqlNumber(breed_id) <> "NULL" Then
     query2 = "Select * from breeds WHERE id = " & keloSqlNumber(breed_id)
     keloRead recordset2, query2
     Do While Not recordset2.EOF
         NoResults = False
     breed_idDD_breed_selected = recordset2("breed")
     recordset2.MoveNext
     Loop
     recordset2.Close
Else
     breed_idDD_breed_selected = "unknown"
End If
%>
<%
' A list too long to send is a box: one value past the most is read to know.
Set keloProbe = Server.CreateObject("ADODB.Recordset")
keloRead keloProbe, "SELECT COUNT(*) FROM (SELECT DISTINCT TOP 20001 id FROM breeds) AS keloProbe"
keloLongList = CLng(keloProbe(0)) > 20000
keloProbe.Close
If keloLongList Then
%>
<input class="fields" type="text" name="breed_id" size="20" value="<%=Server.HTMLEncode(breed_id & "")%>">
<span class="data3"><%=Server.HTMLEncode(breed_idDD_breed_selected & "")%></span>
<% Else %>
              <select name="breed_id">
<%
query3 = "Select DISTINCT id, breed from breeds ORDER BY breed, id"
keloRead recordset3, query3
%>
                <option value="<%=Server.HTMLEncode(breed_id & "")%>" selected><%=Server.HTMLEncode(breed_idDD_breed_selected & "")%></option>
<%
Dim keloList_breed_id, keloOption_breed_id, keloRows_breed_id, keloRow_breed_id
If Not recordset3.EOF Then
     NoResults = False
     keloList_breed_id = recordset3.GetString(2, -1, Chr(1), Chr(2), "")
     If Len(keloList_breed_id) - Len(Replace(keloList_breed_id, Chr(1), "")) = recordset3.RecordCount And Len(keloList_breed_id) - Len(Replace(keloList_breed_id, Chr(2), "")) = recordset3.RecordCount And (breed_id & "" <> "" Or (Left(keloList_breed_id, 1) <> Chr(1) And InStr(keloList_breed_id, Chr(2) & Chr(1)) = 0)) Then
          keloList_breed_id = Server.HTMLEncode(keloList_breed_id)
          keloList_breed_id = "                <option value=""" & Replace(Replace(Left(keloList_breed_id, Len(keloList_breed_id) - 1), Chr(1), """>"), Chr(2), "</option>" & vbCrLf & "                <option value=""") & "</option>" & vbCrLf
          Response.Write keloList_breed_id
     Else
          recordset3.MoveFirst
          keloRows_breed_id = recordset3.GetRows()
          For keloRow_breed_id = 0 To UBound(keloRows_breed_id, 2)
               keloOption_breed_id = Server.HTMLEncode(keloRows_breed_id(0, keloRow_breed_id) & "")
               If keloOption_breed_id <> "" Or breed_id & "" <> "" Then Response.Write "                <option value=""" & keloOption_breed_id & """>" & Server.HTMLEncode(keloRows_breed_id(1, keloRow_breed_id) & "") & "</option>" & vbCrLf
          Next
     End If
End If
recordset3.Close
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
<%
If IsNull(vaccinated) Then%>
    <input type="hidden" name="vaccinated" value="0" disabled>
    <input type="checkbox" name="vaccinated" value="1" onclick="this.previousElementSibling.disabled = false"> <span class='data3'>(not set)</span>
<%ElseIf vaccinated = 1 or vaccinated = true Then%>
    <input type="hidden" name="vaccinated" value="0">
    <input type="checkbox" name="vaccinated" value="1" checked>
<%Else%>
    <input type="hidden" name="vaccinated" value="0">
    <input type="checkbox" name="vaccinated" value="1">
<%End If
%>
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
<% If keloLong.Exists("notes") Then %>
<div class="richtext" style="display: block; overflow: auto; max-width: 90vw; max-height: 40vh; contain: layout paint; contain: inline-size layout paint; isolation: isolate"><%=KeloCleanHtml(notes & "")%></div>
<span class="data3">longer than this form edits: <%=keloLong("notes")%> bytes, left as stored</span>
<% ElseIf keloTooCostly.Exists("notes") Then %>
<div class="richtext" style="display: block; overflow: auto; max-width: 90vw; max-height: 40vh; contain: layout paint; contain: inline-size layout paint; isolation: isolate"><%=KeloCleanHtml(notes & "")%></div>
<span class="data3">too much markup to clean in time (as much work as <%=keloTooCostly("notes")%> tags, at most <%=KeloCleanWorkMost%>), left as stored</span>
<% Else %>
<textarea class="fields" name="notes" cols="60" rows="10">
<%=Server.HTMLEncode(KeloCleanHtml(notes) & "")%></textarea>
<script language="javascript1.2">
editor_generate('notes');
</script>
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
<input type="hidden" name="keloToken" value="<%=keloToken%>"><input type="hidden" name="keloShown" value="<%=Server.HTMLEncode(keloShown & "")%>">
<% If keloWas.Exists("name") Then %><input type="hidden" name="keloWas_name" value="<%=Server.HTMLEncode(keloWas("name"))%>"><% End If %>
<% If keloWas.Exists("born") Then %><input type="hidden" name="keloWas_born" value="<%=Server.HTMLEncode(keloWas("born"))%>"><% End If %>
<% If keloWas.Exists("price") Then %><input type="hidden" name="keloWas_price" value="<%=Server.HTMLEncode(keloWas("price"))%>"><% End If %>
<% If keloWas.Exists("breed_id") Then %><input type="hidden" name="keloWas_breed_id" value="<%=Server.HTMLEncode(keloWas("breed_id"))%>"><% End If %>
<% If keloWas.Exists("vaccinated") Then %><input type="hidden" name="keloWas_vaccinated" value="<%=Server.HTMLEncode(keloWas("vaccinated"))%>"><% End If %>
<% If keloWas.Exists("notes") Then %><input type="hidden" name="keloWas_notes" value="<%=Server.HTMLEncode(keloWas("notes"))%>"><% End If %>
<input type="submit" name="add" value="Update Record">
</div>
</td>
</tr>
  </table>
</div>
</form>
<div align="center">
<table border="0" cellspacing="0" cellpadding="0" class="detail">
  <tr> 
    <td> 
      <div align="center"> 
                 <%If keloHasPrevious Then%>
        <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
          <tr> 
            <td class="button"> 
              <div align="center"> 
                <p><a class="button" href="dogs_edit_detail.asp?itemNumber=<%=itemNumber - 1%>&edit=0<%=keloPreviousArg%>">PREVIOUS</a></p>
              </div>
            </td>
          </tr>
        </table>
             <%Else%>
        <table width="150" border="0">
             <tr>
                 <td>
                 </td>
             </tr>
         </table>
             <%End If%>
      </div>
    </td>
    <td> 
      <div align="center"> 
        <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
          <tr> 
            <td class="button"> 
              <div align="center"> 
                 <form name="keloDelete" method="post" action="dogs_delete.asp" style="margin:0" onsubmit="return confirm(&quot;Delete this record?&quot;)"><input type="hidden" name="itemNumber" value="<%=itemNumber%>"><input type="hidden" name="key" value="<%=Server.HTMLEncode(key & "")%>"><input type="hidden" name="keloShown" value="<%=Server.HTMLEncode(keloShown & "")%>"><input type="hidden" name="keloToken" value="<%=keloToken%>"><p><button type="submit" class="button">Delete This Record</button></p></form>
              </div>
            </td>
          </tr>
        </table>
      </div>
    </td>
    <td> 
      <div align="center"> 
             <%if keloHasNext Then%>
        <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
          <tr> 
            <td class="button"> 
              <div align="center"> 
                <p><a class="button" href="dogs_edit_detail.asp?itemNumber=<%=itemNumber + 1%>&edit=0<%=keloNextArg%>">NEXT</a></p>
              </div>
            </td>
          </tr>
        </table>
             <%Else%>
        <table width="150" border="0">
             <tr>
                 <td>
                 </td>
             </tr>
         </table>
             <%End If%>
      </div>
    </td>
  </tr>
</table>
</div>
<%
Else
%>
<p class="pagetext" align="center">Record not found</p>
<%
End If
%>
<br>
<div align="center">
<%
If keloIfr = "" Then
%>
<a class='links' href='<%=backToSearch%>'>Back to search results</a>
<%
End If
%>
</div>
</td>
</tr>
</table>
</div>
<!-- Acme  web application generated by Kelo! 3.2.6 -->
  <br>
<%recordset.close%>
</body>
</html>
<%
keloClose Array()
%>
<!--#include file="kelo_order.asp" -->
<!--#include file="kelo_record_fingerprint.asp" -->
