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
Dim connect, query, query1, recordset, recordset1, key, itemNumber, edit
Dim pageNumber, backToSearch, fullOrderBy, keloIfr
Dim previousurl, nexturl, longPages, intPages
Dim keloDigits, keloCount, keloSearch, keloRecord
Dim keloHasPrevious, keloHasNext, keloPreviousArg, keloNextArg
Dim keloBefore, keloQuery, keloCommand, keloNeighbours, keloArg
Dim keloOrderTerms, keloCounted, keloWalked
Dim id
Dim name
Dim born
Dim price
Dim vaccinated
Dim photo
Dim website
Dim notes
Dim owner_id
Dim keloLookup
Dim keloLookupText
Dim keloShown0
Dim keloShown1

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
longPages = (itemNumber / 10)
intPages = Int(itemNumber / 10)
If longPages >= intPages Then
pageNumber = intPages + 1
Else
pageNumber = intPages
End If
backToSearch = "dogs_search_results.asp?pageNumber=" + CStr(pageNumber)
%>
<!--#include file="dogs_connect.asp" -->
<!--#include file="kelo_clean.asp" -->
<%
Session("SSS_page_fa24826dd086434d") = "dogs_detail.asp?" & Request.ServerVariables("QUERY_STRING")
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
ElseIf CDbl(Session("SSS_privilege_fa24826dd086434d")) < 1 Then ' If person has not logged in with viewing privileges...
     Session("SSS_denied_fa24826dd086434d") = 1  ' the login form says why
     keloClose Array()
     Response.Redirect ("login_form.asp") ' Send him/her to the login page!
     Response.End
