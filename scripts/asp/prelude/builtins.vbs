' What Wine 8's VBScript lacks or gets wrong, with ASP's (VBScript 5.8's)
' meaning, under the builtin names the pages call.

' ChrW and AscW read a table of every UTF-16 code unit the harness wrote
' (Wine has neither, and its Chr and Asc go through Windows-1252).
Dim asphCharTable, asphCharFile
' (Read again while another page's run holds the file: Wine refuses it
' then, a sharing violation.)
Sub asphCharsLoaded()
     Dim asphTry
     If Not IsEmpty(asphCharTable) Then Exit Sub
     For asphTry = 1 To 200
          On Error Resume Next
          asphCharTable = CreateObject("Scripting.FileSystemObject").OpenTextFile(asphCharFile, 1, False, -1).ReadAll
          If Err.Number = 0 Then Exit For
          On Error GoTo 0
     Next
     On Error GoTo 0
     If IsEmpty(asphCharTable) Then Err.Raise 70, "ChrW", "the table of characters cannot be read"
End Sub

Function ChrW(code)
     Dim asphCode
     asphCode = CLng(code)
     If asphCode < -32768 Or asphCode > 65535 Then Err.Raise 5
     If asphCode < 0 Then asphCode = asphCode + 65536
     If asphCode < 128 Then
          ChrW = Chr(asphCode)
          Exit Function
     End If
     asphCharsLoaded
     ChrW = Mid(asphCharTable, asphCode + 1, 1)
End Function

Function AscW(text)
     Dim asphFirst, asphCode
     asphFirst = Left(text & "", 1)
     If asphFirst = "" Then Err.Raise 5
     ' (Wine compares texts by the locale's order, not by code: an ASCII
     ' character is told by Asc and back, compared by code.)
     asphCode = Asc(asphFirst)
     If asphCode < 128 Then
          If StrComp(Chr(asphCode), asphFirst, 0) = 0 Then
               AscW = asphCode
               Exit Function
          End If
     End If
     asphCharsLoaded
     AscW = InStr(129, asphCharTable, asphFirst, 0) - 1
     If AscW > 32767 Then AscW = AscW - 65536
End Function

' Joined in pairs, then pairs of pairs: each character is copied about
' log2(items) times. Joining one item at a time copies the text so far for
' every item, which costs minutes for a long text (Wine copies and
' reallocates a string at each "&"), where IIS's Join costs its length.
Function Join(list, delimiter)
     Dim asphParts, asphCount, asphAt, asphStep
     asphCount = UBound(list) - LBound(list) + 1
     Join = ""
     If asphCount <= 0 Then Exit Function
     asphParts = list
     asphStep = 1
     Do While asphStep < asphCount
          For asphAt = LBound(list) To UBound(list) - asphStep Step 2 * asphStep
               asphParts(asphAt) = asphParts(asphAt) & delimiter & asphParts(asphAt + asphStep)
               asphParts(asphAt + asphStep) = Empty
          Next
          asphStep = asphStep * 2
     Loop
     Join = asphParts(LBound(list)) & ""
End Function

' Seconds, minutes, hours and days between two moments, counted as
' VBScript counts them: the boundaries crossed.
Function DateDiff(interval, first, second)
     Dim asphFrom, asphTo
     asphFrom = CDate(first)
     asphTo = CDate(second)
     Select Case LCase(interval)
     Case "s"
          DateDiff = asphSeconds(asphTo) - asphSeconds(asphFrom)
     Case "n"
          DateDiff = Int(asphSeconds(asphTo) / 60) - Int(asphSeconds(asphFrom) / 60)
     Case "h"
          DateDiff = Int(asphSeconds(asphTo) / 3600) - Int(asphSeconds(asphFrom) / 3600)
     Case "d", "y"
          DateDiff = Int(asphSeconds(asphTo) / 86400) - Int(asphSeconds(asphFrom) / 86400)
     Case "m"
          DateDiff = (Year(asphTo) - Year(asphFrom)) * 12 + Month(asphTo) - Month(asphFrom)
     Case "yyyy"
          DateDiff = Year(asphTo) - Year(asphFrom)
     Case Else
          Err.Raise 5
     End Select
