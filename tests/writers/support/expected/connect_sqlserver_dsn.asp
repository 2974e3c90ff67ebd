<%
Set connect = Server.CreateObject("ADODB.Connection")   ' Prepare to connect to database
connect.Open "dsn=shopdsn;uid=sa;pwd={pa;ss""w{rd}}}"     ' Connect to database with specified DSN, user name and password
%>
