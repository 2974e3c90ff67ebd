' One text form of a value for the harness and back (Session between
' requests, Application between pages): a letter for its type, then the
' value; an array's items each as its length, ":" and its own form.
' Numbers are written as VBScript writes them in the en-US locale the
' harness runs Wine in; a Single or Double that text does not read back
' as has what remains after "|" (asphExactText), as IIS keeps a value
' whole.
Function asphEncode(value)
     Dim asphAt, asphItemText
     If IsArray(value) Then
          asphEncode = "A" & (UBound(value) - LBound(value) + 1) & ":"
          For asphAt = LBound(value) To UBound(value)
               asphItemText = asphEncode(value(asphAt))
               asphEncode = asphEncode & Len(asphItemText) & ":" & asphItemText
          Next
          Exit Function
     End If
     Select Case TypeName(asphPlain(value))
     Case "Empty": asphEncode = "E"
     Case "Null": asphEncode = "N"
     Case "String": asphEncode = "S" & value
     Case "Integer": asphEncode = "I" & value
     Case "Long": asphEncode = "L" & value
     Case "Byte": asphEncode = "Y" & value
     Case "Single": asphEncode = "G" & asphWire(asphExactText(value))
     Case "Double": asphEncode = "F" & asphWire(asphExactText(value))
     Case "Currency": asphEncode = "C" & asphWire(CStr(value))
     Case "Date": asphEncode = "D" & asphWire(CStr(CDbl(value)))
     Case "Boolean"
          If value Then asphEncode = "B1" Else asphEncode = "B0"
     Case Else: asphEncode = "O" & TypeName(value)
     End Select
End Function

' Numbers cross to the runner with a point, whatever the host writes (a
' German Windows writes 0,5), as ADO hands them over in binary.
Function asphPoint()
     asphPoint = Mid(CStr(0.5), 2, 1)
End Function

Function asphWire(text)
     asphWire = Replace(text, asphPoint(), ".")
End Function

Function asphLocal(text)
     asphLocal = Replace(text, ".", asphPoint())
End Function

' A Single's or Double's text that reads back as the same number: VBScript
' writes 15 digits (a Single's 7), fewer than some values need; then what
' the text misses follows after "|".
Function asphExactText(value)
     Dim asphNear
     asphExactText = CStr(value)
     If VarType(value) = 4 Then asphNear = CSng(asphExactText) Else asphNear = CDbl(asphExactText)
     If asphNear <> value Then asphExactText = asphExactText & "|" & CStr(CDbl(value) - CDbl(asphNear))
End Function

Function asphExactNumber(text, single)
     Dim asphExactParts
     asphExactParts = Split(text, "|")
     If single Then asphExactNumber = CDbl(CSng(asphExactParts(0))) Else asphExactNumber = CDbl(asphExactParts(0))
     If UBound(asphExactParts) > 0 Then asphExactNumber = asphExactNumber + CDbl(asphExactParts(1))
End Function

Function asphDecode(text)
     Dim asphBody, asphCount, asphList, asphAt, asphFrom, asphColon, asphLength
     asphBody = Mid(text, 2)
     Select Case Left(text, 1)
     Case "E": asphDecode = Empty
     Case "N": asphDecode = Null
     Case "S": asphDecode = asphBody
     Case "I": asphDecode = CInt(asphBody)
     Case "L": asphDecode = CLng(asphBody)
     Case "Y": asphDecode = CByte(asphBody)
     Case "G": asphDecode = CSng(asphExactNumber(asphLocal(asphBody), True))
     Case "F": asphDecode = asphExactNumber(asphLocal(asphBody), False)
     Case "C": asphDecode = CCur(asphLocal(asphBody))
     Case "D": asphDecode = CDate(CDbl(asphLocal(asphBody)))
     Case "B": asphDecode = (asphBody = "1")
     Case "A"
          asphColon = InStr(asphBody, ":")
          asphCount = CLng(Left(asphBody, asphColon - 1))
          If asphCount = 0 Then
               asphDecode = Array()
               Exit Function
          End If
          ReDim asphList(asphCount - 1)
          asphFrom = asphColon + 1
          For asphAt = 0 To asphCount - 1
               asphColon = InStr(asphFrom, asphBody, ":")
               asphLength = CLng(Mid(asphBody, asphFrom, asphColon - asphFrom))
               asphList(asphAt) = asphDecode(Mid(asphBody, asphColon + 1, asphLength))
               asphFrom = asphColon + 1 + asphLength
          Next
          asphDecode = asphList
     Case Else: asphDecode = Empty
     End Select
End Function

' A record for the harness: its name and value, each after its length.
Function asphRecord(name, value)
     asphRecord = Len(name) & ":" & name & Len(value) & ":" & value
End Function
