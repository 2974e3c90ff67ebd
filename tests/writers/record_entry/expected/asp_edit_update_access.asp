<%@ LANGUAGE=VBScript %>
<%
Response.Buffer = True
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
Const adOpenDynamic = 2
Const adLockOptimistic = 3
Dim connect, query, recordset, key, itemNumber, updatefield
Dim allRecords, SSS_query, newTotal, total_changed, keloIfr
Dim keloDigits, keloNumber, keloControl, keloValid, keloKeySql, keloNewKey, keloFound, updErr, updDesc
Dim keloRefused, keloNative
allRecords = Session("allRecords_dogs_57")
SSS_query = Session("SSS_query_dogs_57")

' iframe stuff here: for this request only ------
keloIfr = ""
If Request("keloIfr") <> "" Then
     keloIfr = "1"
End If
Dim id
Dim name
Dim born
Dim price
Dim breed_id
Dim vaccinated
Dim notes
Dim owner
Dim loginID
key = Request("key") & ""
If keloBadRequest Then key = ""  ' a refused request names no record
itemNumber = Request("itemNumber") & ""
Set keloDigits = New RegExp
keloDigits.Pattern = "^\d{1,9}$"
If keloDigits.Test(itemNumber) Then
     itemNumber = CLng(itemNumber)
Else
     itemNumber = 0
End If
Set keloNumber = New RegExp
keloNumber.Pattern = "^[-+]?(\d+(\.\d*)?|\.\d+)$"
Set keloControl = New RegExp
keloControl.Pattern = "[\x00-\x08\x0B\x0C\x0E-\x1F\x7F]"
' Nothing changes without the session's change token.
keloValid = (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "")
updatefield = ""
keloRefused = ""
keloNative = 0
If Request.Form("id").Count > 0 Then
     id = Request("id") & ""
     If Trim(id) = "" Then
          keloValid = False
          keloRefused = keloRefused & "Dog No: required, it may not be left empty." & vbCrLf
     Else
          If keloNumber.Test(id) Then
               updatefield = updatefield + "id=" + id + ","
          Else
               keloValid = False
               keloRefused = keloRefused & "Dog No: not a number (digits, with a point before any decimals: 12.50)." & vbCrLf
          End If
     End If
End If
If Request.Form("name").Count > 0 Then
     name = Request("name") & ""
     If Trim(name) = "" Then
          keloValid = False
          keloRefused = keloRefused & "Name: required, it may not be left empty." & vbCrLf
     Else
          If keloControl.Test(name) Then
               keloValid = False
               keloRefused = keloRefused & "Name: holds a control character (a NUL byte, say), which a text may not hold." & vbCrLf
          Else
               updatefield = updatefield + "name='" + Replace(name, "'", "''") + "',"
          End If
     End If
End If
If Request.Form("born").Count > 0 Then
     born = Request("born") & ""
     If born = "" Then
          updatefield = updatefield + "born=NULL,"
     Else
          If keloControl.Test(born) Then
               keloValid = False
               keloRefused = keloRefused & "Born: holds a control character (a NUL byte, say), which a text may not hold." & vbCrLf
          Else
               updatefield = updatefield + "born='" + Replace(born, "'", "''") + "',"
          End If
     End If
End If
If Request.Form("price").Count > 0 Then
     price = Request("price") & ""
     If price = "" Then
          updatefield = updatefield + "price=NULL,"
     Else
          If keloNumber.Test(price) Then
               updatefield = updatefield + "price=" + price + ","
          Else
               keloValid = False
               keloRefused = keloRefused & "Price: not a number (digits, with a point before any decimals: 12.50)." & vbCrLf
          End If
     End If
End If
If Request.Form("breed_id").Count > 0 Then
     breed_id = Request("breed_id") & ""
     If Trim(breed_id) = "" Then
          keloValid = False
          keloRefused = keloRefused & "Breed: required, it may not be left empty." & vbCrLf
     Else
          If keloNumber.Test(breed_id) Then
               updatefield = updatefield + "breed_id=" + breed_id + ","
          Else
               keloValid = False
               keloRefused = keloRefused & "Breed: not a number (digits, with a point before any decimals: 12.50)." & vbCrLf
          End If
     End If
End If
If Request.Form("vaccinated").Count > 0 Then
     vaccinated = Request("vaccinated") & ""
     If vaccinated = "" Or vaccinated = "0" Then
          updatefield = updatefield + "vaccinated=0,"
     ElseIf vaccinated = "1" Or vaccinated = "0, 1" Then
          updatefield = updatefield + "vaccinated=1,"
     Else
          keloValid = False
          keloRefused = keloRefused & "Vaccinated: not a yes/no value (tick the box, or leave it unticked)." & vbCrLf
     End If
End If
If Request.Form("notes").Count > 0 Then
     notes = Request("notes") & ""
     If notes = "" Then
          updatefield = updatefield + "notes=NULL,"
     Else
          If keloControl.Test(notes) Then
               keloValid = False
               keloRefused = keloRefused & "Notes: holds a control character (a NUL byte, say), which a text may not hold." & vbCrLf
          Else
               updatefield = updatefield + "notes='" + Replace(notes, "'", "''") + "',"
          End If
     End If
