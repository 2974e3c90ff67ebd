<%
Set connect = Server.CreateObject("ADODB.Connection")   ' Prepare to connect to database
connect.Open "DRIVER={Microsoft Access Driver (*.mdb)}; DBQ=" & Server.MapPath ("shop")
%>
