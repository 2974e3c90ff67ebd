<%
Set connect = Server.CreateObject("ADODB.Connection")   ' Prepare to connect to database
connect.Open "server=dbhost;driver=MySQL;db=shop;uid=web;pwd={a$b""c;d}"
%>
