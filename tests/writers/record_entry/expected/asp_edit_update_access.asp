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
Dim connect, query, recordset, key, itemNumber, updatefield
Dim allRecords, SSS_query, newTotal, total_changed, keloIfr
Dim keloDigits, keloControl, keloValid, keloKeySql, keloNewKey, keloFound, updErr, updDesc
Dim keloRefused, keloNative, keloColumns, keloChanged, keloBoth, keloSame
Dim keloError, keloTaken, keloCount, keloIndexes, keloLabel, keloParent
Dim keloChoices, keloLists, keloTyped, keloCostly
Dim keloRowSet, keloBefore, keloAfter, keloRowLink
Dim keloWasStored, keloMissing, keloWasName, keloLookErr, keloLookDesc
Dim keloAsStored, keloHeld, keloOffered
Dim keloErr, keloErrText, keloState, keloWhenAt, keloWhenDay, keloReferAt
allRecords = Session("allRecords_dogs_57")
SSS_query = Session("SSS_query_dogs_57")

' iframe stuff here: for this request only ------
keloIfr = ""
If Request.QueryString("keloIfr") <> "" Then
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
key = Request.QueryString("key") & ""
If keloBadRequest Then key = ""  ' a refused request names no record
itemNumber = Request.QueryString("itemNumber") & ""
Set keloDigits = New RegExp
keloDigits.Pattern = "^[0-9]{1,9}$"
If keloDigits.Test(itemNumber) Then
     itemNumber = CLng(itemNumber)
Else
     itemNumber = 0
End If
%>
<!--#include file="dogs_connect.asp" -->
<%
Set keloControl = New RegExp
keloControl.Pattern = "[\x00-\x08\x0B\x0C\x0E-\x1F\x7F]"
' The record's values in one text, each value's part (the site's
' keloShownPart) after the other, behind the form id its long values
' are kept under, URL-encoded for a hidden field.
Function keloShownOf(rs)
     Dim s
     s = ""
     keloKeptAt = 0
     s = s & keloShownPart(rs("id").Value)
     s = s & keloShownPart(rs("name").Value)
     s = s & keloShownPart(rs("born").Value)
     s = s & keloShownPart(rs("price").Value)
     s = s & keloShownPart(rs("breed_id").Value)
     s = s & keloShownPart(rs("vaccinated").Value)
     s = s & keloShownPart(rs("notes").Value)
     s = s & keloShownPart(rs("owner").Value)
     s = s & keloShownPart(rs("loginID").Value)
     keloShownOf = Server.URLEncode(keloKeptMark() & s)
End Function
' The visitor left the field as the form showed it: its column is not
' written. Line breaks count as one (browsers send them as CR LF); a
' number or a date is read without the blanks around it, a number in
' any spelling of it (5 is 5.00). A form that did not carry what it
' showed is compared with the value stored now, as the form shows it.
Function keloUnchanged(name, kind)
     keloUnchanged = False
     If Request.Form(name).Count = 0 Then Exit Function
     If Request.Form("keloWas_" & name).Count = 1 Then
          keloUnchanged = keloAlike(keloPosted(name), Request.Form("keloWas_" & name) & "", kind)
     ElseIf Request.Form("keloWas_" & name).Count = 0 And keloWasStored.Exists(name) Then
          keloUnchanged = keloAlike(keloPosted(name), keloWasStored(name), kind)
     End If
End Function
Function keloLines(v)
     keloLines = Replace(Replace(v, vbCrLf, vbLf), vbCr, vbLf)
End Function
Function keloAlike(typed, was, kind)
     Dim a, b, same
     a = keloLines(typed)
     b = keloLines(was)
     If kind <> "" Then
          a = Trim(a)
          b = Trim(b)
     End If
     same = (a = b)
     If Not same And kind = "n" Then same = (keloNumberForm(a) = keloNumberForm(b))
     keloAlike = same
