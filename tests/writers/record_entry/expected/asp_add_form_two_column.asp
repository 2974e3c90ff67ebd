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
Dim connect, query, query2, recordset, recordset2, key, itemNumber, NoResults
Dim keloToken, keloProbe, keloLongList
%>
<!--#include file="dogs_connect.asp" -->
<%
Set recordset2 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset2
recordset2.CursorType = 3  ' adOpenStatic
%>
<%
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
    
    
function validateForm() 
{
var errors = '';

    document.add.name.value=stripIt(document.add.name.value);
    document.add.born.value=stripIt(document.add.born.value);
    document.add.colour.value=stripIt(document.add.colour.value);
    document.add.vaccinated.value=stripIt(document.add.vaccinated.value);
    document.add.owner.value=stripIt(document.add.owner.value);
    document.add.price.value=stripIt(document.add.price.value);
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.add.name.value)) errors += 'Field name is required.  Please fill in this field and try again.\n'
      if (/^[\u0009-\u000D\u0020\u0085\u00A0\u1680\u180E\u2000-\u200A\u2028-\u2029\u202F\u205F\u3000]*$/.test(document.add.colour.value)) errors += 'Field colour is required.  Please fill in this field and try again.\n'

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
            <td width="48%" valign="top"> 
            <span class="fieldname2">Name <a class="tooltips2" href="#" onMouseOver="stm(Text[0],Style[12])" onMouseOut="htm()">[?]</a></span><br>
<input class="fields" type="text" name="name" value="<%=keloTyped("name")%>" size="40">
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">Born <a class="tooltips2" href="#" onMouseOver="stm(Text[4],Style[12])" onMouseOut="htm()">[?]</a></span><br>
<span class='data3'>(dd/mm/yyyy)</span><br>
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
            <td width="48%" valign="top"> 
            <span class="fieldname2">Colour</span><br>
<%
' A list too long to send is a box: one value past the most is read to know.
Set keloProbe = Server.CreateObject("ADODB.Recordset")
keloRead keloProbe, "SELECT COUNT(*) FROM (SELECT DISTINCT code FROM colours LIMIT 20001) AS keloProbe"
keloLongList = CLng(keloProbe(0)) > 20000
keloProbe.Close
If keloLongList Then
%>
<input class="fields" type="text" name="colour" size="20" value="<%=keloTyped("colour")%>">
<% Else %>
              <select name="colour">
<%
query2 = "Select CONCAT(keloStoredValue) AS keloValue, CONCAT(keloStoredText) AS keloText from (Select DISTINCT code AS keloStoredValue, label AS keloStoredText from colours) AS keloOptions ORDER BY keloStoredText, keloStoredValue"
keloRead recordset2, query2
%>
                <option value="" selected>Choose</option>
<%
Dim keloChosen_colour, keloList_colour, keloOption_colour, keloRows_colour, keloRow_colour
keloChosen_colour = keloTyped("colour")
If Not recordset2.EOF Then
     NoResults = False
     keloList_colour = recordset2.GetString(2, -1, Chr(1), Chr(2), "")
     If Len(keloList_colour) - Len(Replace(keloList_colour, Chr(1), "")) = recordset2.RecordCount And Len(keloList_colour) - Len(Replace(keloList_colour, Chr(2), "")) = recordset2.RecordCount Then
          keloList_colour = Server.HTMLEncode(keloList_colour)
          keloList_colour = "                <option value=""" & Replace(Replace(Left(keloList_colour, Len(keloList_colour) - 1), Chr(1), """>"), Chr(2), "</option>" & vbCrLf & "                <option value=""") & "</option>" & vbCrLf
          keloList_colour = Replace(keloList_colour, "<option value=""" & keloChosen_colour & """>", "<option value=""" & keloChosen_colour & """ selected>", 1, -1, vbBinaryCompare)
          Response.Write keloList_colour
     Else
          recordset2.MoveFirst
          keloRows_colour = recordset2.GetRows()
          For keloRow_colour = 0 To UBound(keloRows_colour, 2)
               keloOption_colour = Server.HTMLEncode(keloRows_colour(0, keloRow_colour) & "")
               If keloOption_colour = keloChosen_colour Then
                    Response.Write "                <option value=""" & keloOption_colour & """ selected>" & Server.HTMLEncode(keloRows_colour(1, keloRow_colour) & "") & "</option>" & vbCrLf
               Else
                    Response.Write "                <option value=""" & keloOption_colour & """>" & Server.HTMLEncode(keloRows_colour(1, keloRow_colour) & "") & "</option>" & vbCrLf
               End If
          Next
     End If
End If
recordset2.Close
%>
</select>
<% End If %>
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">Vaccinated</span><br>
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
            <td width="48%" valign="top"> 
            <span class="fieldname2">unknown</span><br>
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td width="48%" valign="top"> 
            <span class="fieldname2">Owner</span><br>
<input class="fields" type="text" name="owner" value="<%=keloTyped("owner")%>" size="40">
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
            <span class="fieldname2">Price</span><br>
<input class="fields" type="text" name="price" value="<%=keloTyped("price")%>" size="40">
          </td>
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
</td>
</body></html>
<%
keloClose Array()
%>
