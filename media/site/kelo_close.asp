<%
' What the page opened, closed before it stops: each recordset listed that
' is still open, then the connection. The connection include includes this
' file, so every page that connects calls keloClose before each stop and at
' its end. A name never Set is Empty, one let go is Nothing; a recordset
' made and not opened (or closed already) has State 0 (adStateClosed).
' VBScript's And tests both sides, so each test stands alone.
Sub keloClose(recordsets)
     Dim keloOpen
     For Each keloOpen In recordsets
          If IsObject(keloOpen) Then
               If Not keloOpen Is Nothing Then
                    If keloOpen.State <> 0 Then keloOpen.Close
               End If
          End If
     Next
     If IsObject(connect) Then
          If Not connect Is Nothing Then
               If connect.State <> 0 Then connect.Close
          End If
     End If
End Sub
%>
