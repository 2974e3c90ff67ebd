<%@ LANGUAGE=VBScript %>
<%
Option Explicit
Response.Buffer = True 

Dim username, password, connect, recordset, query, found, privilege

username = Trim(Request.Form("username"))     ' Get user's name from form on previous page
password = Trim(Request.Form("password"))     ' Get password from form on previous page
username = Replace(username, "\", "\\")
username = Replace(username, "'", "''")

%>
<!--#include file="dogs_connect.asp" -->
<%
Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
query = "SELECT * FROM login WHERE login.username = '" & username & "'"
recordset.Open query, connect       ' Execute query to get recordset

found = False ' We haven't found this username / password pair yet!

Do Until (recordset.EOF Or found)

  If password = recordset("password") Then
    found = True
  else
    recordset.MoveNext
  End if

Loop

If found = True Then
  Session("SSS_privilege") = recordset("privilege")
  If Session("SSS_page_dogs_57") = "" Then
    Response.Redirect("dogs_menu.asp")
  End If
  Response.Redirect(session("SSS_page_dogs_57"))
Else
  Response.Redirect("login_invalid.asp")
End If
%> 
