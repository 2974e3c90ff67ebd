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
' it writes it, so regenerated rules never show what older ones wrote). At
' most KeloCleanCacheMost entries and KeloCleanCacheMebibytes MiB are kept
' (the one used longest ago goes first, so a value read again and again
' stays while values shown once come and go; the server keeps two bytes a
' character), each of a value of KeloCleanRemember characters or more
' (fewer than the PHP pages keep from: VBScript cleans a tag a hundred
' times slower).
Const KeloCleanRemember = [kelo:aspKeptFrom]
Const KeloCleanCacheMost = [kelo:keptValues]
Const KeloCleanCacheMebibytes = [kelo:keptMebibytes]

' Where a value is looked for: the cleaner's version, the value's length, a
' hash of a thousand of its characters spread over it, and its cut mark.
' Values alike there share the key, each in a place of its own under it
' (the key, "#" and a number): the whole text tells them apart.
Function KeloCleanCacheKey(ByRef html, ByVal more)
    Dim length, stride, at, hash, code
    length = Len(html)
    stride = length \ 1024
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

' The kept markup of the value, or Empty; a value found is marked used, so
' what is read stays and what no one reads goes first.
Function KeloCleanCacheRead(ByVal key, ByRef html, ByVal more)
    Dim entry, place
    KeloCleanCacheRead = Empty
    For place = 0 To KeloCleanCacheMost - 1
        entry = Application(key & "#" & place)
        If KeloCleanCacheHolds(entry, html, more) Then
            KeloCleanCacheRead = entry(2)
            KeloCleanCacheUsed key & "#" & place
            Exit Function
        End If
    Next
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

' Keeps the value's markup in a place of its own under its key (the one
' that holds the value already, else the first free); the entries used
' longest ago go while there are too many or they hold too much.
' Application("keloCleanOrder") lists the entries from the one used
' longest ago, each after a line feed as its bytes, a space and its place;
' an entry larger than the whole cap is not kept.
Sub KeloCleanCacheWrite(ByVal key, ByRef html, ByVal more, ByRef markup)
    Dim size, lines, total, count, at, line, order, place, free, entry
    size = 2 * (Len(key) + 4 + Len(html) + Len(more) + Len(markup))
    If size > KeloCleanCacheMebibytes * 1048576 Then Exit Sub
    Application.Lock
    place = ""
    free = ""
    For at = 0 To KeloCleanCacheMost - 1
        entry = Application(key & "#" & at)
        If KeloCleanCacheHolds(entry, html, more) Then
            place = key & "#" & at
            Exit For
        End If
        If free = "" And IsEmpty(entry) Then free = key & "#" & at
    Next
    If place = "" Then place = free
    If place = "" Then
        ' Every place under the key is taken: the first one's value goes.
        place = key & "#0"
    End If
    ' The list less the place's own line, counted with the new entry; a
    ' line of an older site's list (a key without its bytes) goes with its
    ' entry.
    lines = Split(Application("keloCleanOrder") & "", vbLf)
    total = size
    count = 1
    For at = 1 To UBound(lines)
        line = lines(at)
        If InStr(line, " ") = 0 Then
            If line <> "" And line <> place Then Application.Contents.Remove line
            lines(at) = ""
        ElseIf Mid(line, InStr(line, " ") + 1) = place Then
            lines(at) = ""
        Else
            total = total + CDbl(Left(line, InStr(line, " ") - 1))
            count = count + 1
        End If
    Next
    ' The entries used longest ago go first.
    For at = 1 To UBound(lines)
        line = lines(at)
        If line <> "" And (count > KeloCleanCacheMost Or total > KeloCleanCacheMebibytes * 1048576) Then
            Application.Contents.Remove Mid(line, InStr(line, " ") + 1)
            total = total - CDbl(Left(line, InStr(line, " ") - 1))
            count = count - 1
            lines(at) = ""
        End If
    Next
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
