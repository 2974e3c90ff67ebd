' ADODB's Connection, Recordset, Command and their collections, stood in
' by VBScript classes that hand each statement, unchanged, to the harness,
' which runs it through the ODBC driver the connection string names and
' answers with the rows (fields split by Chr(1); a Chr(1) or Chr(2) inside
' a value comes as Chr(2) and "a" or "b").
Const asphAdoFailed = -2147467259        ' 0x80004005, the ODBC provider's failure
Const asphAdoNoRecord = -2146825267      ' 0x800A0BCD: BOF or EOF is True
Const asphAdoClosed = -2146824584        ' 0x800A0E78: the object is closed

Function asphUnescape(text)
     If InStr(text, Chr(2)) = 0 Then
          asphUnescape = text
     Else
          asphUnescape = Replace(Replace(text, Chr(2) & "a", Chr(1)), Chr(2) & "b", Chr(2))
     End If
End Function

' The harness's answer as it came, or the database's error raised as the
' ODBC provider raises it, noted in the connection's Errors.
Function asphAnswer(connection, operation, body)
     Dim asphParts
     asphAnswer = asphBridge(operation, body)
     If Mid(asphAnswer, 2, 1) <> Chr(1) Then Exit Function
     ' A parameter ADO itself refuses (its value of the wrong type): ADO's
     ' own error, the provider's Errors untouched.
     If Left(asphAnswer, 1) = "W" Then
          asphParts = Split(asphAnswer, Chr(1))
          Err.Raise CLng(asphParts(1)), "ADODB.Command", asphUnescape(asphParts(2))
     End If
     ' (Errors is left as it is until an error replaces it, as ADO leaves it.)
     If Left(asphAnswer, 1) = "E" Then
          asphParts = Split(asphAnswer, Chr(1))
          connection.asphErrors.Note CLng(asphParts(1)), asphUnescape(asphParts(2)), asphUnescape(asphParts(3))
          Err.Raise asphAdoFailed, "Microsoft OLE DB Provider for ODBC Drivers", asphUnescape(asphParts(3))
     End If
End Function

' The harness's answer in its parts.
Function asphAsk(connection, operation, body)
     asphAsk = Split(asphAnswer(connection, operation, body), Chr(1))
End Function

Class AsphError
     Public Number
     Public NativeError
     Public SQLState
     Public Description
     Public Source
End Class

Class AsphErrors
     Public List
     Private Sub Class_Initialize()
          Clear
     End Sub
     Public Sub Clear()
          List = Array()
     End Sub
     Public Sub Note(native, state, text)
          Dim asphError
          Set asphError = New AsphError
          asphError.Number = asphAdoFailed
          asphError.NativeError = native
          asphError.SQLState = state
          asphError.Description = text
          asphError.Source = "Microsoft OLE DB Provider for ODBC Drivers"
          ReDim List(0)
          Set List(0) = asphError
     End Sub
     Public Property Get Count()
          Count = UBound(List) + 1
     End Property
     Public Default Function Item(index)
          Set Item = List(index)
     End Function
End Class

Class AsphConnection
     Public ConnectionString
     Public CommandTimeout
     Public ConnectionTimeout
     Public CursorLocation
     Public Mode
     Public asphId
     Public asphErrors
     Private Sub Class_Initialize()
          asphId = ""
          CommandTimeout = 30
          ConnectionTimeout = 15
          CursorLocation = 2
          Set asphErrors = New AsphErrors
     End Sub
     Public Property Get State()
          If asphId = "" Then State = 0 Else State = 1
     End Property
     ' Errors(Empty) is the collection itself ("connect.Errors.Count" is
     ' written so by the harness).
     Public Function Errors(index)
          If IsEmpty(index) Then Set Errors = asphErrors Else Set Errors = asphErrors(index)
     End Function
     Public Sub Open(text, user, password, options, unused)
          Dim asphParts
          If Not IsEmpty(text) Then ConnectionString = text
          asphParts = asphAsk(Me, "db/open", ConnectionString & "")
          asphId = asphParts(1)
     End Sub
     Public Sub Close()
          If asphId = "" Then Err.Raise asphAdoClosed
          asphBridge "db/close", asphId
          asphId = ""
     End Sub
     Public Function Execute(text)
          Set Execute = New AsphRecordset
          Execute.asphRun Me, text & "", "", 0
     End Function
     ' Execute with the rows it changed, RecordsAffected (the harness writes
     ' an Execute given more than the statement so).
     Public Function asphExecute(text, affected, options)
          Set asphExecute = New AsphRecordset
          asphExecute.asphRun Me, text & "", "", 0
          affected = asphExecute.asphAffected
     End Function
     Public Sub BeginTrans()
          asphAsk Me, "db/exec", asphRecord(asphId, "START TRANSACTION") & asphRecord("", "")
     End Sub
     Public Sub CommitTrans()
          asphAsk Me, "db/exec", asphRecord(asphId, "COMMIT") & asphRecord("", "")
     End Sub
     Public Sub RollbackTrans()
          asphAsk Me, "db/exec", asphRecord(asphId, "ROLLBACK") & asphRecord("", "")
     End Sub
