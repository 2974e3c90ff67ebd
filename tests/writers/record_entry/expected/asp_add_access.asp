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
' A ticked check box is posted twice under its name, the form's hidden
' 0 and the box's 1: one value, the last (keloPosted), as PHP takes it.
For Each keloParam In Request.Form
     Select Case keloParam
     Case "vaccinated"
          If Request.Form(keloParam).Count > 2 Then keloBadRequest = True
     Case Else
          If Request.Form(keloParam).Count > 1 Then keloBadRequest = True
     End Select
Next
If keloBadRequest Then Response.Status = "400 Bad Request"
' A posted value: the last of those sent under the name, "" for none.
Function keloPosted(name)
     keloPosted = ""
     If Request.Form(name).Count > 0 Then keloPosted = Request.Form(name).Item(Request.Form(name).Count) & ""
End Function
Const adOpenDynamic = 2
Const adLockOptimistic = 3
Dim connect, query1, query2, query, recordset, key, fieldname, insertfield
Dim keloControl, keloValid, keloRefused, keloNative, keloColumns, keloHeld, keloOffered
Dim keloError, keloTaken, keloCount, keloIndexes, keloLabel, keloParent
Dim keloChoices, keloLists, keloTyped, keloCostly, keloErr, keloErrText, keloState, keloWhenAt, keloWhenDay, keloReferAt
Dim name
Dim born
Dim price
Dim breed_id
Dim vaccinated
Dim notes
Dim owner
Dim picture
Dim shape
%>
<!--#include file="dogs_connect.asp" -->
<%
Set keloControl = New RegExp
keloControl.Pattern = "[\x00-\x08\x0B\x0C\x0E-\x1F\x7F]"
' What each column takes, from an empty recordset of the table: a value
' that does not fit is refused, its field and the reason named, before
' any SQL runs.
Set keloColumns = Server.CreateObject("ADODB.Recordset")
On Error Resume Next
keloColumns.Open "SELECT * FROM dogs WHERE 1 = 0", connect
If Err.Number <> 0 Then Set keloColumns = Nothing
Err.Clear
On Error GoTo 0
' Each ENUM's, SET's, unsigned decimal's, MEDIUMINT's, date and time's
' and TIME's type, from the catalogue: a value outside a list or a
' range, below 0 or finer than the decimals of a second kept, is
' refused, its field named, before any SQL.
Set keloChoices = Server.CreateObject("Scripting.Dictionary")
keloChoices.CompareMode = 1
Set keloLists = Nothing
If Not keloLists Is Nothing Then
     Do Until keloLists.EOF
          keloChoices(keloLists(0) & "") = Array(LCase(keloLists(1) & ""), keloLists(2) & "", LCase(keloLists(3) & ""), keloLists(4) & "")
          keloLists.MoveNext
     Loop
     keloLists.Close
End If
' Nothing is added without the session's change token.
keloValid = (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "")
fieldname = ""
insertfield = ""
keloRefused = ""
keloNative = 0
keloError = ""
fieldname = fieldname + "name,"
name = Request.Form("name") & ""
If keloBlank(name) Then
     keloValid = False
     keloRefused = keloRefused & "Name: required, it may not be left empty." & vbCrLf
Else
     If keloControl.Test(name) Then
          keloValid = False
          keloRefused = keloRefused & "Name: holds a control character (a NUL byte, say), which a text may not hold." & vbCrLf
     ElseIf keloOutside("name", name, False) <> "" Then
          keloValid = False
          keloRefused = keloRefused & "Name: " & keloOutside("name", name, False) & vbCrLf
     ElseIf keloUnfit("name", name, False) <> "" Then
          keloValid = False
          keloRefused = keloRefused & "Name: " & keloUnfit("name", name, False) & vbCrLf
     Else
          insertfield = insertfield + "'" + Replace(name, "'", "''") + "',"
     End If
End If
fieldname = fieldname + "born,"
born = Request.Form("born") & ""
If born = "" Then
     insertfield = insertfield + "NULL,"
