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
Dim connect, query, query1, recordset, recordset1, key, itemNumber, edit
Dim pageNumber, backToSearch, fullOrderBy, keloIfr
Dim previousurl, nexturl, longPages, intPages
Dim keloDigits, keloCount, keloSearch, keloRecord
Dim keloHasPrevious, keloHasNext, keloPreviousArg, keloNextArg
Dim keloBefore, keloQuery, keloCommand, keloNeighbours, keloArg
Dim keloOrderTerms, keloCounted, keloWalked
Dim id
Dim name
Dim price
Dim website
Dim notes
Dim owner_id
Dim keloLookup
Dim keloShown0

' iframe stuff here: for this request only ------
keloIfr = ""
If Request.QueryString("keloIfr") <> "" Then
     keloIfr = "1"
End If

edit = Request.QueryString("edit")
fullOrderBy = Session("fullOrderBy_dogs_57")
Dim img_photo
itemNumber = Request.QueryString("itemNumber")
key = Request.QueryString("key")
Set keloDigits = New RegExp
keloDigits.Pattern = "^[0-9]{1,9}$"
If keloDigits.Test(itemNumber) Then
     itemNumber = CLng(itemNumber)
Else
     itemNumber = 0
End If
longPages = (itemNumber / 25)
intPages = Int(itemNumber / 25)
If longPages >= intPages Then
pageNumber = intPages + 1
Else
pageNumber = intPages
End If
backToSearch = "dogs_search_results.asp?pageNumber=" + CStr(pageNumber)
%>
<!--#include file="dogs_connect.asp" -->
<%
If keloBadRequest Then  ' a refused request: back to the results, as for a record not there
     keloClose Array(recordset, recordset1)
     Response.Redirect backToSearch
     Response.End
End If
Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
recordset.CursorType = 3  ' adOpenStatic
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
If edit <> "1" And key = "" Then
     keloRead recordset, keloCountQuery(query)
     keloCount = CLng(recordset(0))
     recordset.close
     If itemNumber > keloCount - 1 Then itemNumber = keloCount - 1
     If itemNumber < 0 Then itemNumber = 0
End If
keloSearch = query
Set recordset1 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
recordset1.CursorType = 3  ' adOpenStatic
If edit = "1" Or key <> "" Then
keloDigits.Pattern = "^[-+]?[0-9]+$"
If Not keloDigits.Test(key) Then
     keloClose Array(recordset, recordset1)
     Response.Redirect backToSearch
     Response.End
End If
query1 = "Select * from dogs WHERE id = " & key
keloRead recordset1, keloStoredRead(query1)
If recordset1.EOF And key <> "" Then
%>
<% Response.Status = "404 Not Found" %>
<html>
<head>
<title>Record not found</title>
</head>
<body>
<p class="pagetext" align="center">Record not found: it may have been deleted.</p>
<div align="center">
<a class='links' href='<%=Server.HTMLEncode(backToSearch)%>'>Back to search results</a>
</div>
</body>
</html>
<%
     keloClose Array(recordset, recordset1)
     Response.End
ElseIf recordset1.EOF Then
     keloClose Array(recordset, recordset1)
     Response.Redirect backToSearch
     Response.End
End If
id = keloShownNumber(recordset1("id"))
name = recordset1("name")
price = recordset1("price")
website = recordset1("website")
notes = recordset1("notes")
owner_id = recordset1("owner_id")
key = recordset1("id")
img_photo = recordset1("photo")
Set keloRecord = recordset1
Else
query = query + fullOrderBy
recordset.MaxRecords = itemNumber + 1
keloRead recordset, keloStoredRead(query)
If Not recordset.EOF And itemNumber > 0 Then
     recordset.Move itemNumber
End If
If recordset.EOF Then
     keloClose Array(recordset, recordset1)
     Response.Redirect backToSearch
     Response.End
