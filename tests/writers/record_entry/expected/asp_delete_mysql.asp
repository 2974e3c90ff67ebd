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
pageNumber = (itemNumber / 25)
If pageNumber - Int(pageNumber) > 0 Then
 pageNumber = Int(pageNumber) + 1
End If
backToSearch = "dogs_search_results.asp?pageNumber=" + CStr(pageNumber)
End If
%>
<!--#include file="dogs_connect.asp" -->
<%
Session("SSS_page_fa24826dd086434d") = "dogs_delete.asp?" & Request.ServerVariables("QUERY_STRING")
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
ElseIf CDbl(Session("SSS_privilege_fa24826dd086434d")) < 4 Then ' If person has not logged in with delete privileges...
     Session("SSS_denied_fa24826dd086434d") = 1  ' the login form says why
     keloClose Array()
     Response.Redirect ("login_form.asp") ' Send him/her to the login page!
     Response.End
end if
keloKeySql = ""
If key <> "" Then
     keloKeySql = "'" + Replace(Replace(key, "\", "\\"), "'", "''") + "'"
End If
' The record's values in one text, each value's part (the site's
' keloShownPart) after the other, behind the form id its long values
' are kept under, URL-encoded for a hidden field.
Function keloShownOf(rs)
     Dim s
     s = ""
     keloKeptAt = 0
     s = s & keloShownPart(rs("id").Value)
     s = s & keloShownPart(rs("born").Value)
     s = s & keloShownPart(rs("price").Value)
     keloShownOf = Server.URLEncode(keloKeptMark() & s)
End Function
' The record's columns by name: one dropped or renamed since the page
' was made is refused by the database, never read as a field the
' recordset lacks.
' The record with its key parts first, as MySQL spells them, for the
' DELETE to name the row by.
' The record as MySQL spells it: a number of decimals, a BIT, a date
' and a time as its text, whatever the server's locale (a date's
' fraction of a second and a year below 100 too, and a time outside a
' day, which no driver hands as a time).
Function keloStoredRead(query)
     Dim keloRead
     keloRead = LTrim(query)
     keloStoredRead = query
     If UCase(Left(keloRead, 14)) = "SELECT * FROM " Or UCase(Left(keloRead, 9)) = "SELECT *," Then keloStoredRead = "SELECT dogs.name AS keloStored1, dogs.id, dogs.name, dogs.born, dogs.price, dogs.breed_id, dogs.vaccinated, dogs.notes, dogs.owner, dogs.loginID, dogs.colour" & Mid(keloRead, 9)
End Function
' The record deleted by its key parts as the read spelled them, one row
' at most: ADO's own Delete would read each part back in its type, and
' the driver hands no TIME outside a day as a time. Whether a row went.
Function keloDeleteStored(recordset)
     Dim keloCommand, keloWhere, keloGone
     Set keloCommand = Server.CreateObject("ADODB.Command")
     Set keloCommand.ActiveConnection = connect
     keloWhere = "dogs.name = " & keloKeySql
     keloWhere = keloWhere & keloStoredPart(keloCommand, recordset("keloStored1"), "dogs.name", "dogs.name")
     keloCommand.CommandText = "DELETE FROM dogs WHERE " & keloWhere & " LIMIT 1"
     keloCommand.Execute
     Set keloGone = connect.Execute("SELECT ROW_COUNT() AS keloGone")
     keloDeleteStored = CLng(keloGone("keloGone")) > 0
     keloGone.Close
End Function

' " AND part = ?", the part's text its parameter; " AND column IS NULL"
' for a part of no value.
Function keloStoredPart(command, value, part, column)
     If IsNull(value) Then
          keloStoredPart = " AND " & column & " IS NULL"
     Else
          keloStoredPart = " AND " & part & " = ?"
          command.Parameters.Append command.CreateParameter("", keloAdVarWChar, 1, Len(value) + 1, value)
     End If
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
          If keloErr = 0 Then
               On Error Resume Next
               recordset.Open keloStoredRead("SELECT * FROM dogs WHERE dogs.name = " & keloKeySql & " FOR UPDATE"), connect, adOpenDynamic, adLockOptimistic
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
                         keloDeleted = keloDeleteStored(recordset)
                         If Err.Number <> 0 And keloErr = 0 Then
                              keloErr = Err.Number: keloErrText = Err.Description
                              If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
                         End If
                         On Error GoTo 0
                         If Not keloDeleted Then Exit Do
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
     ElseIf keloNative = 1451 Or keloNative = 1217 Then
          ' Other records refer to it; the database names their table
          ' where it names it.
          Set keloMatch = New RegExp
          keloMatch.Pattern = "fails \(`(?:[^`]|``)*`\.`((?:[^`]|``)+)`"
          keloRefused = "This record is still used by other records, so it was not deleted."
          If keloMatch.Test(keloDesc) Then keloRefused = "This record is still used by other records (in " & Replace(keloMatch.Execute(keloDesc)(0).SubMatches(0), "``", "`") & "), so it was not deleted."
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
</head>
<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
<%
If keloIfr = "" Then
%>
<!--#include file="dogs_header.inc" -->
<%
End If
%>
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
</body>
</html>
<%
keloClose Array()
%>
<!--#include file="kelo_record_fingerprint.asp" -->
