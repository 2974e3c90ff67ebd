<%
' The order of the visitor's search kept as terms, each Array(column,
' descending, how it compares, name), and what the pages build from them:
' the ORDER BY text, and for the records beside one the member lists of a
' counted ENUM and the neighbour query's parameters. The results, detail
' and edit pages include it after their own script; each writes its own
' keloNeighbourQuery and keloOrderCompared, which name its table.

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
%>
