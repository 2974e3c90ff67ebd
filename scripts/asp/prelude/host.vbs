' A page host: one cscript process that runs ASP pages one after another,
' as IIS's worker process does, so that a request does not pay for a
' Windows process of its own. It asks the harness for its next page
' (HOSTURL "next", answered when there is one), and runs each the way IIS
' hands a page to the VBScript engine: each part is given to an engine of
' its own (Wine's Script Control), fresh for every page, as UTF-16 text,
' so the page's own text keeps every character, and an error that ends
' the page is caught here with its number and line (Wine's cscript ends
' such a script silently). The harness reads what this writes into the
' run's folder: "outcome.txt" is written last, and says where the host
' itself failed, if it did. The next question tells the harness the page
' ended; a page that ends itself (Response.End) ends the process, as no
' error trap of the page may run on, and the harness starts another.
'   cscript host.vbs HOSTURL
Dim asphFso, asphAsk, asphJob, asphFields
On Error Resume Next
Set asphFso = CreateObject("Scripting.FileSystemObject")
Set asphAsk = CreateObject("WinHttp.WinHttpRequest.5.1")
Do
     Err.Clear
     asphAsk.Open "POST", WScript.Arguments(0) & "next", False
     ' The harness answers "wait" after a while with no page: the
     ' question is asked again, so no timeout of WinHttp's ends it.
     asphAsk.SetTimeouts 0, 30000, 30000, 60000
     asphAsk.Send ""
     ' No harness any more (it stopped): nothing left to serve.
     If Err.Number <> 0 Then Exit Do
     If asphAsk.Status <> 200 Then Exit Do
     asphJob = asphAsk.ResponseText
     If asphJob = "quit" Then Exit Do
     If asphJob <> "wait" Then
          asphFields = Split(asphJob, vbTab)
          asphRun asphFields
     End If
Loop

' One page: RUNDIR, then its parts in order.
Sub asphRun(asphFields)
     Dim asphEngine, asphJScript, asphDir, asphPart, asphText, asphOutcome, asphAt, asphStep
     On Error Resume Next
     asphOutcome = "ok"
     asphStep = "start"
     asphDir = asphFields(0)
     Err.Clear
     asphStep = "the script control"
     Set asphEngine = CreateObject("MSScriptControl.ScriptControl")
     asphEngine.Language = "VBScript"
     asphEngine.AllowUI = False
     asphEngine.Timeout = -1
     ' The host, so that Response.End can stop the page (asphStop).
     asphEngine.AddObject "asphHost", WScript, False
     If Err.Number <> 0 Then asphOutcome = "loader" & vbTab & asphStep & vbTab & Err.Number & vbTab & Err.Description
     For asphAt = 1 To UBound(asphFields)
          If asphOutcome <> "ok" Then Exit For
          asphPart = asphFields(asphAt)
          asphStep = "reading " & asphPart
          asphText = asphFso.OpenTextFile(asphPart, 1, False, -1).ReadAll
          If Err.Number <> 0 Then
               asphOutcome = "loader" & vbTab & asphStep & vbTab & Err.Number & vbTab & Err.Description
          ElseIf LCase(Right(asphPart, 3)) = ".js" Then
               ' The page's JScript blocks: an engine of their own, whose
               ' functions the VBScript calls by name, as IIS joins them.
               Set asphJScript = CreateObject("MSScriptControl.ScriptControl")
               asphJScript.Language = "JScript"
               asphJScript.AllowUI = False
               asphJScript.AddCode asphText
               If Err.Number <> 0 Then
                    asphOutcome = "error" & vbTab & asphFso.GetFileName(asphPart) & vbTab & Err.Number & vbTab & asphJScript.Error.Line & vbTab & asphJScript.Error.Column & vbTab & Replace(Replace(asphJScript.Error.Description & "", vbCr, " "), vbLf, " ")
               Else
                    asphEngine.AddObject "asphJScript", asphJScript.CodeObject, True
               End If
          Else
               asphEngine.AddCode asphText
               If Err.Number <> 0 Then
                    asphOutcome = "error" & vbTab & asphFso.GetFileName(asphPart) & vbTab & Err.Number & vbTab & asphEngine.Error.Line & vbTab & asphEngine.Error.Column & vbTab & Replace(Replace(asphEngine.Error.Description & "", vbCr, " "), vbLf, " ")
               End If
          End If
          Err.Clear
     Next
     ' The page's end as the page left it: its answer and session are
     ' written by the prelude.
     If Left(asphOutcome, 6) <> "loader" Then
          asphEngine.Run "asphFinish", asphOutcome
          If Err.Number <> 0 Then asphOutcome = "finish failed" & vbTab & Err.Number & vbTab & asphEngine.Error.Line
          Err.Clear
     End If
     With asphFso.CreateTextFile(asphFso.BuildPath(asphDir, "outcome.txt"), True, True)
          .Write asphOutcome
          .Close
     End With
     Err.Clear
End Sub
