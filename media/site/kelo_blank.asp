<%
' Whether a value is blanks only: any white space, a non-breaking space
' among them, as a required field's check reads it. The connection
' include includes this file.
Function keloBlank(value)
     With New RegExp
          .Pattern = "^[\s\u00A0\u1680\u2000-\u200A\u2028\u2029\u202F\u205F\u3000]*$"
          keloBlank = .Test(value)
     End With
End Function
%>
