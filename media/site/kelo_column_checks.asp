<%
' A value's checks against its column, for the pages that read the
' table's columns (keloColumns, an empty recordset of the table, and
' keloChoices, the catalogue's lists): the add and update pages and the
' search results. VBScript finds a function wherever it stands, so the
' pages include this file after their script.

' Why a value does not fit its column, in the visitor's words; "" when it
' fits.
Function keloUnfit(name, value, number)
     Dim column, places, point, digits, top, low, range, keloUnsigned, keloFact, keloDecimals, keloForm
     keloUnfit = ""
     If keloColumns Is Nothing Then Exit Function
     On Error Resume Next
     Set column = keloColumns.Fields(name)
     If Err.Number <> 0 Then
          Err.Clear
          Exit Function
     End If
     On Error GoTo 0
     If number Then
          Select Case column.Type
          Case [kelo:wholeNumberAdoTypes]
               places = 0
          Case keloAdDecimal, keloAdNumeric
               places = column.NumericScale
          Case keloAdSingle, keloAdDouble
               places = -2
          Case Else
               places = -1
          End Select
          ' Its form first, as the column asks: digits alone where it holds
          ' whole numbers (a decimal of no places takes a point and zeros
          ' after them), perhaps an exponent where it holds a FLOAT or a
          ' DOUBLE (places -2), as its pages show one, any number elsewhere.
          keloForm = "any"
          If places = 0 Then keloForm = "whole"
          If places = 0 And (column.Type = keloAdDecimal Or column.Type = keloAdNumeric) Then keloForm = "zeros"
          If places = -2 Then keloForm = "float"
          If Not keloTypedNumber(value, keloForm) Then
               keloUnfit = "[kelo:notANumber]"
               If places = 0 Then keloUnfit = "[kelo:notAWholeNumber]"
               If places = -2 Then keloUnfit = "[kelo:notAFloat]"
               Exit Function
          End If
          ' Past a DOUBLE's largest the database cannot read the number at
          ' all, and its refusal names no column.
          If places = -2 Then
               If keloPastDouble(value) Then
                    If column.Type = keloAdSingle Then keloUnfit = [kelo:outOfRange|from="-3.402823466e38"|to="3.402823466e38"] Else keloUnfit = [kelo:outOfRange|from="-1.7976931348623157e308"|to="1.7976931348623157e308"]
                    Exit Function
               End If
          End If
          ' A decimal is judged by its value: zeros after its last digit
          ' lose nothing (93.60 is 93.6, 93.0 a whole 93).
          point = InStr(value, ".")
          keloDecimals = 0
          If point > 0 Then keloDecimals = Len(value) - point
          Do While keloDecimals > 0
               If Mid(value, point + keloDecimals, 1) <> "0" Then Exit Do
               keloDecimals = keloDecimals - 1
          Loop
          If places > 0 And keloDecimals > places Then
               If places = 1 Then keloUnfit = [kelo:tooManyDecimal|typed=(Len(value) - point)] Else keloUnfit = [kelo:tooManyDecimals|most=places|typed=(Len(value) - point)]
          End If
          If keloUnfit <> "" Then Exit Function
          ' The column's range, its digits compared as text: no number
          ' is too long to be read.
          digits = value
          If Left(digits, 1) = "-" Or Left(digits, 1) = "+" Then digits = Mid(digits, 2)
          If InStr(digits, ".") > 0 Then digits = Left(digits, InStr(digits, ".") - 1)
          Do While Left(digits, 1) = "0"
               digits = Mid(digits, 2)
          Loop
          top = ""
          low = ""
          keloUnsigned = False
          ' Each whole-number type's largest value, its smallest (as digits
          ' after the minus sign) and whether it is unsigned.
          Select Case column.Type
          ' kelo:whole-number-ranges
          Case keloAdDecimal, keloAdNumeric
               ' The recordset tells no decimal's sign; the catalogue does.
               If keloChoices.Exists(name) Then
                    keloFact = keloChoices(name)
                    keloUnsigned = InStr(LCase(keloFact(1)), "unsigned") > 0
               End If
          End Select
          ' A whole-number type ADO reads as another (a MEDIUMINT as an
          ' INT), by the catalogue's type: its own range, as PHP's.
          If keloChoices.Exists(name) Then
               keloFact = keloChoices(name)
               Select Case keloFact(0)
               ' kelo:catalogue-number-ranges
               End Select
          End If
          If keloUnsigned Then
               range = [kelo:outOfRange|from="0"|to=top]
          Else
               range = [kelo:outOfRange|from="-" & low|to=top]
          End If
          If keloUnsigned And Left(value, 1) = "-" Then
               With New RegExp
                    .Pattern = "^[kelo:nonZeroDigitPattern]"
                    If .Test(value) Then keloUnfit = "[kelo:belowZero]"
               End With
               If keloUnfit <> "" Then Exit Function
          End If
          If column.Type = keloAdDecimal Or column.Type = keloAdNumeric Then
               If Len(digits) > column.Precision - places Then keloUnfit = [kelo:tooManyWholeDigits|most=(column.Precision - places)|typed=Len(digits)]
          End If
          If top <> "" Then
               If Left(value, 1) = "-" And low <> "" Then
                    If Len(digits) > Len(low) Or (Len(digits) = Len(low) And digits > low) Then keloUnfit = range
               ElseIf Len(digits) > Len(top) Or (Len(digits) = Len(top) And digits > top) Then
                    keloUnfit = range
               End If
          End If
     Else
          ' A date and time's or a TIME's fraction, by the catalogue's
          ' DATETIME_PRECISION (ADO tells none).
          If keloChoices.Exists(name) Then
               keloFact = keloChoices(name)
               Select Case keloFact(0)
               Case "datetime", "timestamp", "time"
                    keloUnfit = keloFinerUnfit(value, keloFact(3))
                    Exit Function
               End Select
          End If
          If column.DefinedSize > 0 Then keloUnfit = keloTextUnfit(column, value)
     End If
End Function

' Whether a number in a FLOAT's or DOUBLE's form (keloTypedNumber's
' "float") is read as past a DOUBLE's largest: its digits and the power of
' ten of its first one against the halfway point between that largest and
' the next power of two, which rounds up, as the database reads it. Read as
' text: no locale's number reading and no overflow.
Function keloPastDouble(ByVal value)
     Dim keloMark, keloPower, keloDigits, keloHalf
     keloPastDouble = False
     value = LCase(value)
     If Left(value, 1) = "-" Or Left(value, 1) = "+" Then value = Mid(value, 2)
     keloPower = 0
     keloMark = InStr(value, "e")
     If keloMark > 0 Then
          keloDigits = Mid(value, keloMark + 1)
          value = Left(value, keloMark - 1)
          keloMark = Left(keloDigits, 1) = "-"
          If Left(keloDigits, 1) = "-" Or Left(keloDigits, 1) = "+" Then keloDigits = Mid(keloDigits, 2)
          Do While Len(keloDigits) > 1 And Left(keloDigits, 1) = "0"
               keloDigits = Mid(keloDigits, 2)
          Loop
          If Len(keloDigits) > 6 Then keloDigits = "999999"
          keloPower = CLng(keloDigits)
          If keloMark Then keloPower = -keloPower
     End If
     keloMark = InStr(value & ".", ".")
     keloPower = keloPower + keloMark - 2
     keloDigits = Replace(value, ".", "")
     Do While Left(keloDigits, 1) = "0"
          keloDigits = Mid(keloDigits, 2)
          keloPower = keloPower - 1
     Loop
     If keloDigits = "" Then Exit Function
     If keloPower <> 308 Then
          keloPastDouble = keloPower > 308
          Exit Function
     End If
     keloHalf = "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587207096330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711531764475730270069855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497792"
     If Len(keloDigits) < Len(keloHalf) Then keloDigits = keloDigits & String(Len(keloHalf) - Len(keloDigits), "0")
     keloPastDouble = Left(keloDigits, Len(keloHalf)) >= keloHalf
End Function

' Why a date and time or a TIME (as keloMoment or keloTime gives it) does
' not fit a column that keeps kept decimals of a second: a fraction finer,
' which the database would cut or round without a word; "" when it fits.
' Zeros after its last digit lose nothing.
Function keloFinerUnfit(value, kept)
     Dim keloFraction, keloDigits
     keloFinerUnfit = ""
     With New RegExp
          .Pattern = "[kelo:secondFractionPattern]$"
          keloFraction = .Execute(value & "")(0).SubMatches(0) & ""
     End With
     If keloFraction = "" Then Exit Function
     keloFraction = Mid(keloFraction, 2)
     keloDigits = Len(keloFraction)
     Do While keloDigits > 0
          If Mid(keloFraction, keloDigits, 1) <> "0" Then Exit Do
          keloDigits = keloDigits - 1
     Loop
     If keloDigits <= CInt("0" & kept) Then Exit Function
     If CInt("0" & kept) = 0 Then
          keloFinerUnfit = [kelo:wholeSecondsOnly|typed=Len(keloFraction)]
     ElseIf CInt(kept) = 1 Then
          keloFinerUnfit = [kelo:tooFineSecond|typed=Len(keloFraction)]
     Else
          keloFinerUnfit = [kelo:tooFineSeconds|most=kept|typed=Len(keloFraction)]
     End If
End Function

' Why a text does not fit its column (a recordset's field of a DefinedSize)
' for its length, in the visitor's words; "" when it fits: characters, or
' a long text's UTF-8 bytes.
Function keloTextUnfit(column, value)
     Dim bytes
     keloTextUnfit = ""
     Select Case column.Type
     Case keloAdChar, keloAdWChar, keloAdVarChar, keloAdVarWChar  ' a length in characters
          If keloCharacters(value) > column.DefinedSize Then keloTextUnfit = [kelo:tooLongCharacters|most=column.DefinedSize|typed=keloCharacters(value)]
     Case keloAdLongVarChar, keloAdLongVarWChar  ' long texts: a length in bytes, as UTF-8 stores them
          ' More characters than bytes allowed is too long whatever they
          ' are: said without counting each one.
          If keloCharacters(value) > column.DefinedSize Then
               keloTextUnfit = [kelo:tooLongBytesInCharacters|most=column.DefinedSize|typed=keloCharacters(value)]
               Exit Function
          End If
          ' Counted by patterns in native code (the connection include's
          ' keloUtf8Length), not a character at a time: a long rich text
          ' would cost the save seconds.
          bytes = keloUtf8Length(value)
          If bytes > column.DefinedSize Then keloTextUnfit = [kelo:tooLongBytes|most=column.DefinedSize|typed=bytes]
     End Select