End If
id = keloShownNumber(recordset("id"))
name = recordset("name")
price = recordset("price")
website = recordset("website")
notes = recordset("notes")
owner_id = recordset("owner_id")
key = recordset("id")
img_photo = recordset("photo")
Set keloRecord = recordset
End If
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
     keloAppendParameter keloCommand, keloRecord("id")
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
     keloRead recordset, keloCountQuery(keloSearch)
     keloCount = CLng(recordset(0))
     recordset.close
     If itemNumber > keloCount - 1 Then itemNumber = keloCount - 1
     If itemNumber < 0 Then itemNumber = 0
     keloHasPrevious = itemNumber > 0
     keloHasNext = itemNumber < keloCount - 1
End If
Set keloLookup = Server.CreateObject("ADODB.Recordset")
keloShown0 = name
If name & "" <> "" And name & "" <> " " Then
     keloRead keloLookup, "SELECT registered_name FROM registry WHERE [call name] = '" & Replace(name & "", "'", "''") & "'"
     If Not keloLookup.EOF Then
          If Not IsNull(keloLookup(0)) Then
               keloShown0 = keloLookup(0)
          End If
     End If
     keloLookup.Close
End If
If price <> "" Then
price = FormatCurrency(price, -1)
End If
If img_photo & "" = "" Or img_photo & "" = " " Then
     img_photo = ""
Else
     img_photo = img_photo & ".jpg"
End If

' The record's columns by name: one dropped or renamed since the page
' was made is refused by the database, never read as a field the
' recordset lacks.
Function keloStoredRead(query)
     Dim keloRead
     keloRead = LTrim(query)
     keloStoredRead = query
     If UCase(Left(keloRead, 14)) = "SELECT * FROM " Or UCase(Left(keloRead, 9)) = "SELECT *," Then keloStoredRead = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.vaccinated, dogs.photo, dogs.website, dogs.notes, dogs.owner_id, dogs.loginID" & Mid(keloRead, 9)
End Function
%>
<html>
<head>
<title>Acme dogs Detail</title>
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0 link='#003465' alink='#003465' vlink='#003465'>
<%
If keloIfr = "" Then
%>
<!--#include file="dogs_personal_header.inc"-->
<%
End If
%>
<%
If Request.QueryString("keloSame") <> "" Then
%>
<p class="pagetext" align="center">Nothing was stored: no field was changed.</p>
<%
End If
%>
<div align="center"> 
<table width="90%" cellpadding="0" cellspacing="0">
<tr>
<td>
<div align="center"> 
  <table width="100%" class="report" border="0" cellpadding="0" cellspacing="0">
    <tr> 
      <td class="strip" colspan="2">&nbsp;&nbsp;DETAIL PAGE</td>
    </tr>
    <tr> 
      <td width='80%' valign='top' class="data3">
        <table cellspacing="0" cellpadding="0" border="0" width="100%">
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td class="data3" width="48%" valign="top"> 
            <span class="fieldname2">Dog No</span><br>
            <%=Server.HTMLEncode(id & "")%>
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td class="data3" width="48%" valign="top"> 
            <span class="fieldname2">Name</span><br>
            <%=Server.HTMLEncode(keloShown0 & "")%>
          </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td class="data3" width="48%" valign="top"> 
            <span class="fieldname2">Price</span><br>
            <%=Server.HTMLEncode(price & "")%>
          </td>
            <td width="2%" valign="top">&nbsp;</td>
            <td class="data3" width="48%" valign="top"> 
            <span class="fieldname2">Web Site</span><br>
<%
If website & "" <> "" AND website & "" <> " " Then
%>
            <a class="hyperlink"  target="_blank" href="http://dogs.example/<%=Server.HTMLEncode(website & "")%>"><%=Server.HTMLEncode(website & "")%></a>
<%
Else
%>
            No link available
<%
End If
%>
          </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td class="data3" width="48%" valign="top"> 
            <span class="fieldname2">Notes</span><br>
            <%=Replace(Replace(Server.HTMLEncode(notes & ""), vbCrLf, "<br>"), vbLf, "<br>")%>
          </td>
        </table>
      </td>
    </tr>
