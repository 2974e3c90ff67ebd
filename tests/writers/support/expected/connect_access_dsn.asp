<%
Set connect = Server.CreateObject("ADODB.Connection")   ' Prepare to connect to database
connect.Open "dsn=dogsdsn;uid=web;pwd="     ' Connect to database with specified DSN, user name and password
%>
