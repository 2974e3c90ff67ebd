<%
' A read the database refused (a column or a table gone, a grant taken
' back, a lock waited for in vain) ends the page as a failure: read as no
' rows, it would say that nothing matched or that the record was deleted.
' The visitor gets one sentence and status 500; the driver's own message
' goes to IIS's log (Response.AppendToLog), never to the page. The
' connection include includes this file, so every page that connects reads
' through it: keloRead opens a recordset the page made, keloReadCommand
' gives a command's rows. A refused write is the page's to name, and
' keloWriteRefused logs it.
Sub keloRead(recordset, query)
     Dim keloReadErr, keloReadText
     On Error Resume Next
     recordset.Open query, connect
     keloReadErr = Err.Number
     keloReadText = Err.Description
     On Error GoTo 0
     If keloReadErr <> 0 Then keloReadRefused keloReadErr, keloReadText
End Sub

Function keloReadCommand(command)
     Dim keloReadErr, keloReadText
     On Error Resume Next
     Set keloReadCommand = command.Execute
     keloReadErr = Err.Number
     keloReadText = Err.Description
     On Error GoTo 0
     If keloReadErr <> 0 Then keloReadRefused keloReadErr, keloReadText
End Function

' A write the database refused (an update, an add, a delete): the page
' names it in the visitor's words; the database's number and its own text
' go to IIS's log as a refused read's do.
Sub keloWriteRefused(number, text)
     Response.AppendToLog Replace(Replace(Replace("The database refused a write: " & number & " " & text, ",", ";"), vbCr, " "), vbLf, " ")
End Sub

' What the page wrote before is dropped (IIS holds the page in its buffer);
' closing the connection closes the page's recordsets with it. IIS's log
' takes an appended text on one line and without a comma.
Sub keloReadRefused(number, text)
     Response.AppendToLog Replace(Replace(Replace("The database refused a read: " & Hex(number) & " " & text, ",", ";"), vbCr, " "), vbLf, " ")
     Response.Clear
     Response.Status = "500 Internal Server Error"
     Response.ContentType = "text/html"
     Response.Write "<!DOCTYPE html>" & vbCrLf & "<html><head><title>The page cannot be shown</title></head><body>" & vbCrLf
     Response.Write "<p>[kelo:queryRefusedReason]</p>" & vbCrLf & "</body></html>" & vbCrLf
     keloClose Array()
     Response.End
End Sub
%>
