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
' A ticked check box is posted twice under its name, the form's hidden
' 0 and the box's 1: one value, the last (keloPosted), as PHP takes it.
For Each keloParam In Request.Form
     Select Case keloParam
     Case "breed_id", "vaccinated"
          If Request.Form(keloParam).Count > 2 Then keloBadRequest = True
     Case Else
          If Request.Form(keloParam).Count > 1 Then keloBadRequest = True
     End Select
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
Dim bornold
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
          keloUnchanged = keloAlike(Replace(keloPosted(name), "\#", "#"), Request.Form("keloWas_" & name) & "", kind)
     ElseIf Request.Form("keloWas_" & name).Count = 0 And keloWasStored.Exists(name) Then
          keloUnchanged = keloAlike(Replace(keloPosted(name), "\#", "#"), keloWasStored(name), kind)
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
On Error Resume Next
Set keloLists = connect.execute("SELECT COLUMN_NAME, DATA_TYPE, COLUMN_TYPE, CHARACTER_SET_NAME, DATETIME_PRECISION FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'dogs' AND (DATA_TYPE IN ('enum', 'set', 'datetime', 'timestamp', 'time', 'mediumint') OR (DATA_TYPE IN ('decimal', 'numeric') AND COLUMN_TYPE LIKE '%unsigned%'))")
If Err.Number <> 0 Then Set keloLists = Nothing
On Error GoTo 0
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
For Each keloWasName In Array("name", "born", "price", "breed_id", "vaccinated", "notes", "owner", "loginID")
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
               keloWasStored("name") = Replace(Replace(recordset("name") & "", vbCr, ""), vbLf, "")
               keloWasStored("born") = Replace(Replace(keloShownDate("%M/%D/%Y", recordset("born")) & "", vbCr, ""), vbLf, "")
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
If Not keloUnchanged("name", "") Then
     If Request.Form("name").Count > 0 Then
          name = Request.Form("name") & ""
          name = Replace(name, "\#", "#")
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
                    updatefield = updatefield + "name='" + Replace(Replace(name, "\", "\\"), "'", "''") + "',"
               End If
          End If
     End If
End If
If Not keloUnchanged("born", "d") Then
     If Request.Form("born").Count > 0 Then
          bornold = Trim(Request.Form("born") & "")
          bornold = Replace(bornold, "\#", "#")
          born = bornold
          If born = "" Then
               updatefield = updatefield + "born=NULL,"
          Else
               keloWhenDay = keloDate(born, "mdy", 1)
               If keloWhenDay = "" Then
                    keloValid = False
                    keloRefused = keloRefused & "Born: not a date in the form MM/DD/YYYY." & vbCrLf
               Else
                    born = keloWhenDay
                    updatefield = updatefield + "born='" + born + "',"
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
If Not keloUnchanged("breed_id", "") Then
     If Request.Form("breed_id").Count > 0 Then
          keloHeld = Len(keloRefused)
          breed_id = keloPosted("breed_id")
          If Request.Form("breed_id").Count = 0 Then
               updatefield = updatefield + "breed_id=0,"
          ElseIf breed_id = "0" Then
                     updatefield = updatefield + "breed_id=0,"
          ElseIf breed_id = "1" Then
                     updatefield = updatefield + "breed_id=1,"
          Else
               keloValid = False
               keloRefused = keloRefused & "Breed: not a yes/no value (tick the box, or leave it unticked)." & vbCrLf
          End If
          If Len(keloRefused) = keloHeld And Request.Form("breed_id").Count > 0 And breed_id & "" <> "" Then
               ' One of the values the drop-down offers: its list asked for this one.
               Set keloOffered = Server.CreateObject("ADODB.Recordset")
               keloRead keloOffered, "SELECT 1 FROM breeds WHERE id = '" & Replace(Replace(breed_id & "", "\", "\\"), "'", "''") & "' LIMIT 1"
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
          notes = Replace(notes, "\#", "#")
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
                    updatefield = updatefield + "notes='" + Replace(Replace(notes, "\", "\\"), "'", "''") + "',"
               End If
          End If
     End If
End If
If Not keloUnchanged("owner", "") Then
     If Request.Form("owner").Count > 0 Then
          owner = Request.Form("owner") & ""
          owner = Replace(owner, "\#", "#")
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
                    updatefield = updatefield + "owner='" + Replace(Replace(owner, "\", "\\"), "'", "''") + "',"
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
keloNewKey = key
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
     End If
     If keloErr = 0 Then
          On Error Resume Next
          recordset.Open keloStoredRead("SELECT * FROM dogs WHERE dogs.id = " & keloKeySql & " FOR UPDATE"), connect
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
               keloBoth = keloBoth & "<tr><td class=""fieldname"">Name</td><td class=""data3"">" & Server.HTMLEncode(keloPosted("name")) & "</td><td class=""data3"">" & Server.HTMLEncode(recordset("name") & "") & "</td></tr>" & vbCrLf
               keloBoth = keloBoth & "<tr><td class=""fieldname"">Born</td><td class=""data3"">" & Server.HTMLEncode(keloPosted("born")) & "</td><td class=""data3"">" & Server.HTMLEncode(keloShownDate("%M/%D/%Y", recordset("born")) & "") & "</td></tr>" & vbCrLf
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
     keloNowShown("name") = Replace(Replace(rs("name") & "", vbCr, ""), vbLf, "")
     keloNowShown("born") = Replace(Replace(keloShownDate("%M/%D/%Y", rs("born")) & "", vbCr, ""), vbLf, "")
     keloNowShown("price") = Replace(Replace(keloShownNumber(rs("price")) & "", vbCr, ""), vbLf, "")
     keloNowShown("breed_id") = rs("breed_id") & ""
     If Not IsNull(rs("vaccinated")) Then
          If rs("vaccinated") = 1 or rs("vaccinated") = true Then keloNowShown("vaccinated") = "1" Else keloNowShown("vaccinated") = "0"
     End If
     keloNowShown("notes") = rs("notes") & ""
     keloNowShown("owner") = Replace(Replace(rs("owner") & "", vbCr, ""), vbLf, "")
     keloNowShown("loginID") = rs("loginID") & ""
     Set keloMoved = Server.CreateObject("Scripting.Dictionary")
     keloLookErr = 0
     On Error Resume Next
     Set keloMoves = connect.Execute("SHOW COLUMNS FROM dogs")
     If Err.Number <> 0 And keloLookErr = 0 Then keloLookErr = Err.Number
     On Error GoTo 0
     If keloLookErr = 0 Then
          Do While Not keloMoves.EOF
               If InStr(LCase(keloMoves("Extra") & ""), "on update") > 0 Then keloMoved(LCase(keloMoves("Field") & "")) = True
               keloMoves.MoveNext
          Loop
          keloMoves.Close
     End If
     For Each keloHow In Array(Array("name", "", "name"), Array("born", "d", "born"), Array("price", "n", "price"), Array("breed_id", "", "breed_id"), Array("vaccinated", "", "vaccinated"), Array("notes", "", "notes"), Array("owner", "", "owner"), Array("loginID", "n", "loginID"))
          If keloMoved.Exists(LCase(keloHow(2))) And keloUnchanged(keloHow(0), keloHow(1)) Then
               ' Moved by the database, left as shown.
          ElseIf Request.Form(keloHow(0)).Count = 0 Then
               If keloNowShown.Exists(keloHow(0)) Then Exit Function
          ElseIf Not keloNowShown.Exists(keloHow(0)) Then
               Exit Function
          ElseIf Not keloAlike(Replace(keloPosted(keloHow(0)), "\#", "#"), keloNowShown(keloHow(0)), keloHow(1)) Then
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
     ElseIf keloNative = 1406 Or keloNative = 1265 Then
          keloRefused = "A text is too long for its field."
          If InStr(keloError, "'name' at row") > 0 Or InStr(keloError, "`name` at row") > 0 Then keloRefused = "Name: too long for its field."
          If InStr(keloError, "'born' at row") > 0 Or InStr(keloError, "`born` at row") > 0 Then keloRefused = "Born: too long for its field."
          If InStr(keloError, "'price' at row") > 0 Or InStr(keloError, "`price` at row") > 0 Then keloRefused = "Price: too long for its field."
          If InStr(keloError, "'breed_id' at row") > 0 Or InStr(keloError, "`breed_id` at row") > 0 Then keloRefused = "Breed: too long for its field."
          If InStr(keloError, "'vaccinated' at row") > 0 Or InStr(keloError, "`vaccinated` at row") > 0 Then keloRefused = "Vaccinated: too long for its field."
          If InStr(keloError, "'notes' at row") > 0 Or InStr(keloError, "`notes` at row") > 0 Then keloRefused = "Notes: too long for its field."
          If InStr(keloError, "'owner' at row") > 0 Or InStr(keloError, "`owner` at row") > 0 Then keloRefused = "Owner: too long for its field."
          If InStr(keloError, "'loginID' at row") > 0 Or InStr(keloError, "`loginID` at row") > 0 Then keloRefused = "loginID: too long for its field."
          If InStr(keloError, "'name' at row") > 0 Or InStr(keloError, "`name` at row") > 0 Then
               If keloOutside("name", name, True) <> "" Then keloRefused = "Name: " & keloOutside("name", name, True)
          End If
          If InStr(keloError, "'owner' at row") > 0 Or InStr(keloError, "`owner` at row") > 0 Then
               If keloOutside("owner", owner, True) <> "" Then keloRefused = "Owner: " & keloOutside("owner", owner, True)
          End If
     ElseIf keloNative = 1062 Or keloNative = 1586 Then
          ' The columns of the unique index the database names, from the
          ' catalogue's list of the table's unique indexes (keloError: the
          ' error's text, kept when the statement failed).
          keloTaken = ""
          keloCount = 0
          Set keloIndexes = Nothing
          On Error Resume Next
          Set keloIndexes = connect.execute("SELECT INDEX_NAME, COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'dogs' AND NON_UNIQUE = 0 ORDER BY INDEX_NAME, SEQ_IN_INDEX")
          If Err.Number <> 0 And keloErr = 0 Then keloErr = Err.Number: keloErrText = Err.Description
          On Error GoTo 0
          If Not keloIndexes Is Nothing Then
               Do Until keloIndexes.EOF
                    If Right(keloError, Len("for key '" & keloIndexes(0) & "'")) = "for key '" & keloIndexes(0) & "'" Or Right(keloError, Len("for key 'dogs." & keloIndexes(0) & "'")) = "for key 'dogs." & keloIndexes(0) & "'" Then
                         keloLabel = keloIndexes(1) & ""
                         Select Case keloLabel
                         Case "name"
                              keloLabel = "Name"
                         Case "born"
                              keloLabel = "Born"
                         Case "price"
                              keloLabel = "Price"
                         Case "breed_id"
                              keloLabel = "Breed"
                         Case "vaccinated"
                              keloLabel = "Vaccinated"
                         Case "notes"
                              keloLabel = "Notes"
                         Case "owner"
                              keloLabel = "Owner"
                         Case "loginID"
                              keloLabel = "loginID"
                         End Select
                         keloTaken = keloTaken & ", " & keloLabel
                         keloCount = keloCount + 1
                    End If
                    keloIndexes.MoveNext
               Loop
               keloIndexes.Close
          End If
          If keloCount = 1 Then
               keloRefused = Mid(keloTaken, 3) & ": this value is already taken by another record."
          ElseIf keloCount > 1 Then
               keloRefused = Mid(keloTaken, 3) & ": this combination of values is already taken by another record."
          Else
               keloRefused = "This record already exists: a value that must be unique is already taken."
          End If
     ElseIf keloNative = 1452 Or keloNative = 1216 Then
          ' The page's columns in the list of the foreign key that found no parent.
          keloTaken = keloError
          keloParent = ""
          If InStr(keloTaken, "FOREIGN KEY (") > 0 Then
               keloTaken = Mid(keloTaken, InStr(keloTaken, "FOREIGN KEY (") + 13)
               If InStr(keloTaken, ")") > 0 Then keloTaken = Left(keloTaken, InStr(keloTaken, ")") - 1)
               If InStr(keloTaken, "`name`") > 0 Then keloParent = keloParent & ", Name"
               If InStr(keloTaken, "`born`") > 0 Then keloParent = keloParent & ", Born"
               If InStr(keloTaken, "`price`") > 0 Then keloParent = keloParent & ", Price"
               If InStr(keloTaken, "`breed_id`") > 0 Then keloParent = keloParent & ", Breed"
               If InStr(keloTaken, "`vaccinated`") > 0 Then keloParent = keloParent & ", Vaccinated"
               If InStr(keloTaken, "`notes`") > 0 Then keloParent = keloParent & ", Notes"
               If InStr(keloTaken, "`owner`") > 0 Then keloParent = keloParent & ", Owner"
               If InStr(keloTaken, "`loginID`") > 0 Then keloParent = keloParent & ", loginID"
          Else
               keloTaken = ""
          End If
          If keloParent = "" Then
               keloRefused = "A value refers to a record that does not exist."
          ElseIf InStr(Mid(keloParent, 3), ", ") > 0 Then
               keloRefused = Mid(keloParent, 3) & ": no record they refer to has these values."
          Else
               keloRefused = Mid(keloParent, 3) & ": no record it refers to has this value."
          End If
     ElseIf keloNative = 1288 Or keloNative = 1348 Or keloNative = 1368 Or keloNative = 1393 Or keloNative = 1394 Or keloNative = 1395 Or keloNative = 1443 Or keloNative = 1471 Then
          keloRefused = "These records are shown through a view that the database does not let change: nothing was stored."
     ElseIf keloNative = 1048 Or keloNative = 1364 Then
          keloRefused = "A required field was left empty."
          keloReferAt = InStr(keloError, "Field '")
          If keloReferAt = 0 Then keloReferAt = InStr(keloError, "Column '")
          If keloReferAt > 0 Then
               keloTaken = Mid(keloError, InStr(keloReferAt, keloError, "'") + 1)
               keloReferAt = InStrRev(keloTaken, "' ")
               If keloReferAt > 1 Then
                    keloTaken = Left(keloTaken, keloReferAt - 1)
                    keloLabel = keloTaken
                    keloCount = 0
                    Select Case keloLabel
                    Case "name"
                         keloLabel = "Name"
                         keloCount = 1
                    Case "born"
                         keloLabel = "Born"
                         keloCount = 1
                    Case "price"
                         keloLabel = "Price"
                         keloCount = 1
                    Case "breed_id"
                         keloLabel = "Breed"
                         keloCount = 1
                    Case "vaccinated"
                         keloLabel = "Vaccinated"
                         keloCount = 1
                    Case "notes"
                         keloLabel = "Notes"
                         keloCount = 1
                    Case "owner"
                         keloLabel = "Owner"
                         keloCount = 1
                    Case "loginID"
                         keloLabel = "loginID"
                         keloCount = 1
                    End Select
                    If keloCount = 1 Then
                         keloRefused = keloLabel & ": a value is required."
                    Else
                         keloRefused = "The field " & keloTaken & " needs a value, and this form has no box for it."
                    End If
               End If
          End If
     ElseIf keloNative = 1366 Then
          keloRefused = "A text holds characters its field cannot store."
          If InStr(keloError, "'name' at row") > 0 Or InStr(keloError, "`name` at row") > 0 Then keloRefused = "Name: holds characters its field cannot store."
          If InStr(keloError, "'born' at row") > 0 Or InStr(keloError, "`born` at row") > 0 Then keloRefused = "Born: holds characters its field cannot store."
          If InStr(keloError, "'price' at row") > 0 Or InStr(keloError, "`price` at row") > 0 Then keloRefused = "Price: holds characters its field cannot store."
          If InStr(keloError, "'breed_id' at row") > 0 Or InStr(keloError, "`breed_id` at row") > 0 Then keloRefused = "Breed: holds characters its field cannot store."
          If InStr(keloError, "'vaccinated' at row") > 0 Or InStr(keloError, "`vaccinated` at row") > 0 Then keloRefused = "Vaccinated: holds characters its field cannot store."
          If InStr(keloError, "'notes' at row") > 0 Or InStr(keloError, "`notes` at row") > 0 Then keloRefused = "Notes: holds characters its field cannot store."
          If InStr(keloError, "'owner' at row") > 0 Or InStr(keloError, "`owner` at row") > 0 Then keloRefused = "Owner: holds characters its field cannot store."
          If InStr(keloError, "'loginID' at row") > 0 Or InStr(keloError, "`loginID` at row") > 0 Then keloRefused = "loginID: holds characters its field cannot store."
     ElseIf keloNative = 1264 Then
          keloRefused = "A number is too large or too small for its field."
          If InStr(keloError, "'name' at row") > 0 Or InStr(keloError, "`name` at row") > 0 Then keloRefused = "Name: too large or too small for its field."
          If InStr(keloError, "'born' at row") > 0 Or InStr(keloError, "`born` at row") > 0 Then keloRefused = "Born: too large or too small for its field."
          If InStr(keloError, "'price' at row") > 0 Or InStr(keloError, "`price` at row") > 0 Then keloRefused = "Price: too large or too small for its field."
          If InStr(keloError, "'breed_id' at row") > 0 Or InStr(keloError, "`breed_id` at row") > 0 Then keloRefused = "Breed: too large or too small for its field."
          If InStr(keloError, "'vaccinated' at row") > 0 Or InStr(keloError, "`vaccinated` at row") > 0 Then keloRefused = "Vaccinated: too large or too small for its field."
          If InStr(keloError, "'notes' at row") > 0 Or InStr(keloError, "`notes` at row") > 0 Then keloRefused = "Notes: too large or too small for its field."
          If InStr(keloError, "'owner' at row") > 0 Or InStr(keloError, "`owner` at row") > 0 Then keloRefused = "Owner: too large or too small for its field."
          If InStr(keloError, "'loginID' at row") > 0 Or InStr(keloError, "`loginID` at row") > 0 Then keloRefused = "loginID: too large or too small for its field."
     ElseIf keloNative = 1292 Then
          keloRefused = "A date is not one its field takes."
          If InStr(keloError, "'name' at row") > 0 Or InStr(keloError, "`name` at row") > 0 Then keloRefused = "Name: not a date its field takes."
          If InStr(keloError, "'born' at row") > 0 Or InStr(keloError, "`born` at row") > 0 Then keloRefused = "Born: not a date its field takes."
          If InStr(keloError, "'price' at row") > 0 Or InStr(keloError, "`price` at row") > 0 Then keloRefused = "Price: not a date its field takes."
          If InStr(keloError, "'breed_id' at row") > 0 Or InStr(keloError, "`breed_id` at row") > 0 Then keloRefused = "Breed: not a date its field takes."
          If InStr(keloError, "'vaccinated' at row") > 0 Or InStr(keloError, "`vaccinated` at row") > 0 Then keloRefused = "Vaccinated: not a date its field takes."
          If InStr(keloError, "'notes' at row") > 0 Or InStr(keloError, "`notes` at row") > 0 Then keloRefused = "Notes: not a date its field takes."
          If InStr(keloError, "'owner' at row") > 0 Or InStr(keloError, "`owner` at row") > 0 Then keloRefused = "Owner: not a date its field takes."
          If InStr(keloError, "'loginID' at row") > 0 Or InStr(keloError, "`loginID` at row") > 0 Then keloRefused = "loginID: not a date its field takes."
     ElseIf keloNative = 4025 Or keloNative = 3140 Then
          keloRefused = "A value is not one its field takes (a check in the database refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.name` failed") > 0 Or InStr(keloError, "for column 'dogs.name'") > 0 Then keloRefused = "Name: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.born` failed") > 0 Or InStr(keloError, "for column 'dogs.born'") > 0 Then keloRefused = "Born: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.price` failed") > 0 Or InStr(keloError, "for column 'dogs.price'") > 0 Then keloRefused = "Price: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.breed_id` failed") > 0 Or InStr(keloError, "for column 'dogs.breed_id'") > 0 Then keloRefused = "Breed: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.vaccinated` failed") > 0 Or InStr(keloError, "for column 'dogs.vaccinated'") > 0 Then keloRefused = "Vaccinated: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.notes` failed") > 0 Or InStr(keloError, "for column 'dogs.notes'") > 0 Then keloRefused = "Notes: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.owner` failed") > 0 Or InStr(keloError, "for column 'dogs.owner'") > 0 Then keloRefused = "Owner: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.loginID` failed") > 0 Or InStr(keloError, "for column 'dogs.loginID'") > 0 Then keloRefused = "loginID: not a value its field takes (the database's check of the field refused it)."
     ElseIf keloNative = 1451 Or keloNative = 1217 Then
          ' Other records refer to it; the database names their table as
          ' `database`.`table`.
          keloRefused = "This record is still used by other records, so it was not changed."
          keloReferAt = InStr(keloError, "fails (`")
          If keloReferAt > 0 Then keloReferAt = InStr(keloReferAt, keloError, "`.`")
          If keloReferAt > 0 Then
               keloTaken = Mid(keloError, keloReferAt + 3)
               keloReferAt = InStr(keloTaken, "`")
               If keloReferAt > 1 Then keloRefused = "This record is still used by other records (in " & Left(keloTaken, keloReferAt - 1) & "), so it was not changed."
          End If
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
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<%
If keloIfr = "" Then
%>
<!--#include file="dogs_personal_header.inc"-->
<%
End If
%>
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
</body>
</html>
<%
keloClose Array(keloColumns)
%>
<!--#include file="kelo_column_checks.asp" -->
<!--#include file="kelo_record_fingerprint.asp" -->