End Function
' A number written one way: no sign for zero, no leading or trailing
' zeros (digits only, compared as text: no rounding).
Function keloNumberForm(v)
     Dim pattern, parts, whole, part
     keloNumberForm = v
     Set pattern = New RegExp
     pattern.Pattern = "^([+-]?)([0-9]*)(\.([0-9]*))?$"
     If Not pattern.Test(v) Then Exit Function
     Set parts = pattern.Execute(v)(0).SubMatches
     whole = parts(1) & ""
     part = parts(3) & ""
     If whole & part = "" Then Exit Function
     Do While Left(whole, 1) = "0"
          whole = Mid(whole, 2)
     Loop
     Do While Right(part, 1) = "0"
          part = Left(part, Len(part) - 1)
     Loop
     If whole = "" Then whole = "0"
     If part <> "" Then whole = whole & "." & part
     If parts(0) = "-" And whole <> "0" Then whole = "-" & whole
     keloNumberForm = whole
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
' Nothing changes without the session's change token.
keloValid = (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "")
updatefield = ""
keloRefused = ""
keloNative = 0
keloError = ""
keloChanged = False
keloSame = False
keloBoth = ""
keloKeySql = ""
keloDigits.Pattern = "^[-+]?[0-9]+$"
If keloDigits.Test(key) Then
     keloKeySql = key
End If
' The record is looked for before any posted value is read: a post
' with an expired token or for a record no longer there never pays
' the checks and the cleaning of its values.
keloFound = False
keloLookErr = 0
keloLookDesc = ""
If keloValid And keloKeySql <> "" Then
     Set recordset = Server.CreateObject("ADODB.Recordset")
     recordset.CursorType = 3  ' adOpenStatic
     On Error Resume Next
     recordset.Open "SELECT COUNT(*) FROM dogs WHERE dogs.id = " & keloKeySql, connect
     If Err.Number = 0 Then keloFound = CLng(recordset(0)) > 0
     If Err.Number = 0 Then recordset.Close
     If Err.Number <> 0 And keloLookErr = 0 Then keloLookErr = Err.Number: keloLookDesc = Err.Description
     On Error GoTo 0
End If
If keloFound Then
' A form that did not carry what it showed: the record as it shows it.
Set keloWasStored = Server.CreateObject("Scripting.Dictionary")
keloMissing = False
For Each keloWasName In Array("id", "name", "born", "price", "breed_id", "vaccinated", "notes", "owner", "loginID")
     If Request.Form(keloWasName).Count > 0 And Request.Form("keloWas_" & keloWasName).Count = 0 Then keloMissing = True
Next
If keloMissing And keloKeySql <> "" Then
     ' A record that cannot be read refuses the save as the look-up does.
     Set recordset = Server.CreateObject("ADODB.Recordset")
     keloLookErr = 0
     On Error Resume Next
     recordset.Open keloStoredRead("SELECT * FROM dogs WHERE dogs.id = " & keloKeySql), connect
     If Err.Number <> 0 And keloLookErr = 0 Then keloLookErr = Err.Number: keloLookDesc = Err.Description
     On Error GoTo 0
     If keloLookErr = 0 Then
          If Not recordset.EOF Then
               keloWasStored("id") = Replace(Replace(keloShownNumber(recordset("id")) & "", vbCr, ""), vbLf, "")
               keloWasStored("name") = Replace(Replace(recordset("name") & "", vbCr, ""), vbLf, "")
               keloWasStored("born") = Replace(Replace(recordset("born") & "", vbCr, ""), vbLf, "")
               keloWasStored("price") = Replace(Replace(keloShownNumber(recordset("price")) & "", vbCr, ""), vbLf, "")
               keloWasStored("breed_id") = recordset("breed_id") & ""
               If Not IsNull(recordset("vaccinated")) Then
                    If recordset("vaccinated") = 1 or recordset("vaccinated") = true Then keloWasStored("vaccinated") = "1" Else keloWasStored("vaccinated") = "0"
               End If
               keloWasStored("notes") = recordset("notes") & ""
               keloWasStored("owner") = Replace(Replace(recordset("owner") & "", vbCr, ""), vbLf, "")
               keloWasStored("loginID") = recordset("loginID") & ""
          End If
          recordset.Close
     End If
