<%
' The cleaner of rich text (the memo fields edited with the HTML editor).
' Every page runs a rich-text value through KeloCleanHtml() before it
' stores it and before it shows it, so nothing an editor or a visitor typed
' runs in another visitor's browser. It reads and writes like the PHP
' pages' kelo_clean.php, rule for rule.
'
' It keeps what the editor's own buttons make and rebuilds the markup from
' an allow list: the elements below with their listed attributes, each
' value checked and written again in double quotes; every other tag goes
' (its text stays, escaped), and script, style, frames, objects, forms and
' the like go with their content. Addresses may be http, https, mailto (a
' picture: http or https) or relative; a style keeps only plain properties
' whose values hold no function but a colour. Every element left open is
' closed, so a value cannot break the page around it.

' True for an element that is kept.
Function KeloCleanKept(ByVal name)
    KeloCleanKept = InStr(" a b strong i em u s strike sub sup small big p div span br center pre blockquote code " & _
        "hr font h1 h2 h3 h4 h5 h6 ul ol li dl dt dd img table caption thead tbody tfoot tr td th ", _
        " " & name & " ") > 0
End Function

' Elements that go with everything inside them, up to their end tag (the
' browser reads most of them as plain text to there). Other elements not
' kept (embed, form, input, svg...) lose their tags only.
Function KeloCleanDropped(ByVal name)
    KeloCleanDropped = InStr(" script style iframe frameset object applet noscript noembed noframes template " & _
        "textarea title xmp plaintext select head ", " " & name & " ") > 0
End Function

' Elements that never hold anything.
Function KeloCleanVoid(ByVal name)
    KeloCleanVoid = (name = "br" Or name = "hr" Or name = "img")
End Function

' How the value of an element's attribute is checked; "" when the
' attribute goes.
Function KeloCleanRule(ByVal element, ByVal attribute)
    Select Case attribute
        Case "align", "dir"
            KeloCleanRule = "align"
            Exit Function
        Case "style"
            KeloCleanRule = "style"
            Exit Function
        Case "class"
            KeloCleanRule = "words"
            Exit Function
        Case "title"
            KeloCleanRule = "text"
            Exit Function
    End Select
    Select Case element & "." & attribute
        Case "a.href"
            KeloCleanRule = "address"
        Case "img.src"
            KeloCleanRule = "picture"
        Case "img.alt"
            KeloCleanRule = "text"
        Case "hr.size", "hr.width", "font.size", "ol.start", "img.width", "img.height", "img.border", _
             "img.hspace", "img.vspace", "table.border", "table.cellspacing", "table.cellpadding", _
             "table.width", "td.colspan", "td.rowspan", "td.width", "td.height", "th.colspan", "th.rowspan", _
             "th.width", "th.height"
            KeloCleanRule = "number"
        Case "hr.color", "font.color", "table.bgcolor", "tr.bgcolor", "td.bgcolor", "th.bgcolor"
            KeloCleanRule = "colour"
        Case "font.face", "ul.type", "ol.type"
            KeloCleanRule = "words"
        Case "tr.valign", "td.valign", "th.valign"
            KeloCleanRule = "align"
        Case "hr.noshade", "td.nowrap", "th.nowrap"
            KeloCleanRule = "flag"
        Case Else
            KeloCleanRule = ""
    End Select
End Function

Function KeloCleanMatches(ByVal pattern, ByVal text)
    Dim re
    Set re = New RegExp
    re.Global = True
    re.IgnoreCase = False
    re.Pattern = pattern
    Set KeloCleanMatches = re.Execute(text)
End Function

Function KeloCleanTest(ByVal pattern, ByVal text)
    Dim re
    Set re = New RegExp
    re.IgnoreCase = True
    re.Pattern = pattern
    KeloCleanTest = re.Test(text)
End Function

