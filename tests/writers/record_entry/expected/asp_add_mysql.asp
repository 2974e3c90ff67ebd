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
     Case "vaccinated"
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
Dim connect, query1, query2, query, recordset, key, fieldname, insertfield
Dim keloControl, keloValid, keloRefused, keloNative, keloColumns, keloHeld, keloOffered
Dim keloError, keloTaken, keloCount, keloIndexes, keloLabel, keloParent
Dim keloChoices, keloLists, keloTyped, keloCostly, keloErr, keloErrText, keloState, keloWhenAt, keloWhenDay, keloReferAt
Dim id
Dim name
Dim born
Dim bornold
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
Session("SSS_page_fa24826dd086434d") = "dogs_add_form.asp"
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
ElseIf CDbl(Session("SSS_privilege_fa24826dd086434d")) < 3 Then ' If person has not logged in with edit privileges...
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
key = Request.Form("id")
' Nothing is added without the session's change token.
keloValid = (Not keloBadRequest And Session("keloToken_dogs_57") & "" <> "" And Request.Form("keloToken") & "" = Session("keloToken_dogs_57") & "")
fieldname = ""
insertfield = ""
keloRefused = ""
keloNative = 0
keloError = ""
fieldname = fieldname + "id,"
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
          insertfield = insertfield + "" + id + ","
     End If
