<%
' The log-in checks (login.asp, admin_login.asp) include it after their
' own script: their keloLoginNets counts a failed log-in from an IPv6
' address by the nets it lies in, read from its groups.

' An IPv6 address's eight 16-bit groups, read as inet_pton reads it: hex
' groups of one to four digits parted by ":", one "::" standing for one
' zero group or more, the last two groups perhaps an IPv4 address's four
' numbers (0 to 255, no leading zero); Empty for anything else.
Function keloIpv6Groups(keloText)
     Dim keloV6Halves, keloV6Found, keloV6Half, keloV6List, keloV6Parts, keloV6Part, keloV6At, keloV6Each, keloV6Digit, keloV6Value, keloV6Groups
     keloIpv6Groups = Empty
     If InStr(keloText, ":") = 0 Then Exit Function
     keloV6Halves = Split(keloText, "::")
     If UBound(keloV6Halves) > 1 Then Exit Function
     ' Each half's groups, as numbers parted by blanks.
     keloV6Found = Array("", "")
     For keloV6Half = 0 To UBound(keloV6Halves)
          If keloV6Halves(keloV6Half) <> "" Then
               keloV6Parts = Split(keloV6Halves(keloV6Half), ":")
               keloV6List = ""
               For keloV6At = 0 To UBound(keloV6Parts)
                    keloV6Part = keloV6Parts(keloV6At)
                    If InStr(keloV6Part, ".") > 0 And keloV6Half = UBound(keloV6Halves) And keloV6At = UBound(keloV6Parts) Then
                         keloV6Each = Split(keloV6Part, ".")
                         If UBound(keloV6Each) <> 3 Then Exit Function
                         For keloV6Digit = 0 To 3
                              If Len(keloV6Each(keloV6Digit)) < 1 Or Len(keloV6Each(keloV6Digit)) > 3 Then Exit Function
                              If Left(keloV6Each(keloV6Digit), 1) = "0" And Len(keloV6Each(keloV6Digit)) > 1 Then Exit Function
                              keloV6Value = keloNumberIn(keloV6Each(keloV6Digit), 10)
                              If keloV6Value < 0 Or keloV6Value > 255 Then Exit Function
                              keloV6Each(keloV6Digit) = keloV6Value
                         Next
                         keloV6List = keloV6List & " " & (keloV6Each(0) * 256 + keloV6Each(1)) & " " & (keloV6Each(2) * 256 + keloV6Each(3))
                    Else
                         If Len(keloV6Part) < 1 Or Len(keloV6Part) > 4 Then Exit Function
                         keloV6Value = keloNumberIn(keloV6Part, 16)
                         If keloV6Value < 0 Then Exit Function
                         keloV6List = keloV6List & " " & keloV6Value
                    End If
               Next
               keloV6Found(keloV6Half) = Mid(keloV6List, 2)
          End If
     Next
     ' Eight groups without "::", at most seven beside it; the rest zeros.
     ' (A half without groups is left unsplit: Split("") is no empty
     ' list on every engine.)
     keloV6Halves = Array(0, 0)
     For keloV6Half = 0 To 1
          If keloV6Found(keloV6Half) <> "" Then
               keloV6Found(keloV6Half) = Split(keloV6Found(keloV6Half), " ")
               keloV6Halves(keloV6Half) = UBound(keloV6Found(keloV6Half)) + 1
          End If
     Next
     keloV6At = keloV6Halves(0) + keloV6Halves(1)
     If InStr(keloText, "::") = 0 Then
          If keloV6At <> 8 Then Exit Function
     ElseIf keloV6At > 7 Then
          Exit Function
     End If
     keloV6Groups = Array(0, 0, 0, 0, 0, 0, 0, 0)
     If keloV6Halves(0) > 0 Then
          keloV6Parts = keloV6Found(0)
          For keloV6At = 0 To keloV6Halves(0) - 1
               keloV6Groups(keloV6At) = CLng(keloV6Parts(keloV6At))
          Next
     End If
     If keloV6Halves(1) > 0 Then
          keloV6Parts = keloV6Found(1)
          For keloV6At = 0 To keloV6Halves(1) - 1
               keloV6Groups(8 - keloV6Halves(1) + keloV6At) = CLng(keloV6Parts(keloV6At))
          Next
     End If
     keloIpv6Groups = keloV6Groups
End Function
' A text's number in base 10 or 16 (its digits only, in either case), or
' -1 when another character is in it.
Function keloNumberIn(keloText, keloBase)
     Dim keloNumberAt, keloNumberDigit
     keloNumberIn = 0
     For keloNumberAt = 1 To Len(keloText)
          keloNumberDigit = InStr(Left("0123456789abcdef", keloBase), LCase(Mid(keloText, keloNumberAt, 1))) - 1
          If keloNumberDigit < 0 Then
               keloNumberIn = -1
               Exit Function
          End If
          keloNumberIn = keloNumberIn * keloBase + keloNumberDigit
     Next
End Function
%>
