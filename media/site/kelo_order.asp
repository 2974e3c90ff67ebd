<%
' The order of the visitor's search kept as terms, each Array(column,
' descending, how it compares, name), and what the pages build from them:
' the ORDER BY text, and for the records beside one the member lists of a
' counted ENUM, how each term compares, and the neighbour query and its
' parameters. The results, detail and edit pages include it after their
' own script, and name their table to the functions that read it.

' The ORDER BY text of an order's terms, each Array(column, descending,
' how it compares, name); "" without terms.
Function keloOrderBy(terms)
     Dim keloByTerm
     keloOrderBy = ""
     If Not IsArray(terms) Then Exit Function
     For Each keloByTerm In terms
          keloOrderBy = keloOrderBy & ", " & keloByTerm(0)
          If keloByTerm(1) Then keloOrderBy = keloOrderBy & " DESC"
     Next
     If keloOrderBy <> "" Then keloOrderBy = " ORDER BY " & Mid(keloOrderBy, 3)
End Function

' The terms kept beside an order's text, when they made that text (a
' session from before names none); else False.
Function keloStoredOrder(terms, order)
     Dim keloStoredTerm
     keloStoredOrder = False
     If Not IsArray(terms) Then Exit Function
     If UBound(terms) < 0 Then Exit Function
     For Each keloStoredTerm In terms
          If Not IsArray(keloStoredTerm) Then Exit Function
          If UBound(keloStoredTerm) <> 3 Then Exit Function
     Next
     If keloOrderBy(terms) = order & "" Then keloStoredOrder = terms
End Function

' A counted ENUM's step (or, equal, its equality) in lists of member
' numbers (0 the empty error value), which its index serves where a
' comparison would not: the current row's number (value) is a constant
' to the server, so all lists but its own fall away. up: walking to
' higher numbers.
Function keloMemberLists(column, value, members, up, equal)
     Dim keloListAt, keloListOther, keloListOthers, keloLists
     keloLists = ""
     For keloListAt = 0 To members
          If equal Then
               keloLists = keloLists & " OR (" & value & " = " & keloListAt & " AND " & column & " IN (" & keloListAt & "))"
          ElseIf (up And keloListAt <> members) Or (Not up And keloListAt <> 0) Then
               keloListOthers = ""
               If up Then
                    For keloListOther = keloListAt + 1 To members
                         keloListOthers = keloListOthers & ", " & keloListOther
                    Next
               Else
                    For keloListOther = 0 To keloListAt - 1
                         keloListOthers = keloListOthers & ", " & keloListOther
                    Next
               End If
               keloLists = keloLists & " OR (" & value & " = " & keloListAt & " AND " & column & " IN (" & Mid(keloListOthers, 3) & "))"
          End If
     Next
     If equal Then
          keloLists = keloLists & " OR (" & column & " IS NULL AND " & value & " IS NULL)"
     ElseIf up Then
          keloLists = keloLists & " OR (" & column & " IS NOT NULL AND " & value & " IS NULL)"
     Else
          keloLists = keloLists & " OR (" & column & " IS NULL AND " & value & " IS NOT NULL)"
     End If
     keloMemberLists = "(" & Mid(keloLists, 5) & ")"
End Function

' A parameter of the neighbour query: the current row's value in its own
' type.
Function keloAppendParameter(command, field)
     Dim keloBound, keloBoundSize
     keloBoundSize = Len(field.Value & "")
     If keloBoundSize < 1 Then keloBoundSize = 1
     Set keloBound = command.CreateParameter("", field.Type, 1, keloBoundSize, field.Value)
     If field.Type = keloAdNumeric Or field.Type = keloAdDecimal Then
          keloBound.Precision = field.Precision
          keloBound.NumericScale = field.NumericScale
     End If
     command.Parameters.Append keloBound
End Function

' How each term of table (its name as SQL text) compares, asked of the
' database on MySQL, whose drivers call an ENUM or SET column a text
' ("char"): an ENUM or SET by its number ("n"; a counted ENUM's term then
' holds how many members it has, as a fifth item), a text or bytes as a
' text ("t"), anything else by value. Other servers sort every column by
' value: the terms as they are.
Function keloOrderCompared(table, terms, mysql)
     Dim keloTypes, keloTypeTerm, keloType, keloTypeOne, keloTypeCount, keloTypeMembers
     keloOrderCompared = terms
     If Not mysql Or Not IsArray(terms) Then Exit Function
     Set keloTypes = Server.CreateObject("ADODB.Recordset")
     keloRead keloTypes, "SELECT COLUMN_NAME, DATA_TYPE, COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" & table & "'"
     Set keloTypeMembers = New RegExp
     keloTypeMembers.Pattern = "[kelo:sqlQuotedTextPattern]"
     keloTypeMembers.Global = True
     Do While Not keloTypes.EOF
          keloType = LCase(keloTypes(1) & "")
          keloTypeCount = keloTypeMembers.Execute(keloTypes(2) & "").Count
          For keloTypeTerm = 0 To UBound(terms)
               keloTypeOne = terms(keloTypeTerm)
               If keloTypeOne(2) = "t" And LCase(keloTypeOne(3) & "") = LCase(keloTypes(0) & "") Then
                    ' kelo:order-classing
                    terms(keloTypeTerm) = keloTypeOne
               End If
          Next
          keloTypes.MoveNext
     Loop
     keloTypes.Close
     keloOrderCompared = terms
End Function

' The query of the record before (before True) or after the current one
' in search ("SELECT * FROM" the table, with its WHERE) in the order of
' terms (keloStoredOrder): the rows past the current row's sort values in
' the order's direction, the nearest first. table and keyColumn: SQL
' names; the current row is the query's parameters, its key (keyParameter,
' "?" or bytes' "UNHEX(?)"), then the rest of the table's key (rowWhere,
' " AND ... = ?"); selected: what the query reads besides the key
' (", ... AS ..."). NULL sorts before every value, as the server sorts it.
' "" without terms or for a search of another form. On MySQL (mysql True)
' names are quoted `name` and the query ends LIMIT 1, elsewhere [name] and
' TOP 1; and MySQL sorts an ENUM or SET ("n") by its member number, a text
' ("t") on its first max_sort_length bytes as the collation weighs them (up
' to 4 a character, more where one expands), so while the current row's
' value may be that long (8 bytes a character) the query finds the
' search's first row marked keloCounted, and the page counts instead.
Function keloNeighbourQuery(table, keyColumn, keyParameter, rowWhere, selected, search, terms, before, mysql)
     Dim keloWalkPattern, keloWalkCondition, keloWalkTerm, keloWalkColumn, keloWalkLong
     Dim keloWalkValue, keloWalkValues, keloWalkStep, keloWalk, keloWalkSame, keloWalkBy, keloWalkEqual
     keloNeighbourQuery = ""
     If Not IsArray(terms) Then Exit Function
     Set keloWalkPattern = New RegExp
     keloWalkPattern.IgnoreCase = True
     If mysql Then
          keloWalkPattern.Pattern = "[kelo:mysqlSearchPattern]"
     Else
          keloWalkPattern.Pattern = "[kelo:accessSearchPattern]"
     End If
     If Not keloWalkPattern.Test(search & "") Then Exit Function
     keloWalkCondition = keloWalkPattern.Execute(search & "")(0).SubMatches(1) & ""
     keloWalkValues = ""
     keloWalk = ""
     keloWalkSame = ""
     keloWalkBy = ""
     keloWalkLong = ""
     For keloWalkTerm = 0 To UBound(terms)
          keloWalkValue = "keloCurrent.keloSort" & keloWalkTerm
          keloWalkColumn = terms(keloWalkTerm)(0)
          If mysql Then
               ' kelo:member-number
               If terms(keloWalkTerm)(2) = "t" Then keloWalkLong = keloWalkLong & " OR COALESCE(CHAR_LENGTH(" & keloWalkColumn & "), 0) * 8 >= @@max_sort_length"
          End If
          keloWalkValues = keloWalkValues & ", " & keloWalkColumn & " AS keloSort" & keloWalkTerm
          ' Walking on in an ascending term, or back in a descending one.
          If terms(keloWalkTerm)(1) = before Then
               keloWalkStep = "(" & keloWalkColumn & " > " & keloWalkValue & " OR (" & keloWalkColumn & " IS NOT NULL AND " & keloWalkValue & " IS NULL))"
               keloWalkBy = keloWalkBy & ", " & terms(keloWalkTerm)(0) & " ASC"
          Else
               keloWalkStep = "(" & keloWalkColumn & " < " & keloWalkValue & " OR (" & keloWalkColumn & " IS NULL AND " & keloWalkValue & " IS NOT NULL))"
               keloWalkBy = keloWalkBy & ", " & terms(keloWalkTerm)(0) & " DESC"
          End If
          ' Two values the same, NULL the same as NULL.
          If mysql Then
               keloWalkEqual = keloWalkColumn & " <=> " & keloWalkValue
               ' A counted ENUM's step and equality through lists of member numbers.
               If terms(keloWalkTerm)(2) = "n" And UBound(terms(keloWalkTerm)) >= 4 Then
                    keloWalkStep = keloMemberLists(terms(keloWalkTerm)(0), keloWalkValue, terms(keloWalkTerm)(4), terms(keloWalkTerm)(1) = before, False)
                    keloWalkEqual = keloMemberLists(terms(keloWalkTerm)(0), keloWalkValue, terms(keloWalkTerm)(4), terms(keloWalkTerm)(1) = before, True)
               End If
          Else
               keloWalkEqual = "(" & keloWalkColumn & " = " & keloWalkValue & " OR (" & keloWalkColumn & " IS NULL AND " & keloWalkValue & " IS NULL))"
          End If
          If keloWalkSame <> "" Then keloWalkStep = "(" & keloWalkSame & " AND " & keloWalkStep & ")"
          keloWalk = keloWalk & " OR " & keloWalkStep
          If keloWalkSame <> "" Then keloWalkSame = keloWalkSame & " AND "
          keloWalkSame = keloWalkSame & keloWalkEqual
     Next
     keloWalk = "(" & Mid(keloWalk, 5) & ")"
     If keloWalkLong = "" Then
          keloWalkValues = keloWalkValues & ", 0 AS keloCounted"
     Else
          keloWalkValues = keloWalkValues & ", (" & Mid(keloWalkLong, 5) & ") AS keloCounted"
          keloWalk = "(keloCurrent.keloCounted OR " & keloWalk & ")"
     End If
     If keloWalkCondition <> "" Then keloWalk = "(" & keloWalkCondition & ") AND " & keloWalk
     keloNeighbourQuery = table & "." & keyColumn & selected & ", keloCurrent.keloCounted FROM " & table & ", (SELECT " & Mid(keloWalkValues, 3) & " FROM " & table & " WHERE " & table & "." & keyColumn & " = " & keyParameter & rowWhere & ") AS keloCurrent WHERE " & keloWalk & " ORDER BY " & Mid(keloWalkBy, 3)
     If mysql Then
          keloNeighbourQuery = "SELECT " & keloNeighbourQuery & " LIMIT 1"
     Else
          keloNeighbourQuery = "SELECT TOP 1 " & keloNeighbourQuery
     End If
End Function
%>
