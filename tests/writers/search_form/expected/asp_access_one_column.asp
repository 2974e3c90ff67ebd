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
Dim connect, query, query2, recordset, recordset2, key, itemNumber, keloProbe, keloLongList
Dim breed
Dim born
Dim kind
Dim active
Dim weight
%>
<!--#include file="dogs_connect.asp" -->
<%
Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
Set recordset2 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset2
recordset.CursorType = 3  ' adOpenStatic
recordset2.CursorType = 3  ' adOpenStatic
If Not keloBadRequest Then
breed = Trim(keloRequestValue("breed"))
born = Trim(keloRequestValue("born"))
kind = Trim(keloRequestValue("kind"))
active = Trim(keloRequestValue("active"))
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
function validateForm() 
{
var errors = '';
var count = 0;
var quoteFound = 'One or more fields contains a single or double quote.  These characters are not allowed.\nPlease remove them and try again.\n';

      if (document.search.breed.value.indexOf('\'') != -1 || document.search.breed.value.indexOf('\"') != -1) {if (count == 0) errors += quoteFound; count++;}
      if (document.search.born.value.indexOf('\'') != -1 || document.search.born.value.indexOf('\"') != -1) {if (count == 0) errors += quoteFound; count++;}
      if (document.search.kind.value.indexOf('\'') != -1 || document.search.kind.value.indexOf('\"') != -1) {if (count == 0) errors += quoteFound; count++;}
      if (document.search.active.value.indexOf('\'') != -1 || document.search.active.value.indexOf('\"') != -1) {if (count == 0) errors += quoteFound; count++;}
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
</head>
<body onLoad="callJavaScript('document.search.elements[0].focus()')" topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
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
                    <td class="fieldname">Breed <a class="tooltips" href="#" onMouseOver="stm(Text[5],Style[2])" onMouseOut="htm()">[?]</a></td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
             <input class="fields" type="text" name="breed" value="<%=Server.HTMLEncode(keloTyped("breed"))%>">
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
                    <td class="fieldname">Born on <a class="tooltips" href="#" onMouseOver="stm(Text[2],Style[2])" onMouseOut="htm()">[?]</a></td>
                  </tr>
                </table>
<span class='data3'>(mm/dd/yyyy)</span>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
             <input class="fields" type="text" name="born" value="<%=Server.HTMLEncode(keloTyped("born"))%>">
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
                    <td class="fieldname">Kind <a class="tooltips" href="#" onMouseOver="stm(Text[3],Style[2])" onMouseOut="htm()">[?]</a></td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<%
' A list too long to send is a box: one value past the most is read to know.
Set keloProbe = Server.CreateObject("ADODB.Recordset")
keloRead keloProbe, "SELECT COUNT(*) FROM (SELECT DISTINCT TOP 20001 kind_id FROM kinds) AS keloProbe"
keloLongList = CLng(keloProbe(0)) > 20000
keloProbe.Close
If keloLongList Then
%>
<input class="fields" type="text" name="kind" size="20" value="<%=Server.HTMLEncode(keloTyped("kind"))%>">
<% Else %>
              <select name="kind">
<%
query2 = "Select DISTINCT kind_id, kind from kinds ORDER BY kind, kind_id"
keloRead recordset2, query2
%>
                <option value="" selected>Choose</option>
<%
Dim keloChosen_kind, keloList_kind, keloOption_kind, keloRows_kind, keloRow_kind
keloChosen_kind = ""
If keloTyped("kind") <> "" Then keloChosen_kind = Server.HTMLEncode(keloTyped("kind"))
If Not recordset2.EOF Then
     keloList_kind = recordset2.GetString(2, -1, Chr(1), Chr(2), "")
     If Len(keloList_kind) - Len(Replace(keloList_kind, Chr(1), "")) = recordset2.RecordCount And Len(keloList_kind) - Len(Replace(keloList_kind, Chr(2), "")) = recordset2.RecordCount Then
          keloList_kind = Server.HTMLEncode(keloList_kind)
          keloList_kind = "                <option value=""" & Replace(Replace(Left(keloList_kind, Len(keloList_kind) - 1), Chr(1), """>"), Chr(2), "</option>" & vbCrLf & "                <option value=""") & "</option>" & vbCrLf
          If keloChosen_kind <> "" Then keloList_kind = Replace(keloList_kind, "<option value=""" & keloChosen_kind & """>", "<option value=""" & keloChosen_kind & """ selected>", 1, -1, vbBinaryCompare)
          Response.Write keloList_kind
     Else
          recordset2.MoveFirst
          keloRows_kind = recordset2.GetRows()
          For keloRow_kind = 0 To UBound(keloRows_kind, 2)
               keloOption_kind = Server.HTMLEncode(keloRows_kind(0, keloRow_kind) & "")
               If keloChosen_kind = keloOption_kind And keloChosen_kind <> "" Then
                    Response.Write "                <option value=""" & keloOption_kind & """ selected>" & Server.HTMLEncode(keloRows_kind(1, keloRow_kind) & "") & "</option>" & vbCrLf
               Else
                    Response.Write "                <option value=""" & keloOption_kind & """>" & Server.HTMLEncode(keloRows_kind(1, keloRow_kind) & "") & "</option>" & vbCrLf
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
                    <td class="fieldname">Active</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
<select name="active">
  <option value=""<% If keloTyped("active") <> "1" And keloTyped("active") <> "0" Then Response.Write " selected" %>>Any</option>
  <option value="1"<% If keloTyped("active") = "1" Then Response.Write " selected" %>>Yes</option>
  <option value="0"<% If keloTyped("active") = "0" Then Response.Write " selected" %>>No</option>
</select>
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
                    <td class="fieldname">Weight</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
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
</body>
</html>
<%
keloClose Array()
%>
