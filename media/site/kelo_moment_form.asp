<%
' Whether a search's value is a date, perhaps with a time of day after
' it, as a date and time's box takes it: the date read by the page's own
' keloDateForm (in the project's order of its parts). The search results
' page includes this file where such a box is searched.
Function keloMomentForm(value)
     keloMomentForm = False
     With New RegExp
          .Pattern = "^(\S+)(\s+[kelo:timeOfDayPattern])?$"
          If Not .Test(value) Then Exit Function
          keloMomentForm = keloDateForm(.Execute(value)(0).SubMatches(0))
     End With
End Function
%>
