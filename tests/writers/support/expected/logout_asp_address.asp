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
Dim root, rooturl, rootPattern, rootFiles, keloKey, keloGone, keloAction
root = Request.QueryString("root")
rooturl = "dogs_search_form.asp"
Set rootPattern = New RegExp
rootPattern.Pattern = "^[A-Za-z0-9_-]+$"
If rootPattern.Test(root) Then
     Set rootFiles = Server.CreateObject("Scripting.FileSystemObject")
     If rootFiles.FileExists(Server.MapPath(root + "_menu.asp")) Then rooturl = root + "_menu.asp"
     Set rootFiles = Nothing
End If
' A request without the session's own token (a session ID planted or
' guessed) is not the browser that logged in: it neither logs out nor
' sees the button's token.
If Session("keloSession_fa24826dd086434d") & "" <> "" And Request.Cookies("keloSession_fa24826dd086434d") & "" <> Session("keloSession_fa24826dd086434d") & "" Then
     keloGone = ""
ElseIf Not keloBadRequest And Session("keloLogin_fa24826dd086434d") & "" <> "" And Request.Form("keloLogin") & "" = Session("keloLogin_fa24826dd086434d") & "" Then
     keloGone = ""
     For Each keloKey In Session.Contents  ' this login table's keys and this application's
          If Right(keloKey, Len("_fa24826dd086434d")) = "_fa24826dd086434d" Or Right(keloKey, Len("_dogs_57")) = "_dogs_57" Then keloGone = keloGone & keloKey & vbTab
     Next
     For Each keloKey In Split(keloGone, vbTab)
          If keloKey <> "" Then Session.Contents.Remove(keloKey)
     Next
     ' The session's own token is gone with the keys; its cookie too.
     Response.AddHeader "Set-Cookie", "keloSession_fa24826dd086434d=; Max-Age=0" & keloCookieFlags()
ElseIf Session("keloLogin_fa24826dd086434d") & "" <> "" Then
     ' Not this session's log-out button: one button that posts it.
     keloAction = "logout.asp"
     If rootPattern.Test(root) Then keloAction = keloAction & "?root=" & root
     Response.AddHeader "X-Frame-Options", "SAMEORIGIN"
%>
<html>
<head>
<title>Log out</title>
<meta name="robots" content="noindex">
</head>
<body style="font-family: Arial, Helvetica, sans-serif; font-size: 12px; text-align: center">
<form name="keloLogout" method="post" action="<%=Server.HTMLEncode(keloAction)%>" style="margin-top: 40px">
<input type="hidden" name="keloLogin" value="<%=Server.HTMLEncode(Session("keloLogin_fa24826dd086434d") & "")%>">
<input type="submit" value="Log out">
</form>
<p><a href="http://www.example.com/?a=&quot;b&quot;">Stay logged in</a></p>
</body>
</html>
<%
     Response.End
End If
Response.Redirect("http://www.example.com/?a=""b""")

' The flags every cookie of the log-in ends with: out of reach of the
' page's scripts, not sent with a form another site posts, and over
' HTTPS never sent in clear.
Function keloCookieFlags()
     keloCookieFlags = "; HttpOnly; SameSite=Lax"
     If Request.ServerVariables("HTTPS") & "" <> "" And LCase(Request.ServerVariables("HTTPS") & "") <> "off" Then keloCookieFlags = keloCookieFlags & "; Secure"
End Function

' A device token's Path: the folder of this page.
Function keloCookiePath()
     Dim keloFolder, keloFolderPattern
     keloFolder = Request.ServerVariables("SCRIPT_NAME") & ""
     keloFolder = Left(keloFolder, InStrRev(keloFolder, "/"))
     Set keloFolderPattern = New RegExp
     keloFolderPattern.Pattern = "^/([A-Za-z0-9._~-]+/)*$"
     keloCookiePath = ""
     If keloFolderPattern.Test(keloFolder) Then keloCookiePath = "; Path=" & keloFolder
End Function
%>
