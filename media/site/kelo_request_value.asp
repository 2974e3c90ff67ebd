<%
' A search's value by its name, the administration's user search's too:
' the posted form's, else the address's (a link, the form's action), as
' the PHP pages read them; never a cookie of the name, as a bare
' Request(...) would. The connection include includes this file.
Function keloRequestValue(keloName)
     If Request.Form(keloName).Count > 0 Then
          keloRequestValue = Request.Form(keloName) & ""
     Else
          keloRequestValue = Request.QueryString(keloName) & ""
     End If
End Function
%>
