<%@ LANGUAGE=VBScript CODEPAGE=65001 %>
<%
Option Explicit
%>
<!--#include file="mysql_date.asp" -->
<%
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
Dim connect, query, query2, query3, recordset, recordset2, recordset3, key, itemNumber, NoResults
Dim pageNumber, backToSearch, intPages, longPages, fullOrderBy, keloIfr
Dim keloDigits, keloFound, keloToken, keloCount, keloShown
Dim query1, keloSearch
Dim keloHasPrevious, keloHasNext, keloPreviousArg, keloNextArg
Dim keloBefore, keloQuery, keloCommand, keloNeighbours, keloArg
Dim keloOrderTerms, keloCounted, keloWalked, keloTally
Dim keloWas, keloWasName
Dim keloLong, keloTooCostly, keloProbe, keloLongList
Dim name
Dim born
Dim colour
Dim vaccinated
Dim owner
Dim price
Dim colourDD_label_selected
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
longPages = (itemNumber / 25)
intPages = Int(itemNumber / 25)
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
<%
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
query = query & " LIMIT " & CStr(itemNumber) & ", 1"
keloRead recordset, keloStoredRead(query)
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
keloOrderTerms = keloOrderCompared("dogs", keloOrderTerms, True)
For Each keloBefore In Array(True, False)
     keloQuery = keloNeighbourQuery("dogs", "id", "?", "", ", CAST(dogs.id AS CHAR) AS keloStoredKey", keloSearch, keloOrderTerms, keloBefore, True)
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
     If Not keloNeighbours.EOF Then keloArg = "&key=" & Server.URLEncode(keloNeighbours("keloStoredKey"))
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
name = recordset("name")
born = keloShownDate("%D/%M/%Y", recordset("born"))
colour = recordset("colour")
vaccinated = recordset("vaccinated")
owner = recordset("owner")
price = keloShownNumber(recordset("price"))
' Sent back from a refusal, the form keeps the values it was opened on
' (nothing new is kept for it).
If Request.Form("keloRetry") = "1" And (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "") And Request.Form("keloShown").Count = 1 Then keloKeptFrom Request.Form("keloShown") & ""
keloShown = keloShownOf(recordset)
Set keloLong = Server.CreateObject("Scripting.Dictionary")
Set keloTooCostly = Server.CreateObject("Scripting.Dictionary")
Set keloWas = Server.CreateObject("Scripting.Dictionary")
keloWas("name") = Replace(Replace(name & "", vbCr, ""), vbLf, "")
keloWas("born") = Replace(Replace(born & "", vbCr, ""), vbLf, "")
keloWas("colour") = colour & ""
If Not IsNull(vaccinated) Then
     If vaccinated = 1 Then keloWas("vaccinated") = "1" Else keloWas("vaccinated") = "0"
End If
keloWas("owner") = Replace(Replace(owner & "", vbCr, ""), vbLf, "")
keloWas("price") = Replace(Replace(price & "", vbCr, ""), vbLf, "")
End If
If keloFound And Request.Form("keloRetry") = "1" And (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "") Then
     If Request.Form("name").Count = 1 Then name = Request.Form("name")
     If Request.Form("born").Count = 1 Then born = Request.Form("born")
     If Request.Form("colour").Count = 1 Then colour = Request.Form("colour")
     If Request.Form("vaccinated").Count = 1 Then vaccinated = Request.Form("vaccinated")
     If Request.Form("owner").Count = 1 Then owner = Request.Form("owner")
     If Request.Form("price").Count = 1 Then price = Request.Form("price")
     ' Sent back from a refusal: the form still carries the record it was opened on.
     If Request.Form("keloShown").Count = 1 Then keloShown = Request.Form("keloShown")
     keloWas.RemoveAll
     For Each keloWasName In Array("name", "born", "colour", "vaccinated", "owner", "price")
          If Request.Form("keloWas_" & keloWasName).Count = 1 Then keloWas(keloWasName) = Request.Form("keloWas_" & keloWasName) & ""
     Next