' Text in double quotes or between tags, every markup character escaped.
Function KeloCleanEscape(ByVal text)
    text = Replace(text, "&", "&amp;")
    text = Replace(text, "<", "&lt;")
    text = Replace(text, ">", "&gt;")
    text = Replace(text, """", "&quot;")
    KeloCleanEscape = Replace(text, "'", "&#39;")
End Function

' Text between tags: "<" and ">" escaped, an "&" that starts no character
' reference too; every other character as it is.
Function KeloCleanText(ByVal text)
    Dim re
    Set re = New RegExp
    re.Global = True
    re.Pattern = "&(?!#[0-9]+;|#[xX][0-9a-fA-F]+;|[a-zA-Z][a-zA-Z0-9]*;)"
    text = re.Replace(text, "&amp;")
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
' text, so the browser reads exactly what was checked.
Sub KeloCleanValue(ByVal raw, ByRef plain, ByRef written)
    ' Numbers in decimal: VBScript reads a short hexadecimal literal as a
    ' 16-bit Integer, negative from &H8000 on.
    Dim parts, part, code, digits, named, ch
    plain = ""
    written = ""
    Set parts = KeloCleanMatches("&#0*([0-9]+);?|&#[xX]0*([0-9a-fA-F]+);?|&([a-zA-Z][a-zA-Z0-9]*);|[^&]+|&", raw)
    For Each part In parts
        code = -1
        named = LCase(part.SubMatches(2) & "")
        If part.SubMatches(0) & "" <> "" Then
            digits = part.SubMatches(0) & ""
            If Len(digits) > 7 Then code = 1114112 Else code = CLng(digits)
        ElseIf part.SubMatches(1) & "" <> "" Then
            digits = part.SubMatches(1) & ""
            If Len(digits) > 6 Then code = 1114112 Else code = KeloCleanHex(digits)
        ElseIf named = "amp" Or named = "lt" Or named = "gt" Or named = "quot" Or named = "apos" Then
            Select Case named
                Case "amp": ch = "&"
                Case "lt": ch = "<"
                Case "gt": ch = ">"
                Case "quot": ch = """"
                Case Else: ch = "'"
            End Select
            plain = plain & ch
            written = written & KeloCleanEscape(ch)
            code = -2
        ElseIf named = "nbsp" Then
            plain = plain & " "
            written = written & "&nbsp;"
            code = -2
        End If
        If code = -1 Then
            plain = plain & part.Value
            written = written & KeloCleanEscape(part.Value)
        ElseIf code > 0 And code < 128 Then
            plain = plain & Chr(code)
            written = written & KeloCleanEscape(Chr(code))
        ElseIf code >= 0 Then
            ' Beyond ASCII: never part of an address's scheme or a style's syntax.
            If code = 0 Or code > 1114111 Or (code >= 55296 And code <= 57343) Then code = 65533
            plain = plain & "?"
            written = written & "&#" & code & ";"
        End If
    Next
End Sub

' True for an address the page may link to (picture: may load).
Function KeloCleanAddressAllowed(ByVal plain, ByVal picture)
    Dim re, compact, found, scheme
    Set re = New RegExp
    re.Global = True
    ' Browsers skip control characters and blanks in a scheme.
    re.Pattern = "[\x00-\x20\x7f]+"
    compact = LCase(re.Replace(plain, ""))
    re.Global = False
    re.Pattern = "^([a-z][a-z0-9+.\-]*):"
    Set found = re.Execute(compact)
    If found.Count = 0 Then
        KeloCleanAddressAllowed = True
        Exit Function
    End If
    scheme = found(0).SubMatches(0)
    KeloCleanAddressAllowed = (scheme = "http" Or scheme = "https" Or (scheme = "mailto" And Not picture))
End Function

' The style's plain declarations, written again; "" when none is left.
Function KeloCleanStyle(ByVal plain)
    Dim declarations, declaration, colon, property, value, kept, calls, c, plainCalls
    kept = ""
    declarations = Split(plain, ";")
    For Each declaration In declarations
        colon = InStr(declaration, ":")
        If colon > 0 Then
            property = LCase(Trim(Left(declaration, colon - 1)))
            value = Trim(Replace(Replace(Replace(Mid(declaration, colon + 1), vbTab, " "), vbCr, " "), vbLf, " "))
            ' No escapes, comments, addresses or expressions: letters, digits,
            ' quotes, "#%.,-+!" and the colour functions only.
            If InStr(" color background-color font-family font-size font-style font-weight font-variant " & _
                     "text-align text-decoration text-indent text-transform line-height letter-spacing " & _
                     "vertical-align white-space direction list-style-type width height margin margin-left " & _
                     "margin-right margin-top margin-bottom padding padding-left padding-right padding-top " & _
                     "padding-bottom border border-width border-style border-color border-collapse ", _
                     " " & property & " ") > 0 And value <> "" And _
               KeloCleanTest("^[a-z0-9#%.,\s'""!+\-()]*$", value) Then
                plainCalls = True
                Set calls = KeloCleanMatches("([a-zA-Z\-]*)\s*\(", value)
                For Each c In calls
                    Select Case LCase(c.SubMatches(0))
                        Case "rgb", "rgba", "hsl", "hsla"
                        Case Else
                            plainCalls = False
                    End Select
                Next
                If plainCalls And Len(Replace(value, "(", "")) = Len(Replace(value, ")", "")) Then
                    If kept <> "" Then kept = kept & "; "
                    kept = kept & property & ": " & value
                End If
            End If
        End If
    Next
    KeloCleanStyle = kept
End Function

' One attribute written again, or "" when it goes.
Function KeloCleanAttribute(ByVal name, ByVal rule, ByVal raw)
    Dim plain, written, ok, style
    KeloCleanValue raw, plain, written
    KeloCleanAttribute = ""
    Select Case rule
        Case "address"
            ok = KeloCleanAddressAllowed(plain, False)
        Case "picture"
            ok = KeloCleanAddressAllowed(plain, True)
        Case "number"
            ok = KeloCleanTest("^\s*[+\-]?[0-9]{1,6}(\.[0-9]+)?\s*(%|px)?\s*$", plain)
        Case "colour"
            ok = KeloCleanTest("^\s*#?[a-z0-9]{1,20}\s*$", plain)
        Case "align"
            ok = KeloCleanTest("^\s*(left|right|center|justify|top|middle|bottom|baseline|absmiddle|texttop|absbottom|ltr|rtl)\s*$", plain)
        Case "words"
            ok = KeloCleanTest("^[a-z0-9 ,_'""\-]*$", plain)
        Case "flag"
            KeloCleanAttribute = " " & name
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

' The kept attributes of a tag, written again.
Function KeloCleanAttributes(ByVal element, ByVal text)
    Dim found, attribute, name, seen, rule, raw, i, result
    result = ""
    seen = " "
    Set found = KeloCleanMatches("([^\s""'>/=]+)(?:\s*=\s*(?:""([^""]*)""|'([^']*)'|([^\s>]*)))?", text)
    For Each attribute In found
        name = LCase(attribute.SubMatches(0))
        ' The browser takes the first of two attributes of one name.
        If InStr(seen, " " & name & " ") = 0 Then
            seen = seen & name & " "
            rule = KeloCleanRule(element, name)
            If rule <> "" Then
                raw = ""
                For i = 1 To 3
                    If attribute.SubMatches(i) & "" <> "" Then raw = attribute.SubMatches(i)
                Next
                result = result & KeloCleanAttribute(name, rule, raw)
            End If
        End If
    Next
    KeloCleanAttributes = result
End Function

' The rich text with only what the editor makes.
Function KeloCleanHtml(ByVal html)
    Dim tokens, token, whole, isTag, name, closing, out, opened, dropping, at, tail, names, k
    html = html & ""
    KeloCleanHtml = ""
    If html = "" Then Exit Function
    ' A comment, a tag, a declaration or other markup, a lone "<", text.
    Set tokens = KeloCleanMatches("<!--[\s\S]*?(?:-->|$)|<(/?)([a-zA-Z][a-zA-Z0-9]*)((?:[^>""']|""[^""]*""|'[^']*')*)>|<[!?/][^>]*>?|<|[^<]+", html)
    out = ""
    ' The elements left open, each followed by ",".
    opened = ""
    dropping = ""
    For Each token In tokens
        whole = token.Value
        name = LCase(token.SubMatches(1) & "")
        isTag = (name <> "")
        closing = isTag And (token.SubMatches(0) & "" = "/")
        If dropping <> "" Then
            ' Inside an element that goes with its content, up to its end.
            If closing And name = dropping Then dropping = ""
        ElseIf Not isTag Then
            ' A comment, a declaration or other markup goes; text stays.
            If Not (Left(whole, 1) = "<" And Len(whole) > 1) Then out = out & KeloCleanText(whole)
        ElseIf KeloCleanDropped(name) Then
            ' A "/" before ">" closes none of them in a browser.
            If Not closing Then dropping = name
        ElseIf Not KeloCleanKept(name) Then
            ' An unknown element: its tags go, its text stays.
        ElseIf Not closing Then
            out = out & "<" & name & KeloCleanAttributes(name, token.SubMatches(2) & "") & ">"
            If Not KeloCleanVoid(name) Then opened = opened & name & ","
        Else
            ' An end tag closes its element and what is still open inside
            ' it; one without its element goes.
            at = InStrRev("," & opened, "," & name & ",")
            If at > 0 Then
                tail = Mid(opened, at)
                opened = Left(opened, at - 1)
                names = Split(tail, ",")
                For k = UBound(names) - 1 To 0 Step -1
                    out = out & "</" & names(k) & ">"
                Next
            End If
        End If
    Next
    names = Split(opened, ",")
    For k = UBound(names) - 1 To 0 Step -1
        out = out & "</" & names(k) & ">"
    Next
    KeloCleanHtml = out
End Function
%>