End Class

Class AsphField
     Public asphSet
     Public asphAt
     Public Property Get asphDefaultKind()
          asphDefaultKind = "value"
     End Property
     Public Default Property Get Value()
          Value = asphSet.asphValue(asphAt)
     End Property
     Public Property Get Name()
          Name = asphSet.asphNames(asphAt)
     End Property
     Public Property Get Type()
          Type = asphSet.asphTypes(asphAt)
     End Property
     Public Property Get DefinedSize()
          DefinedSize = asphSet.asphSizes(asphAt)
     End Property
     Public Property Get Precision()
          Precision = asphSet.asphPrecisions(asphAt)
     End Property
     Public Property Get NumericScale()
          NumericScale = asphSet.asphScales(asphAt)
     End Property
     Public Property Get ActualSize()
          ActualSize = asphSet.asphActualSize(asphAt)
     End Property
     Public Property Get Attributes()
          Attributes = 0
     End Property
     Public Property Get OriginalValue()
          OriginalValue = Value
     End Property
     Public Property Get UnderlyingValue()
          UnderlyingValue = Value
     End Property
End Class

Class AsphFields
     Public asphSet
     Public Property Get Count()
          Count = asphSet.asphFieldCount
     End Property
     Public Default Function Item(index)
          Set Item = asphSet.Fields(index)
     End Function
End Class