<tr>
<td class='data3'>
<table width='100%' border='0'>
         <tr>
             <td width="2%" valign="top">&nbsp;</td>
             <td class="data3" width="48%" valign="top"> 
                 <span class="fieldname2">owners (related)</span><br>
                 <a class='links' href='owners_search_results.asp?keloRelated=id&keloValue=<%=Server.URLEncode(owner_id & "")%>' target='related'>[Go To owners]</a>
             </td>
             <td width="2%" valign="top">&nbsp;</td>
             <td class="data3" width="48%" valign="top"> 
                 <span class="fieldname2">vets (related)</span><br>
                 <a class='links' href='vets_search_results.asp?keloRelated=owner&keloValue=<%=Server.URLEncode(owner_id & "")%>' target='related'>[Go To vets]</a>
             </td>
         </tr>
         <tr>
             <td width="2%" valign="top">&nbsp;</td>
             <td class="data3" width="48%" valign="top"> 
                 <span class="fieldname2">shows (related)</span><br>
                 <a class='links' href='shows_search_results.asp?keloRelated=dog_name&keloValue=<%=Server.URLEncode(name & "")%>' target='related'>[Go To shows]</a>
             </td>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">owners (related)</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
            <a class='links' href='owners_search_results.asp?keloRelated=id&keloValue=<%=Server.URLEncode(owner_id & "")%>' target='related'>[Go To owners]</a>
             </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">vets (related)</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
            <a class='links' href='vets_search_results.asp?keloRelated=owner&keloValue=<%=Server.URLEncode(owner_id & "")%>' target='related'>[Go To vets]</a>
             </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> 
                    <td class="fieldname">shows (related)</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3">
            <a class='links' href='shows_search_results.asp?keloRelated=dog_name&keloValue=<%=Server.URLEncode(name & "")%>' target='related'>[Go To shows]</a>
             </td>
          </tr>
</table>
</td>
</tr>
    <tr> 
      <td class="strip" colspan="2">&nbsp;</td>
    </tr>
  </table>
  <br>
</div>
<%
If Session("total_changed_dogs_57") = 1 Then
nexturl = "dogs_detail.asp?itemNumber=" + CStr(itemNumber) + "&edit=0" + keloNextArg
Else
nexturl = "dogs_detail.asp?itemNumber=" + CStr(itemNumber + 1) + "&edit=0" + keloNextArg
End If
previousurl = "dogs_detail.asp?itemNumber=" + CStr(itemNumber - 1) + "&edit=0" + keloPreviousArg
Session("total_changed_dogs_57") = 0
%>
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
                <p><a class="button" href="<%=previousurl%>">PREVIOUS</a></p>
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
                 <p><a class="button" href="dogs_edit_detail.asp?key=<%=Server.URLEncode(key & "")%>&itemNumber=<%=itemNumber%>">Edit This Record</a></p>
              </div>
            </td>
          </tr>
        </table>
      </div>
    </td>
    <td> 
      <div align="center"> 
             <%If keloHasNext Then%>
        <table width="130" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
          <tr> 
            <td class="button"> 
              <div align="center"> 
                <p><a class="button" href="<%=nexturl%>">NEXT</a></p>
              </div>
            </td>
          </tr>
        </table>
             <%Else%>
        <table width="130" border="0">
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
   <p>
   <div align="center">
      <% If img_photo <> "" Then %>
      <img border="1" src="images/<%=Replace(Server.HTMLEncode(img_photo), "'", "&#39;")%>" width="300">
      <% End If %>
   </div>
   </p>
</td>
</tr>
</table>
</div>
<!-- Acme  web application generated by Kelo! 3.2.6 -->
</body>
</html>
<%
keloClose Array(recordset, recordset1)
%>
<!--#include file="kelo_order.asp" -->
