<%
' A stored number shown as the database writes it, whatever the server's
' locale (keloShownNumber), and a double with the fewest digits that read
' back as the same double (keloShownDouble), as PHP shows them. The
' connection include includes this file.

' A stored number (a recordset's field) as the database writes it,
' whatever the server's locale: "." before its decimals, no grouping, a
' decimal column's every place (12.50); anything else as it comes.
Function keloShownNumber(field)
     Dim keloText, keloPoint, keloPlaces
     keloShownNumber = field.Value
     Select Case VarType(field.Value)
     Case 2, 3, 4, 5, 6, 14, 17  ' whole numbers, floating point, currency, decimal, byte
     Case Else
          Exit Function
     End Select
     If field.Type = keloAdDouble And VarType(field.Value) = 5 Then  ' a DOUBLE column's double
          keloShownNumber = keloShownDouble(field.Value)
          Exit Function
     End If
     keloText = Replace(CStr(field.Value), Mid(CStr(1.5), 2, 1), ".")
     keloPlaces = 0
     If field.Type = keloAdDecimal Or field.Type = keloAdNumeric Then keloPlaces = field.NumericScale
     If keloPlaces > 0 And InStr(keloText, "E") = 0 Then
          keloPoint = InStr(keloText, ".")
          If keloPoint = 0 Then
               keloText = keloText & "."
               keloPoint = Len(keloText)
          End If
          If Len(keloText) - keloPoint < keloPlaces Then keloText = keloText & String(keloPlaces - (Len(keloText) - keloPoint), "0")
     End If
     keloShownNumber = keloText
End Function
' A double as the database writes it: the fewest digits that read back
' as the same double (CStr rounds to 15, so 0.30000000000000004 read
' 0.3), as decimals from 1e-15 to 1e16, else as 1.5e16 and 2.5e-17.
' The 16th and 17th digits are found by exact arithmetic where the 15
' digits' power of ten is a double (|exponent| <= 22); past that the 15
' digits are shown.
Function keloShownDouble(ByVal x)
     Dim keloSign, keloText, keloAt, keloDigits, keloPoint, keloE, keloMiss, keloHalf, keloPlaces, keloTail, keloLead
     If x = 0 Then
          keloShownDouble = "0"
          Exit Function
     End If
     keloSign = ""
     If x < 0 Then keloSign = "-"
     x = Abs(x)
     ' CStr's 15 digits as 0.DIGITS times 10 to keloPoint.
     keloText = Replace(CStr(x), Mid(CStr(1.5), 2, 1), ".")
     keloE = 0
     keloAt = InStr(keloText, "E")
     If keloAt > 0 Then
          keloE = CInt(Mid(keloText, keloAt + 1))
          keloText = Left(keloText, keloAt - 1)
     End If
     keloAt = InStr(keloText, ".")
     If keloAt = 0 Then keloAt = Len(keloText) + 1
     keloDigits = Replace(keloText, ".", "")
     keloPoint = keloAt - 1 + keloE
     Do While Left(keloDigits, 1) = "0"
          keloDigits = Mid(keloDigits, 2)
          keloPoint = keloPoint - 1
     Loop
     keloDigits = Left(keloDigits & String(15, "0"), 15)
     If Abs(keloPoint - 15) <= 22 Then
          keloMiss = keloDoubleMiss(x, CDbl(keloDigits), keloPoint - 15)
          ' Half the gap to the next double: a decimal closer than it
          ' reads back as x.
          keloHalf = 2 ^ Int(Log(x) / Log(2))
          If keloHalf > x Then keloHalf = keloHalf / 2
          If keloHalf * 2 <= x Then keloHalf = keloHalf * 2
          keloHalf = keloHalf * 2 ^ -53
          If Abs(keloMiss) >= keloHalf Then
               For Each keloPlaces In Array(16, 17)
                    ' The miss in units of the last place (a power of ten
                    ' above 1 is exact; 0.1 is not).
                    If keloPlaces >= keloPoint Then keloTail = Round(keloMiss * 10 ^ (keloPlaces - keloPoint)) Else keloTail = Round(keloMiss / 10 ^ (keloPoint - keloPlaces))
                    If Abs(keloMiss - keloTail / 10 ^ (keloPlaces - keloPoint)) < keloHalf Or keloPlaces = 17 Then Exit For
               Next
               keloLead = CDbl(keloDigits)
               Do While keloTail < 0
                    keloLead = keloLead - 1
                    keloTail = keloTail + 10 ^ (keloPlaces - 15)
               Loop
               Do While keloTail >= 10 ^ (keloPlaces - 15)
                    keloLead = keloLead + 1
                    keloTail = keloTail - 10 ^ (keloPlaces - 15)
               Loop
               keloText = CStr(keloLead)
               If Len(keloText) = 15 Then keloDigits = keloText & Right(String(2, "0") & CStr(keloTail), keloPlaces - 15)
          End If
     End If
     Do While Right(keloDigits, 1) = "0"
          keloDigits = Left(keloDigits, Len(keloDigits) - 1)
     Loop
     If keloPoint < -14 Or (keloPoint > 15 And Len(keloDigits) <= keloPoint) Then
          keloText = Left(keloDigits, 1)
          If Len(keloDigits) > 1 Then keloText = keloText & "." & Mid(keloDigits, 2)
          keloText = keloText & "e" & (keloPoint - 1)
     ElseIf keloPoint <= 0 Then
          keloText = "0." & String(-keloPoint, "0") & keloDigits
     ElseIf keloPoint >= Len(keloDigits) Then
          keloText = keloDigits & String(keloPoint - Len(keloDigits), "0")
     Else
          keloText = Left(keloDigits, keloPoint) & "." & Mid(keloDigits, keloPoint + 1)
     End If
     keloShownDouble = keloSign & keloText
End Function
' x less the decimal whole times 10 to power (|power| <= 22, so the
' power is a double): the product's or quotient's rounding error found
' exactly (Dekker's product), so only the last subtraction rounds.
Function keloDoubleMiss(x, whole, power)
     Dim keloNear, keloScale, keloRound
     keloScale = 10 ^ Abs(power)
     If power >= 0 Then
          keloNear = whole * keloScale
          keloRound = keloProductError(whole, keloScale, keloNear)
          keloDoubleMiss = (x - keloNear) - keloRound
     Else
          keloNear = x * keloScale
          keloRound = keloProductError(x, keloScale, keloNear)
          keloDoubleMiss = ((keloNear - whole) + keloRound) / keloScale
     End If
End Function
' a times b less its rounded product p, exactly.
Function keloProductError(a, b, p)
     Dim keloC, keloAh, keloAl, keloBh, keloBl
     keloC = 134217729 * a
     keloAh = keloC - (keloC - a)
     keloAl = a - keloAh
     keloC = 134217729 * b
     keloBh = keloC - (keloC - b)
     keloBl = b - keloBh
     keloProductError = ((keloAh * keloBh - p) + keloAh * keloBl + keloAl * keloBh) + keloAl * keloBl
End Function
' A MySQL check box's stored value (a recordset's field) as the PHP pages
' show it: yes for 1 (a BIT(1) read as its number), no for anything else,
' Null included.
Function keloYesNo(field)
     keloYesNo = "no"
     If IsNull(field) Then Exit Function
     With New RegExp
          .Pattern = "^[kelo:storedOnePattern]$"
          If .Test(field & "") Then keloYesNo = "yes"
     End With
End Function
%>
