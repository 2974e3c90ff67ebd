<%
' A text without the blanks at its ends (VBScript's Trim takes spaces
' only), the blanks keloBlank reads, from the table PHP's keloTrim
' (kelo_value_rules.php) takes them from, so a value is trimmed alike in
' both languages. The connection include includes this file.
Function keloTrim(ByVal text)
     With New RegExp
          .Pattern = "[kelo:blankEndsPattern]"
          .Global = True
          keloTrim = .Replace(text & "", "")
     End With
End Function
%>
