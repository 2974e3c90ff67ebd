' Runs one ASP page's program the way IIS hands a page to the VBScript
' engine: each part is given to an engine of its own (Wine's Script
' Control) as UTF-16 text, so the page's own text keeps every character,
' and an error that ends the page is caught here with its number and line
' (Wine's cscript ends such a script silently). The harness reads what
' this writes into the run's folder: "outcome.txt" is written last, and
' says where the loader itself failed, if it did.
'   cscript loader.vbs RUNDIR PARTFILE...
Dim asphFso, asphEngine, asphJScript, asphDir, asphPart, asphText, asphOutcome, asphAt, asphStep
On Error Resume Next
asphOutcome = "ok"
asphStep = "start"
Set asphFso = CreateObject("Scripting.FileSystemObject")
asphDir = WScript.Arguments(0)
asphStep = "the script control"
Set asphEngine = CreateObject("MSScriptControl.ScriptControl")
asphEngine.Language = "VBScript"
asphEngine.AllowUI = False
asphEngine.Timeout = -1
' The host, so that Response.End can stop the page (asphStop).
asphEngine.AddObject "asphHost", WScript, False
If Err.Number <> 0 Then asphOutcome = "loader" & vbTab & asphStep & vbTab & Err.Number & vbTab & Err.Description
For asphAt = 1 To WScript.Arguments.Count - 1
     If asphOutcome <> "ok" Then Exit For
     asphPart = WScript.Arguments(asphAt)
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
' The page's end as the page left it (after Response.End too): its
' answer and session are written by the prelude.
If Left(asphOutcome, 6) <> "loader" Then
     asphEngine.Run "asphFinish", asphOutcome
     If Err.Number <> 0 Then asphOutcome = "finish failed" & vbTab & Err.Number & vbTab & asphEngine.Error.Line
     Err.Clear
End If
With asphFso.CreateTextFile(asphFso.BuildPath(asphDir, "outcome.txt"), True, True)
     .Write asphOutcome
     .Close
End With
