<%
' Whether a value is blanks only: any white space, a non-breaking space
' among them, as a required field's check reads it, the characters from
' the table PHP's keloBlank (kelo_value_rules.php) takes them from. The
' connection include includes this file.
Function keloBlank(value)
     With New RegExp
          .Pattern = "^[kelo:blankPattern]$"
          keloBlank = .Test(value)
     End With
End Function
%>
