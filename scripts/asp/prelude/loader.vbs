' Runs one ASP page's program the way IIS hands a page to the VBScript
' engine: each part is given to an engine of its own (Wine's Script
' Control) as UTF-16 text, so the page's own text keeps every character,
' and an error that ends the page is caught here with its number and line
' (Wine's cscript ends such a script silently). The harness reads what
' this writes into the run's folder: "outcome.txt" is written last.
'   cscript loader.vbs RUNDIR PARTFILE...
Dim asphFso, asphEngine, asphDir, asphPart, asphText, asphOutcome, asphAt, asphLine
Set asphFso = CreateObject("Scripting.FileSystemObject")
asphDir = WScript.Arguments(0)
Set asphEngine = CreateObject("MSScriptControl.ScriptControl")
asphEngine.Language = "VBScript"
asphEngine.AllowUI = False
asphEngine.Timeout = -1
asphOutcome = "ok"
For asphAt = 1 To WScript.Arguments.Count - 1
     asphPart = WScript.Arguments(asphAt)
     asphText = asphFso.OpenTextFile(asphPart, 1, False, -1).ReadAll
     On Error Resume Next
     asphEngine.AddCode asphText
     If Err.Number <> 0 Then
          asphLine = "error" & vbTab & asphFso.GetFileName(asphPart) & vbTab & Err.Number & vbTab & asphEngine.Error.Line & vbTab & asphEngine.Error.Column & vbTab & Replace(Replace(asphEngine.Error.Description & "", vbCr, " "), vbLf, " ")
          Err.Clear
          asphOutcome = asphLine
     End If
     On Error GoTo 0
     If asphOutcome <> "ok" Then Exit For
Next
' The page's end as the page left it (after Response.End too): its
' answer and session are written by the prelude.
On Error Resume Next
asphEngine.Run "asphFinish", asphOutcome
If Err.Number <> 0 Then asphOutcome = "finish failed" & vbTab & Err.Number & vbTab & asphEngine.Error.Line
On Error GoTo 0
With asphFso.CreateTextFile(asphFso.BuildPath(asphDir, "outcome.txt"), True, True)
     .Write asphOutcome
     .Close
End With