End Function

' Why a value is not one its ENUM or SET column takes; "" when it is, or
' the column has no list. The database compares without case or
' trailing blanks, and takes a position in the list (ENUM) or a sum of
' the positions' bits (SET) too. The catalogue writes its lists in
' utf8mb3: a member of a column that holds characters past it reads "?"
' where it has one, so such a member is neither shown nor matched, and
' a value the others do not take is left to the database, whose strict
' session refuses one that is no member (refused: it did).
Function keloOutside(name, value, refused)
     Dim keloChoice, keloKind, keloListed, keloMembers, keloParts, keloI, keloJ, keloIn, keloList, keloWide, keloUnspelled
     keloOutside = ""
     If Not keloChoices.Exists(name) Then Exit Function
     ' The column's type, COLUMN_TYPE and character set.
     keloChoice = keloChoices(name)
     keloKind = keloChoice(0)
     If keloKind <> "enum" And keloKind <> "set" Then Exit Function
     keloWide = keloChoice(2) = "utf8mb4" Or keloChoice(2) = "utf16" Or keloChoice(2) = "utf16le" Or keloChoice(2) = "utf32"
     ' Each member as COLUMN_TYPE quotes it, '' for a quote: a member may
     ' hold a quote beside a comma ('a'',''b').
     With New RegExp
          .Pattern = "[kelo:sqlQuotedTextPattern]"
          .Global = True
          Set keloListed = .Execute(keloChoice(1))
     End With
     If keloListed.Count = 0 Then Exit Function
     ReDim keloMembers(keloListed.Count - 1)
     keloList = ""
     keloUnspelled = 0
     For keloI = 0 To UBound(keloMembers)
          keloMembers(keloI) = Replace(Mid(keloListed(keloI).Value, 2, Len(keloListed(keloI).Value) - 2), "''", "'")
          If keloWide And InStr(keloMembers(keloI), "?") > 0 Then
               keloUnspelled = keloUnspelled + 1
          Else
               keloList = keloList & ", " & keloMembers(keloI)
          End If
     Next
     keloList = Mid(keloList, 3)
     With New RegExp
          .Pattern = "^[kelo:memberNumberPattern]$"
          If .Test(value) Then
               ' A Double holds every such number exactly.
               If keloKind = "enum" And CDbl(value) >= 1 And CDbl(value) <= UBound(keloMembers) + 1 Then Exit Function
               If keloKind = "set" And (UBound(keloMembers) + 1 >= [kelo:setMembersAnyNumber] Or CDbl(value) < 2 ^ (UBound(keloMembers) + 1)) Then Exit Function
          End If
     End With
     If keloKind = "set" Then
          If value = "" Then Exit Function
          keloParts = Split(value, ",")
     Else
          keloParts = Array(value)
     End If
     For keloI = 0 To UBound(keloParts)
          keloIn = False
          For keloJ = 0 To UBound(keloMembers)
               If Not (keloWide And InStr(keloMembers(keloJ), "?") > 0) Then
                    If LCase(RTrim(keloParts(keloI))) = LCase(RTrim(keloMembers(keloJ))) Then keloIn = True
               End If
          Next
          If Not keloIn Then
               If keloUnspelled > 0 And Not refused Then Exit Function
               If keloUnspelled > 0 And keloList = "" Then
                    keloList = [kelo:unspelledMember|count=keloUnspelled]
                    If keloUnspelled > 1 Then keloList = [kelo:unspelledMembers|count=keloUnspelled]
               ElseIf keloUnspelled > 0 Then
                    keloList = [kelo:moreUnspelled|members=keloList|count=keloUnspelled]
               End If
               If keloKind = "enum" Then
                    keloOutside = [kelo:notAMember|members=keloList]
               Else
                    keloOutside = [kelo:notMembers|members=keloList]
               End If
               Exit Function
          End If
     Next