End If
If Request.Form("owner").Count > 0 Then
     owner = Request("owner") & ""
     If owner = "" Then
          updatefield = updatefield + "owner=NULL,"
     Else
          If keloControl.Test(owner) Then
               keloValid = False
               keloRefused = keloRefused & "Owner: holds a control character (a NUL byte, say), which a text may not hold." & vbCrLf
          Else
               updatefield = updatefield + "owner='" + Replace(owner, "'", "''") + "',"
          End If
     End If
End If
If Request.Form("loginID").Count > 0 Then
     loginID = Request("loginID") & ""
     If Trim(loginID) = "" Then
          keloValid = False
          keloRefused = keloRefused & "loginID: required, it may not be left empty." & vbCrLf
     Else
          If keloNumber.Test(loginID) Then
               updatefield = updatefield + "loginID=" + loginID + ","
          Else
               keloValid = False
               keloRefused = keloRefused & "loginID: not a number (digits, with a point before any decimals: 12.50)." & vbCrLf
          End If
     End If
End If
If Len(updatefield) > 0 Then
     updatefield = Left(updatefield, Len(updatefield) - 1)  'strip off ','
End If
keloKeySql = ""
keloDigits.Pattern = "^[-+]?\d+$"
If keloDigits.Test(key) Then
     keloKeySql = key
End If
If Request.Form("id").Count > 0 Then
     keloNewKey = id
Else
     keloNewKey = key
End If
%>
<!--#include file="dogs_connect.asp" -->
<%
query = "UPDATE dogs SET " & updatefield & " WHERE dogs.id = " & keloKeySql
updErr = 0
updDesc = ""
On Error Resume Next
Err.Clear
If Not keloValid Or keloKeySql = "" Or updatefield = "" Then
     updErr = vbObjectError + 513
     updDesc = "The record was not changed: the request is not valid."
Else
     Set recordset = Server.CreateObject("ADODB.Recordset")
     recordset.CursorType = 3  ' adOpenStatic
     keloFound = False
     recordset.Open "SELECT COUNT(*) FROM dogs WHERE dogs.id = " & keloKeySql, connect
     If Err.Number = 0 Then
          keloFound = CLng(recordset(0)) > 0
          recordset.Close
     End If
     If Err.Number = 0 And Not keloFound Then
          updErr = vbObjectError + 514
          updDesc = "The record was not found."
     ElseIf Err.Number = 0 Then
          connect.execute query
          If Err.Number <> 0 And connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError
     End If
     If updErr = 0 Then
          updErr = Err.Number
          updDesc = Err.Description
     End If
     Err.Clear
     ' The stored search counted again; a count that fails leaves the update done.
     If updErr = 0 And SSS_query <> "" Then
          recordset.Open Replace(SSS_query, "SELECT * FROM", "SELECT COUNT(*) FROM", 1, 1), connect
          If Err.Number = 0 Then
               newTotal = CLng(recordset(0))
               recordset.Close
               If newTotal <> allRecords Then
               total_changed = 1
               Else
               total_changed = 0
               End If
               Session("total_changed_dogs_57") = total_changed
          End If
          Err.Clear
     End If
End If
If updErr <> 0 Then
' Why nothing was stored, in the visitor's words; the database's
' refusal is read from its error number, never from its text.
If keloRefused = "" Then
     If Not ((Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "")) Then
          keloRefused = "The form has expired or did not come from this site: open it again and send it once more."
     ElseIf updErr = vbObjectError + 514 Or keloKeySql = "" Then
          keloRefused = "The record was not found: it may have been deleted meanwhile."
     Else
          keloRefused = "The record could not be stored."
     End If
End If
End If
If updErr = 0 Then
    Response.Redirect ("dogs_detail.asp?edit=1&key=" + Server.URLEncode(keloNewKey) + "&itemNumber=" + CStr(itemNumber))
Else
%>
<html>
<head>  
<title>Acme  Edit Detail</title>

</head>
<body>
<td>
<%
If keloIfr = "" Then
%>
<!--#include file="dogs_header.inc" -->
<%
End If
%>
<p><div class='pagetext' align='center'><b>ERROR:</b></div>
<div class='pagetext' align='center'><%=Replace(Server.HTMLEncode(keloRefused & ""), vbCrLf, "<br>")%></div>
<form method="post" action="<%=Server.HTMLEncode("dogs_edit_detail.asp?key=" & Server.URLEncode(key) & "&itemNumber=" & itemNumber)%>" name="keloBack">
<%
' What the visitor typed goes back to the form, which shows it again.
For Each keloParam In Request.Form
     If keloParam <> "keloRetry" And Request.Form(keloParam).Count = 1 Then
          Response.Write "<input type=""hidden"" name=""" & Server.HTMLEncode(keloParam) & """ value=""" & Server.HTMLEncode(Request.Form(keloParam) & "") & """>" & vbCrLf
     End If
Next
%>
<input type="hidden" name="keloRetry" value="1">
<p><div align='center'><input type="submit" value="Back to the form"></div>
</form>
<%
End If ' there was an error
%>
<!-- Acme  web application generated by Kelo! 3.2.6 -->
</td>
</body></html>
