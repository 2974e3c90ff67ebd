<%
' PHP's trim: spaces, tabs, line feeds, carriage returns, NULs and vertical
' tabs off both ends of the text (VBScript's Trim takes spaces only), so a
' value is trimmed alike in both languages. The connection include
' includes this file.
Function keloTrim(ByVal text)
     Dim keloFrom, keloTo, keloBlanks
     keloBlanks = " " & vbTab & vbLf & vbCr & Chr(0) & vbVerticalTab
     text = text & ""
     keloFrom = 1
     keloTo = Len(text)
     Do While keloFrom <= keloTo
          If InStr(keloBlanks, Mid(text, keloFrom, 1)) = 0 Then Exit Do
          keloFrom = keloFrom + 1
     Loop
     Do While keloTo >= keloFrom
          If InStr(keloBlanks, Mid(text, keloTo, 1)) = 0 Then Exit Do
          keloTo = keloTo - 1
     Loop
     keloTrim = Mid(text, keloFrom, keloTo - keloFrom + 1)
End Function
%>