Else
     If keloControl.Test(born) Then
          keloValid = False
          keloRefused = keloRefused & "Born: holds a control character (a NUL byte, say), which a text may not hold." & vbCrLf
     ElseIf keloOutside("born", born, False) <> "" Then
          keloValid = False
          keloRefused = keloRefused & "Born: " & keloOutside("born", born, False) & vbCrLf
     ElseIf keloUnfit("born", born, False) <> "" Then
          keloValid = False
          keloRefused = keloRefused & "Born: " & keloUnfit("born", born, False) & vbCrLf
     Else
          insertfield = insertfield + "'" + Replace(born, "'", "''") + "',"
     End If
End If
fieldname = fieldname + "price,"
price = Trim(Request.Form("price") & "")
If price = "" Then
     insertfield = insertfield + "NULL,"
Else
     If keloUnfit("price", price, True) <> "" Then
          keloValid = False
          keloRefused = keloRefused & "Price: " & keloUnfit("price", price, True) & vbCrLf
     ElseIf Not keloTypedNumber(price, "any") Then
          keloValid = False
          keloRefused = keloRefused & "Price: not a number (digits, with a point before any decimals: 12.50)." & vbCrLf
     Else
          insertfield = insertfield + "" + price + ","
     End If
End If
fieldname = fieldname + "breed_id,"
keloHeld = Len(keloRefused)
breed_id = Trim(Request.Form("breed_id") & "")
If keloBlank(breed_id) Then
     keloValid = False
     keloRefused = keloRefused & "Breed: required, it may not be left empty." & vbCrLf
Else
     If keloUnfit("breed_id", breed_id, True) <> "" Then
          keloValid = False
          keloRefused = keloRefused & "Breed: " & keloUnfit("breed_id", breed_id, True) & vbCrLf
     ElseIf Not keloTypedNumber(breed_id, "any") Then
          keloValid = False
          keloRefused = keloRefused & "Breed: not a number (digits, with a point before any decimals: 12.50)." & vbCrLf
     Else
          insertfield = insertfield + "" + breed_id + ","
     End If
End If
If Len(keloRefused) = keloHeld And Request.Form("breed_id").Count > 0 And breed_id & "" <> "" Then
     ' One of the values the drop-down offers: its list asked for this one.
     Set keloOffered = Server.CreateObject("ADODB.Recordset")
     keloRead keloOffered, "SELECT TOP 1 1 FROM breeds WHERE id = " & breed_id & ""
     If keloOffered.EOF Then
          keloValid = False
          keloRefused = keloRefused & "Breed: not one of the values its list offers." & vbCrLf
     End If
     keloOffered.Close
End If
fieldname = fieldname + "vaccinated,"
vaccinated = keloPosted("vaccinated")
If Request.Form("vaccinated").Count = 0 Then
     insertfield = insertfield + "0,"
ElseIf vaccinated = "0" Then
           insertfield = insertfield + "0,"
ElseIf vaccinated = "1" Then
           insertfield = insertfield + "1,"
Else
     keloValid = False
     keloRefused = keloRefused & "Vaccinated: not a yes/no value (tick the box, or leave it unticked)." & vbCrLf
End If
fieldname = fieldname + "notes,"
notes = Request.Form("notes") & ""
If notes = "" Then
     insertfield = insertfield + "NULL,"
Else
     If keloControl.Test(notes) Then
          keloValid = False
          keloRefused = keloRefused & "Notes: holds a control character (a NUL byte, say), which a text may not hold." & vbCrLf
     ElseIf keloOutside("notes", notes, False) <> "" Then
          keloValid = False
          keloRefused = keloRefused & "Notes: " & keloOutside("notes", notes, False) & vbCrLf
     ElseIf keloUnfit("notes", notes, False) <> "" Then
          keloValid = False
          keloRefused = keloRefused & "Notes: " & keloUnfit("notes", notes, False) & vbCrLf
     Else
          insertfield = insertfield + "'" + Replace(notes, "'", "''") + "',"
     End If
