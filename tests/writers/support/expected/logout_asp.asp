<%@ LANGUAGE=VBScript %>
<% 
Option Explicit
Response.Buffer = True 
' A value sent twice is not a single string: the request is refused.
Dim keloBadRequest, keloParam
keloBadRequest = False
For Each keloParam In Request.QueryString
     If Request.QueryString(keloParam).Count > 1 Then keloBadRequest = True
Next
For Each keloParam In Request.Form
     If Request.Form(keloParam).Count > 1 Then keloBadRequest = True
Next
If keloBadRequest Then Response.Status = "400 Bad Request"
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
