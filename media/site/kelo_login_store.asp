<%
' The store of failed log-ins the log-in checks count on: the site's
' login.asp and the administration's admin_login.asp include it after
' their own script (so their Option Explicit stays first). The keys and
' their limits are the checks', the window (keloLoginWindow) the
' connection include's.

' Failed log-ins, counted in the application's state, which every
' request of the site sees: each key (an address; an account and an
' address; an account; an account and one of its browsers; a name no
' account has) is a line "key time time ..." of one of 64 shard values,
' each of at most 100 keys with failures within the window (older ones
' make room, recent ones never), so the store stays bounded and a
' failure rewrites one short text. Only a failure takes the
' application's lock, for that text alone; a log-in that is let in never
' waits on it. keloKeys holds "key limit" texts; a negative limit is
' only counted, never checked. With keloFailed the failure is counted on
' each key. The seconds a log-in must wait: past a key's limit of
' failures within keloLoginWindow seconds, until the oldest of them is
' that old; else 0.
Function keloLoginWait(keloKeys, keloFailed)
     Dim keloNow, keloIndex, keloKey, keloLimit, keloShard, keloTimes, keloLeft
     keloNow = DateDiff("s", #1/1/2000#, Now())
     keloLoginWait = 0
     For keloIndex = 0 To UBound(keloKeys)
          keloKey = Left(keloKeys(keloIndex), InStrRev(keloKeys(keloIndex), " ") - 1)
          keloLimit = CLng(Mid(keloKeys(keloIndex), InStrRev(keloKeys(keloIndex), " ") + 1))
          keloShard = keloShardOf(keloKey)
          If keloFailed Then
               Application.Lock
               keloTimes = keloNewest(Trim(keloTimesIn(Application(keloShard) & "", keloKey, keloNow) & " " & keloNow), Abs(keloLimit))
               Application(keloShard) = keloShardWith(Application(keloShard) & "", keloKey, keloTimes, keloNow)
               Application.UnLock
          ElseIf keloLimit > 0 Then
               keloTimes = Split(keloTimesIn(Application(keloShard) & "", keloKey, keloNow), " ")
               If UBound(keloTimes) + 1 >= keloLimit Then
                    keloLeft = CDbl(keloTimes(UBound(keloTimes) + 1 - keloLimit)) + keloLoginWindow - keloNow
                    If keloLeft > keloLoginWait Then keloLoginWait = keloLeft
               End If
          End If
     Next
End Function

' The shard value of a key.
Function keloShardOf(keloKey)
     Dim keloCharAt, keloSum
     keloSum = 0
     For keloCharAt = 1 To Len(keloKey)
          keloSum = (keloSum * 31 + AscW(Mid(keloKey, keloCharAt, 1)) + 65536) Mod 1000003
     Next
     keloShardOf = "keloLogins_" & (keloSum Mod 64)
End Function

' A key's failures within the window in a shard's text, oldest first,
' as "time time ...".
Function keloTimesIn(keloText, keloKey, keloNow)
     Dim keloTimesLine, keloTimesEach
     keloTimesIn = ""
     For Each keloTimesLine In Split(keloText, vbLf)
          If Left(keloTimesLine, Len(keloKey) + 1) = keloKey & " " Then
               For Each keloTimesEach In Split(Mid(keloTimesLine, Len(keloKey) + 2), " ")
                    If IsNumeric(keloTimesEach) Then
                         If CDbl(keloTimesEach) > keloNow - keloLoginWindow Then keloTimesIn = Trim(keloTimesIn & " " & keloTimesEach)
                    End If
               Next
          End If
     Next
End Function

' The newest keloLimit of the times.
Function keloNewest(keloText, keloLimit)
     Dim keloNewestTimes, keloNewestAt
     keloNewestTimes = Split(keloText, " ")
     keloNewest = ""
     For keloNewestAt = UBound(keloNewestTimes) + 1 - keloLimit To UBound(keloNewestTimes)
          If keloNewestAt >= 0 Then keloNewest = Trim(keloNewest & " " & keloNewestTimes(keloNewestAt))
     Next
End Function

' The shard's text with the key's line last (its times); lines without
' a failure within the window go. A shard of 100 keys with failures
' within the window takes no new key (it is not counted): none of them
' is ever pushed out.
Function keloShardWith(keloText, keloKey, keloTimes, keloNow)
     Dim keloShardLine, keloNewestTime, keloCount
     keloShardWith = ""
     keloCount = 0
     For Each keloShardLine In Split(keloText, vbLf)
          If keloShardLine <> "" And Left(keloShardLine, Len(keloKey) + 1) <> keloKey & " " Then
               keloNewestTime = Mid(keloShardLine, InStrRev(keloShardLine, " ") + 1)
               If IsNumeric(keloNewestTime) Then
                    If CDbl(keloNewestTime) > keloNow - keloLoginWindow Then
                         keloShardWith = keloShardWith & keloShardLine & vbLf
                         keloCount = keloCount + 1
                    End If
               End If
          End If
     Next
     If keloCount >= 100 And keloTimesIn(keloText, keloKey, keloNow) = "" Then
          keloShardWith = keloText
     Else
          keloShardWith = keloShardWith & keloKey & " " & keloTimes & vbLf
     End If
End Function
%>