End If
If Not keloUnchanged("id", "n") Then
     If Request.Form("id").Count > 0 Then
          id = Trim(Request.Form("id") & "")
          If keloBlank(id) Then
               keloValid = False
               keloRefused = keloRefused & "Dog No: required, it may not be left empty." & vbCrLf
          Else
               If keloUnfit("id", id, True) <> "" Then
                    keloValid = False
                    keloRefused = keloRefused & "Dog No: " & keloUnfit("id", id, True) & vbCrLf
               ElseIf Not keloTypedNumber(id, "any") Then
                    keloValid = False
                    keloRefused = keloRefused & "Dog No: not a number (digits, with a point before any decimals: 12.50)." & vbCrLf
               Else
                    updatefield = updatefield + "id=" + id + ","
               End If
          End If
     End If
End If
If Not keloUnchanged("name", "") Then
     If Request.Form("name").Count > 0 Then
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
                    updatefield = updatefield + "name='" + Replace(name, "'", "''") + "',"
               End If
          End If
     End If
End If
If Not keloUnchanged("born", "d") Then
     If Request.Form("born").Count > 0 Then
          born = Request.Form("born") & ""
          If born = "" Then
               updatefield = updatefield + "born=NULL,"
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
                    updatefield = updatefield + "born='" + Replace(born, "'", "''") + "',"
               End If
          End If
     End If
End If
If Not keloUnchanged("price", "n") Then
     If Request.Form("price").Count > 0 Then
          price = Trim(Request.Form("price") & "")
          If price = "" Then
               updatefield = updatefield + "price=NULL,"
          Else
               If keloUnfit("price", price, True) <> "" Then
                    keloValid = False
                    keloRefused = keloRefused & "Price: " & keloUnfit("price", price, True) & vbCrLf
               ElseIf Not keloTypedNumber(price, "any") Then
                    keloValid = False
                    keloRefused = keloRefused & "Price: not a number (digits, with a point before any decimals: 12.50)." & vbCrLf
               Else
                    updatefield = updatefield + "price=" + price + ","
               End If
          End If
     End If
End If
If Not keloUnchanged("breed_id", "n") Then
     If Request.Form("breed_id").Count > 0 Then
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
                    updatefield = updatefield + "breed_id=" + breed_id + ","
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
     End If
End If
If Not keloUnchanged("vaccinated", "") Then
     If Request.Form("vaccinated").Count > 0 Then
          vaccinated = keloPosted("vaccinated")
          If Request.Form("vaccinated").Count = 0 Then
               updatefield = updatefield + "vaccinated=0,"
          ElseIf vaccinated = "0" Then
                     updatefield = updatefield + "vaccinated=0,"
          ElseIf vaccinated = "1" Then
                     updatefield = updatefield + "vaccinated=1,"
          Else
               keloValid = False
               keloRefused = keloRefused & "Vaccinated: not a yes/no value (tick the box, or leave it unticked)." & vbCrLf
          End If
     End If
End If
If Not keloUnchanged("notes", "") Then
     If Request.Form("notes").Count > 0 Then
          notes = Request.Form("notes") & ""
          If notes = "" Then
               updatefield = updatefield + "notes=NULL,"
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
                    updatefield = updatefield + "notes='" + Replace(notes, "'", "''") + "',"
               End If
          End If
     End If
End If
If Not keloUnchanged("owner", "") Then
     If Request.Form("owner").Count > 0 Then
          owner = Request.Form("owner") & ""
          If owner = "" Then
               updatefield = updatefield + "owner=NULL,"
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
                    updatefield = updatefield + "owner='" + Replace(owner, "'", "''") + "',"
               End If
          End If
     End If
End If
If Not keloUnchanged("loginID", "n") Then
     If Request.Form("loginID").Count > 0 Then
          loginID = Trim(Request.Form("loginID") & "")
          If keloBlank(loginID) Then
               keloValid = False
               keloRefused = keloRefused & "loginID: required, it may not be left empty." & vbCrLf
          Else
               If keloUnfit("loginID", loginID, True) <> "" Then
                    keloValid = False
                    keloRefused = keloRefused & "loginID: " & keloUnfit("loginID", loginID, True) & vbCrLf
               ElseIf Not keloTypedNumber(loginID, "any") Then
                    keloValid = False
                    keloRefused = keloRefused & "loginID: not a number (digits, with a point before any decimals: 12.50)." & vbCrLf
               Else
                    updatefield = updatefield + "loginID=" + loginID + ","
               End If
          End If
     End If
