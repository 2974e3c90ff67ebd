<%
' The rules a typed value is read by, each one function, the PHP pages'
' twins standing in kelo_value_rules.php; a table of cases runs both
' (tests/fixtures/value_rules/cases.tsv). The connection include includes this
' file.

' A date typed in the project's order (order: "mdy", "dmy" or "ymd"):
' four digits of a year from least on (never the year 0, which the
' calendar has not and PHP's checkdate refuses), a month and a day of
' one or two digits that the calendar has, parted by "/", "." or "-". The
' date as the database writes it (year-mm-dd), or "" for anything else.
' A month's last day is read from the year's place in the 400-year
' cycle of the calendar: DateSerial reads a year below 100 as one of 19xx
' or 20xx.
Function keloDate(ByVal value, order, least)
     Dim found, y, m, d
     keloDate = ""
     value = value & ""
     With New RegExp
          .Pattern = "^[kelo:datePartsPattern]$"
          If Not .Test(value) Then Exit Function
          Set found = .Execute(value)(0).SubMatches
     End With
     y = found(InStr(order, "y") - 1)
     m = found(InStr(order, "m") - 1)
     d = found(InStr(order, "d") - 1)
     If Len(y) <> 4 Or Len(m) > 2 Or Len(d) > 2 Then Exit Function
     If CLng(y) < least Or CLng(y) < 1 Or CLng(m) < 1 Or CLng(m) > 12 Or CLng(d) < 1 Then Exit Function
     If CLng(d) > Day(DateSerial(2000 + CLng(y) Mod 400, CLng(m) + 1, 0)) Then Exit Function
     keloDate = y & "-" & Right("0" & m, 2) & "-" & Right("0" & d, 2)
End Function

' A number as a box takes it, for a column of the form form: "any" a
' sign, digits, a point and decimals (no exponent, no blanks); "whole" a
' sign and digits; "zeros" a whole number perhaps with a point and zeros
' after it, which a decimal of no places takes without loss (93.0);
' "float" any perhaps with an exponent, as a FLOAT or DOUBLE is shown.
Function keloTypedNumber(value, form)
     With New RegExp
          .Pattern = "^[kelo:typedNumberPattern]$"
          If form = "whole" Then .Pattern = "^[kelo:wholeNumberPattern]$"
          If form = "zeros" Then .Pattern = "^[kelo:wholeWithZerosPattern]$"
          If form = "float" Then .Pattern = "^[kelo:floatNumberPattern]$"
          keloTypedNumber = .Test(value & "")
     End With
End Function

' A number put into a statement bare (a look-up's stored value, a key's
' part a link names, a search's number): its text when it is a number in
' any form the databases read as one (a sign, digits, a point, an
' exponent), else NULL, which no comparison matches.
Function keloSqlNumber(value)
     keloSqlNumber = "NULL"
     With New RegExp
          .Pattern = "^[kelo:sqlNumberPattern]$"
          If .Test(value & "") Then keloSqlNumber = value & ""
     End With
End Function

' A key's part a link names (the rest of a table's key), as SQL, each
' else NULL, which no comparison matches. A moment of the one form a link
' carries (a date, a date and time, or a TIME as MySQL writes it, a day's
' or beyond one: -01:00:00, 838:59:59) between the marks mark (' or
' Access's #).
Function keloRowDate(value, mark)
     keloRowDate = "NULL"
     With New RegExp
          .Pattern = "^[kelo:linkedMomentPattern]$"
          If .Test(value & "") Then keloRowDate = mark & value & mark
     End With
End Function

' A FLOAT's part named by its text (compared as MySQL spells the column):
' a number's form holds no quote.
Function keloRowFloat(value)
     keloRowFloat = keloSqlNumber(value)
     If keloRowFloat <> "NULL" Then keloRowFloat = "'" & keloRowFloat & "'"
End Function

' Bytes or a BIT named by their hexadecimal digits: MySQL's hexadecimal
' literal (UNHEX gives a string, which a BIT reads as the number 0).
Function keloRowBytes(value)
     keloRowBytes = "NULL"
     With New RegExp
          .Pattern = "^[kelo:hexDigitsPattern]$"
          If Not .Test(value & "") Then Exit Function
     End With
     If value & "" = "" Then keloRowBytes = "''" Else keloRowBytes = "0x" & value
End Function

' A date and time as its box takes it, blanks off its ends (keloTrim): the date in the project's order as keloDate reads it,
' perhaps blanks and a time of day after it, its seconds and a fraction of
' one (up to six digits) perhaps left out. The date as the database writes
' it, the time after it with two-digit parts and the fraction as typed when
' one was typed (a date alone is that day: its midnight to the database,
' the whole day to a search); "" for anything else.
Function keloMoment(ByVal value, order, least)
     Dim found
     keloMoment = ""
     value = keloTrim(value)
     With New RegExp
          .Pattern = "^[kelo:datedMomentPattern]$"
          If Not .Test(value) Then Exit Function
          Set found = .Execute(value)(0).SubMatches
     End With
     keloMoment = keloDate(found(0), order, least)
     If keloMoment = "" Or found(1) & "" = "" Then Exit Function
     keloMoment = keloMoment & " " & Right("0" & found(2), 2) & ":" & found(3) & ":" & Right("00" & found(5), 2) & found(6)
End Function

' A time as MySQL's TIME takes it typed: a time of day or a duration (an
' optional sign, up to 838 hours, minutes, perhaps seconds and a fraction
' of one). The value without the blanks at its ends (keloTrim), or "".
Function keloTime(ByVal value)
     keloTime = ""
     value = keloTrim(value)
     With New RegExp
          .Pattern = "^[kelo:typedTimePattern]$"
          If .Test(value) Then keloTime = value
     End With
End Function

' A moment a related table's link names as the detail page shows it, as
' SQL between the marks mark (' or Access's #), or NULL, which matches no
' row: of kind "date" a date (keloDate), "datetime" a date and time
' (keloMoment), "time" a time (keloTime), the date in the project's order
' from the year least. An Access date keeps no fraction of a second.
Function keloRelatedMoment(value, kind, order, least, mark)
     Dim moment
     If kind = "time" Then
          moment = keloTime(value)
     ElseIf kind = "date" Then
          moment = keloDate(value, order, least)
     Else
          moment = keloMoment(value, order, least)
          If mark = "#" Then moment = Left(moment, 19)
     End If
     If moment = "" Then keloRelatedMoment = "NULL" Else keloRelatedMoment = mark & moment & mark
End Function

' A user's level as the administration pages read it typed (add, update
' and search): one of the levels, blanks off its ends (keloTrim). The level, a number, or "" for anything else ("2x", "1e1",
' "abc"): never a guess at what was meant.
Function keloLevelOf(ByVal value)
     keloLevelOf = ""
     value = keloTrim(value & "")
     With New RegExp
          .Pattern = "^[kelo:userLevelPattern]$"
          If .Test(value) Then keloLevelOf = CInt(value)
     End With
End Function
%>
