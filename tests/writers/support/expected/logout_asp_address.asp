<%@ LANGUAGE=VBScript CODEPAGE=65001 %>
<% 
Option Explicit
Response.Buffer = True 
' The page is UTF-8, as its text is written and its forms are read.
Response.CodePage = 65001
Response.CharSet = "utf-8"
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
Dim root, rooturl, rootPattern, rootFiles, keloKey, keloGone
root = Request("root")
rooturl = "dogs_search_form.asp"
Set rootPattern = New RegExp
rootPattern.Pattern = "^[A-Za-z0-9_-]+$"
If rootPattern.Test(root) Then
     Set rootFiles = Server.CreateObject("Scripting.FileSystemObject")
     If rootFiles.FileExists(Server.MapPath(root + "_menu.asp")) Then rooturl = root + "_menu.asp"
     Set rootFiles = Nothing
End If
If Not keloBadRequest And Session("keloLogin_fa24826dd086434d") & "" <> "" And Request.Form("keloLogin") & "" = Session("keloLogin_fa24826dd086434d") & "" Then
     keloGone = ""
     For Each keloKey In Session.Contents  ' this login table's keys and this application's
          If Right(keloKey, Len("_fa24826dd086434d")) = "_fa24826dd086434d" Or Right(keloKey, Len("_dogs_57")) = "_dogs_57" Then keloGone = keloGone & keloKey & vbTab
     Next
     For Each keloKey In Split(keloGone, vbTab)
          If keloKey <> "" Then Session.Contents.Remove(keloKey)
     Next
End If
Response.Redirect("http://www.example.com/?a=""b""")
%>