End If
fieldname = fieldname + "owner,"
owner = Request.Form("owner") & ""
If owner = "" Then
     insertfield = insertfield + "NULL,"
Else
     If keloControl.Test(owner) Then
          keloValid = False
          keloRefused = keloRefused & "Owner: holds a control character (a NUL byte, say), which a text may not hold." & vbCrLf
     ElseIf keloOutside("owner", owner, False) <> "" Then
          keloValid = False
          keloRefused = keloRefused & "Owner: " & keloOutside("owner", owner, False) & vbCrLf
     ElseIf keloUnfit("owner", owner, False) <> "" Then
          keloValid = False
          keloRefused = keloRefused & "Owner: " & keloUnfit("owner", owner, False) & vbCrLf
     Else
          insertfield = insertfield + "'" + Replace(owner, "'", "''") + "',"
     End If
End If
fieldname = fieldname + "shape,"
insertfield = insertfield + "NULL,"
If Len(fieldname) > 0 Then
fieldname = Left(fieldname, Len(fieldname) -1)  'strip off ','
End If
' (A value refused names its column, yet gives no value.)
If Len(insertfield) > 0 Then
insertfield = Left(insertfield, Len(insertfield) -1)  'strip off ','
End If
query1 = "INSERT INTO dogs (" & fieldname & ")"
query2 = "VALUES (" & insertfield & ")"
query = query1 + query2
keloErr = 0
keloErrText = ""
If keloValid And fieldname <> "" Then
     On Error Resume Next
     connect.execute query
     If Err.Number <> 0 And keloErr = 0 Then
          keloErr = Err.Number: keloErrText = Err.Description
          If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
     End If
     On Error GoTo 0
Else
     keloErr = vbObjectError + 513
     keloErrText = "The record was not added: the request is not valid."
End If
If keloErr <> 0 Then
' Why nothing was stored, in the visitor's words; the database's
' refusal is read from its error number, never from its text, which
' goes to the server's log with the number.
If keloError <> "" Then keloWriteRefused keloNative, keloError
If keloRefused = "" Then
     If keloBadRequest Then
          keloRefused = "Sorry, this request was refused: a value in it came as a list (as name[]=1) where the page takes one value, so nothing was stored. Click Back and try again."
     ElseIf Not ((Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "")) Then
          keloRefused = "The form has expired or did not come from this site: open it again and send it once more."
     Else
          keloRefused = "The record could not be stored."
     End If
End If
End If
%>
<html>
<head>
<title>Acme  Add</title>
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<!--#include file="dogs_header.inc" --> 
<%
If keloErr = 0 Then
%>
<p><div class='pagetext' align="center"><b>Record successfully added!</b></div>
<%
Else
%>

<p><div class='pagetext' align='center'>ERROR:  Record was not successfully added!</div><p>
<div class='pagetext' align='center'><%=Replace(Server.HTMLEncode(keloRefused & ""), vbCrLf, "<br>")%></div>
<form method="post" action="<%=Server.HTMLEncode("dogs_add_form.asp")%>" name="keloBack">
<%
' What the visitor typed goes back to the form, which shows it again.
For Each keloParam In Request.Form
     If keloParam <> "keloRetry" Then
          Response.Write "<input type=""hidden"" name=""" & Server.HTMLEncode(keloParam) & """ value=""" & Server.HTMLEncode(keloPosted(keloParam)) & """>" & vbCrLf
     End If
Next
%>
<input type="hidden" name="keloRetry" value="1">
<p><div align='center'><input type="submit" value="<%If (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "") Then%>Back to the form<%Else%>Open the form again (what you typed is not kept)<%End If%>"></div>
</form>
<p><div align='center'><a class='links' href='dogs_menu.asp'>Continue</a></div>
<%
End If
%>
<!-- Acme  web application generated by Kelo! 3.2.6 -->
<p>
<div align="center">
<!--#include file="dogs_personal_footer.inc" -->
</div>
</body>
</html>
<%
keloClose Array(keloColumns)
%>
<!--#include file="kelo_column_checks.asp" -->
