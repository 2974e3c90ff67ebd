<%
' The rich-text cleaner's kept markup of long values (kelo_clean.asp
' includes it).

' A long value's cleaned markup is kept in the site's Application, so that
' showing the same stored value again costs comparing it with the kept one
' instead of the cleaning (a value of deeply nested markup costs seconds).
' Only the site's own pages write there. An entry holds the value as read,
' its cut mark and its markup, and is used only for the same value,
' character for character, cleaned by this same cleaner (its key holds
' KeloCleanVersion, which the generator stamps with a hash of the cleaner as
' it writes it, so regenerated rules never show what older ones wrote).
' What is kept is bounded by its bytes alone, KeloCleanCacheMebibytes MiB
' (the server keeps two bytes a character), never by a count of entries:
' values shown once cannot push out one read again and again while their
' bytes fit, and the one used longest ago goes first when they do not. A
' value is kept from KeloCleanRemember characters on (fewer than the PHP
' pages keep from: VBScript cleans a tag a hundred times slower). A save
' keeps the markup it stores (KeloCleanKept), so the value's first view
' costs no cleaning either.
Const KeloCleanRemember = [kelo:aspKeptFrom]
Const KeloCleanCacheMebibytes = [kelo:keptMebibytes]

' Where a value is looked for: the cleaner's version, the value's length, a
' hash of 64 of its characters spread over it, and its cut mark (a
' character's code is a call of its own, which the ASP runner here runs in
' VBScript: a thousand of them cost 0.4 s a page).
' Values alike there share the key, each in a place of its own under it
' (the key, "#" and a number): the whole text tells them apart.
Function KeloCleanCacheKey(ByRef html, ByVal more)
    Dim length, stride, at, hash, code
    length = Len(html)
    stride = length \ 64
    If stride < 1 Then stride = 1
    hash = CDbl(0)
    For at = 1 To length Step stride
        code = AscW(Mid(html, at, 1))
        If code < 0 Then code = code + 65536
        ' In a Double, kept below 2^31 by hand: Mod would overflow a Long.
        hash = hash * 31 + code
        hash = hash - Int(hash / 2147483647) * 2147483647
    Next
    KeloCleanCacheKey = "keloClean:" & KeloCleanVersion & ":" & length & ":" & hash & ":" & Len(more)
End Function

' Whether an entry holds this value, character for character.
Function KeloCleanCacheHolds(ByRef entry, ByRef html, ByVal more)
    KeloCleanCacheHolds = False
    If Not IsArray(entry) Then Exit Function
    If UBound(entry) <> 2 Then Exit Function
    If VarType(entry(0)) <> vbString Or VarType(entry(1)) <> vbString Or VarType(entry(2)) <> vbString Then Exit Function
    If entry(1) <> more Then Exit Function
    KeloCleanCacheHolds = (entry(0) = html)
End Function

' The next place kept under a key in the list (Application("keloCleanOrder"))
' from at on, where its line names it, or "" when none is left; at then
' stands past it. A value may share its key with others alike where it is
' sampled, each in a place of its own.
Function KeloCleanCacheNext(ByRef order, ByVal key, ByRef at)
    Dim lineEnd
    KeloCleanCacheNext = ""
    at = InStr(at, order, " " & key & "#")
    If at = 0 Then
        at = Len(order) + 1
        Exit Function
    End If
    lineEnd = InStr(at, order, vbLf)
    If lineEnd = 0 Then lineEnd = Len(order) + 1
    KeloCleanCacheNext = Mid(order, at + 1, lineEnd - at - 1)
    at = lineEnd
End Function

' The kept markup of the value, or Empty; a value found is marked used, so
' what is read stays and what no one reads goes first.
Function KeloCleanCacheRead(ByVal key, ByRef html, ByVal more)
    Dim entry, place, order, at
    KeloCleanCacheRead = Empty
    order = Application("keloCleanOrder") & ""
    at = 1
    Do
        place = KeloCleanCacheNext(order, key, at)
        If place = "" Then Exit Function
        entry = Application(place)
        If KeloCleanCacheHolds(entry, html, more) Then
            KeloCleanCacheRead = entry(2)
            KeloCleanCacheUsed place
            Exit Function
        End If
    Loop
End Function

' Moves an entry's line to the end of the list, the last used.
Sub KeloCleanCacheUsed(ByVal place)
    Dim order, found, lineEnd
    Application.Lock
    order = Application("keloCleanOrder") & ""
    found = InStr(order, " " & place & vbLf)
    If found = 0 And Right(order, Len(place) + 1) = " " & place Then found = Len(order) - Len(place)
    If found > 0 Then
        found = InStrRev(order, vbLf, found)
        lineEnd = InStr(found + 1, order, vbLf)
        If lineEnd > 0 Then
            Application("keloCleanOrder") = Left(order, found - 1) & Mid(order, lineEnd) & Mid(order, found, lineEnd - found)
        End If
    End If
    Application.Unlock
End Sub

' A saved value's markup as the save stores it: cleaning it again gives it
' unchanged, so it is kept as its own markup.
Sub KeloCleanKept(ByRef markup)
    If Len(markup) < KeloCleanRemember Or Len(markup) > KeloCleanMost Then Exit Sub
    KeloCleanCacheWrite KeloCleanCacheKey(markup, ""), markup, "", markup
End Sub

' Keeps the value's markup in a place of its own under its key (the one
' that holds the value already, else a number no place of the key has);
' the entries used longest ago go while they hold too much.
' Application("keloCleanOrder") lists the entries from the one used
' longest ago, each after a line feed as its bytes, a space and its place;
' an entry larger than the whole cap is not kept.
Sub KeloCleanCacheWrite(ByVal key, ByRef html, ByVal more, ByRef markup)
    Dim size, lines, total, at, line, order, place, taken, number
    size = 2 * (Len(key) + 4 + Len(html) + Len(more) + Len(markup))
    If size > KeloCleanCacheMebibytes * 1048576 Then Exit Sub
    Application.Lock
    order = Application("keloCleanOrder") & ""
    place = ""
    Set taken = CreateObject("Scripting.Dictionary")
    at = 1
    Do
        line = KeloCleanCacheNext(order, key, at)
        If line = "" Then Exit Do
        If place = "" Then
            If KeloCleanCacheHolds(Application(line), html, more) Then place = line
        End If
        taken(line) = True
    Loop
    number = 0
    Do While place = ""
        If Not taken.Exists(key & "#" & number) Then place = key & "#" & number
        number = number + 1
    Loop
    ' The list less the place's own line, counted with the new entry; a
    ' line of an older site's list (a key without its bytes) goes with its
    ' entry.
    lines = Split(order, vbLf)
    total = size
    For at = 1 To UBound(lines)
        line = lines(at)
        If InStr(line, " ") = 0 Then
            If line <> "" And line <> place Then Application.Contents.Remove line
            lines(at) = ""
        ElseIf Mid(line, InStr(line, " ") + 1) = place Then
            lines(at) = ""
        Else
            total = total + CDbl(Left(line, InStr(line, " ") - 1))
        End If
    Next
    ' The entries used longest ago go first.
    For at = 1 To UBound(lines)
        If total <= KeloCleanCacheMebibytes * 1048576 Then Exit For
        line = lines(at)
        If line <> "" Then
            Application.Contents.Remove Mid(line, InStr(line, " ") + 1)
            total = total - CDbl(Left(line, InStr(line, " ") - 1))
            lines(at) = ""
        End If
    Next
    If UBound(lines) < 0 Then ReDim lines(0)
    ReDim Preserve lines(UBound(lines) + 1)
    lines(UBound(lines)) = size & " " & place
    ' The lines gone leave empty ones.
    order = vbLf & Join(lines, vbLf)
    Do While InStr(order, vbLf & vbLf) > 0
        order = Replace(order, vbLf & vbLf, vbLf)
    Loop
    If Right(order, 1) = vbLf Then order = Left(order, Len(order) - 1)
    Application("keloCleanOrder") = order
    Application(place) = Array(html, more, markup)
    Application.Unlock
End Sub
%>
