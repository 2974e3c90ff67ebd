<%
' The stored search starts "SELECT * FROM": the same records, counted.
' The connection include includes this file.
Function keloCountQuery(search)
     keloCountQuery = Replace(search, "SELECT * FROM", "SELECT COUNT(*) FROM", 1, 1)
End Function
%>
