<%
' The parts of a record's fingerprint (the page's own keloShownOf names
' its columns): what the edit form showed of a record, carried back to
' tell a change by someone else. The edit, update and delete pages include
' this file.
' One value's part: its length and the value (Null: "-"; a floating-point
' number or a date as stored, in full; a long value as its kept part). A
' column whose digest the database worked out has keloShownSum's part.
Function keloShownPart(v)
     Dim t
     If IsNull(v) Then
          keloShownPart = "-;"
          Exit Function
     End If
     t = v & ""
     If VarType(v) = vbSingle Or VarType(v) = vbDouble Or VarType(v) = vbDate Then t = keloExactNumber(CDbl(v))
     If Len(t) > 64 Then t = keloLongPart(t)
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
' A value longer than 64 characters is neither carried in the form (a
' long rich text URL-encoded, then posted back encoded again, would pass
' the post's limit) nor hashed here (a loop over its characters spends
' seconds on a long rich text). The edit form keeps it in the visitor's
' Session under a form id of its own, and its part is the value's length
' and its place among the form's kept values; the fingerprint begins with
' "K", the form id and ";" (a value's part begins with a digit, "-" or
' "#"). The update and delete pages (after keloKeptFrom) compare the value
' read again with the kept one in one native comparison: the same part
' when they are equal, another when not, and another still, with
' keloKeptGone set, when the session keeps the form no more (it expired,
' or the visitor opened eight forms since), so such a save is
' refused, never taken as unchanged.
' Only where the database gives no digest: an Access file, an ODBC data
' source, and on MySQL a value of a type it does not digest (a DECIMAL of
' 65 digits, read as its text).
Dim keloKeptForm, keloKeptChecking, keloKeptAt, keloKeptGone
Function keloLongPart(ByRef t)
     Dim keloKeptName, keloKept
     If keloKeptForm = "" And Not keloKeptChecking Then keloKeptForm = keloKeptNewForm()
     keloKeptAt = keloKeptAt + 1
     keloKeptName = "[kelo:keptValueKey]" & keloKeptForm & "." & keloKeptAt
     keloLongPart = "~" & Len(t) & "." & keloKeptAt
     If Not keloKeptChecking Then
          Session(keloKeptName) = t
          Exit Function
     End If
     keloKept = Empty
     If keloKeptForm <> "" Then keloKept = Session(keloKeptName)
     If VarType(keloKept) <> vbString Then
          keloKeptGone = True
          keloLongPart = "~gone"
     ElseIf StrComp(keloKept, t, vbBinaryCompare) <> 0 Then
          keloLongPart = "~changed"
     End If
End Function
' What the fingerprint begins with: the form id when a value was kept.
Function keloKeptMark()
     keloKeptMark = ""
     If keloKeptAt > 0 And keloKeptForm <> "" Then keloKeptMark = "K" & keloKeptForm & ";"
End Function
' A new form's id, unique in the session (its count) and across sessions
' (the session's id and a random part), letters and digits only: it
' stands in the fingerprint as URL-encoded. A session keeps its latest eight
' forms' values: the oldest past them is forgotten.
Function keloKeptNewForm()
     Dim keloForms, keloOldAt, keloOldName, keloLetters
     Randomize
     Session("[kelo:keptCountKey]") = CLng(0 & Session("[kelo:keptCountKey]")) + 1
     Set keloLetters = New RegExp
     keloLetters.Pattern = "[kelo:notLetterOrDigitPattern]"
     keloLetters.Global = True
     keloKeptNewForm = keloLetters.Replace(Session("[kelo:keptCountKey]") & "S" & Session.SessionID & "R" & Hex(Int(Rnd * 16777216)) & Hex(Int(Rnd * 16777216)), "")
     keloForms = Trim(Session("[kelo:keptFormsKey]") & " " & keloKeptNewForm)
     Do While UBound(Split(keloForms, " ")) >= 8
          keloOldAt = 1
          keloOldName = "[kelo:keptValueKey]" & Left(keloForms, InStr(keloForms, " ") - 1) & "."
          Do While Not IsEmpty(Session(keloOldName & keloOldAt))
               Session.Contents.Remove(keloOldName & keloOldAt)
               keloOldAt = keloOldAt + 1
          Loop
          keloForms = Mid(keloForms, InStr(keloForms, " ") + 1)
     Loop
     Session("[kelo:keptFormsKey]") = keloForms
End Function
' Before the update or delete page's keloShownOf: the posted fingerprint's
' form, whose kept values the long values read again are compared with.
Sub keloKeptFrom(posted)
     Dim keloMark, keloFound
     keloKeptChecking = True
     keloKeptGone = False
     keloKeptForm = ""
     Set keloMark = New RegExp
     keloMark.Pattern = "^[kelo:keptFormPattern]"
     Set keloFound = keloMark.Execute(posted & "")
     If keloFound.Count = 1 Then keloKeptForm = keloFound(0).SubMatches(0)
End Sub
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
