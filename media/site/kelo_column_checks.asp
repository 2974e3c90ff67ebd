<%
' A value's checks against its column that no page varies, for the pages
' whose keloUnfit reads the table's columns (keloColumns, an empty
' recordset of the table, and keloChoices, the catalogue's lists): the add
' and update pages and the search results. VBScript finds a function
' wherever it stands, so the pages include this file after their script.

' Why a text does not fit its column (a recordset's field of a DefinedSize)
' for its length, in the visitor's words; "" when it fits: characters, or
' a long text's UTF-8 bytes.
Function keloTextUnfit(column, value)
     Dim bytes, keloCharAt, c
     keloTextUnfit = ""
     Select Case column.Type
     Case keloAdChar, keloAdWChar, keloAdVarChar, keloAdVarWChar  ' a length in characters
          If Len(value) > column.DefinedSize Then keloTextUnfit = [kelo:tooLongCharacters|most=column.DefinedSize|typed=Len(value)]
     Case keloAdLongVarChar, keloAdLongVarWChar  ' long texts: a length in bytes, as UTF-8 stores them
          ' More characters than bytes allowed is too long whatever they
          ' are: said without counting each one.
          If Len(value) > column.DefinedSize Then
               keloTextUnfit = [kelo:tooLongBytesInCharacters|most=column.DefinedSize|typed=Len(value)]
               Exit Function
          End If
          bytes = 0
          For keloCharAt = 1 To Len(value)
               c = AscW(Mid(value, keloCharAt, 1)) And &HFFFF&
               If c < &H80 Then
                    bytes = bytes + 1
               ElseIf c < &H800 Then
                    bytes = bytes + 2
               ElseIf c >= &HD800& And c < &HDC00& Then
                    bytes = bytes + 4   ' with the low half that follows, one sign
               ElseIf c < &HD800& Or c >= &HE000& Then
                    bytes = bytes + 3
               End If
          Next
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
     keloListed = Mid(keloChoice(1), InStr(keloChoice(1), "(") + 2)
     keloListed = Left(keloListed, Len(keloListed) - 2)
     keloMembers = Split(Replace(keloListed, "','", Chr(0)), Chr(0))
     keloList = ""
     keloUnspelled = 0
     For keloI = 0 To UBound(keloMembers)
          keloMembers(keloI) = Replace(keloMembers(keloI), "''", "'")
          If keloWide And InStr(keloMembers(keloI), "?") > 0 Then
               keloUnspelled = keloUnspelled + 1
          Else
               keloList = keloList & ", " & keloMembers(keloI)
          End If
     Next
     keloList = Mid(keloList, 3)
     With New RegExp
          .Pattern = "^[0-9]{1,[kelo:memberNumberDigits]}$"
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
          If keloColumn.DefinedSize > 0 And Len(value) > keloColumn.DefinedSize Then
               keloUnsearchable = [kelo:tooLongCharacters|most=keloColumn.DefinedSize|typed=Len(value)]
               keloUnsearchable = Left(keloUnsearchable, Len(keloUnsearchable) - 1) & "[kelo:noValueHoldsIt]"
          End If
     End Select
End Function
%>