End If
fieldname = fieldname + "name,"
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
          insertfield = insertfield + "'" + Replace(Replace(name, "\", "\\"), "'", "''") + "',"
     End If
End If
fieldname = fieldname + "born,"
bornold = Trim(Request.Form("born") & "")
bornold = Replace(bornold, "\#", "#")
born = bornold
If born = "" Then
     insertfield = insertfield + "NULL,"
Else
     keloWhenDay = keloDate(born, "mdy", 1)
     If keloWhenDay = "" Then
          keloValid = False
          keloRefused = keloRefused & "Born: not a date in the form MM/DD/YYYY." & vbCrLf
     Else
          born = keloWhenDay
          insertfield = insertfield + "'" + born + "',"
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
     keloRead keloOffered, "SELECT 1 FROM breeds WHERE id = '" & Replace(Replace(breed_id & "", "\", "\\"), "'", "''") & "' LIMIT 1"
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
notes = Replace(notes, "\#", "#")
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
          insertfield = insertfield + "'" + Replace(Replace(notes, "\", "\\"), "'", "''") + "',"
     End If
End If
fieldname = fieldname + "owner,"
owner = Request.Form("owner") & ""
owner = Replace(owner, "\#", "#")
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
          insertfield = insertfield + "'" + Replace(Replace(owner, "\", "\\"), "'", "''") + "',"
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
     ElseIf keloNative = 1406 Or keloNative = 1265 Then
          keloRefused = "A text is too long for its field."
          If InStr(keloError, "'id' at row") > 0 Or InStr(keloError, "`id` at row") > 0 Then keloRefused = "Dog No: too long for its field."
          If InStr(keloError, "'name' at row") > 0 Or InStr(keloError, "`name` at row") > 0 Then keloRefused = "Name: too long for its field."
          If InStr(keloError, "'born' at row") > 0 Or InStr(keloError, "`born` at row") > 0 Then keloRefused = "Born: too long for its field."
          If InStr(keloError, "'price' at row") > 0 Or InStr(keloError, "`price` at row") > 0 Then keloRefused = "Price: too long for its field."
          If InStr(keloError, "'breed_id' at row") > 0 Or InStr(keloError, "`breed_id` at row") > 0 Then keloRefused = "Breed: too long for its field."
          If InStr(keloError, "'vaccinated' at row") > 0 Or InStr(keloError, "`vaccinated` at row") > 0 Then keloRefused = "Vaccinated: too long for its field."
          If InStr(keloError, "'notes' at row") > 0 Or InStr(keloError, "`notes` at row") > 0 Then keloRefused = "Notes: too long for its field."
          If InStr(keloError, "'owner' at row") > 0 Or InStr(keloError, "`owner` at row") > 0 Then keloRefused = "Owner: too long for its field."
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
                         Case "id"
                              keloLabel = "Dog No"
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
               If InStr(keloTaken, "`id`") > 0 Then keloParent = keloParent & ", Dog No"
               If InStr(keloTaken, "`name`") > 0 Then keloParent = keloParent & ", Name"
               If InStr(keloTaken, "`born`") > 0 Then keloParent = keloParent & ", Born"
               If InStr(keloTaken, "`price`") > 0 Then keloParent = keloParent & ", Price"
               If InStr(keloTaken, "`breed_id`") > 0 Then keloParent = keloParent & ", Breed"
               If InStr(keloTaken, "`vaccinated`") > 0 Then keloParent = keloParent & ", Vaccinated"
               If InStr(keloTaken, "`notes`") > 0 Then keloParent = keloParent & ", Notes"
               If InStr(keloTaken, "`owner`") > 0 Then keloParent = keloParent & ", Owner"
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
                    Case "id"
                         keloLabel = "Dog No"
                         keloCount = 1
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
          If InStr(keloError, "'id' at row") > 0 Or InStr(keloError, "`id` at row") > 0 Then keloRefused = "Dog No: holds characters its field cannot store."
          If InStr(keloError, "'name' at row") > 0 Or InStr(keloError, "`name` at row") > 0 Then keloRefused = "Name: holds characters its field cannot store."
          If InStr(keloError, "'born' at row") > 0 Or InStr(keloError, "`born` at row") > 0 Then keloRefused = "Born: holds characters its field cannot store."
          If InStr(keloError, "'price' at row") > 0 Or InStr(keloError, "`price` at row") > 0 Then keloRefused = "Price: holds characters its field cannot store."
          If InStr(keloError, "'breed_id' at row") > 0 Or InStr(keloError, "`breed_id` at row") > 0 Then keloRefused = "Breed: holds characters its field cannot store."
          If InStr(keloError, "'vaccinated' at row") > 0 Or InStr(keloError, "`vaccinated` at row") > 0 Then keloRefused = "Vaccinated: holds characters its field cannot store."
          If InStr(keloError, "'notes' at row") > 0 Or InStr(keloError, "`notes` at row") > 0 Then keloRefused = "Notes: holds characters its field cannot store."
          If InStr(keloError, "'owner' at row") > 0 Or InStr(keloError, "`owner` at row") > 0 Then keloRefused = "Owner: holds characters its field cannot store."
     ElseIf keloNative = 1264 Then
          keloRefused = "A number is too large or too small for its field."
          If InStr(keloError, "'id' at row") > 0 Or InStr(keloError, "`id` at row") > 0 Then keloRefused = "Dog No: too large or too small for its field."
          If InStr(keloError, "'name' at row") > 0 Or InStr(keloError, "`name` at row") > 0 Then keloRefused = "Name: too large or too small for its field."
          If InStr(keloError, "'born' at row") > 0 Or InStr(keloError, "`born` at row") > 0 Then keloRefused = "Born: too large or too small for its field."
          If InStr(keloError, "'price' at row") > 0 Or InStr(keloError, "`price` at row") > 0 Then keloRefused = "Price: too large or too small for its field."
          If InStr(keloError, "'breed_id' at row") > 0 Or InStr(keloError, "`breed_id` at row") > 0 Then keloRefused = "Breed: too large or too small for its field."
          If InStr(keloError, "'vaccinated' at row") > 0 Or InStr(keloError, "`vaccinated` at row") > 0 Then keloRefused = "Vaccinated: too large or too small for its field."
          If InStr(keloError, "'notes' at row") > 0 Or InStr(keloError, "`notes` at row") > 0 Then keloRefused = "Notes: too large or too small for its field."
          If InStr(keloError, "'owner' at row") > 0 Or InStr(keloError, "`owner` at row") > 0 Then keloRefused = "Owner: too large or too small for its field."
     ElseIf keloNative = 1292 Then
          keloRefused = "A date is not one its field takes."
          If InStr(keloError, "'id' at row") > 0 Or InStr(keloError, "`id` at row") > 0 Then keloRefused = "Dog No: not a date its field takes."
          If InStr(keloError, "'name' at row") > 0 Or InStr(keloError, "`name` at row") > 0 Then keloRefused = "Name: not a date its field takes."
          If InStr(keloError, "'born' at row") > 0 Or InStr(keloError, "`born` at row") > 0 Then keloRefused = "Born: not a date its field takes."
          If InStr(keloError, "'price' at row") > 0 Or InStr(keloError, "`price` at row") > 0 Then keloRefused = "Price: not a date its field takes."
          If InStr(keloError, "'breed_id' at row") > 0 Or InStr(keloError, "`breed_id` at row") > 0 Then keloRefused = "Breed: not a date its field takes."
          If InStr(keloError, "'vaccinated' at row") > 0 Or InStr(keloError, "`vaccinated` at row") > 0 Then keloRefused = "Vaccinated: not a date its field takes."
          If InStr(keloError, "'notes' at row") > 0 Or InStr(keloError, "`notes` at row") > 0 Then keloRefused = "Notes: not a date its field takes."
          If InStr(keloError, "'owner' at row") > 0 Or InStr(keloError, "`owner` at row") > 0 Then keloRefused = "Owner: not a date its field takes."
     ElseIf keloNative = 4025 Or keloNative = 3140 Then
          keloRefused = "A value is not one its field takes (a check in the database refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.id` failed") > 0 Or InStr(keloError, "for column 'dogs.id'") > 0 Then keloRefused = "Dog No: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.name` failed") > 0 Or InStr(keloError, "for column 'dogs.name'") > 0 Then keloRefused = "Name: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.born` failed") > 0 Or InStr(keloError, "for column 'dogs.born'") > 0 Then keloRefused = "Born: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.price` failed") > 0 Or InStr(keloError, "for column 'dogs.price'") > 0 Then keloRefused = "Price: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.breed_id` failed") > 0 Or InStr(keloError, "for column 'dogs.breed_id'") > 0 Then keloRefused = "Breed: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.vaccinated` failed") > 0 Or InStr(keloError, "for column 'dogs.vaccinated'") > 0 Then keloRefused = "Vaccinated: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.notes` failed") > 0 Or InStr(keloError, "for column 'dogs.notes'") > 0 Then keloRefused = "Notes: not a value its field takes (the database's check of the field refused it)."
          If InStr(keloError, "CONSTRAINT `dogs.owner` failed") > 0 Or InStr(keloError, "for column 'dogs.owner'") > 0 Then keloRefused = "Owner: not a value its field takes (the database's check of the field refused it)."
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
%>
<html>
<head>
<title>Acme  Add</title>
<link rel="stylesheet" href="dogs_styles.css" type="text/css">
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<!--#include file="dogs_personal_header.inc"-->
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
</body>
</html>
<%
keloClose Array(keloColumns)
%>
<!--#include file="kelo_column_checks.asp" -->