End If

' The record's columns by name: one dropped or renamed since the page
' was made is refused by the database, never read as a field the
' recordset lacks.
' The record as MySQL spells it: a number of decimals, a BIT, a date
' and a time as its text, whatever the server's locale (a date's
' fraction of a second and a year below 100 too, and a time outside a
' day, which no driver hands as a time).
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
     s = s & keloShownPart(rs("colour").Value)
     s = s & keloShownPart(rs("vaccinated").Value)
     s = s & keloShownPart(rs("owner").Value)
     s = s & keloShownPart(rs("price").Value)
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
<script language="JavaScript">
<!--
function stripIt(str)
{
var i;
var sLen;
var sResult;
var ch;
  sResult = "";
  sLen = str.length;
  for (i = 0; i < sLen; i++)
  {
    ch = str.charAt(i);
  if (ch == '#')
      sResult = sResult + '\\' + ch;
  else
    sResult = sResult + ch;
  }
  
  return sResult;
}
    
// The visitor left the box as the form showed it (the update's own
// test): a value the record already holds is not the visitor's to mend.
function keloUnchanged(box, was, as)
{
  if (!box || !was) return false;
  var typed = String(box.value).replace(/\r\n?/g, '\n');
  var shown = String(was.value).replace(/\r\n?/g, '\n');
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
    document.edit.name.value=stripIt(document.edit.name.value)
    document.edit.born.value=stripIt(document.edit.born.value)
    document.edit.colour.value=stripIt(document.edit.colour.value)
    document.edit.vaccinated.value=stripIt(document.edit.vaccinated.value)
    document.edit.owner.value=stripIt(document.edit.owner.value)
    document.edit.price.value=stripIt(document.edit.price.value)
      if (!keloUnchanged(document.edit.name, document.edit.keloWas_name, '')) {
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.edit.name.value)) errors += 'Field name is required.  Please fill in this field and try again.\n'
      }
      if (!keloUnchanged(document.edit.born, document.edit.keloWas_born, 'd')) {
      if (document.edit.born.value == '') errors += 'Field born is a date.  Please enter a date in this field and try again.\n'
      }
      if (!keloUnchanged(document.edit.colour, document.edit.keloWas_colour, '')) {
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.edit.colour.value)) errors += 'Field colour is required.  Please fill in this field and try again.\n'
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
<body>
<td>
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
            <td width="48%" valign="top"> 
            <span class="fieldname2">Name <a class="tooltips2" href="#" onMouseOver="stm(Text[0],Style[12])" onMouseOut="htm()">[?]</a></span><br>
<input class="fields" type="text" name="name" value="<%=Server.HTMLEncode(name & "")%>" size="40">
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">Born <a class="tooltips2" href="#" onMouseOver="stm(Text[4],Style[12])" onMouseOut="htm()">[?]</a></span><br>
<span class='data3'>(dd/mm/yyyy)</span><br>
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
            <td width="48%" valign="top"> 
            <span class="fieldname2">Colour</span><br>
