<%
' The rich-text cleaner's reading and writing of values (kelo_clean.asp
' includes it): a text between tags, an attribute's value, address and
' style, and the attributes of a tag, each checked and written again.

' The pieces of a text, joined once at the end (joining as they come would
' copy the text so far for every piece).
Class KeloCleanPieces
    Private parts, used

    Private Sub Class_Initialize()
        ReDim parts(63)
        used = 0
    End Sub

    Public Sub Add(ByVal piece)
        If used > UBound(parts) Then ReDim Preserve parts(2 * used - 1)
        parts(used) = piece
        used = used + 1
    End Sub

    Public Function Count()
        Count = used
    End Function

    Public Function Joined()
        If used = 0 Then
            Joined = ""
        Else
            ReDim Preserve parts(used - 1)
            Joined = Join(parts, "")
        End If
    End Function
End Class

' How many characters of text from at on are among chars (within True) or
' not (within False).
Function KeloCleanRun(ByRef text, ByVal at, ByVal chars, ByVal within)
    Dim i, n
    n = Len(text)
    i = at
    Do While i <= n
        If (InStr(chars, Mid(text, i, 1)) > 0) <> within Then Exit Do
        i = i + 1
    Loop
    KeloCleanRun = i - at
End Function

' The text without the blanks around it (Trim takes only spaces).
Function KeloCleanTrim(ByVal text)
    Dim first, last
    first = KeloCleanRun(text, 1, " " & vbTab & vbCr & vbLf, True) + 1
    last = Len(text)
    Do While last >= first
        If InStr(" " & vbTab & vbCr & vbLf, Mid(text, last, 1)) = 0 Then Exit Do
        last = last - 1
    Loop
    KeloCleanTrim = ""
    If last >= first Then KeloCleanTrim = Mid(text, first, last - first + 1)
End Function

' Where one mark (a character, or "-->") stands in a long text, read with
' one pattern over the whole text and handed out in order: InStr from a
' place copies the whole text on each call on some engines (Wine's), so a
' long value paid its length again for every tag. Asked for places that
' only grow, it walks its list once.
Class KeloCleanMarks
    Private found
    Private count
    Private index
    Private here
    Private past

    Public Sub Read(ByRef text, ByVal mark)
        Dim re
        Set re = New RegExp
        re.Global = True
        re.Pattern = mark
        Set found = re.Execute(text)
        count = found.Count
        past = Len(text) + 1
        index = -1
        here = 0
    End Sub

    ' Where the mark stands from at on; one past the end when nowhere.
    Public Function From(ByVal at)
        If index >= 0 And here >= at Then
            ' Asked for an earlier place than before: read from the start.
            If index > 0 Then
                If found(index - 1).FirstIndex + 1 >= at Then
                    index = -1
                    here = 0
                End If
            End If
        End If
        Do While here < at
            If index + 1 >= count Then
                index = count
                here = past
                Exit Do
            End If
            index = index + 1
            here = found(index).FirstIndex + 1
        Loop
        From = here
    End Function
End Class

' The marks the cleaner looks for in the value ("<", ">", the quotes and
' a comment's end), each read once, when first asked for.
Class KeloCleanPlaces
    Private text
    Private lt
    Private gt
    Private dq
    Private sq
    Private commentEnd

    Public Sub Read(ByRef value)
        text = value
    End Sub

    ' Where mark stands from at on; one past the end when nowhere.
    Public Function Find(ByVal mark, ByVal at)
        Select Case mark
            Case "<"
                If Not IsObject(lt) Then Set lt = KeloCleanMarksOf(text, "<")
                Find = lt.From(at)
            Case ">"
                If Not IsObject(gt) Then Set gt = KeloCleanMarksOf(text, ">")
                Find = gt.From(at)
            Case """"
                If Not IsObject(dq) Then Set dq = KeloCleanMarksOf(text, """")
                Find = dq.From(at)
            Case "'"
                If Not IsObject(sq) Then Set sq = KeloCleanMarksOf(text, "'")
                Find = sq.From(at)
            Case "-->"
                If Not IsObject(commentEnd) Then Set commentEnd = KeloCleanMarksOf(text, "-->")
                Find = commentEnd.From(at)
        End Select
    End Function
End Class

