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
' (the oldest go first; the server keeps two bytes a character), each of a
' value of KeloCleanRemember characters or more (fewer than the PHP pages
' keep from: VBScript cleans a tag a hundred times slower).
Const KeloCleanRemember = [kelo:aspKeptFrom]
Const KeloCleanCacheMost = [kelo:keptValues]
Const KeloCleanCacheMebibytes = [kelo:keptMebibytes]

' Where a value is kept: the cleaner's version, the value's length, a hash
' of a thousand of its characters spread over it, and its cut mark. Two
' values alike there share a place, the later one taking it.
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

' The kept markup of the value, or Empty.
Function KeloCleanCacheRead(ByVal key, ByRef html, ByVal more)
    Dim entry
    KeloCleanCacheRead = Empty
    entry = Application(key)
    If Not IsArray(entry) Then Exit Function
    If UBound(entry) <> 2 Then Exit Function
    If VarType(entry(0)) <> vbString Or VarType(entry(1)) <> vbString Or VarType(entry(2)) <> vbString Then Exit Function
    If entry(1) <> more Then Exit Function
    If entry(0) <> html Then Exit Function
    KeloCleanCacheRead = entry(2)
End Function

' Keeps the value's markup; the oldest entries go while there are too many
' or they hold too much. Application("keloCleanOrder") lists the entries in
' the order they came, each after a line feed as its bytes, a space and its
' key; an entry larger than the whole cap is not kept.
Sub KeloCleanCacheWrite(ByVal key, ByRef html, ByVal more, ByRef markup)
    Dim size, lines, total, count, at, line, order
    size = 2 * (Len(key) + Len(html) + Len(more) + Len(markup))
    If size > KeloCleanCacheMebibytes * 1048576 Then Exit Sub
    Application.Lock
    ' The list less the key's own line, counted with the new entry; a line
    ' of an older site's list (a key without its bytes) goes with its entry.
    lines = Split(Application("keloCleanOrder") & "", vbLf)
    total = size
    count = 1
    For at = 1 To UBound(lines)
        line = lines(at)
        If InStr(line, " ") = 0 Then
            If line <> "" And line <> key Then Application.Contents.Remove line
            lines(at) = ""
        ElseIf Mid(line, InStr(line, " ") + 1) = key Then
            lines(at) = ""
        Else
            total = total + CDbl(Left(line, InStr(line, " ") - 1))
            count = count + 1
        End If
    Next
    ' The oldest go first.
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
    lines(UBound(lines)) = size & " " & key
    ' The lines gone leave empty ones.
    order = vbLf & Join(lines, vbLf)
    Do While InStr(order, vbLf & vbLf) > 0
        order = Replace(order, vbLf & vbLf, vbLf)
    Loop
    Application("keloCleanOrder") = order
    Application(key) = Array(html, more, markup)
    Application.Unlock
End Sub
%>