End If
End If
If Len(updatefield) > 0 Then
     updatefield = Left(updatefield, Len(updatefield) - 1)  'strip off ','
End If
If Request.Form("id").Count > 0 And Not keloUnchanged("id", "n") Then
     keloNewKey = id
Else
     keloNewKey = key
End If
query = "UPDATE dogs SET " & updatefield & " WHERE dogs.id = " & keloKeySql
updErr = 0
updDesc = ""
keloErr = 0
keloErrText = ""
If Not keloValid Or keloKeySql = "" Then
     updErr = vbObjectError + 513
     updDesc = "The record was not changed: the request is not valid."
ElseIf keloLookErr <> 0 Then
     updErr = keloLookErr
     updDesc = keloLookDesc
ElseIf Not keloFound Then
     updErr = vbObjectError + 514
     updDesc = "The record was not found: it may have been deleted meanwhile."
ElseIf Request.Form("keloShown") & "" = "" Then
     ' Without what the form showed, the form is incomplete.
     updErr = vbObjectError + 516
     updDesc = "The form arrived incomplete: open the record again and send it once more."
     keloRefused = "The form arrived incomplete: open the record again and send it once more."
Else
     Set recordset = Server.CreateObject("ADODB.Recordset")
     recordset.CursorType = 3  ' adOpenStatic
     ' Changed only while the record holds what the form showed,
     ' read again in the same transaction, so a form opened before
     ' another visitor's save writes none of its older values.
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
     End If
     If keloErr = 0 Then
          On Error Resume Next
          recordset.Open keloStoredRead("SELECT * FROM dogs WHERE dogs.id = " & keloKeySql & ""), connect
          If Err.Number <> 0 And keloErr = 0 Then
               keloErr = Err.Number: keloErrText = Err.Description
               If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
          End If
          On Error GoTo 0
     End If
     If keloErr = 0 Then
          keloAsStored = False
          keloKeptFrom Request.Form("keloShown") & ""
          If Not recordset.EOF Then
               If keloShownOf(recordset) <> Request.Form("keloShown") & "" Then keloAsStored = keloPostedAsStored(recordset)
          End If
          If recordset.EOF Then
               updErr = vbObjectError + 514
               updDesc = "The record was not found: it may have been deleted meanwhile."
          ElseIf keloAsStored Then
               ' The same form posted twice: nothing is left to store.
               updatefield = ""
          ElseIf keloShownOf(recordset) <> Request.Form("keloShown") & "" Then
               keloChanged = True
               updErr = vbObjectError + 515
               updDesc = "This record was changed by someone else after you opened it."
               keloBoth = keloBoth & "<tr><td class=""fieldname"">Dog No</td><td class=""data3"">" & Server.HTMLEncode(keloPosted("id")) & "</td><td class=""data3"">" & Server.HTMLEncode(keloShownNumber(recordset("id")) & "") & "</td></tr>" & vbCrLf
               keloBoth = keloBoth & "<tr><td class=""fieldname"">Name</td><td class=""data3"">" & Server.HTMLEncode(keloPosted("name")) & "</td><td class=""data3"">" & Server.HTMLEncode(recordset("name") & "") & "</td></tr>" & vbCrLf
               keloBoth = keloBoth & "<tr><td class=""fieldname"">Born</td><td class=""data3"">" & Server.HTMLEncode(keloPosted("born")) & "</td><td class=""data3"">" & Server.HTMLEncode(recordset("born") & "") & "</td></tr>" & vbCrLf
               keloBoth = keloBoth & "<tr><td class=""fieldname"">Price</td><td class=""data3"">" & Server.HTMLEncode(keloPosted("price")) & "</td><td class=""data3"">" & Server.HTMLEncode(keloShownNumber(recordset("price")) & "") & "</td></tr>" & vbCrLf
               keloBoth = keloBoth & "<tr><td class=""fieldname"">Breed</td><td class=""data3"">" & Server.HTMLEncode(keloPosted("breed_id")) & "</td><td class=""data3"">" & Server.HTMLEncode(recordset("breed_id") & "") & "</td></tr>" & vbCrLf
               keloBoth = keloBoth & "<tr><td class=""fieldname"">Vaccinated</td><td class=""data3"">" & Server.HTMLEncode(keloPosted("vaccinated")) & "</td><td class=""data3"">" & Server.HTMLEncode(recordset("vaccinated") & "") & "</td></tr>" & vbCrLf
               keloBoth = keloBoth & "<tr><td class=""fieldname"">Notes</td><td class=""data3"">" & Server.HTMLEncode(keloPosted("notes")) & "</td><td class=""data3"">" & Server.HTMLEncode(recordset("notes") & "") & "</td></tr>" & vbCrLf
               keloBoth = keloBoth & "<tr><td class=""fieldname"">Owner</td><td class=""data3"">" & Server.HTMLEncode(keloPosted("owner")) & "</td><td class=""data3"">" & Server.HTMLEncode(recordset("owner") & "") & "</td></tr>" & vbCrLf
               keloBoth = keloBoth & "<tr><td class=""fieldname"">loginID</td><td class=""data3"">" & Server.HTMLEncode(keloPosted("loginID")) & "</td><td class=""data3"">" & Server.HTMLEncode(recordset("loginID") & "") & "</td></tr>" & vbCrLf
          End If
          If keloChanged And keloKeptGone Then
               ' The long values the form showed are kept no more: whether
               ' the record changed since cannot be told.
               keloChanged = False
               keloBoth = ""
               updErr = vbObjectError + 516
               updDesc = "The form was open too long to tell whether the record changed since: open the record again and send it once more."
               keloRefused = "The form was open too long to tell whether the record changed since: open the record again and send it once more."
          End If
          On Error Resume Next
          recordset.Close
          If Err.Number <> 0 And keloErr = 0 Then
               keloErr = Err.Number: keloErrText = Err.Description
               If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
          End If
          On Error GoTo 0
     End If
     If updErr = 0 And keloErr = 0 And updatefield = "" Then
          ' The visitor changed no field: nothing is written.
          keloSame = True
     ElseIf updErr = 0 And keloErr = 0 Then
          On Error Resume Next
          connect.execute query
          If Err.Number <> 0 And keloErr = 0 Then
               keloErr = Err.Number: keloErrText = Err.Description
               If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
          End If
          On Error GoTo 0
     End If
     If updErr = 0 And keloErr = 0 Then
          On Error Resume Next
          connect.CommitTrans
          If Err.Number <> 0 And keloErr = 0 Then
               keloErr = Err.Number: keloErrText = Err.Description
               If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
          End If
          On Error GoTo 0
     End If
     If updErr = 0 Then
          updErr = keloErr
          updDesc = keloErrText
     End If
     If updErr <> 0 Then
          On Error Resume Next
          connect.RollbackTrans
          If Err.Number <> 0 And keloErr = 0 Then
               keloErr = Err.Number: keloErrText = Err.Description
               If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
          End If
          On Error GoTo 0
     End If
     ' The stored search counted again; a count that fails leaves the update done.
     If updErr = 0 And SSS_query <> "" Then
          keloLookErr = 0
          On Error Resume Next
          recordset.Open Replace(SSS_query, "SELECT * FROM", "SELECT COUNT(*) FROM", 1, 1), connect
          If Err.Number = 0 Then newTotal = CLng(recordset(0))
          If Err.Number = 0 Then recordset.Close
          If Err.Number <> 0 And keloLookErr = 0 Then keloLookErr = Err.Number
          On Error GoTo 0
          If keloLookErr = 0 Then
               If newTotal <> allRecords Then
               total_changed = 1
               Else
               total_changed = 0
               End If
               Session("total_changed_dogs_57") = total_changed
          End If
     End If
