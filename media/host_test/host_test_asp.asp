<%@ Language=VBScript %>
<html>
<head><title>ASP test</title></head>
<body>
<p><% Response.Write "ASP works" %></p>
</body>
</html>
