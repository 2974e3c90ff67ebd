<%
' A key as the database knows it, not as the server's locale writes a
' date: a date as year-month-day, a date-time (withTime) with its time,
' as the database itself writes them and every server reads them back.
' The results, detail and edit pages include it after their own script
' when their key field is a date or their table's key has more columns (a
' link carries each part so).
Function keloStoredKey(value, withTime)
     If VarType(value) = vbDate Then
          keloStoredKey = Year(value) & "-" & Right("0" & Month(value), 2) & "-" & Right("0" & Day(value), 2)
          If withTime Then keloStoredKey = keloStoredKey & " " & Right("0" & Hour(value), 2) & ":" & Right("0" & Minute(value), 2) & ":" & Right("0" & Second(value), 2)
     Else
          keloStoredKey = value & ""
     End If
End Function
%>
