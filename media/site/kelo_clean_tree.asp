<%
' The rich-text cleaner's tree (kelo_clean.asp includes it): the kept
' elements nested and closed as a browser's parser builds them.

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
    Private opened, depth, lastAt, prevAt, outs, outCount, written, over, keyLists

    Private Sub Class_Initialize()
        ReDim opened(63)
        depth = 0
        Set lastAt = CreateObject("Scripting.Dictionary")
        Set prevAt = CreateObject("Scripting.Dictionary")
        Set keyLists = CreateObject("Scripting.Dictionary")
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

    ' The keys of an element, a list, read once a name (each tag opened or
    ' closed asks for them).
    Private Function KeyList(ByVal name)
        If Not keyLists.Exists(name) Then keyLists.Add name, Split(Keys(name), " ")
        KeyList = keyLists(name)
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
        For Each key In KeyList(name)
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
        For Each key In KeyList(name)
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
        If top > 0 Then
            If KeloCleanIn("in-table", Current()) Then
                If KeloCleanRun(text, 1, " " & vbTab & vbLf & vbCr, True) < Len(text) Then top = top - 1
            End If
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
    ' (VBScript's And reads both sides: each question that only matters
    ' for some names is asked inside an If of its own.)
    Public Sub StartTag(ByVal name, ByVal attributes)
        Dim here, bound, stopAt, item, tag, isVoid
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
                    If KeloCleanIn("closes-p", name) Then
                        If Last("p") > bound Then PopTo Last("p")
                    End If
                    If KeloCleanIn("headings", name) Then
                        If KeloCleanIn("headings", Current()) Then Pop
                    End If
                    ' A link never holds a link.
                    If name = "a" Then
                        If Last("a") > bound Then PopTo Last("a")
                    End If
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
        isVoid = KeloCleanIn("void", name)
        If Not isVoid And depth >= KeloCleanDepth Then
            over = 1
            Exit Sub
        End If
        If IsNull(attributes) Then
            tag = "<" & name & ">"
        Else
            tag = "<" & name & KeloCleanAttributes(name, attributes) & ">"
        End If
        If isVoid Then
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
%>