Function KeloCleanMarksOf(ByRef text, ByVal mark)
    Set KeloCleanMarksOf = New KeloCleanMarks
    KeloCleanMarksOf.Read text, mark
End Function

' Where ch stands in text from at on; one past the end when nowhere.
Function KeloCleanFind(ByRef text, ByVal ch, ByVal at)
    KeloCleanFind = InStr(at, text, ch)
    If KeloCleanFind = 0 Then KeloCleanFind = Len(text) + 1
End Function

' The text without control characters but tab, line feed and carriage
' return: a page read in another character set (ISO-2022-JP shifts on ESC)
' would read the characters after one as other markup.
Function KeloCleanControls(ByVal text)
    KeloCleanPatternsMade
    KeloCleanControls = KeloCleanControlsPattern.Replace(text, "")
End Function

' The patterns every piece of text is read with, made once a page: a
' RegExp made for each piece cost more than the rest of its reading.
Dim KeloCleanMade, KeloCleanControlsPattern, KeloCleanAmpPattern, KeloCleanRefPattern, KeloCleanPlainPattern
Sub KeloCleanPatternsMade()
    If KeloCleanMade Then Exit Sub
    Set KeloCleanControlsPattern = New RegExp
    KeloCleanControlsPattern.Global = True
    KeloCleanControlsPattern.Pattern = "[\x00-\x08\x0B\x0C\x0E-\x1F]+"
    Set KeloCleanAmpPattern = New RegExp
    KeloCleanAmpPattern.Global = True
    KeloCleanAmpPattern.Pattern = "&(?!#[0-9]+;|#[xX][0-9a-fA-F]+;|[a-zA-Z][a-zA-Z0-9]*;)"
    Set KeloCleanRefPattern = New RegExp
    KeloCleanRefPattern.Global = True
    KeloCleanRefPattern.Pattern = "&#0*(?:[1-8]|1[124-9]|2[0-9]|3[01]);|&#[xX]0*(?:[1-8bBcCeEfF]|1[0-9a-fA-F]);"
    ' What KeloCleanText changes: a control character, "&", "<" or ">".
    Set KeloCleanPlainPattern = New RegExp
    KeloCleanPlainPattern.Pattern = "[\x00-\x08\x0B\x0C\x0E-\x1F&<>]"
    KeloCleanMade = True
End Sub

Function KeloCleanTest(ByVal pattern, ByVal text)
    Dim re
    Set re = New RegExp
    re.IgnoreCase = True
    re.Pattern = pattern
    KeloCleanTest = re.Test(text)
End Function

