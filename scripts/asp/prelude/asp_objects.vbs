' ASP's objects (Request, Response, Server, Session, Application) stood in
' by VBScript classes. What the page sends and keeps goes to the harness
' at the page's end (asphFinish); the database and Application are asked
' through the harness while the page runs (asphBridge).

Dim asphBridgeUrl, asphHttp, asphOutFile, asphRunDir, asphSiteRoot, asphPageFolder, asphPagePath
Dim Request, Response, Server, Session, Application
Dim asphFso
Set asphFso = CreateObject("Scripting.FileSystemObject")

' One question to the harness, answered at once (WinHttp: Wine's cscript
' has no standard input to wait on).
Function asphBridge(operation, body)
     If Not IsObject(asphHttp) Then Set asphHttp = CreateObject("WinHttp.WinHttpRequest.5.1")
     asphHttp.Open "POST", asphBridgeUrl & operation, False
     asphHttp.SetRequestHeader "Content-Type", "text/plain; charset=utf-8"
     ' (A NUL would end the text sent: it goes as Chr(2) "0".)
     asphHttp.Send Replace(Replace(body & "", Chr(2), Chr(2) & "b"), Chr(0), Chr(2) & "0")
     asphBridge = asphHttp.ResponseText
End Function

' A request value: its items, read as one text (", " between them).
Class AsphValues
     Public Items
     Public Property Get asphDefaultKind()
          asphDefaultKind = "value"
     End Property
     Public Default Property Get Value()
          If Not IsArray(Items) Then Exit Property
          If UBound(Items) = 0 Then
               Value = Items(0)
          Else
               Value = Join(Items, ", ")
          End If
     End Property
     Public Property Get Count()
          If IsArray(Items) Then Count = UBound(Items) + 1 Else Count = 0
     End Property
     Public Function Item(index)
          Item = Items(index - 1)
     End Function
End Class

' One of the request's collections: names in their order, looked up
' without case, as IIS does.
Class AsphCollection
     Public Values
     Public Names
     Private Sub Class_Initialize()
          Set Values = CreateObject("Scripting.Dictionary")
          Values.CompareMode = 1
          Set Names = CreateObject("Scripting.Dictionary")
     End Sub
     Public Sub Add(name, value)
          Dim asphList
          If Values.Exists(name) Then
               asphList = Values(name)
               ReDim Preserve asphList(UBound(asphList) + 1)
               asphList(UBound(asphList)) = value
               Values(name) = asphList
          Else
               Values(name) = Array(value)
               Names(Names.Count) = name
          End If
     End Sub
     Public Function Has(name)
          Has = Values.Exists(name & "")
     End Function
     Public Function Find(name)
          Set Find = New AsphValues
          If Values.Exists(name & "") Then Find.Items = Values(name & "")
     End Function
     Public Function NameList()
          NameList = Names.Items
     End Function
End Class

' Request.Form(Empty) and the like are the collection's names: the
' harness writes "For Each x In Request.Form" so (a VBScript class cannot
' be walked by For Each).
Class AsphRequest
     Public asphQuery
     Public asphForm
     Public asphCookies
     Public asphServer
     Private Sub Class_Initialize()
          Set asphQuery = New AsphCollection
          Set asphForm = New AsphCollection
          Set asphCookies = New AsphCollection
          Set asphServer = New AsphCollection
     End Sub
     Private Function Pick(collection, name)
          If IsEmpty(name) Then
               Pick = collection.NameList()
          Else
               Set Pick = collection.Find(name)
          End If
     End Function
     Public Function QueryString(name)
          If IsEmpty(name) Then QueryString = asphQuery.NameList() Else Set QueryString = asphQuery.Find(name)
     End Function
     Public Function Form(name)
          If IsEmpty(name) Then Form = asphForm.NameList() Else Set Form = asphForm.Find(name)
     End Function
     Public Function Cookies(name)
          If IsEmpty(name) Then Cookies = asphCookies.NameList() Else Set Cookies = asphCookies.Find(name)
     End Function
     Public Function ServerVariables(name)
          If IsEmpty(name) Then ServerVariables = asphServer.NameList() Else Set ServerVariables = asphServer.Find(name)
     End Function
     ' Request("x"): the query, the form, the cookies, then the server's
     ' variables (no client certificates here), as IIS looks.
     Public Default Function Item(name)
          If asphQuery.Has(name) Then
               Set Item = asphQuery.Find(name)
          ElseIf asphForm.Has(name) Then
               Set Item = asphForm.Find(name)
          ElseIf asphCookies.Has(name) Then
               Set Item = asphCookies.Find(name)
          Else
               Set Item = asphServer.Find(name)
          End If
     End Function
     Public Property Get TotalBytes()
          TotalBytes = CLng("0" & asphServer.Find("CONTENT_LENGTH"))
     End Property