End If
' The record moved since the form was read, yet every value the form
' posts is the one stored now (the same form posted twice, a double
' click): nothing is left to store, and no one else's change is in the
' way. A column the database moves itself on each update (ON UPDATE)
' that the visitor left as the form showed it does not count.
Function keloPostedAsStored(rs)
     Dim keloNowShown, keloMoved, keloMoves, keloHow
     keloPostedAsStored = False
     Set keloNowShown = Server.CreateObject("Scripting.Dictionary")
     keloNowShown("id") = Replace(Replace(keloShownNumber(rs("id")) & "", vbCr, ""), vbLf, "")
     keloNowShown("name") = Replace(Replace(rs("name") & "", vbCr, ""), vbLf, "")
     keloNowShown("born") = Replace(Replace(rs("born") & "", vbCr, ""), vbLf, "")
     keloNowShown("price") = Replace(Replace(keloShownNumber(rs("price")) & "", vbCr, ""), vbLf, "")
     keloNowShown("breed_id") = rs("breed_id") & ""
     If Not IsNull(rs("vaccinated")) Then
          If rs("vaccinated") = 1 or rs("vaccinated") = true Then keloNowShown("vaccinated") = "1" Else keloNowShown("vaccinated") = "0"
     End If
     keloNowShown("notes") = rs("notes") & ""
     keloNowShown("owner") = Replace(Replace(rs("owner") & "", vbCr, ""), vbLf, "")
     keloNowShown("loginID") = rs("loginID") & ""
     Set keloMoved = Server.CreateObject("Scripting.Dictionary")
     For Each keloHow In Array(Array("id", "n", "id"), Array("name", "", "name"), Array("born", "d", "born"), Array("price", "n", "price"), Array("breed_id", "n", "breed_id"), Array("vaccinated", "", "vaccinated"), Array("notes", "", "notes"), Array("owner", "", "owner"), Array("loginID", "n", "loginID"))
          If keloMoved.Exists(LCase(keloHow(2))) And keloUnchanged(keloHow(0), keloHow(1)) Then
               ' Moved by the database, left as shown.
          ElseIf Request.Form(keloHow(0)).Count = 0 Then
               If keloNowShown.Exists(keloHow(0)) Then Exit Function
          ElseIf Not keloNowShown.Exists(keloHow(0)) Then
               Exit Function
          ElseIf Not keloAlike(keloPosted(keloHow(0)), keloNowShown(keloHow(0)), keloHow(1)) Then
               Exit Function
          End If
     Next
     keloPostedAsStored = True