' Text in double quotes or between tags, every markup character escaped
' (as PHP's htmlspecialchars writes them).
Function KeloCleanEscape(ByVal text)
    text = Replace(text, "&", "&amp;")
    text = Replace(text, "<", "&lt;")
    text = Replace(text, ">", "&gt;")
    text = Replace(text, """", "&quot;")
    KeloCleanEscape = Replace(text, "'", "&#039;")
End Function

' Text between tags: "<" and ">" escaped, an "&" that starts no character
' reference too, a reference to a control character dropped; every other
' character as it is.
Function KeloCleanText(ByVal text)
    KeloCleanPatternsMade
    ' Most pieces hold none of what is changed: one test, not five passes.
    If Not KeloCleanPlainPattern.Test(text) Then
        KeloCleanText = text
        Exit Function
    End If
    text = KeloCleanAmpPattern.Replace(KeloCleanControls(text), "&amp;")
    ' After the escaping, so what is dropped never joins two pieces into a
    ' reference.
    text = KeloCleanRefPattern.Replace(text, "")
    text = Replace(text, "<", "&lt;")
    KeloCleanText = Replace(text, ">", "&gt;")
End Function

' The value of up to six hexadecimal digits (CLng("&H...") reads four or
' fewer as a negative Integer from 8000 on).
Function KeloCleanHex(ByVal digits)
    Dim i, value
    value = 0
    For i = 1 To Len(digits)
        value = value * 16 + InStr("0123456789abcdef", LCase(Mid(digits, i, 1))) - 1
    Next
    KeloCleanHex = value
End Function

' An attribute's value as the browser reads it (plain, for the checks) and
' as the page will carry it (written, re-escaped), from one reading of its
' references: a reference this cleaner does not know is written as plain
' text, so the browser reads exactly what was checked. A number's leading
' zeros count for nothing, as in a browser.
Sub KeloCleanValue(ByVal raw, ByRef plain, ByRef written)
    Dim plainPieces, writtenPieces, letters, length, at, amp, code, endAt, isHex, from, size, digits, name, ch, limit
    letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    raw = KeloCleanControls(raw)
    Set plainPieces = New KeloCleanPieces
    Set writtenPieces = New KeloCleanPieces
    length = Len(raw)
    at = 1
    Do While at <= length
        amp = KeloCleanFind(raw, "&", at)
        If amp > at Then
            ch = Mid(raw, at, amp - at)
            plainPieces.Add ch
            writtenPieces.Add KeloCleanEscape(ch)
            at = amp
        Else
            code = -1
            endAt = at + 1
            If Mid(raw, endAt, 1) = "#" Then
                isHex = (LCase(Mid(raw, endAt + 1, 1)) = "x")
                If isHex Then
                    from = endAt + 2
                    size = KeloCleanRun(raw, from, "0123456789abcdefABCDEF", True)
                    limit = 6
                Else
                    from = endAt + 1
                    size = KeloCleanRun(raw, from, "0123456789", True)
                    limit = 7
                End If
                If size > 0 Then
                    digits = Mid(raw, from, size)
                    digits = Mid(digits, KeloCleanRun(digits, 1, "0", True) + 1)
                    If Len(digits) > limit Then
                        code = 1114112
                    ElseIf digits = "" Then
                        code = 0
                    ElseIf isHex Then
                        code = KeloCleanHex(digits)
                    Else
                        code = CLng(digits)
                    End If
                    endAt = from + size
                    If Mid(raw, endAt, 1) = ";" Then endAt = endAt + 1
                End If
            ElseIf Mid(raw, endAt, 1) <> "" And InStr(letters, Mid(raw, endAt, 1)) > 0 Then
                size = KeloCleanRun(raw, endAt, letters & "0123456789", True)
                name = LCase(Mid(raw, endAt, size))
                If Mid(raw, endAt + size, 1) = ";" Then
                    Select Case name
                        Case "amp": ch = "&"
                        Case "lt": ch = "<"
                        Case "gt": ch = ">"
                        Case "quot": ch = """"
                        Case "apos": ch = "'"
                        Case "nbsp": ch = " "
                        Case Else: ch = ""
                    End Select
                    If ch <> "" Then
                        plainPieces.Add ch
                        If name = "nbsp" Then writtenPieces.Add "&nbsp;" Else writtenPieces.Add KeloCleanEscape(ch)
                        endAt = endAt + size + 1
                        code = -2
                    End If
                End If
            End If
            If code = -1 Then
                ' An "&" of no reference read here: itself.
                plainPieces.Add "&"
                writtenPieces.Add "&amp;"
                at = at + 1
            Else
                at = endAt
                If code > 0 And code < 128 Then
                    ' Never a control character.
                    If code >= 32 Or code = 9 Or code = 10 Or code = 13 Then
                        plainPieces.Add Chr(code)
                        writtenPieces.Add KeloCleanEscape(Chr(code))
                    End If
                ElseIf code >= 0 Then
                    ' Beyond ASCII: never part of an address's scheme or a style's syntax.
                    If code = 0 Or code > 1114111 Or (code >= 55296 And code <= 57343) Then code = 65533
                    plainPieces.Add "?"
                    writtenPieces.Add "&#" & code & ";"
                End If
            End If
        End If
    Loop
    plain = plainPieces.Joined()
    ' A carriage return as a reference: a browser reads a raw one as a line
    ' feed, and the value would change when it comes back.
    written = Replace(writtenPieces.Joined(), vbCr, "&#13;")
End Sub

' True for an address the page may link to (picture: may load).
Function KeloCleanAddressAllowed(ByVal plain, ByVal picture)
    Dim re, compact, found
    Set re = New RegExp
    re.Global = True
    ' Browsers skip control characters and blanks in a scheme.
    re.Pattern = "[\x00-\x20\x7f]+"
    compact = LCase(re.Replace(plain, ""))
    re.Global = False
    re.Pattern = "^([a-z][a-z0-9+.\-]*):"
    Set found = re.Execute(compact)
    If found.Count = 0 Then
        KeloCleanAddressAllowed = True  ' relative
    ElseIf picture Then
        KeloCleanAddressAllowed = KeloCleanIn("picture", found(0).SubMatches(0))
    Else
        KeloCleanAddressAllowed = KeloCleanIn("link", found(0).SubMatches(0))
    End If
End Function

' True when every "(" of a style's value opens one of the colour functions
' and every one is closed.
Function KeloCleanStyleCalls(ByVal value)
    Dim at, finish, start, nameChars
    nameChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-"
    KeloCleanStyleCalls = False
    If Len(Replace(value, "(", "")) <> Len(Replace(value, ")", "")) Then Exit Function
    at = InStr(value, "(")
    Do While at > 0
        ' The name before it, blanks between.
        finish = at
        Do While finish > 1
            If Mid(value, finish - 1, 1) <> " " Then Exit Do
            finish = finish - 1
        Loop
        start = finish
        Do While start > 1
            If InStr(nameChars, Mid(value, start - 1, 1)) = 0 Then Exit Do
            start = start - 1
        Loop
        If Not KeloCleanIn("functions", LCase(Mid(value, start, finish - start))) Then Exit Function
        at = InStr(at + 1, value, "(")
    Loop
    KeloCleanStyleCalls = True
End Function

' The style's plain declarations, written again; "" when none is left.
Function KeloCleanStyle(ByVal plain)
    Dim kept, length, at, finish, declaration, colon, propertyName, value, first
    ' Tabs and line ends read as blanks.
    plain = Replace(Replace(Replace(plain, vbTab, " "), vbCr, " "), vbLf, " ")
    Set kept = New KeloCleanPieces
    first = True
    length = Len(plain)
    at = 1
    Do While at <= length
        finish = KeloCleanFind(plain, ";", at)
        declaration = Mid(plain, at, finish - at)
        at = finish + 1
        colon = InStr(declaration, ":")
        If colon > 0 Then
            propertyName = LCase(Trim(Left(declaration, colon - 1)))
            value = Trim(Mid(declaration, colon + 1))
            ' No escapes, comments, addresses or expressions: letters, digits,
            ' quotes, "#%.,-+!" and the colour functions only; nothing pulled
            ' out of its box over the page around it.
            If KeloCleanIn("style", propertyName) And value <> "" Then
                If KeloCleanTest("^[a-z0-9#%., '""!+\-()]*$", value) And KeloCleanStyleCalls(value) And _
                   Not (KeloCleanIn("no-negative", propertyName) And InStr(value, "-") > 0) And _
                   Not (KeloCleanIn("words-only", propertyName) And Not KeloCleanTest("^[a-z\-]+$", value)) Then
                    If Not first Then kept.Add "; "
                    kept.Add propertyName & ": " & value
                    first = False
                End If
            End If
        End If
    Loop
    KeloCleanStyle = kept.Joined()
End Function

' One attribute written again, or "" when it goes.
Function KeloCleanAttribute(ByVal name, ByVal rule, ByVal raw)
    Dim plain, written, ok, style, re, found, kept, word
    KeloCleanValue raw, plain, written
    KeloCleanAttribute = ""
    Select Case rule
        Case "address"
            ok = KeloCleanAddressAllowed(plain, False)
        Case "picture"
            ok = KeloCleanAddressAllowed(plain, True)
        Case "number"
            ' Trimmed first, one run of blanks left: two runs side by side
            ' cost a pattern the square of their length.
            ok = KeloCleanTest("^[+\-]?[0-9]{1,6}(\.[0-9]+)?\s*(%|px)?$", KeloCleanTrim(plain))
        Case "colour"
            ok = KeloCleanTest("^\s*#?[a-z0-9]{1,20}\s*$", plain)
        Case "align"
            Set re = New RegExp
            re.Pattern = "^\s*([a-zA-Z]+)\s*$"
            Set found = re.Execute(plain)
            ok = False
            If found.Count > 0 Then ok = KeloCleanIn("align", LCase(found(0).SubMatches(0)))
        Case "words"
            ok = KeloCleanTest("^[a-z0-9 ,_'""\-]*$", plain)
        Case "flag"
            KeloCleanAttribute = " " & name
            Exit Function
        Case "classes"
            ' Only the classes the editor's own controls make: one of the
            ' page's or the editor's would style the value as part of the
            ' page (a page without a DOCTYPE matches classes in any case).
            Set kept = New KeloCleanPieces
            For Each word In Split(Replace(Replace(Replace(LCase(plain), vbTab, " "), vbCr, " "), vbLf, " "), " ")
                If KeloCleanIn("classes", word) Then
                    If kept.Count > 0 Then kept.Add " "
                    kept.Add word
                End If
            Next
            If kept.Count > 0 Then KeloCleanAttribute = " class=""" & KeloCleanEscape(kept.Joined()) & """"
            Exit Function
        Case "style"
            style = KeloCleanStyle(plain)
            If style <> "" Then KeloCleanAttribute = " style=""" & KeloCleanEscape(style) & """"
            Exit Function
        Case Else
            ok = True
    End Select
    If ok Then KeloCleanAttribute = " " & name & "=""" & written & """"
End Function

' The kept attributes of a tag (the text between its name and its ">"),
' written again.
Function KeloCleanAttributes(ByVal element, ByRef text)
    Dim blanks, seen, result, length, at, size, name, raw, look, quote, closeAt, rule
    KeloCleanAttributes = ""
    ' Most tags have none: nothing made for them.
    If text = "" Then Exit Function
    blanks = " " & vbTab & vbLf & vbCr & Chr(11) & Chr(12)
    Set result = New KeloCleanPieces
    length = Len(text)
    at = 1
    Do While at <= length
        size = KeloCleanRun(text, at, blanks & """'>/=", False)
        If size = 0 Then
            at = at + 1
        Else
            name = LCase(Mid(text, at, size))
            at = at + size
            ' "=" and the value, blanks around the "=".
            raw = ""
            look = at + KeloCleanRun(text, at, blanks, True)
            If Mid(text, look, 1) = "=" Then
                look = look + 1 + KeloCleanRun(text, look + 1, blanks, True)
                quote = Mid(text, look, 1)
                closeAt = 0
                If quote = """" Or quote = "'" Then closeAt = InStr(look + 1, text, quote)
                If closeAt > 0 Then
                    raw = Mid(text, look + 1, closeAt - look - 1)
                    at = closeAt + 1
                Else
                    size = KeloCleanRun(text, look, blanks & ">", False)
                    raw = Mid(text, look, size)
                    at = look + size
                End If
            End If
            ' The browser takes the first of two attributes of one name.
            rule = KeloCleanRule(element, name)
            If rule <> "" Then
                If Not IsObject(seen) Then Set seen = CreateObject("Scripting.Dictionary")
                If Not seen.Exists(name) Then
                    seen.Add name, True
                    result.Add KeloCleanAttribute(name, rule, raw)
                End If
            End If
        End If
    Loop
    KeloCleanAttributes = result.Joined()
End Function

' Where the tag whose attributes start at at ends (its ">", the first
' outside quotes), or 0 when the text (length long) ends first. nextGt,
' nextDq and nextSq hold where each was found last, so no part of the text
' is searched twice.
Function KeloCleanTagEnd(ByVal places, ByVal length, ByVal at, ByRef nextGt, ByRef nextDq, ByRef nextSq)
    Dim first, closeAt
    KeloCleanTagEnd = 0
    Do While at <= length
        If nextGt < at Then nextGt = places.Find(">", at)
        If nextDq < at Then nextDq = places.Find("""", at)
        If nextSq < at Then nextSq = places.Find("'", at)
        first = nextGt
        If nextDq < first Then first = nextDq
        If nextSq < first Then first = nextSq
        If first > length Then Exit Function
        If first = nextGt Then
            KeloCleanTagEnd = first
            Exit Function
        End If
        ' A quoted value, to its closing quote.
        If first = nextDq Then
            nextDq = places.Find("""", first + 1)
            closeAt = nextDq
        Else
            nextSq = places.Find("'", first + 1)
            closeAt = nextSq
        End If
        If closeAt > length Then Exit Function
        at = closeAt + 1
    Loop
End Function

' The larger of two numbers.
Function KeloCleanMax(ByVal a, ByVal b)
    If a > b Then KeloCleanMax = a Else KeloCleanMax = b
End Function
%>