end if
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
query1 = "Select * from dogs WHERE id = '" & Replace(Replace(key, "\", "\\"), "'", "''") & "'"
keloRead recordset1, keloStoredRead(query1)
If recordset1.EOF And key <> "" Then
%>
<% Response.Status = "404 Not Found" %>
<html>
<head>
<title>Record not found</title>
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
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
born = keloShownDate("%M/%D/%Y", recordset1("born"))
price = recordset1("price")
vaccinated = keloYesNo(recordset1("vaccinated"))
photo = recordset1("photo")
website = recordset1("website")
notes = recordset1("notes")
owner_id = recordset1("owner_id")
key = recordset1("id")
img_photo = recordset1("photo")
Set keloRecord = recordset1
Else
query = query + fullOrderBy
query = query & " LIMIT " & CStr(itemNumber) & ", 1"
keloRead recordset, keloStoredRead(query)
If recordset.EOF Then
     keloClose Array(recordset, recordset1)
     Response.Redirect backToSearch
     Response.End
End If
id = keloShownNumber(recordset("id"))
name = recordset("name")
born = keloShownDate("%M/%D/%Y", recordset("born"))
price = recordset("price")
vaccinated = keloYesNo(recordset("vaccinated"))
photo = recordset("photo")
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
keloOrderTerms = keloOrderCompared("dogs", keloOrderTerms, True)
For Each keloBefore In Array(True, False)
     keloQuery = keloNeighbourQuery("dogs", "id", "?", "", ", CAST(dogs.id AS CHAR) AS keloStoredKey", keloSearch, keloOrderTerms, keloBefore, True)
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
     keloLookupText = "'" & Replace(Replace(name & "", "\", "\\"), "'", "''") & "'"
     keloRead keloLookup, "SELECT CONCAT(registered_name) FROM registry WHERE `call name` = " & keloLookupText & " AND CONVERT(`call name` USING utf8mb4) COLLATE utf8mb4_bin = " & keloLookupText & " LIMIT 1"
     If Not keloLookup.EOF Then
          If Not IsNull(keloLookup(0)) Then
               keloShown0 = keloLookup(0)
          End If
     End If
     keloLookup.Close
End If
keloShown1 = vaccinated
If keloSqlNumber(vaccinated) <> "NULL" Then
     keloRead keloLookup, "SELECT CONCAT(wording) FROM vaccinations WHERE code = " & keloSqlNumber(vaccinated)
     If Not keloLookup.EOF Then
          If Not IsNull(keloLookup(0)) Then
               keloShown1 = keloLookup(0)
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
' The record as MySQL spells it: a number of decimals, a BIT, a date
' and a time as its text, whatever the server's locale (a date's
' fraction of a second and a year below 100 too, and a time outside a
' day, which no driver hands as a time).
' Each rich text only as far as the cleaner reads it and a character
' more, so a long one is not sent whole.
Function keloStoredRead(query)
     Dim keloRead
     keloRead = LTrim(query)
     keloStoredRead = query
     If UCase(Left(keloRead, 14)) = "SELECT * FROM " Or UCase(Left(keloRead, 9)) = "SELECT *," Then keloStoredRead = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.vaccinated, dogs.photo, dogs.website, LEFT(dogs.notes, " & (KeloCleanMost + 1) & ") AS notes, dogs.owner_id, dogs.loginID" & Mid(keloRead, 9)
End Function
%>
<html>
<head>
<title>Acme dogs Detail</title>
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0 link='#003465' alink='#003465' vlink='#003465'>
<%
If keloIfr = "" Then
%>
<!--#include file="dogs_header.inc" -->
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
<table width="650" cellpadding="0" cellspacing="0">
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
                    <td class="fieldname">Dog No</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3"><%=Server.HTMLEncode(id & "")%></td>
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
                    <td class="fieldname">Name</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3"><%=Server.HTMLEncode(keloShown0 & "")%></td>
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
                    <td class="fieldname">Born</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3"><%=Server.HTMLEncode(born & "")%></td>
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
            <td width="78%" valign="top" class="data3"><%=Server.HTMLEncode(price & "")%></td>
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
            <td width="78%" valign="top" class="data3"><%=Server.HTMLEncode(keloShown1 & "")%></td>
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
                    <td class="fieldname">Photo</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
            <td width="78%" valign="top" class="data3"><%=Server.HTMLEncode(photo & "")%></td>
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
                    <td class="fieldname">Web Site</td>
                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>
<%
If website & "" <> "" AND website & "" <> " " Then
%>
            <td width="78%" valign="top" class="data3"><a class="hyperlink"  href="http://dogs.example/<%=Server.HTMLEncode(website & "")%>"><%=Server.HTMLEncode(website & "")%></a></td>
<%
Else
%>
            <td width="78%" valign="top" class="data3">No link available</td>
<%
End If
%>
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
            <td width="78%" valign="top" class="data3"><div class="richtext" style="display: block; overflow: auto; max-width: 90vw; max-height: 40vh; contain: layout paint; contain: inline-size layout paint; isolation: isolate"><%=KeloCleanHtml(notes)%></div></td>
          </tr>
        </table>
      </td>
      <td width='20%' class="data3" valign="top">
      <% If img_photo <> "" Then %>
     <a class='nhdatalink' href='images/<%=Replace(Server.HTMLEncode(img_photo), "'", "&#39;")%>' target='_blank'>
      <img border="1" vspace="10" hspace="10" src="images/<%=Replace(Server.HTMLEncode(img_photo), "'", "&#39;")%>" >
     </a>
      <% End If %>
    </tr>
<tr>
<td colspan='2' class='data3'>
<table width='100%' border='0'>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="98%" colspan="2" valign="top" class="data3">
                <table cellpadding="1" cellspacing="0" width="18%">
                  <tr> 
                    <td class="fieldname">owners (related)</td>
                  </tr>
                </table>
            <a class='links' href='owners_search_results.asp?keloRelated=id&keloValue=<%=Server.URLEncode(owner_id & "")%>'>[Go To owners]</a>
             </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="98%" colspan="2" valign="top" class="data3">
                <table cellpadding="1" cellspacing="0" width="18%">
                  <tr> 
                    <td class="fieldname">vets (related)</td>
                  </tr>
                </table>
            <a class='links' href='vets_search_results.asp?keloRelated=owner&keloValue=<%=Server.URLEncode(owner_id & "")%>'>[Go To vets]</a>
             </td>
          </tr>
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>
          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="98%" colspan="2" valign="top" class="data3">
                <table cellpadding="1" cellspacing="0" width="18%">
                  <tr> 
                    <td class="fieldname">shows (related)</td>
                  </tr>
                </table>
            <a class='links' href='shows_search_results.asp?keloRelated=dog_name&keloValue=<%=Server.URLEncode(name & "")%>'>[Go To shows]</a>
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
        <table width="120" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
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
        <table width="100" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
          <tr> 
            <td class="button"> 
              <div align="center"> 
                <p><a class="button" href="<%=nexturl%>">NEXT</a></p>
              </div>
            </td>
          </tr>
        </table>
             <%Else%>
        <table width="100" border="0">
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
