<%
' The cleaner of rich text (the memo fields edited with the HTML editor).
' Every page runs a rich-text value through KeloCleanHtml() before it
' stores it and before it shows it, so nothing an editor or a visitor typed
' runs in another visitor's browser. It reads and writes like the PHP
' pages' kelo_clean.php, rule for rule, from the same allow list.
'
' It keeps what the editor's own buttons make and rebuilds the markup from
' an allow list: the elements below with their listed attributes, each
' value checked and written again in double quotes; every other tag goes
' (its text stays, escaped), and script, style, frames, objects, forms and
' the like go with their content. Table parts are kept only in their place
' in a table the value opened itself, and the elements are nested and
' closed as a browser's parser builds them, so the value's markup never
' closes or extends the page's own elements; a class is kept only when the
' editor's own controls make it. Addresses may be http, https, mailto (a
' picture: http or https) or relative; a style keeps only plain properties
' whose values hold no function but a colour, and nothing that moves text
' out of its box. Control characters (but tab and line ends) go. Every
' element left open is closed, so a value cannot break the page around it.
'
' It reads the text once from start to end: each of "<", ">" and the quotes
' is looked for once, the open elements are counted by name and the output
' is joined once at the end, so its time grows with the length of the text
' whatever its shape. The text is handed on by reference, never copied
' whole per tag. What it keeps and writes is bounded too, as in
' kelo_clean.php: elements nest KeloCleanDepth deep at most (an element
' past it goes with every tag inside it but breaks and pictures, its text
' stays), the markup written grows to four times the text at most, and
' only the first KeloCleanMost characters of a longer text are read (the
' pages refuse to store a longer one; one stored before shows its
' beginning).

' kelo:rich-text-rules

' The most of a rich text the pages store and show, in characters.
Const KeloCleanMost = [kelo:richTextMost]
' How deep the kept elements nest: an element past it goes with every tag
' inside it but breaks and pictures; its text stays.
Const KeloCleanDepth = [kelo:cleanDepth]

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

' Where ch stands in text from at on; one past the end when nowhere.
Function KeloCleanFind(ByRef text, ByVal ch, ByVal at)
    KeloCleanFind = InStr(at, text, ch)
    If KeloCleanFind = 0 Then KeloCleanFind = Len(text) + 1
End Function

' The text without control characters but tab, line feed and carriage
' return: a page read in another character set (ISO-2022-JP shifts on ESC)
' would read the characters after one as other markup.
Function KeloCleanControls(ByVal text)
    Dim re
    Set re = New RegExp
    re.Global = True
    re.Pattern = "[\x00-\x08\x0B\x0C\x0E-\x1F]+"
    KeloCleanControls = re.Replace(text, "")
End Function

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
    Dim re
    Set re = New RegExp
    re.Global = True
    re.Pattern = "&(?!#[0-9]+;|#[xX][0-9a-fA-F]+;|[a-zA-Z][a-zA-Z0-9]*;)"
    text = re.Replace(KeloCleanControls(text), "&amp;")
    ' After the escaping, so what is dropped never joins two pieces into a
    ' reference.
    re.Pattern = "&#0*(?:[1-8]|1[124-9]|2[0-9]|3[01]);|&#[xX]0*(?:[1-8bBcCeEfF]|1[0-9a-fA-F]);"
    text = re.Replace(text, "")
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
    blanks = " " & vbTab & vbLf & vbCr & Chr(11) & Chr(12)
    Set result = New KeloCleanPieces
    Set seen = CreateObject("Scripting.Dictionary")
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
            If rule <> "" And Not seen.Exists(name) Then
                seen.Add name, True
                result.Add KeloCleanAttribute(name, rule, raw)
            End If
        End If
    Loop
    KeloCleanAttributes = result.Joined()
End Function

' Where the tag whose attributes start at at ends (its ">", the first
' outside quotes), or 0 when the text ends first. nextGt, nextDq and nextSq
' hold where each was found last, so no part of the text is searched twice.
Function KeloCleanTagEnd(ByRef html, ByVal at, ByRef nextGt, ByRef nextDq, ByRef nextSq)
    Dim length, first, closeAt
    length = Len(html)
    KeloCleanTagEnd = 0
    Do While at <= length
        If nextGt < at Then nextGt = KeloCleanFind(html, ">", at)
        If nextDq < at Then nextDq = KeloCleanFind(html, """", at)
        If nextSq < at Then nextSq = KeloCleanFind(html, "'", at)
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
            nextDq = KeloCleanFind(html, """", first + 1)
            closeAt = nextDq
        Else
            nextSq = KeloCleanFind(html, "'", first + 1)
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

' The tree of the kept elements as a browser's parser builds it from the
' cleaned markup, as kelo_clean.php builds it: the open elements,
' innermost last; for each key the innermost open element it names (an
' element's own name, "#bound" for a table, caption or cell, "#table",
' "#stop" for what ends the search for an open list item) and the one
' before it; and the output, one piece list for the value and one for each
' open table, so that text a browser would put before a table goes there.
' over counts the elements open past the depth (or past the tables' own
' nesting): none of them is kept, and while one is open no tag inside it
' may close or reopen a kept element either, as a row or an item would.
Class KeloCleanTree
    Private opened, depth, lastAt, prevAt, outs, outCount, written, over

    Private Sub Class_Initialize()
        ReDim opened(63)
        depth = 0
        Set lastAt = CreateObject("Scripting.Dictionary")
        Set prevAt = CreateObject("Scripting.Dictionary")
        ReDim outs(7)
        Set outs(0) = New KeloCleanPieces
        outCount = 1
        written = 0
        over = 0
    End Sub

    ' How long the markup written so far is.
    Public Function Size()
        Size = written
    End Function

    ' The keys an element is found by, between blanks.
    Public Function Keys(ByVal name)
        Dim bound, table, stopKey
        bound = ""
        table = ""
        stopKey = ""
        If KeloCleanIn("bounds", name) Then bound = " #bound"
        If name = "table" Then table = " #table"
        If KeloCleanIn("list-stops", name) Then stopKey = " #stop"
        Keys = name & bound & table & stopKey
    End Function

    ' Where the innermost open element of a key stands; -1 when none is open.
    Public Function Last(ByVal key)
        If lastAt.Exists(key) Then Last = lastAt(key) Else Last = -1
    End Function

    ' The innermost open element's name; "" at the value's top.
    Public Function Current()
        If depth > 0 Then Current = opened(depth - 1) Else Current = ""
    End Function

    ' Opens an element, unless it would stand deeper than a value's
    ' elements may: then its tag goes (its text stays), as does a part a
    ' browser would imply there.
    Public Sub OpenElement(ByVal name, ByVal tag)
        Dim key
        If depth >= KeloCleanDepth Then Exit Sub
        If depth > UBound(opened) Then ReDim Preserve opened(2 * depth - 1)
        opened(depth) = name
        For Each key In Split(Keys(name), " ")
            prevAt(depth & " " & key) = Last(key)
            lastAt(key) = depth
        Next
        depth = depth + 1
        If name = "table" Then
            If outCount > UBound(outs) Then ReDim Preserve outs(2 * outCount - 1)
            Set outs(outCount) = New KeloCleanPieces
            outCount = outCount + 1
        End If
        outs(outCount - 1).Add tag
        written = written + Len(tag)
    End Sub

    ' Closes the innermost open element.
    Public Sub Pop()
        Dim name, key
        depth = depth - 1
        name = opened(depth)
        For Each key In Split(Keys(name), " ")
            lastAt(key) = prevAt(depth & " " & key)
            prevAt.Remove depth & " " & key
        Next
        outs(outCount - 1).Add "</" & name & ">"
        written = written + Len(name) + 3
        If name = "table" Then
            outCount = outCount - 1
            outs(outCount - 1).Add outs(outCount).Joined()
            Set outs(outCount) = Nothing
        End If
    End Sub

    ' Closes the element at at and everything open inside it.
    Public Sub PopTo(ByVal at)
        Do While depth > at
            Pop
        Loop
    End Sub

    ' Text where a browser puts it: in a table but outside its cells and
    ' caption, anything but blanks goes before the table.
    Public Sub PutText(ByVal text)
        Dim top
        top = outCount - 1
        If top > 0 And KeloCleanIn("in-table", Current()) Then
            If KeloCleanRun(text, 1, " " & vbTab & vbLf & vbCr, True) < Len(text) Then top = top - 1
        End If
        outs(top).Add text
        written = written + Len(text)
    End Sub

    ' A kept element's start tag, placed as a browser's parser places it
    ' (as kelo_clean.php's kelo_clean_start_tag): the markup holds every end
    ' tag the browser would imply, so a browser builds from it the tree
    ' built here, and cleaning it again changes nothing. Table parts stand
    ' only in their place in a table of the value's own; a second table
    ' started in a table closes the first. attributes is the text after the
    ' tag's name, Null for a part a browser implies.
    Public Sub StartTag(ByVal name, ByVal attributes)
        Dim here, bound, stopAt, item, tag
        If over > 0 Then
            ' Inside an element too deep to keep: a start tag goes, and with
            ' it what it would imply (a row or an item past the depth would
            ' end the kept cell or item, again and again). A break or a
            ' picture stays with the text, where it closes nothing.
            If Not KeloCleanIn("void", name) Then
                over = over + 1
                Exit Sub
            End If
            If KeloCleanIn("closes-p", name) Then Exit Sub
        End If
        Do
            here = Current()
            If KeloCleanIn("in-table", here) Then
                If name = "table" Then
                    PopTo Last("#table")
                ElseIf Not KeloCleanIn("table", name) Then
                    Exit Sub  ' its tag goes; its text goes before the table
                Else
                    If name = "tr" Or name = "td" Or name = "th" Then
                        If here = "table" Then
                            OpenElement "tbody", "<tbody>"
                        ElseIf here = "tr" And name = "tr" Then
                            Pop
                        End If
                        If name <> "tr" And here <> "tr" Then OpenElement "tr", "<tr>"
                    Else
                        ' A caption or a row group starts in the table itself.
                        PopTo Last("#table") + 1
                    End If
                    Exit Do
                End If
            Else
                bound = Last("#bound")
                If KeloCleanIn("table", name) Then
                    If bound < 0 Then Exit Sub  ' no table of the value's own: its tag goes
                    PopTo bound  ' the cell or caption ends first
                Else
                    If name = "li" Or name = "dd" Or name = "dt" Then
                        ' An open item of its kind ends, unless a list or block stands between.
                        stopAt = Last("#stop")
                        If name = "li" Then
                            item = Last("li")
                            stopAt = KeloCleanMax(stopAt, KeloCleanMax(Last("dd"), Last("dt")))
                        Else
                            item = KeloCleanMax(Last("dd"), Last("dt"))
                            stopAt = KeloCleanMax(stopAt, Last("li"))
                        End If
                        If item > stopAt Then PopTo item
                    End If
                    If KeloCleanIn("closes-p", name) And Last("p") > bound Then PopTo Last("p")
                    If KeloCleanIn("headings", name) And KeloCleanIn("headings", Current()) Then Pop
                    ' A link never holds a link.
                    If name = "a" And Last("a") > bound Then PopTo Last("a")
                    ' Tables nest 32 deep at most, so the cost stays linear.
                    If name = "table" And outCount > 32 Then
                        over = 1
                        Exit Sub
                    End If
                    Exit Do
                End If
            End If
        Loop
        ' Too deep to be opened (see OpenElement): its attributes go unread.
        If Not KeloCleanIn("void", name) And depth >= KeloCleanDepth Then
            over = 1
            Exit Sub
        End If
        If IsNull(attributes) Then
            tag = "<" & name & ">"
        Else
            tag = "<" & name & KeloCleanAttributes(name, attributes) & ">"
        End If
        If KeloCleanIn("void", name) Then
            outs(outCount - 1).Add tag
            written = written + Len(tag)
        Else
            OpenElement name, tag
        End If
    End Sub

    ' An end tag closes its element and what is still open inside it when a
    ' browser's would: a table part within the innermost table, anything
    ' else within its cell or caption. Any other end tag goes.
    Public Sub EndTag(ByVal name)
        Dim at
        If over > 0 Then
            ' It ends the innermost element past the depth; the kept ones stay.
            If Not KeloCleanIn("void", name) Then over = over - 1
            Exit Sub
        End If
        If name = "table" Then
            at = Last("#table")
        ElseIf KeloCleanIn("table", name) Then
            at = Last(name)
            If at <= Last("#table") Then at = -1
        Else
            at = Last(name)
            If at <= Last("#bound") Then at = -1
        End If
        If at >= 0 Then PopTo at
    End Sub

    ' The markup, every element left open closed.
    Public Function Result()
        PopTo 0
        Result = outs(0).Joined()
    End Function
End Class

' A long value's cleaned markup is kept in the site's Application, so that
' showing the same stored value again costs comparing it with the kept one
' instead of the cleaning (a value of deeply nested markup costs seconds).
' Only the site's own pages write there. An entry holds the value as read,
' its cut mark and its markup, and is used only for the same value,
' character for character, cleaned by this same cleaner (its key holds
' KeloCleanVersion, which the generator stamps with a hash of this file as
' it writes it, so regenerated rules never show what older ones wrote). At
' most KeloCleanCacheMost entries and KeloCleanCacheMebibytes MiB are kept
' (the oldest go first; the server keeps two bytes a character), each of a
' value of KeloCleanRemember characters or more.
Const KeloCleanRemember = [kelo:keptFrom]
Const KeloCleanCacheMost = [kelo:keptValues]
Const KeloCleanCacheMebibytes = [kelo:keptMebibytes]
Const KeloCleanVersion = "unstamped"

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

' The rich text with only what the editor makes.
Function KeloCleanHtml(ByVal html)
    Dim letters, tree, dropping, length, at, nextLt, nextGt, nextDq, nextSq, found
    Dim nextCh, closing, nameAt, nameSize, name, tagEnd, attributesAt, most, more
    Dim cacheKey, kept, result
    If IsNull(html) Or IsEmpty(html) Then html = ""
    html = CStr(html)
    KeloCleanHtml = ""
    If html = "" Then Exit Function
    ' A longer text (stored before the pages refused one) shows its
    ' beginning, cut before a tag or character reference it would split,
    ' and "...": cleaning what that shows cuts it at the same place.
    more = ""
    If Len(html) > KeloCleanMost Then
        html = Left(html, KeloCleanMost)
        found = InStrRev(html, "<")
        If found > 0 Then
            If InStr(found, html, ">") = 0 Then html = Left(html, found - 1)
        End If
        found = InStrRev(html, "&")
        If found > 0 And Len(html) - found < 32 Then
            If InStr(found, html, ";") = 0 Then html = Left(html, found - 1)
        End If
        more = "&#8230;"
    End If
    ' A long value shown before costs a comparison.
    cacheKey = ""
    If Len(html) >= KeloCleanRemember Then
        cacheKey = KeloCleanCacheKey(html, more)
        kept = KeloCleanCacheRead(cacheKey, html, more)
        If Not IsEmpty(kept) Then
            KeloCleanHtml = kept
            Exit Function
        End If
    End If
    letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    Set tree = New KeloCleanTree
    ' An element that goes with its content, to its end tag.
    dropping = ""
    length = Len(html)
    ' The markup written grows to four times the text at most (each "<" of
    ' text written as "&lt;"); the rest of a text that would grow more goes.
    most = [kelo:markupGrowth] * length + [kelo:markupSlack]
    nextLt = 0
    nextGt = 0
    nextDq = 0
    nextSq = 0
    at = 1
    Do While at <= length
        If tree.Size() > most Then Exit Do
        If nextLt < at Then nextLt = KeloCleanFind(html, "<", at)
        If nextLt > at Then
            If dropping = "" Then tree.PutText KeloCleanText(Mid(html, at, nextLt - at))
            at = nextLt
        ElseIf Mid(html, at, 4) = "<!--" Then
            ' A comment, to its end or the end of the text.
            found = InStr(at + 4, html, "-->")
            If found = 0 Then Exit Do
            at = found + 3
        Else
            nextCh = Mid(html, at + 1, 1)
            closing = (nextCh = "/")
            If closing Then nameAt = at + 2 Else nameAt = at + 1
            nameSize = 0
            If Mid(html, nameAt, 1) <> "" And InStr(letters, Mid(html, nameAt, 1)) > 0 Then
                nameSize = KeloCleanRun(html, nameAt, letters & "0123456789", True)
            End If
            If nameSize = 0 Then
                If nextCh = "!" Or nextCh = "?" Or nextCh = "/" Then
                    ' A declaration or other markup, to its ">": it goes.
                    If nextGt < at + 1 Then nextGt = KeloCleanFind(html, ">", at + 1)
                    If nextGt > length Then Exit Do
                    at = nextGt + 1
                Else
                    ' A "<" that starts nothing is text.
                    If dropping = "" Then tree.PutText "&lt;"
                    at = at + 1
                End If
            Else
                attributesAt = nameAt + nameSize
                tagEnd = KeloCleanTagEnd(html, attributesAt, nextGt, nextDq, nextSq)
                If tagEnd = 0 Then
                    ' A tag that never ends: a browser reads the rest of the
                    ' text as its inside. The rest of a start tag shows as text.
                    If dropping = "" And Not closing Then tree.PutText KeloCleanText(Mid(html, at))
                    Exit Do
                End If
                name = LCase(Mid(html, nameAt, nameSize))
                at = tagEnd + 1
                If dropping <> "" Then
                    ' Inside an element that goes with its content, up to its end.
                    If closing And name = dropping Then dropping = ""
                ElseIf KeloCleanIn("dropped", name) Then
                    ' A "/" before ">" closes none of them in a browser.
                    If Not closing Then dropping = name
                ElseIf Not KeloCleanIn("kept", name) Then
                    ' An unknown element: its tags go, its text stays.
                ElseIf closing Then
                    tree.EndTag name
                Else
                    tree.StartTag name, Mid(html, attributesAt, tagEnd - attributesAt)
                End If
            End If
        End If
    Loop
    ' Every element left open is closed.
    result = tree.Result() & more
    If cacheKey <> "" Then KeloCleanCacheWrite cacheKey, html, more, result
    KeloCleanHtml = result
End Function
%>