End Function

' A text's characters as the database counts them: a sign past U+FFFF,
' two halves in VBScript's string, is one (as PHP's pages count it).
Function keloCharacters(value)
     With New RegExp
          .Pattern = "[kelo:lowSurrogatePattern]"
          .Global = True
          keloCharacters = Len(value) - .Execute(value).Count
     End With
End Function

' A rich text's length refusal with its length as typed beside the
' length once cleaned, which the refusal counted.
Function keloAfterCleaning(reason, typed, cleaned)
     keloAfterCleaning = Replace(reason, "(" & Len(cleaned) & " typed)", "(" & Len(typed) & " typed, " & Len(cleaned) & " after cleaning)")
     If typed = cleaned Then keloAfterCleaning = reason
End Function

' Why a text criterion can find nothing, in the visitor's words; "" when
' it can: a control character, or more characters than its column holds.
Function keloUnsearchable(name, value)
     Dim keloColumn
     keloUnsearchable = ""
     If keloControl.Test(value) Then
          keloUnsearchable = "[kelo:controlCharacterReason]"
          Exit Function
     End If
     If keloColumns Is Nothing Then Exit Function
     On Error Resume Next
     Set keloColumn = keloColumns.Fields(name)
     If Err.Number <> 0 Then
          Err.Clear
          Exit Function
     End If
     On Error GoTo 0
     Select Case keloColumn.Type
     Case keloAdChar, keloAdWChar, keloAdVarChar, keloAdLongVarChar, keloAdVarWChar, keloAdLongVarWChar  ' texts, as many characters as DefinedSize
          If keloColumn.DefinedSize > 0 And keloCharacters(value) > keloColumn.DefinedSize Then
               keloUnsearchable = [kelo:tooLongCharacters|most=keloColumn.DefinedSize|typed=keloCharacters(value)]
               keloUnsearchable = Left(keloUnsearchable, Len(keloUnsearchable) - 1) & "[kelo:noValueHoldsIt]"
          End If
     End Select
End Function
%>