<%
If colour & "" <> "" AND colour & "" <> " " Then
     query2 = "Select CONCAT(label) AS label from colours WHERE code = '" + Replace(Replace(colour, "\", "\\"), "'", "''") + "'"
     keloRead recordset2, query2
     Do While Not recordset2.EOF
         NoResults = False
     colourDD_label_selected = recordset2("label")
     recordset2.MoveNext
     Loop
     recordset2.Close
Else
     colourDD_label_selected = "unknown"
End If
%>
<%
' A list too long to send is a box: one value past the most is read to know.
Set keloProbe = Server.CreateObject("ADODB.Recordset")
keloRead keloProbe, "SELECT COUNT(*) FROM (SELECT DISTINCT code FROM colours LIMIT 20001) AS keloProbe"
keloLongList = CLng(keloProbe(0)) > 20000
keloProbe.Close
If keloLongList Then
%>
<input class="fields" type="text" name="colour" size="20" value="<%=Server.HTMLEncode(colour & "")%>">
<span class="data3"><%=Server.HTMLEncode(colourDD_label_selected & "")%></span>
<% Else %>
              <select name="colour">
<%
query3 = "Select CONCAT(keloStoredValue) AS keloValue, CONCAT(keloStoredText) AS keloText from (Select DISTINCT code AS keloStoredValue, label AS keloStoredText from colours) AS keloOptions ORDER BY keloStoredText, keloStoredValue"
keloRead recordset3, query3
%>
                <option value="<%=Server.HTMLEncode(colour & "")%>" selected><%=Server.HTMLEncode(colourDD_label_selected & "")%></option>
<%
Dim keloList_colour, keloOption_colour, keloRows_colour, keloRow_colour
If Not recordset3.EOF Then
     NoResults = False
     keloList_colour = recordset3.GetString(2, -1, Chr(1), Chr(2), "")
     If Len(keloList_colour) - Len(Replace(keloList_colour, Chr(1), "")) = recordset3.RecordCount And Len(keloList_colour) - Len(Replace(keloList_colour, Chr(2), "")) = recordset3.RecordCount And (colour & "" <> "" Or (Left(keloList_colour, 1) <> Chr(1) And InStr(keloList_colour, Chr(2) & Chr(1)) = 0)) Then
          keloList_colour = Server.HTMLEncode(keloList_colour)
          keloList_colour = "                <option value=""" & Replace(Replace(Left(keloList_colour, Len(keloList_colour) - 1), Chr(1), """>"), Chr(2), "</option>" & vbCrLf & "                <option value=""") & "</option>" & vbCrLf
          Response.Write keloList_colour
     Else
          recordset3.MoveFirst
          keloRows_colour = recordset3.GetRows()
          For keloRow_colour = 0 To UBound(keloRows_colour, 2)
               keloOption_colour = Server.HTMLEncode(keloRows_colour(0, keloRow_colour) & "")
               If keloOption_colour <> "" Or colour & "" <> "" Then Response.Write "                <option value=""" & keloOption_colour & """>" & Server.HTMLEncode(keloRows_colour(1, keloRow_colour) & "") & "</option>" & vbCrLf
          Next
     End If
End If
recordset3.Close
%>
</select>
<% End If %>
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">Vaccinated</span><br>
<%
If IsNull(vaccinated) Then%>
    <input type="hidden" name="vaccinated" value="0" disabled>
    <input type="checkbox" name="vaccinated" value="1" onclick="this.previousElementSibling.disabled = false"> <span class='data3'>(not set)</span>
<%ElseIf vaccinated = 1 Then%>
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
            <td width="48%" valign="top"> 
            <span class="fieldname2">Owner</span><br>
<input class="fields" type="text" name="owner" value="<%=Server.HTMLEncode(owner & "")%>" size="40">
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">Price</span><br>
<input class="fields" type="text" name="price" value="<%=Server.HTMLEncode(price & "")%>" size="40">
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
<% If keloWas.Exists("colour") Then %><input type="hidden" name="keloWas_colour" value="<%=Server.HTMLEncode(keloWas("colour"))%>"><% End If %>
<% If keloWas.Exists("vaccinated") Then %><input type="hidden" name="keloWas_vaccinated" value="<%=Server.HTMLEncode(keloWas("vaccinated"))%>"><% End If %>
<% If keloWas.Exists("owner") Then %><input type="hidden" name="keloWas_owner" value="<%=Server.HTMLEncode(keloWas("owner"))%>"><% End If %>
<% If keloWas.Exists("price") Then %><input type="hidden" name="keloWas_price" value="<%=Server.HTMLEncode(keloWas("price"))%>"><% End If %>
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
</td>
</body></html>
<%
keloClose Array()
%>
<!--#include file="kelo_order.asp" -->
<!--#include file="kelo_record_fingerprint.asp" -->
