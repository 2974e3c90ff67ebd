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
Const adOpenDynamic = 2
Const adLockOptimistic = 3
Dim connect, query, recordset, key
Dim itemNumber, backToSearch, pageNumber
Dim keloDigits, keloKeySql, keloIfr
Dim keloRefused, keloDeleted, keloFound, keloNative, keloState, keloDesc, keloMatch
Dim keloErr, keloErrText, keloError
key = Request.Form("key") & ""
If keloBadRequest Then key = ""  ' a refused request names no record
itemNumber = Request.Form("itemNumber") & ""
Set keloDigits = New RegExp
keloDigits.Pattern = "^[0-9]{1,9}$"
If keloDigits.Test(itemNumber) Then
     itemNumber = CLng(itemNumber)
Else
     itemNumber = ""
End If
backToSearch = ""

' iframe stuff here: for this request only ------
keloIfr = ""
If Request.QueryString("keloIfr") <> "" Then
     keloIfr = "1"
End If
If itemNumber <> "" Then
pageNumber = 1
backToSearch = "dogs_search_results.asp?pageNumber=" + CStr(pageNumber)
End If
%>
<!--#include file="dogs_connect.asp" -->
<%
keloKeySql = ""
keloDigits.Pattern = "^[-+]?[0-9]+$"
If keloDigits.Test(key) Then
     keloKeySql = key
End If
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
     keloShownOf = Server.URLEncode(keloKeptMark() & s)
End Function
' The record's columns by name: one dropped or renamed since the page
' was made is refused by the database, never read as a field the
' recordset lacks.
Function keloStoredRead(query)
     Dim keloRead
     keloRead = LTrim(query)
     keloStoredRead = query
     If UCase(Left(keloRead, 14)) = "SELECT * FROM " Or UCase(Left(keloRead, 9)) = "SELECT *," Then keloStoredRead = "SELECT dogs.id, dogs.name, dogs.born, dogs.price, dogs.breed_id, dogs.vaccinated, dogs.notes, dogs.owner, dogs.loginID, dogs.colour" & Mid(keloRead, 9)
End Function
keloRefused = ""
keloDeleted = False
keloFound = False
keloNative = 0
keloState = ""
keloDesc = ""
keloError = ""
keloErr = 0
keloErrText = ""
If Not (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "") Or Request.Form("keloShown") & "" = "" Then
     keloRefused = "The form has expired or did not come from this site: open it again and send it once more."
ElseIf keloKeySql = "" Then
     keloRefused = "The record was not found: it may have been deleted meanwhile."
Else
     ' Only a record that still holds what the edit form showed of it is
     ' deleted, and one at most, even where others share its key.
     Set recordset = Server.CreateObject("ADODB.Recordset")
     On Error Resume Next
     connect.BeginTrans
     If Err.Number <> 0 And keloErr = 0 Then
          keloErr = Err.Number: keloErrText = Err.Description
          If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
     End If
     On Error GoTo 0
     If keloErr = 0 Then
          ' The record locked to the commit before it is read and compared.
          On Error Resume Next
          connect.execute "UPDATE dogs SET name = name WHERE dogs.id = " & keloKeySql
          If Err.Number <> 0 And keloErr = 0 Then
               keloErr = Err.Number: keloErrText = Err.Description
               If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
          End If
          On Error GoTo 0
          If keloErr = 0 Then
               On Error Resume Next
               recordset.Open keloStoredRead("SELECT * FROM dogs WHERE dogs.id = " & keloKeySql & ""), connect, adOpenDynamic, adLockOptimistic
               If Err.Number <> 0 And keloErr = 0 Then
                    keloErr = Err.Number: keloErrText = Err.Description
                    If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
               End If
               On Error GoTo 0
          End If
          If keloErr = 0 Then
               keloFound = Not recordset.EOF
               keloKeptFrom Request.Form("keloShown") & ""
               Do While keloErr = 0 And Not keloDeleted And Not recordset.EOF
                    If keloShownOf(recordset) = Request.Form("keloShown") & "" Then
                         On Error Resume Next
                         recordset.Delete
                         If Err.Number <> 0 And keloErr = 0 Then
                              keloErr = Err.Number: keloErrText = Err.Description
                              If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
                         End If
                         On Error GoTo 0
                         If keloErr = 0 Then keloDeleted = True
                    Else
                         On Error Resume Next
                         recordset.MoveNext
                         If Err.Number <> 0 And keloErr = 0 Then
                              keloErr = Err.Number: keloErrText = Err.Description
                              If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
                         End If
                         On Error GoTo 0
                    End If
               Loop
               On Error Resume Next
               recordset.Close
               If Err.Number <> 0 And keloErr = 0 Then
                    keloErr = Err.Number: keloErrText = Err.Description
                    If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
               End If
               On Error GoTo 0
          End If
          If keloDeleted And keloErr = 0 Then
               On Error Resume Next
               connect.CommitTrans
               If Err.Number <> 0 And keloErr = 0 Then
                    keloErr = Err.Number: keloErrText = Err.Description
                    If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
               End If
               On Error GoTo 0
          End If
          If keloErr <> 0 Or Not keloDeleted Then
               keloDeleted = False
               On Error Resume Next
               connect.RollbackTrans
               If Err.Number <> 0 And keloErr = 0 Then
                    keloErr = Err.Number: keloErrText = Err.Description
                    If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
               End If
               On Error GoTo 0
          End If
     End If
     keloDesc = keloErrText
     If keloError <> "" Then keloDesc = keloError
     ' The database's own refusal, its number and text, to the server's log.
     If Not keloDeleted And keloError <> "" Then keloWriteRefused keloNative, keloError
     If keloDeleted Then
          keloRefused = ""
     ElseIf keloState = "3200" Or keloNative = 547 Or InStr(keloDesc, "includes related records") > 0 Then
          ' Other records refer to it; the database names their table
          ' where it names it.
          Set keloMatch = New RegExp
          keloMatch.Pattern = "table [""']([^""']+)[""']"
          keloRefused = "This record is still used by other records, so it was not deleted."
          If keloMatch.Test(keloDesc) Then keloRefused = "This record is still used by other records (in " & keloMatch.Execute(keloDesc)(0).SubMatches(0) & "), so it was not deleted."
     ElseIf keloErr <> 0 Then
          keloRefused = "Record not successfully deleted.  Please try again later and contact your software vendor, if the problem persists."
     ElseIf keloFound And keloKeptGone Then
          keloRefused = "The form was open too long to tell whether the record changed since: open the record again and send it once more."
     ElseIf keloFound Then
          keloRefused = "This record was changed by someone else after you opened it."
     Else
          keloRefused = "The record was not found: it may have been deleted meanwhile."
     End If
End If
%>
<html>
<head>
<title>Acme  Delete</title>
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
</head>
<body>
<td>
<%
If keloDeleted Then
%>
<p><div class='pagetext' align='center'><b>Record successfully deleted!</b></div>
<%
If itemNumber <> "" And keloIfr = "" Then
%>
<p><div align='center'><a class='links' href='<%=backToSearch%>'>Back to Search Results</a></div>
<%
End If
%>
<%
Else
%>
<p><div class='pagetext' align='center'><b>ERROR:</b></div>
<p><div class='pagetext' align='center'><%=Server.HTMLEncode(keloRefused & "")%></div>
<%
End If ' there was an error
%>
<!-- Acme  web application generated by Kelo! 3.2.6 -->
</td>
</body></html>
<%
keloClose Array()
%>
<!--#include file="kelo_record_fingerprint.asp" -->