Class AsphRecordset
     Public CursorType
     Public LockType
     Public CursorLocation
     Public PageSize
     Public MaxRecords
     Public CacheSize
     Public Source
     Public ActiveConnection
     Public asphFieldCount
     Public asphRowCount
     Public asphNames
     Public asphTypes
     Public asphSizes
     Public asphPrecisions
     Public asphScales
     Public asphTables
     Public asphColumns
     Public asphKeys
     Public asphCells
     Public asphFirstCell
     Public asphIndex
     Public asphOpen
     Public asphDeleted
     Public asphConnection
     Public asphAffected
     ' The harness's answer as it came (GetString sends it back) and the
     ' rows deleted from it.
     Public asphAnswerText
     Public asphDeletions
     ' Each field's object, made once a statement (ADO's Fields hands out
     ' the same Field each time), and the fields by name.
     Public asphFieldList
     Public asphFieldIndex
     Private Sub Class_Initialize()
          CursorType = 0
          LockType = 1
          CursorLocation = 2
          PageSize = 10
          MaxRecords = 0
          asphOpen = False
     End Sub
     Public Property Get State()
          If asphOpen Then State = 1 Else State = 0
     End Property
     Public Sub Open(text, connection, cursor, lock, options)
          If Not IsEmpty(cursor) Then CursorType = cursor
          If Not IsEmpty(lock) Then LockType = lock
          If IsObject(connection) Then Set ActiveConnection = connection
          asphRun ActiveConnection, text & "", "", MaxRecords
     End Sub
     ' The statement run, its rows read (or none: a statement that gives
     ' no rows leaves the recordset closed, as ADO does).
     Public Sub asphRun(connection, text, parameters, most)
          Dim asphParts, asphAt, asphBase
          Set asphConnection = connection
          Source = text
          asphAnswerText = asphAnswer(connection, "db/exec", asphRecord(connection.asphId, text) & asphRecord(CStr(most), parameters))
          asphParts = Split(asphAnswerText, Chr(1))
          asphFieldCount = CLng(asphParts(1))
          asphRowCount = CLng(asphParts(2))
          asphAffected = CLng(asphParts(3))
          If asphFieldCount = 0 Then Exit Sub
          ReDim asphNames(asphFieldCount - 1), asphTypes(asphFieldCount - 1), asphSizes(asphFieldCount - 1)
          ReDim asphPrecisions(asphFieldCount - 1), asphScales(asphFieldCount - 1), asphTables(asphFieldCount - 1)
          ReDim asphColumns(asphFieldCount - 1), asphKeys(asphFieldCount - 1)
          For asphAt = 0 To asphFieldCount - 1
               asphBase = 4 + asphAt * 8
               asphNames(asphAt) = asphUnescape(asphParts(asphBase))
               asphTypes(asphAt) = CLng(asphParts(asphBase + 1))
               asphSizes(asphAt) = CDbl(asphParts(asphBase + 2))
               asphPrecisions(asphAt) = CLng(asphParts(asphBase + 3))
               asphScales(asphAt) = CLng(asphParts(asphBase + 4))
               asphTables(asphAt) = asphUnescape(asphParts(asphBase + 5))
               asphColumns(asphAt) = asphUnescape(asphParts(asphBase + 6))
               asphKeys(asphAt) = (asphParts(asphBase + 7) = "1")
          Next
          ReDim asphFieldList(asphFieldCount - 1)
          Set asphFieldIndex = CreateObject("Scripting.Dictionary")
          asphFieldIndex.CompareMode = 1
          For asphAt = 0 To asphFieldCount - 1
               Set asphFieldList(asphAt) = New AsphField
               Set asphFieldList(asphAt).asphSet = Me
               asphFieldList(asphAt).asphAt = asphAt
               ' (Two fields of one name: the first is found, as in ADO.)
               If Not asphFieldIndex.Exists(asphNames(asphAt)) Then asphFieldIndex.Add asphNames(asphAt), asphAt
          Next
          asphCells = asphParts
          asphFirstCell = 4 + asphFieldCount * 8
          ReDim asphDeleted(asphRowCount)
          asphDeletions = 0
          asphIndex = 0
          asphOpen = True
     End Sub
     Public Sub Close()
          If Not asphOpen Then Err.Raise asphAdoClosed
          asphOpen = False
          asphCells = Empty
          asphAnswerText = Empty
     End Sub
     Public Property Get EOF()
          EOF = (asphIndex >= asphRowCount)
     End Property
     Public Property Get BOF()
          BOF = (asphIndex < 0 Or asphRowCount = 0)
     End Property
     Public Property Get RecordCount()
          If CursorType = 0 Or CursorType = 2 Then RecordCount = -1 Else RecordCount = asphRowCount
     End Property
     Public Property Get PageCount()
          If CursorType = 0 Or CursorType = 2 Then
               PageCount = -1
          Else
               PageCount = asphRowCount \ PageSize
               If asphRowCount Mod PageSize > 0 Then PageCount = PageCount + 1
          End If
     End Property
     Public Property Get AbsolutePage()
          If EOF Then AbsolutePage = -3 Else AbsolutePage = asphIndex \ PageSize + 1
     End Property
     Public Property Let AbsolutePage(page)
          asphIndex = (CLng(page) - 1) * PageSize
     End Property
     Public Property Get AbsolutePosition()
          AbsolutePosition = asphIndex + 1
     End Property
     Public Property Let AbsolutePosition(position)
          asphIndex = CLng(position) - 1
     End Property
     Public Sub MoveNext()
          If EOF Then Err.Raise asphAdoNoRecord
          asphIndex = asphIndex + 1
     End Sub
     Public Sub MovePrevious()
          If asphIndex < 0 Then Err.Raise asphAdoNoRecord
          asphIndex = asphIndex - 1
     End Sub
     Public Sub MoveFirst()
          asphIndex = 0
     End Sub
     Public Sub MoveLast()
          asphIndex = asphRowCount - 1
     End Sub
     Public Sub Move(count)
          asphIndex = asphIndex + CLng(count)
          If asphIndex > asphRowCount Then asphIndex = asphRowCount
     End Sub
     ' Fields(Empty) is the collection ("recordset.Fields.Count").
     ' (Read for every field of every row: the builtins' IsEmpty, which
     ' reads a stand-in's value, only for an object.)
     Public Function Fields(index)
          Dim asphNone
          If IsObject(index) Then asphNone = IsEmpty(index) Else asphNone = (TypeName(index) = "Empty")
          If asphNone Then
               Set Fields = New AsphFields
               Set Fields.asphSet = Me
               Exit Function
          End If
          Set Fields = asphFieldList(asphFieldAt(index))
     End Function
     Public Default Function Item(index)
          Dim asphNone
          If IsObject(index) Then asphNone = IsEmpty(index) Else asphNone = (TypeName(index) = "Empty")
          If asphNone Then
               Set Item = Fields(index)
               Exit Function
          End If
          Set Item = asphFieldList(asphFieldAt(index))
     End Function
     Public Function asphFieldAt(index)
          Dim asphKey
          If Not asphOpen Then Err.Raise asphAdoClosed
          If IsObject(index) Then asphKey = asphPlain(index) Else asphKey = index
          If TypeName(asphKey) = "String" Then
               If asphFieldIndex.Exists(asphKey) Then
                    asphFieldAt = asphFieldIndex(asphKey)
                    Exit Function
               End If
               Err.Raise -2146825023, "ADODB.Recordset", "Item cannot be found in the collection corresponding to the requested name or ordinal."
          End If
          asphFieldAt = CLng(asphKey)
          If asphFieldAt < 0 Or asphFieldAt >= asphFieldCount Then Err.Raise -2146825023, "ADODB.Recordset", "Item cannot be found in the collection corresponding to the requested name or ordinal."
     End Function
     Private Function Cell(at)
          If asphIndex < 0 Or asphIndex >= asphRowCount Then Err.Raise asphAdoNoRecord, "ADODB.Field", "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record."
          If asphDeleted(asphIndex) Then Err.Raise asphAdoNoRecord, "ADODB.Field", "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record."
          Cell = asphCells(asphFirstCell + asphIndex * asphFieldCount + at)
     End Function
     ' A value as the ODBC provider gives it to VBScript.
     Public Function asphValue(at)
          Dim asphText, asphBody, asphDay
          asphText = Cell(at)
          asphBody = Mid(asphText, 2)
          Select Case Left(asphText, 1)
          Case "N": asphValue = Null
          Case "S": asphValue = asphUnescape(asphBody)
          Case "I": asphValue = CLng(asphBody)
          Case "F": asphValue = CDbl(asphLocal(asphBody))
          Case "G": asphValue = CSng(asphLocal(asphBody))
          Case "C": asphValue = CCur(asphLocal(asphBody))
          Case "B": asphValue = (asphBody = "1")
          Case "D"
               asphDay = DateSerial(CInt(Left(asphBody, 4)), CInt(Mid(asphBody, 6, 2)), CInt(Mid(asphBody, 9, 2)))
               If Len(asphBody) > 10 Then
                    If asphDay < 0 Then
                         asphDay = asphDay - TimeSerial(CInt(Mid(asphBody, 12, 2)), CInt(Mid(asphBody, 15, 2)), CInt(Mid(asphBody, 18, 2)))
                    Else
                         asphDay = asphDay + TimeSerial(CInt(Mid(asphBody, 12, 2)), CInt(Mid(asphBody, 15, 2)), CInt(Mid(asphBody, 18, 2)))
                    End If
               End If
               ' (A date and a time less one is a number: the moment is a date again.)
               asphValue = CDate(asphDay)
          Case "T": asphValue = TimeSerial(CInt(Left(asphBody, 2)), CInt(Mid(asphBody, 4, 2)), CInt(Mid(asphBody, 7, 2)))
          Case "X": asphValue = asphBytes(asphBody)
          End Select
     End Function
     ' The rows from the current one to the end, each field's value as
     ' Value gives it, in an array of (field, row), as ADO's GetRows()
     ' gives them; the recordset is left at its end. No current record:
     ' ADO's error.
     Public Function GetRows()
          Dim asphRows, asphFirst, asphRow, asphAt, asphBase, asphText
          If Not asphOpen Then Err.Raise asphAdoClosed
          If asphIndex < 0 Or asphIndex >= asphRowCount Then Err.Raise asphAdoNoRecord, "ADODB.Recordset", "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record."
          asphFirst = asphIndex
          ReDim asphRows(asphFieldCount - 1, asphRowCount - 1 - asphFirst)
          ' (A number or a text read in place, every other kind by Value's
          ' own reading: a list of thousands of rows pays no call a cell.)
          For asphRow = asphFirst To asphRowCount - 1
               asphIndex = asphRow
               If asphDeleted(asphRow) Then Err.Raise asphAdoNoRecord, "ADODB.Recordset", "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record."
               asphBase = asphFirstCell + asphRow * asphFieldCount
               For asphAt = 0 To asphFieldCount - 1
                    asphText = asphCells(asphBase + asphAt)
                    Select Case Left(asphText, 1)
                    Case "I": asphRows(asphAt, asphRow - asphFirst) = CLng(Mid(asphText, 2))
                    Case "S"
                         If InStr(asphText, Chr(2)) = 0 Then
                              asphRows(asphAt, asphRow - asphFirst) = Mid(asphText, 2)
                         Else
                              asphRows(asphAt, asphRow - asphFirst) = asphUnescape(Mid(asphText, 2))
                         End If
                    Case Else: asphRows(asphAt, asphRow - asphFirst) = asphValue(asphAt)
                    End Select
               Next
          Next
          asphIndex = asphRowCount
          GetRows = asphRows
     End Function
     ' The rows from the current one as one text, as ADO's GetString
     ' (adClipString, the only format) writes them: a row's columns parted
     ' by columnDelimiter, every row, the last too, followed by
     ' rowDelimiter, a Null written as nullExpr; count rows (below 1, or
     ' more than are left: the rest). Empty for an argument is ADO's
     ' default (a tab, a carriage return, ""; Wine's classes take no
     ' optional arguments). The recordset is left after the last row
     ' written. No current record: ADO's error.
     Public Function GetString(format, count, columnDelimiter, rowDelimiter, nullExpr)
          Dim asphLast, asphParts, asphColumn, asphRowEnd, asphNull
          If Not asphOpen Then Err.Raise asphAdoClosed
          If format <> 2 Then Err.Raise -2146825287, "ADODB.Recordset", "Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another."
          If asphIndex < 0 Or asphIndex >= asphRowCount Then Err.Raise asphAdoNoRecord, "ADODB.Recordset", "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record."
          asphColumn = vbTab
          If Not IsEmpty(columnDelimiter) Then asphColumn = columnDelimiter & ""
          asphRowEnd = vbCr
          If Not IsEmpty(rowDelimiter) Then asphRowEnd = rowDelimiter & ""
          asphNull = nullExpr & ""
          asphLast = asphRowCount
          If Not IsEmpty(count) Then
               If count >= 1 And asphIndex + count < asphRowCount Then asphLast = asphIndex + CLng(count)
          End If
          ' Texts and numbers of a Long are written by the harness in one
          ' call, as ADO writes the rows natively (a list of thousands of
          ' rows pays no VBScript statement a row); rows holding another
          ' kind, or a deleted row, here.
          If asphDeletions = 0 Then
               asphParts = asphAsk(asphConnection, "db/string", asphRecord(asphIndex & ";" & (asphLast - asphIndex), asphNull) & asphRecord(asphColumn, asphRowEnd) & asphRecord("", asphAnswerText))
               If asphParts(0) = "K" Then
                    GetString = asphUnescape(asphParts(1))
                    asphIndex = asphLast
                    Exit Function
               End If
          End If
          GetString = asphRowsText(asphLast, asphColumn, asphRowEnd, asphNull)
     End Function
     ' GetString's text written here, each value by VBScript's conversion
     ' to text, as ADO converts it.
     Private Function asphRowsText(last, columnDelimiter, rowDelimiter, nullExpr)
          Dim asphPieces, asphFirst, asphRow, asphAt, asphText
          asphFirst = asphIndex
          ReDim asphPieces(last - asphFirst - 1)
          For asphRow = asphFirst To last - 1
               asphIndex = asphRow
               If asphDeleted(asphRow) Then Err.Raise asphAdoNoRecord, "ADODB.Recordset", "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record."
               asphText = ""
               For asphAt = 0 To asphFieldCount - 1
                    If asphAt > 0 Then asphText = asphText & columnDelimiter
                    If Cell(asphAt) = "N" Then asphText = asphText & nullExpr Else asphText = asphText & asphValue(asphAt)
               Next
               asphPieces(asphRow - asphFirst) = asphText & rowDelimiter
          Next
          asphIndex = last
          asphRowsText = Join(asphPieces, "")
     End Function
     Public Function asphActualSize(at)
          Dim asphText
          asphText = Cell(at)
          Select Case Left(asphText, 1)
          Case "N": asphActualSize = 0
          Case "X": asphActualSize = (Len(asphText) - 1) \ 2
          Case Else: asphActualSize = Len(asphUnescape(Mid(asphText, 2)))
          End Select
     End Function
     ' The current record deleted by its table's key (every column the
     ' recordset holds where it holds no key), one row at most.
     Public Sub Delete()
          Dim asphAt, asphWhere, asphUseKeys
          If EOF Or BOF Then Err.Raise asphAdoNoRecord
          asphUseKeys = False
          For asphAt = 0 To asphFieldCount - 1
               If asphKeys(asphAt) Then asphUseKeys = True
          Next
          asphWhere = ""
          For asphAt = 0 To asphFieldCount - 1
               If asphKeys(asphAt) Or Not asphUseKeys Then asphWhere = asphWhere & asphRecord(asphColumns(asphAt), Cell(asphAt))
          Next
          asphAsk asphConnection, "db/delete", asphRecord(asphConnection.asphId, asphTables(0)) & asphWhere
          asphDeleted(asphIndex) = True
          asphDeletions = asphDeletions + 1
     End Sub
End Class

' (Each byte a piece of one Join: a text grown by "&" costs its square.)
Function asphBytes(hexText)
     Dim asphAt, asphPieces
     asphBytes = ""
     If Len(hexText) < 2 Then Exit Function
     ReDim asphPieces(Len(hexText) \ 2 - 1)
     For asphAt = 1 To Len(hexText) - 1 Step 2
          asphPieces((asphAt - 1) \ 2) = ChrW(CLng("&H" & Mid(hexText, asphAt, 2)))
     Next
     asphBytes = Join(asphPieces, "")
End Function

Class AsphParameter
     Public Name
     Public Type
     Public Direction
     Public Size
     Public Value
     Public Precision
     Public NumericScale
     Public Attributes
End Class

Class AsphParameters
     Public List
     Private Sub Class_Initialize()
          List = Array()
     End Sub
     Public Sub Append(parameter)
          ReDim Preserve List(UBound(List) + 1)
          Set List(UBound(List)) = parameter
     End Sub
     Public Property Get Count()
          Count = UBound(List) + 1
     End Property
     Public Default Function Item(index)
          Set Item = List(index)
     End Function
End Class

Class AsphCommand
     Public ActiveConnection
     Public CommandText
     Public CommandType
     Public CommandTimeout
     Public Prepared
     Public asphParameters
     Private Sub Class_Initialize()
          Set asphParameters = New AsphParameters
          CommandType = 1
     End Sub
     Public Function Parameters(index)
          If IsEmpty(index) Then Set Parameters = asphParameters Else Set Parameters = asphParameters(index)
     End Function
     Public Function CreateParameter(name, kind, direction, size, value)
          Set CreateParameter = New AsphParameter
          CreateParameter.Name = name
          CreateParameter.Type = kind
          CreateParameter.Direction = direction
          CreateParameter.Size = size
          CreateParameter.Value = asphPlain(value)
     End Function
     ' The statement with its parameters for its "?" marks, each by its
     ' ADO type (with its Precision, NumericScale and Size) and value: the
     ' harness binds each as ADO binds that type.
     Public Function Execute()
          Dim asphAt, asphList, asphParameter
          asphList = ""
          For asphAt = 0 To asphParameters.Count - 1
               Set asphParameter = asphParameters(asphAt)
               asphList = asphList & asphRecord(asphParameter.Type & ";" & asphParameter.Precision & ";" & asphParameter.NumericScale & ";" & asphParameter.Size, asphEncode(asphParameter.Value))
          Next
          Set Execute = New AsphRecordset
          Execute.asphRun ActiveConnection, CommandText & "", asphList, 0
     End Function
End Class

Sub asphDatabaseEnd()
End Sub