End Class

' A cookie the page sets through Response.Cookies(name).
Class AsphCookie
     Public Name
     Public Value
     Public Expires
     Public Path
     Public Domain
     Public Secure
     Public HttpOnly
     Public Property Get Header()
          Header = Name & "=" & Server.URLEncode(Value & "")
          If Not IsEmpty(Expires) Then Header = Header & "; expires=" & asphHttpDate(Expires)
          If Domain <> "" Then Header = Header & "; domain=" & Domain
          If Path = "" Then Header = Header & "; path=/" Else Header = Header & "; path=" & Path
          If Secure Then Header = Header & "; secure"
          If HttpOnly Then Header = Header & "; HttpOnly"
     End Property
End Class

Function asphHttpDate(moment)
     asphHttpDate = WeekdayName(Weekday(moment), True) & ", " & Right("0" & Day(moment), 2) & "-" & MonthName(Month(moment), True) & "-" & Year(moment) & " " & Right("0" & Hour(moment), 2) & ":" & Right("0" & Minute(moment), 2) & ":" & Right("0" & Second(moment), 2) & " GMT"
End Function

Const asphHeaderError = -2147467259   ' 0x80004005, as IIS's ASP 0156 and its kin

Class AsphResponse
     Public CodePage
     Public asphEnded
     Public asphSent
     Public asphPart
     Public asphHeaders
     Public asphCookieList
     Public asphOut
     Public asphLog
     ' (One name a line: Wine's engine takes no list after Private in a class.)
     Private asphBuffer
     Private asphStatus
     Private asphContentType
     Private asphCharSet
     Private asphExpires
     Private asphExpiresAbsolute
     Private asphCacheControl
     Private Sub Class_Initialize()
          asphBuffer = True
          asphContentType = "text/html"
          asphStatus = "200 OK"
          asphEnded = False
          asphSent = False
          asphPart = 0
          asphLog = ""
          Set asphHeaders = CreateObject("Scripting.Dictionary")
          Set asphCookieList = CreateObject("Scripting.Dictionary")
          asphCookieList.CompareMode = 1
     End Sub
     ' Once the head has gone to the client (a Flush, or a write with the
     ' buffer off), IIS refuses to change it: ASP 0156.
     Private Sub Unsent()
          If asphSent Then Err.Raise asphHeaderError, "Response object", "ASP 0156: Header Error. The HTTP headers are already written to the client browser. HTTP header modifications must be made before writing page content."
     End Sub
     Public Property Get Buffer()
          Buffer = asphBuffer
     End Property
     Public Property Let Buffer(value)
          If asphSent Then Err.Raise asphHeaderError, "Response object", "ASP 0157: Buffer Changes. Buffering cannot be turned off once it is already turned on."
          asphBuffer = CBool(value)
     End Property
     Public Property Get Status()
          Status = asphStatus
     End Property
     Public Property Let Status(value)
          Unsent
          asphStatus = value
     End Property
     Public Property Get ContentType()
          ContentType = asphContentType
     End Property
     Public Property Let ContentType(value)
          Unsent
          asphContentType = value
     End Property
     Public Property Get CharSet()
          CharSet = asphCharSet
     End Property
     Public Property Let CharSet(value)
          Unsent
          asphCharSet = value
     End Property
     Public Property Get Expires()
          Expires = asphExpires
     End Property
     Public Property Let Expires(value)
          Unsent
          asphExpires = value
     End Property
     Public Property Get ExpiresAbsolute()
          ExpiresAbsolute = asphExpiresAbsolute
     End Property
     Public Property Let ExpiresAbsolute(value)
          Unsent
          asphExpiresAbsolute = value
     End Property
     Public Property Get CacheControl()
          CacheControl = asphCacheControl
     End Property
     Public Property Let CacheControl(value)
          Unsent
          asphCacheControl = value
     End Property
     ' The text goes in parts: each Flush closes one (sent), Clear empties
     ' only the part not sent yet.
     Private Sub Opened()
          If Not IsObject(asphOut) Then Set asphOut = asphFso.CreateTextFile(asphOutFile & "." & asphPart, True, True)
     End Sub
     ' (Called for every piece of a page: the part opened in place.)
     Public Sub Write(text)
          If Not IsObject(asphOut) Then Opened
          asphOut.Write text & ""
          If Not asphBuffer Then asphSent = True
     End Sub
     Public Sub BinaryWrite(data)
          Write data
     End Sub
     Public Sub AddHeader(name, value)
          Unsent
          asphHeaders(asphHeaders.Count) = Array(name & "", value & "")
     End Sub
     ' IIS adds the text to the request's line of its log (the harness's
     ' asp.log here); each call appends to what the page gave before.
     Public Sub AppendToLog(text)
          asphLog = asphLog & text
     End Sub
     Public Sub Clear()
          If Not asphBuffer Then Err.Raise asphHeaderError, "Response object", "ASP 0159: Buffering Off. Buffering must be on."
          If IsObject(asphOut) Then asphOut.Close
          Set asphOut = asphFso.CreateTextFile(asphOutFile & "." & asphPart, True, True)
     End Sub
     Public Sub Flush()
          If Not asphBuffer Then Err.Raise asphHeaderError, "Response object", "ASP 0159: Buffering Off. Buffering must be on."
          If IsObject(asphOut) Then
               asphOut.Close
               asphOut = Empty
               asphPart = asphPart + 1
          End If
          asphSent = True
     End Sub
     ' Response.End (the harness writes it so: Wine takes no member named
     ' End): the page stops here whatever error trap it has on, as in IIS.
     Public Sub asphEnd()
          asphEnded = True
          asphStop
     End Sub
     ' IIS's own answer to a redirect, then the page's end.
     Public Sub Redirect(address)
          Unsent
          Clear
          Status = "302 Object moved"
          AddHeader "Location", address & ""
          Write "<head><title>Object moved</title></head>" & vbCrLf & "<body><h1>Object Moved</h1>This object may be found <a HREF=""" & Server.HTMLEncode(address & "") & """>here</a>.</body>" & vbCrLf
          asphEnd
     End Sub
     Public Function Cookies(name)
          Unsent
          If Not asphCookieList.Exists(name & "") Then
               Set asphCookieList(name & "") = New AsphCookie
               asphCookieList(name & "").Name = name & ""
          End If
          Set Cookies = asphCookieList(name & "")
     End Function
     Public Property Get IsClientConnected()
          IsClientConnected = True
     End Property
End Class

' Server.HTMLEncode's patterns, made once a page's run.
Dim asphEncodedPattern, asphHighPattern

Class AsphServer
     Public ScriptTimeout
     Private Sub Class_Initialize()
          ScriptTimeout = 90
     End Sub
     Public Function CreateObject(progId)
          Select Case LCase(progId)
          Case "adodb.connection": Set CreateObject = New AsphConnection
          Case "adodb.recordset": Set CreateObject = New AsphRecordset
          Case "adodb.command": Set CreateObject = New AsphCommand
          Case Else: Set CreateObject = asphCreate(progId)
          End Select
     End Function
     ' IIS's encoding: & < > " and the characters 160 to 255 as numbers.
     ' A text with none of them (most of a page's values) is read by one
     ' pattern kept for the page's run, as IIS's native encoder reads it
     ' once; a RegExp made for each call cost more than a row's reading.
     Public Function HTMLEncode(text)
          Dim asphMatches, asphChar, asphText
          If TypeName(text) = "String" Then
               asphText = text
          Else
               If IsObject(text) Then asphText = asphPlain(text) Else asphText = text
               If TypeName(asphText) = "Null" Then Err.Raise 13
               asphText = asphText & ""
          End If
          If Not IsObject(asphEncodedPattern) Then
               Set asphEncodedPattern = New RegExp
               asphEncodedPattern.Pattern = "[&<>""\xA0-\xFF]"
               Set asphHighPattern = New RegExp
               asphHighPattern.Pattern = "[\xA0-\xFF]"
          End If
          If Not asphEncodedPattern.Test(asphText) Then
               HTMLEncode = asphText
               Exit Function
          End If
          asphText = Replace(Replace(Replace(Replace(asphText, "&", "&amp;"), "<", "&lt;"), ">", "&gt;"), """", "&quot;")
          ' Each character of them replaced everywhere at once, the first
          ' left found again: a long text (a whole drop-down's list) is read
          ' once for each character it holds, not once for each place.
          Do
               Set asphMatches = asphHighPattern.Execute(asphText)
               If asphMatches.Count = 0 Then Exit Do
               asphChar = asphMatches.Item(0).Value
               asphText = Replace(asphText, asphChar, "&#" & AscW(asphChar) & ";")
          Loop
          HTMLEncode = asphText
     End Function
     ' IIS's encoding: letters and digits kept, a blank as "+", every other
     ' character as the bytes of the page's code page (UTF-8 for 65001).
     Public Function URLEncode(text)
          Dim asphText, asphAt, asphChar, asphCode, asphOut, asphUsed
          asphText = text & ""
          With New RegExp
               .Pattern = "^[A-Za-z0-9]*$"
               If .Test(asphText) Then
                    URLEncode = asphText
                    Exit Function
               End If
          End With
          ' Each character's encoding a piece of one Join (a text grown by "&"
          ' costs its square: minutes for a long value's fingerprint).
          ReDim asphOut(Len(asphText) - 1)
          asphUsed = 0
          For asphAt = 1 To Len(asphText)
               asphChar = Mid(asphText, asphAt, 1)
               asphCode = AscW(asphChar) And &HFFFF&
               If (asphCode >= 48 And asphCode <= 57) Or (asphCode >= 65 And asphCode <= 90) Or (asphCode >= 97 And asphCode <= 122) Then
                    asphOut(asphUsed) = asphChar
               ElseIf asphCode = 32 Then
                    asphOut(asphUsed) = "+"
               ElseIf asphCode < 128 Or Response.CodePage <> 65001 Then
                    If asphCode > 255 Then asphCode = 63
                    asphOut(asphUsed) = "%" & Right("0" & Hex(asphCode), 2)
               ElseIf asphCode < &H800& Then
                    asphOut(asphUsed) = asphHexByte(&HC0 + (asphCode \ 64)) & asphHexByte(&H80 + (asphCode And 63))
               ElseIf asphCode >= &HD800& And asphCode < &HDC00& And asphAt < Len(asphText) Then
                    asphAt = asphAt + 1
                    asphCode = &H10000 + (asphCode - &HD800&) * 1024 + ((AscW(Mid(asphText, asphAt, 1)) And &HFFFF&) - &HDC00&)
                    asphOut(asphUsed) = asphHexByte(&HF0 + (asphCode \ 262144)) & asphHexByte(&H80 + ((asphCode \ 4096) And 63)) & asphHexByte(&H80 + ((asphCode \ 64) And 63)) & asphHexByte(&H80 + (asphCode And 63))
               Else
                    asphOut(asphUsed) = asphHexByte(&HE0 + (asphCode \ 4096)) & asphHexByte(&H80 + ((asphCode \ 64) And 63)) & asphHexByte(&H80 + (asphCode And 63))
               End If
               asphUsed = asphUsed + 1
          Next
          ReDim Preserve asphOut(asphUsed - 1)
          URLEncode = Join(asphOut, "")
     End Function
     ' A site path ("/x.asp") or one beside the page ("x.asp") as the
     ' Windows path Wine gives the file.
     Public Function MapPath(path)
          Dim asphPath
          asphPath = Replace(path & "", "/", "\")
          If Left(asphPath, 1) = "\" Then
               MapPath = asphSiteRoot & asphPath
          ElseIf asphPath = "" Then
               MapPath = asphPageFolder
          Else
               MapPath = asphPageFolder & "\" & asphPath
          End If
          If Right(MapPath, 1) = "\" And Len(MapPath) > 3 Then MapPath = Left(MapPath, Len(MapPath) - 1)
     End Function
End Class

Function asphHexByte(code)
     asphHexByte = "%" & Right("0" & Hex(code), 2)
End Function

' The engine's own CreateObject (Server's member hides it in that class).
Function asphCreate(progId)
     Set asphCreate = CreateObject(progId)
End Function

' The visitor's session, kept by the harness between requests (by the
' ASPSESSIONID cookie).
Class AsphContents
     Public Values
     Private Sub Class_Initialize()
          Set Values = CreateObject("Scripting.Dictionary")
          Values.CompareMode = 1
     End Sub
     ' ASP's Remove of a name the session does not hold does nothing.
     Public Sub Remove(name)
          If Values.Exists(name & "") Then Values.Remove name & ""
     End Sub
     Public Sub RemoveAll()
          Values.RemoveAll
     End Sub
     Public Property Get Count()
          Count = Values.Count
     End Property
     ' "For Each k In Session.Contents" is written so by the harness.
     Public Function Keys()
          Keys = Values.Keys
     End Function
End Class

Class AsphSession
     Public Contents
     Public SessionID
     Public Timeout
     Public CodePage
     Public LCID
     Public asphAbandoned
     Private Sub Class_Initialize()
          Set Contents = New AsphContents
          Timeout = 20
          asphAbandoned = False
     End Sub
     Public Default Property Get Item(name)
          If Contents.Values.Exists(name & "") Then
               If IsObject(Contents.Values.Item(name & "")) Then Set Item = Contents.Values.Item(name & "") Else Item = Contents.Values.Item(name & "")
          End If
     End Property
     Public Property Let Item(name, value)
          Contents.Values.Item(name & "") = asphPlain(value)
     End Property
     Public Property Set Item(name, value)
          Set Contents.Values.Item(name & "") = value
     End Property
     Public Sub asphLoad(name, text)
          Contents.Values.Item(name) = asphDecode(text)
     End Sub
     Public Sub Abandon()
          asphAbandoned = True
     End Sub
End Class

' The site's Application, kept by the harness for the server's life and
' shared by the pages running at once; Lock holds it until Unlock or the
' page's end.
Class AsphApplicationContents
     Public Sub Remove(name)
          asphBridge "app/remove", name & ""
     End Sub
     Public Function Keys()
          Keys = Split(asphBridge("app/keys", ""), Chr(1))
     End Function
     Public Sub RemoveAll()
          asphBridge "app/clear", ""
     End Sub
End Class

Class AsphApplication
     Public Contents
     Private Sub Class_Initialize()
          Set Contents = New AsphApplicationContents
     End Sub
     Public Default Property Get Item(name)
          Item = asphDecode(asphBridge("app/get", name & ""))
     End Property
     Public Property Let Item(name, value)
          asphBridge "app/set", asphRecord(name & "", asphEncode(value))
     End Property
     Public Sub Lock()
          asphBridge "app/lock", ""
     End Sub
     Public Sub Unlock()
          asphBridge "app/unlock", ""
     End Sub
End Class

Set Request = New AsphRequest
Set Response = New AsphResponse
Set Server = New AsphServer
Set Session = New AsphSession
Set Application = New AsphApplication

' The page's end (called by the host, whatever ended it): its answer's
' head and its session for the harness, then its text closed.
Sub asphFinish(outcome)
     Dim asphHead, asphKey, asphAt, asphPair
     asphHead = asphRecord("status", Response.Status & "") & asphRecord("contenttype", Response.ContentType & "") & asphRecord("charset", Response.CharSet & "") & asphRecord("codepage", Response.CodePage & "") & asphRecord("ended", Response.asphEnded & "")
     ' (Wine cannot call a field's dictionary by key from outside: its
     ' items are walked instead.)
     For Each asphPair In Response.asphHeaders.Items
          asphHead = asphHead & asphRecord("header", asphRecord(asphPair(0), asphPair(1)))
     Next
     For Each asphKey In Response.asphCookieList.Items
          asphHead = asphHead & asphRecord("header", asphRecord("Set-Cookie", asphKey.Header))
     Next
     asphHead = asphHead & asphRecord("abandon", Session.asphAbandoned & "") & asphRecord("timeout", Session.Timeout & "")
     For Each asphKey In Session.Contents.Keys()
          asphHead = asphHead & asphRecord("session", asphRecord(asphKey, asphEncode(Session(asphKey))))
     Next
     If Response.asphLog <> "" Then asphHead = asphHead & asphRecord("log", Response.asphLog)
     asphHead = asphHead & asphRecord("sent", Response.asphSent & "") & asphRecord("parts", Response.asphPart + 1 & "")
     If IsObject(Response.asphOut) Then Response.asphOut.Close
     With asphFso.CreateTextFile(asphFso.BuildPath(asphRunDir, "head.txt"), True, True)
          .Write asphHead
          .Close
     End With
     asphDatabaseEnd
End Sub

' The page stopped where it stands (Response.End, Redirect): its end
' written as the host would write it, then the engine's host quits, so
' no error trap lets the page run on.
Sub asphStop()
     asphFinish "ok"
     With asphFso.CreateTextFile(asphFso.BuildPath(asphRunDir, "outcome.txt"), True, True)
          .Write "ok"
          .Close
     End With
     asphHost.Quit 0
End Sub
