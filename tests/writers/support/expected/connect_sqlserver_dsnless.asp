<%
Set connect = Server.CreateObject("ADODB.Connection")   ' Prepare to connect to database
connect.Open "Driver={SQL Server};Server=sql1;Database=shop;UID=sa;PWD="
%>
