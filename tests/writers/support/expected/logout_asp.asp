<%@ LANGUAGE=VBScript %>
<% 
Option Explicit
Response.Buffer = True 
Dim root, rooturl, rootPattern
root = Request("root")
Set rootPattern = New RegExp
rootPattern.Pattern = "^[A-Za-z0-9_-]+$"
If rootPattern.Test(root) Then
     rooturl = root + "_menu.asp"
Else
     rooturl = "dogs_menu.asp"
End If
Session.Abandon
Response.Redirect(rooturl)
%>
