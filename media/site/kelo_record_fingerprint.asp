<%
' The parts of a record's fingerprint (the page's own keloShownOf names
' its columns): what the edit form showed of a record, carried back to
' tell a change by someone else. The edit, update and delete pages include
' this file.
' One value's part: its length and the value (Null: "-"; a floating-point
' number or a date as stored, in full; a long value as its digest). A
' column whose digest the database worked out has keloShownSum's part.
Function keloShownPart(v)
     Dim t
     If IsNull(v) Then
          keloShownPart = "-;"
          Exit Function
     End If
     t = v & ""
     If VarType(v) = vbSingle Or VarType(v) = vbDouble Or VarType(v) = vbDate Then t = keloExactNumber(CDbl(v))
     If Len(t) > 64 Then t = keloLongDigest(t)
     keloShownPart = Len(t) & ":" & t & ";"
End Function
' A text's part from its digest, which the database worked out beside the
' value (on MySQL the page's read asks SHA1 of each text and bytes column):
' the page never reads the value itself for it, however long it is.
Function keloShownSum(sum)
     If IsNull(sum) Then
          keloShownSum = "-;"
          Exit Function
     End If
     keloShownSum = "#" & sum & ";"
End Function
' A long value as its length and two hashes of every character: the
' form carries a few dozen characters for it, not the value three times
' over (URL-encoded, then posted back encoded again, past the post's
' limit for a long rich text), and a change anywhere in it still shows.
' Only where the database gives no digest (an Access file, a MySQL table
' without a key): a loop over the characters, a few seconds for a long
' rich text under IIS.
Function keloLongDigest(ByRef t)
     Dim keloDigestAt, keloCode, keloOne, keloTwo
     keloOne = CDbl(0)
     keloTwo = CDbl(0)
     For keloDigestAt = 1 To Len(t)
          keloCode = AscW(Mid(t, keloDigestAt, 1))
          If keloCode < 0 Then keloCode = keloCode + 65536
          ' In Doubles, kept below 2^31 by hand: Mod would overflow a Long.
          keloOne = keloOne * 31 + keloCode
          keloOne = keloOne - Int(keloOne / 2147483647) * 2147483647
          keloTwo = keloTwo * 65599 + keloCode
          keloTwo = keloTwo - Int(keloTwo / 2147483629) * 2147483629
     Next
     keloLongDigest = "#" & Len(t) & "." & keloOne & "." & keloTwo
End Function
' A Double in full, whatever the server's locale (VBScript writes one
' to 15 digits, and a date to whole seconds, so stored values that
' differ past that would read the same): its sign, its 53-bit mantissa
' as two whole numbers VBScript writes exactly, and its power of two.
Function keloExactNumber(ByVal v)
     Dim keloPower, keloHigh
     keloExactNumber = "0"
     If v = 0 Then Exit Function
     keloExactNumber = ""
     If v < 0 Then keloExactNumber = "-"
     v = Abs(v)
     keloPower = 0
     Do While v >= 2 ^ 53
          v = v / 2
          keloPower = keloPower + 1
     Loop
     Do While v < 2 ^ 52
          v = v * 2
          keloPower = keloPower - 1
     Loop
     keloHigh = Int(v / 2 ^ 26)
     keloExactNumber = keloExactNumber & keloHigh & "." & (v - keloHigh * 2 ^ 26) & "p" & keloPower
End Function
%>
