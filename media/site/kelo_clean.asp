<!--#include file="kelo_clean_values.asp" -->
<!--#include file="kelo_clean_tree.asp" -->
<!--#include file="kelo_clean_cache.asp" -->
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
' is looked for once (one pattern over the whole text each, KeloCleanPlaces),
' the open elements are counted by name and the output is joined once at
' the end, so its time grows with the length of the text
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
' The most a value the pages store may cost to clean, in tags' worth of
' work (KeloCleanCost): what Wine's VBScript cleans in a fraction of the
' page's time, so the save ends in time on a busy host too (docs/asp.md).
Const KeloCleanWorkMost = [kelo:aspCleanWorkMost]
' The cleaner's version: the generator stamps it with a hash of the
' cleaner's files as it writes them (kelo_clean_cache.asp keys what it
' keeps with it).
Const KeloCleanVersion = "unstamped"

' What cleaning a value would cost, in tags' worth of work: VBScript
' spends on each tag, attribute and character reference far more than on
' plain text, so a value whose markup the page could not clean within its
' time is refused before any of it is cleaned (the pages' save), never
' answered by a page that runs out of time. Each mark is counted at what
' it was measured to cost at most under Wine's VBScript (docs/asp.md), in
' hundredths of a tag: a "<", each blank, quote, "/" or "=" (which part a
' tag's attributes), a "&" (a character reference), a ";" (a style's
' declaration) and every character. Counted by Replace, which runs as
' native code. A blank, a "/" or a "=" costs only inside a tag (from a
' "<" to its ">"): between tags it is a character of text like any
' other, read by the text's patterns, so prose is priced as the plain
' text it is, not as a tag every word.
Function KeloCleanCost(ByRef html)
    Dim length, cost, mark, tags, tagsLength
    length = Len(html)
    cost = [kelo:aspCleanTagCost] * KeloCleanCount(html, length, "<") + _
           [kelo:aspCleanReferenceCost] * KeloCleanCount(html, length, "&") + _
           [kelo:aspCleanDeclarationCost] * KeloCleanCount(html, length, ";") + _
           [kelo:aspCleanCharacterCost] * CDbl(length)
    ' A quote anywhere: the cleaner finds every one of a kind once it
    ' reads a tag's quoted value.
    For Each mark In Array("""", "'")
        cost = cost + [kelo:aspCleanAttributeMarkCost] * KeloCleanCount(html, length, mark)
    Next
    tags = KeloCleanTagsOnly(html)
    tagsLength = Len(tags)
    For Each mark In Array(" ", vbTab, vbLf, vbCr, Chr(11), Chr(12), "/", "=")
        cost = cost + [kelo:aspCleanAttributeMarkCost] * KeloCleanCount(tags, tagsLength, mark)
    Next
    KeloCleanCost = Int(cost / [kelo:aspCleanTagCost])
End Function

' The text's tags alone: each "<" with what follows it up to the first ">"
' (that one too) or the next "<"; the text before the first "<" goes. A
' "<" that starts no tag keeps what follows it to the next ">", so such
' text is priced as a tag's. The value is split at each "<" (in native
' code) and each piece cut at its ">": a statement a tag. Under Wine a
' pattern steps through a run of text between tags a character at a time
' and its Replace costs about half a millisecond a match, so the patterns
' this did before spent 1.5 s on 150,000 characters of prose and 13 s on
' 30,000 tags.
Function KeloCleanTagsOnly(ByRef html)
    Dim pieces, at, closing
    KeloCleanTagsOnly = ""
    ' An empty text splits into no piece at all.
    pieces = Split(html, "<")
    If UBound(pieces) < 1 Then Exit Function
    pieces(0) = ""
    For at = 1 To UBound(pieces)
        closing = InStr(pieces(at), ">")
        If closing > 0 Then pieces(at) = Left(pieces(at), closing)
    Next
    KeloCleanTagsOnly = Join(pieces, "<")
End Function

' How often mark stands in text (length long).
Function KeloCleanCount(ByRef text, ByVal length, ByVal mark)
    KeloCleanCount = CDbl(length - Len(Replace(text, mark, "")))
End Function

' Whether the value costs what the page can pay to clean it. A character
' costs little more than a tag's worth at most (a "<": a tag and a
' character), so a value of no more characters than half the most is
' never counted.
Function KeloCleanAffordable(ByRef html)
    KeloCleanAffordable = True
    If Len(html) <= KeloCleanWorkMost \ 2 Then Exit Function
    KeloCleanAffordable = KeloCleanCost(html) <= KeloCleanWorkMost
End Function

' The rich text with only what the editor makes.
Function KeloCleanHtml(ByVal html)
    Dim letters, tree, dropping, length, at, nextLt, nextGt, nextDq, nextSq, found
    Dim nextCh, closing, nameAt, nameSize, name, tagEnd, attributesAt, most, more
    Dim cacheKey, kept, result, places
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
    ' A value the page could not clean in its time (stored by another
    ' program, or sent back to its form by the save's refusal) shows as
    ' its text, every markup character escaped: none of it runs, and the
    ' page still ends in time.
    If Not KeloCleanAffordable(html) Then
        KeloCleanHtml = KeloCleanEscape(KeloCleanControls(html)) & more
        Exit Function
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
    Set places = New KeloCleanPlaces
    places.Read html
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
        If nextLt < at Then nextLt = places.Find("<", at)
        If nextLt > at Then
            If dropping = "" Then tree.PutText KeloCleanText(Mid(html, at, nextLt - at))
            at = nextLt
        ElseIf Mid(html, at, 4) = "<!--" Then
            ' A comment, to its end or the end of the text.
            found = places.Find("-->", at + 4)
            If found > length Then Exit Do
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
                    If nextGt < at + 1 Then nextGt = places.Find(">", at + 1)
                    If nextGt > length Then Exit Do
                    at = nextGt + 1
                Else
                    ' A "<" that starts nothing is text.
                    If dropping = "" Then tree.PutText "&lt;"
                    at = at + 1
                End If
            Else
                attributesAt = nameAt + nameSize
                tagEnd = KeloCleanTagEnd(places, length, attributesAt, nextGt, nextDq, nextSq)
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
    If cacheKey <> "" Then
        KeloCleanCacheWrite cacheKey, html, more, result
        ' The server's log line of the request names each long value
        ' cleaned anew, so what the kept markup saves can be seen.
        Response.AppendToLog "kelo-cleaned-" & Len(html) & "-characters "
    End If
    KeloCleanHtml = result
End Function
%>
