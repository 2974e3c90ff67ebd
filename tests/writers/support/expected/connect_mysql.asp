<%
Set connect = Server.CreateObject("ADODB.Connection")   ' Prepare to connect to database
connect.Open "Driver={MariaDB ODBC 3.1 Driver};Server=dbhost;Database=shop;UID=web;PWD={a$b""c;d};Charset=utf8mb4"
' Refuse a value its column cannot hold, whatever the server's own mode
connect.Execute "SET SESSION sql_mode = IF(@@SESSION.sql_mode = '', 'STRICT_ALL_TABLES', CONCAT(@@SESSION.sql_mode, ',STRICT_ALL_TABLES'))"
Dim keloSiteKey, keloLoginTries, keloLoginWindow
keloSiteKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"   ' the key of the log-in fingerprints: the site's own secret
keloLoginTries = 5   ' failed log-ins a user name may have (an address four times as many)
keloLoginWindow = 60   ' within these seconds; then a log-in waits until they pass
' What the page opened, closed before it stops: each recordset listed
' that is still open, then the connection.
Sub keloClose(recordsets)
     Dim keloOpen
     For Each keloOpen In recordsets
          If IsObject(keloOpen) Then
               If Not keloOpen Is Nothing Then
                    If keloOpen.State <> 0 Then keloOpen.Close
               End If
          End If
     Next
     If IsObject(connect) Then
          If Not connect Is Nothing Then
               If connect.State <> 0 Then connect.Close
          End If
     End If
End Sub
' PHP's trim: spaces, tabs, line feeds, carriage returns, NULs and
' vertical tabs off both ends of the text (VBScript's Trim takes spaces
' only).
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
' A stored number (a recordset's field) as the database writes it,
' whatever the server's locale: "." before its decimals, no grouping, a
' decimal column's every place (12.50); anything else as it comes.
Function keloShownNumber(field)
     Dim keloText, keloPoint, keloPlaces
     keloShownNumber = field.Value
     Select Case VarType(field.Value)
     Case 2, 3, 4, 5, 6, 14, 17  ' whole numbers, floating point, currency, decimal, byte
     Case Else
          Exit Function
     End Select
     keloText = Replace(CStr(field.Value), Mid(CStr(1.5), 2, 1), ".")
     keloPlaces = 0
     If field.Type = 14 Or field.Type = 131 Then keloPlaces = field.NumericScale  ' decimal, numeric
     If keloPlaces > 0 And InStr(keloText, "E") = 0 Then
          keloPoint = InStr(keloText, ".")
          If keloPoint = 0 Then
               keloText = keloText & "."
               keloPoint = Len(keloText)
          End If
          If Len(keloText) - keloPoint < keloPlaces Then keloText = keloText & String(keloPlaces - (Len(keloText) - keloPoint), "0")
     End If
     keloShownNumber = keloText
End Function
%>
