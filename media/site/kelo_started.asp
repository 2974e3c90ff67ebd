<%
' The value a box of the add form starts with: its default, or, sent back
' from a refusal of the add page, what the visitor typed, from the page's
' keloRetry and keloTyped. The add form includes this file where a box
' has a default.
Function keloStarted(name, start)
     keloStarted = Server.HTMLEncode(start)
     If keloRetry Then keloStarted = keloTyped(name)
End Function
%>