End Function

' A moment's whole seconds since 1899-12-30 (a date before it counts its
' time of day forward, as VBScript's dates do).
Function asphSeconds(moment)
     Dim asphDay
     asphDay = Fix(CDbl(moment))
     asphSeconds = asphDay * 86400 + Hour(moment) * 3600 + Minute(moment) * 60 + Second(moment)
End Function

Function DatePart(interval, moment)
     Select Case LCase(interval)
     Case "yyyy": DatePart = Year(moment)
     Case "m": DatePart = Month(moment)
     Case "d": DatePart = Day(moment)
     Case "y": DatePart = DateSerial(Year(moment), Month(moment), Day(moment)) - DateSerial(Year(moment), 1, 1) + 1
     Case "w": DatePart = Weekday(moment)
     Case "h": DatePart = Hour(moment)
     Case "n": DatePart = Minute(moment)
     Case "s": DatePart = Second(moment)
     Case Else: Err.Raise 5
     End Select
End Function

' A value's own type: a stand-in's field or request value is read through
' its default member, as VBScript reads a COM object's (Wine gives an
' object's type instead). Wine's TypeName calls every class instance
' "Object": the stand-ins say what they are in asphDefaultKind.
Function asphPlain(value)
     Dim asphKind
     If IsObject(value) Then
          asphKind = ""
          On Error Resume Next
          asphKind = value.asphDefaultKind
          Err.Clear
          On Error GoTo 0
          If asphKind = "value" Then
               asphPlain = value.Value
          Else
               Set asphPlain = value
          End If
          Exit Function
     End If
     asphPlain = value
End Function

Function IsNull(value)
     IsNull = (TypeName(asphPlain(value)) = "Null")
End Function

Function IsEmpty(value)
     IsEmpty = (TypeName(asphPlain(value)) = "Empty")
End Function

' A date, or a text VBScript reads as one ("2024-03-05", "3/5/2024
' 10:30"); a stand-in's field by its value. Wine's IsDate says True of a
' Date only: never of a text, nor of a field object, whose default member
' it does not read.
Function IsDate(value)
     Dim asphValue, asphDate
     asphValue = asphPlain(value)
     Select Case TypeName(asphValue)
     Case "Date"
          IsDate = True
     Case "String"
          On Error Resume Next
          asphDate = CDate(asphValue)
          IsDate = (Err.Number = 0)
          Err.Clear
          On Error GoTo 0
     Case Else
          IsDate = False
     End Select
End Function

Function VarType(value)
     Dim asphArray
     If IsArray(value) Then
          VarType = 8204
          Exit Function
     End If
     Select Case TypeName(asphPlain(value))
     Case "Empty": VarType = 0
     Case "Null": VarType = 1
     Case "Integer": VarType = 2
     Case "Long": VarType = 3
     Case "Single": VarType = 4
     Case "Double": VarType = 5
     Case "Currency": VarType = 6
     Case "Date": VarType = 7
     Case "String": VarType = 8
     Case "Error": VarType = 10
     Case "Boolean": VarType = 11
     Case "Decimal": VarType = 14
     Case "Byte": VarType = 17
     Case Else: VarType = 9
     End Select
End Function

'' A name compared with a number the page writes (the harness writes
' "If name = 1" as "If asphHard(name) = 1"): VBScript compares a text that
' reads as a number with such a literal as numbers, Wine as a text and a
' number, which are never equal.
Function asphHard(value)
     If IsObject(value) Then
          Set asphHard = value
     ElseIf TypeName(value) = "String" Then
          If IsNumeric(value) Then asphHard = CDbl(value) Else asphHard = value
     Else
          asphHard = value
     End If
End Function

' An item of what a call gives (Wine cannot index a call's result:
' "Split(a, b)(0)", "dictionary(key)(1)"); the harness writes such an
' index through this.
Function asphItem(list, index)
     If IsObject(list(index)) Then
          Set asphItem = list(index)
     Else
          asphItem = list(index)
     End If
End Function
