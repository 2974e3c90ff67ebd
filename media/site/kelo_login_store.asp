<%
' The store of failed log-ins the log-in checks count on: the site's
' login.asp and the administration's admin_login.asp include it after
' their own script (so their Option Explicit stays first). The keys and
' their limits are the checks', the window (keloLoginWindow) the
' connection include's.

' Failed log-ins, counted in the application's state, which every
' request of the site sees: each key (an address, or an IPv6 address's
' nets; an account and an address; an account; an account and one of its
' browsers; a name no account has) is a line "key time time ..." of one
' short value. An
' account's keys are lines of a value of that account's own (the login
' table bounds how many), out of reach of keys anyone can make up; those
' (addresses, names no account has) are lines of one of [kelo:aspLoginShards] shard values.
' Each value holds at most [kelo:aspShardKeys] keys with failures within the window
' (older ones make room, recent ones never), so the store stays bounded
' and a failure rewrites one short text; a key that finds no room counts
' as over its limit, but for a log-in of an account (a checked key of its
' own), whose own counts hold it: a flood of made-up keys keeps out new
' addresses' made-up names only, and lets no one guess uncounted.
' keloKeys holds "key limit" texts; a negative limit is only counted,
' never checked. Times are seconds of UTC (keloUtcSeconds, below), which
' never jump as local time does. A log-in is counted before its
' password is looked at, in one step under the application's lock: past
' a key's limit of failures within keloLoginWindow seconds it must wait
' until the oldest of them is that old (the seconds are given, nothing is
' counted); else one more failure is written on every key and 0 given, so
' simultaneous guesses each take their own place below the limit. A
' log-in that is then let in gives its count back (keloLoginGive). With
' keloFailed the failure is counted on each key, unchecked.
Function keloLoginWait(keloKeys, keloFailed)
     Dim keloNow, keloIndex, keloKey, keloLimit, keloShard, keloTimes, keloLeft, keloAccount
     keloNow = keloUtcSeconds()
     keloLoginWait = 0
     keloAccount = False
     For keloIndex = 0 To UBound(keloKeys)
          If CLng(Mid(keloKeys(keloIndex), InStrRev(keloKeys(keloIndex), " ") + 1)) > 0 Then
               If keloAccountOf(Left(keloKeys(keloIndex), InStrRev(keloKeys(keloIndex), " ") - 1)) <> "" Then keloAccount = True
          End If
     Next
     Application.Lock
     If Not keloFailed Then
          For keloIndex = 0 To UBound(keloKeys)
               keloKey = Left(keloKeys(keloIndex), InStrRev(keloKeys(keloIndex), " ") - 1)
               keloLimit = CLng(Mid(keloKeys(keloIndex), InStrRev(keloKeys(keloIndex), " ") + 1))
               keloShard = keloShardOf(keloKey)
               If keloLimit > 0 Then
                    keloTimes = Split(keloTimesIn(Application(keloShard) & "", keloKey, keloNow), " ")
                    If UBound(keloTimes) + 1 >= keloLimit Then
                         keloLeft = CDbl(keloTimes(UBound(keloTimes) + 1 - keloLimit)) + keloLoginWindow - keloNow
                         If keloLeft < 1 Then keloLeft = 1
                         If keloLeft > keloLoginWait Then keloLoginWait = keloLeft
                    ElseIf Not keloRoomFor(Application(keloShard) & "", keloKey, keloNow) Then
                         If Not keloAccount Or keloAccountOf(keloKey) <> "" Then keloLoginWait = keloLoginWindow
                    End If
               End If
          Next
     End If
     If keloLoginWait = 0 Then
          For keloIndex = 0 To UBound(keloKeys)
               keloKey = Left(keloKeys(keloIndex), InStrRev(keloKeys(keloIndex), " ") - 1)
               keloLimit = CLng(Mid(keloKeys(keloIndex), InStrRev(keloKeys(keloIndex), " ") + 1))
               keloShard = keloShardOf(keloKey)
               ' A key only counted keeps more than its limit, so taking back
               ' what was counted never loses an older failure.
               If keloLimit < 0 Then keloLimit = 4 * keloLimit
               keloTimes = keloNewest(Trim(keloTimesIn(Application(keloShard) & "", keloKey, keloNow) & " " & keloNow), Abs(keloLimit))
               Application(keloShard) = keloShardWith(Application(keloShard) & "", keloKey, keloTimes, keloNow)
          Next
     End If
     Application.UnLock
End Function

' Gives back the count keloLoginWait took for a log-in that was let in:
' the newest failure of each key.
Function keloLoginGive(keloKeys)
     Dim keloNow, keloIndex, keloKey, keloShard, keloTimes
     keloNow = keloUtcSeconds()
     Application.Lock
     For keloIndex = 0 To UBound(keloKeys)
          keloKey = Left(keloKeys(keloIndex), InStrRev(keloKeys(keloIndex), " ") - 1)
          keloShard = keloShardOf(keloKey)
          keloTimes = keloTimesIn(Application(keloShard) & "", keloKey, keloNow)
          If InStrRev(keloTimes, " ") > 0 Then
               Application(keloShard) = keloShardWith(Application(keloShard) & "", keloKey, Left(keloTimes, InStrRev(keloTimes, " ") - 1), keloNow)
          ElseIf keloTimes <> "" Then
               Application(keloShard) = keloShardWith(Application(keloShard) & "", keloKey, "0", keloNow)
          End If
     Next
     Application.UnLock
End Function

' Whether a key has its line in the value, or the value room for one
' more key with failures within the window (a full value comes back from
' keloShardWith as it was; "-" is no time a line holds, so any other
' answer differs from it, a key's line of a count given back, "key 0", too).
Function keloRoomFor(keloText, keloKey, keloNow)
     keloRoomFor = keloTimesIn(keloText, keloKey, keloNow) <> "" Or keloShardWith(keloText, keloKey, "-", keloNow) <> keloText
End Function

' The account a key is of (the ID right after one of an account's
' prefixes), or "" for a key anyone can make up.
Function keloAccountOf(keloKey)
     keloAccountOf = ""
     With New RegExp
          .Pattern = "^[kelo:accountKeyPattern]"
          If .Test(keloKey) Then keloAccountOf = .Execute(keloKey)(0).SubMatches(0)
     End With
End Function

' The value of a key: its account's own for an account's keys, else one
' of the shards.
Function keloShardOf(keloKey)
     Dim keloCharAt, keloSum
     If keloAccountOf(keloKey) <> "" Then
          keloShardOf = "keloLoginsOf_" & keloAccountOf(keloKey)
          Exit Function
     End If
     keloSum = 0
     For keloCharAt = 1 To Len(keloKey)
          keloSum = (keloSum * 31 + AscW(Mid(keloKey, keloCharAt, 1)) + 65536) Mod 1000003
     Next
     keloShardOf = "keloLogins_" & (keloSum Mod [kelo:aspLoginShards])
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
' a failure within the window go. A shard of [kelo:aspShardKeys] keys with failures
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
     If keloCount >= [kelo:aspShardKeys] And keloTimesIn(keloText, keloKey, keloNow) = "" Then
          keloShardWith = keloText
     Else
          keloShardWith = keloShardWith & keloKey & " " & keloTimes & vbLf
     End If
End Function
%>
<script language="JScript" runat="server">
// The seconds since 1970 in UTC: VBScript's clock is the local time, which
// jumps at daylight saving; the counts and the device tokens' ages need a
// clock that does not.
function keloUtcSeconds() {
    return Math.floor(new Date().getTime() / 1000);
}
</script>
