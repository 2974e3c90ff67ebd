<%
' mysql_date(format, value): a date written in the project's format. The
' ASP pages of a MySQL project format dates with it, and those of an Access
' file their Date/Time columns.
' The 12-hour clock ("%g", "%G") shows the hour after midnight as 12
' ("12:30 am"), as a 12-hour clock reads, not 0.
'# refer to documentation for options codes for the StringStructure
Function mysql_date(ByVal StringStructure,ByVal Timestamp)
'-- validate arguments --
If Not IsDate(Timestamp) Then 'invalid date
 mysql_date = Timestamp
 Exit Function
End If
If InStr(1,StringStructure,"%",0) = 0 Then 'invalid structure
 mysql_date = Timestamp
 Exit Function
End If
Dim zTmpDate1,zTmp1,zTmp2
zTmpDate1 = StringStructure
'# day of month / suffixes #
zTmp1 = Day(Timestamp) 'day of month number
Select Case zTmp1 'day suffix
Case 1,21,31
 zTmp2 = "st"
Case 2,22
 zTmp2 = "nd"
Case 3,23
 zTmp2 = "rd"
Case Else
 zTmp2 = "th"
End Select
zTmpDate1 = Replace(zTmpDate1,"%d",zTmp1,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%D",Right(("0" & zTmp1),2),1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%s",zTmp2,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%S",UCase(zTmp2),1,-1,0)
'# weekday name / number #
zTmp1 = Weekday(Timestamp)
zTmp2 = WeekdayName(zTmp1)
zTmpDate1 = Replace(zTmpDate1,"%e",Left(zTmp2,3),1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%E",zTmp2,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%w",zTmp1,1,-1,0)
'# month name / number #
zTmp1 = Month(Timestamp)
zTmp2 = MonthName(zTmp1)
zTmpDate1 = Replace(zTmpDate1,"%m",zTmp1,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%M",Right(("0" & zTmp1),2),1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%n",Left(zTmp2,3),1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%N",zTmp2,1,-1,0)
'# year / day of year #
zTmp1 = Year(Timestamp)
zTmpDate1 = Replace(zTmpDate1,"%y",Right(CStr(zTmp1),2),1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%Y",zTmp1,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%z",DatePart("y",Timestamp),1,-1,0)

'# times #
'am/pm indicator
zTmp1 = Hour(Timestamp)
If zTmp1 < 12 Then
 zTmp2 = "am"
Else
 zTmp2 = "pm"
End If
zTmpDate1 = Replace(zTmpDate1,"%a",zTmp2,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%A",UCase(zTmp2),1,-1,0)
'24hr hour number
zTmpDate1 = Replace(zTmpDate1,"%h",zTmp1,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%H",Right(("0" & zTmp1),2),1,-1,0)
'12hr hour number
If zTmp1 > 12 Then
 zTmp1 = zTmp1 - 12
ElseIf zTmp1 = 0 Then
 zTmp1 = 12
End If
zTmpDate1 = Replace(zTmpDate1,"%g",zTmp1,1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%G",Right(("0" & zTmp1),2),1,-1,0)
'minutes and seconds
zTmpDate1 = Replace(zTmpDate1,"%t",Right(("0" & Minute(Timestamp)),2),1,-1,0)
zTmpDate1 = Replace(zTmpDate1,"%T",Right(("0" & Second(Timestamp)),2),1,-1,0)

'# return the now parsed date string to the function #
mysql_date = zTmpDate1
End Function

' A stored value as the pages show a date, in form (the project's format,
' whatever the server's locale): MySQL's text of a date, or a date and
' time with its fraction of a second as stored, spelled from its digits
' (a year below 100 stays that year); a date the database gave as a Date
' through mysql_date; any other value (a text column the project calls a
' date, Null) as it stands.
Function keloShownDate(ByVal form, ByVal value)
 Dim keloPart, keloShown
 keloShownDate = value
 If VarType(value) = vbDate Then
  keloShownDate = mysql_date(form, value)
  Exit Function
 End If
 If VarType(value) <> vbString Then Exit Function
 With New RegExp
  .Pattern = "^[kelo:storedMomentPattern]$"
  If Not .Test(value) Then Exit Function
  Set keloPart = .Execute(value)(0).SubMatches
 End With
 keloShown = Replace(form, "%Y", keloPart(0), 1, -1, 0)
 keloShown = Replace(keloShown, "%M", keloPart(1), 1, -1, 0)
 keloShown = Replace(keloShown, "%D", keloPart(2), 1, -1, 0)
 If keloPart(3) = "" Then
  keloShown = Replace(keloShown, "%H", "00", 1, -1, 0)
  keloShown = Replace(keloShown, "%t", "00", 1, -1, 0)
  keloShown = Replace(keloShown, "%T", "00", 1, -1, 0)
 Else
  keloShown = Replace(keloShown, "%H", keloPart(4), 1, -1, 0)
  keloShown = Replace(keloShown, "%t", keloPart(5), 1, -1, 0)
  keloShown = Replace(keloShown, "%T", keloPart(6) & keloPart(7), 1, -1, 0)
 End If
 keloShownDate = keloShown
End Function
%>