End Function
If keloChanged Then keloRefused = "This record was changed by someone else after you opened it."
If updErr <> 0 Then
' Why nothing was stored, in the visitor's words; the database's
' refusal is read from its error number, never from its text, which
' goes to the server's log with the number.
If keloError <> "" Then keloWriteRefused keloNative, keloError
If keloRefused = "" Then
     If keloBadRequest Then
          keloRefused = "Sorry, this request was refused: a value in it came as a list (as name[]=1) where the page takes one value, so nothing was stored. Click Back and try again."
     ElseIf Not ((Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "")) Then
          keloRefused = "The form has expired or did not come from this site: open it again and send it once more."
     ElseIf updErr = vbObjectError + 514 Or keloKeySql = "" Then
          keloRefused = "The record was not found: it may have been deleted meanwhile."
     Else
          keloRefused = "The record could not be stored."
     End If
End If
End If
If updErr = 0 And keloSame Then
    keloClose Array(keloColumns)
    Response.Redirect ("dogs_detail.asp?edit=1&key=" + Server.URLEncode(keloNewKey) + "&itemNumber=" + CStr(itemNumber) + "&keloSame=1")
ElseIf updErr = 0 Then
    keloClose Array(keloColumns)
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
<% If keloChanged Then %>
<table class="report" align="center" cellpadding="4" cellspacing="0">
<tr><td class="strip">&nbsp;</td><td class="strip">Your value</td><td class="strip">Stored now</td></tr>
<%=keloBoth%>
</table>
<p><div align='center'><a class="links" href="<%=Server.HTMLEncode("dogs_edit_detail.asp?key=" & Server.URLEncode(key) & "&itemNumber=" & itemNumber)%>">Open the record as it is now</a></div>
<% Else %>
<form method="post" action="<%=Server.HTMLEncode("dogs_edit_detail.asp?key=" & Server.URLEncode(key) & "&itemNumber=" & itemNumber)%>" name="keloBack">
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
<% End If %>
<%
End If ' there was an error
%>
<!-- Acme  web application generated by Kelo! 3.2.6 -->
</td>
</body></html>
<%
keloClose Array(keloColumns)
%>
<!--#include file="kelo_column_checks.asp" -->
<!--#include file="kelo_record_fingerprint.asp" -->
