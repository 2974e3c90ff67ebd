<%
' The log-in checks (login.asp, admin_login.asp) include it after their own
' script, to sign and check a device token as PHP's hash_hmac('sha256', ...)
' does: the same digits for the same UTF-8 bytes.

' SHA-256 and HMAC-SHA-256 (RFC 2104) over arrays of bytes. A 32-bit
' word is a Double from 0 to 2^32 - 1; Xor and And work on its 16-bit
' halves, so no step leaves the range of VBScript's Long.
Function keloWordXor(a, b)
     keloWordXor = (Int(a / 65536) Xor Int(b / 65536)) * 65536 + ((a - Int(a / 65536) * 65536) Xor (b - Int(b / 65536) * 65536))
End Function
Function keloWordAnd(a, b)
     keloWordAnd = (Int(a / 65536) And Int(b / 65536)) * 65536 + ((a - Int(a / 65536) * 65536) And (b - Int(b / 65536) * 65536))
End Function
Function keloWordMod(a)
     keloWordMod = a - Int(a / 4294967296) * 4294967296
End Function
Function keloWordRotate(a, n)
     keloWordRotate = Int(a / 2 ^ n) + (a - Int(a / 2 ^ n) * 2 ^ n) * 2 ^ (32 - n)
End Function
Function keloSha256(bytes)
     Dim keloShaRound, keloShaState, keloShaWords(63), keloShaBytes, keloShaDigest(31), keloShaCount, keloShaTotal, keloShaI, keloShaJ, keloShaT, keloShaA, keloShaB, keloShaC, keloShaD, keloShaE, keloShaF, keloShaG, keloShaH, keloShaSum0, keloShaSum1
     keloShaRound = Array(1116352408, 1899447441, 3049323471, 3921009573, 961987163, 1508970993, 2453635748, 2870763221, _
          3624381080, 310598401, 607225278, 1426881987, 1925078388, 2162078206, 2614888103, 3248222580, _
          3835390401, 4022224774, 264347078, 604807628, 770255983, 1249150122, 1555081692, 1996064986, _
          2554220882, 2821834349, 2952996808, 3210313671, 3336571891, 3584528711, 113926993, 338241895, _
          666307205, 773529912, 1294757372, 1396182291, 1695183700, 1986661051, 2177026350, 2456956037, _
          2730485921, 2820302411, 3259730800, 3345764771, 3516065817, 3600352804, 4094571909, 275423344, _
          430227734, 506948616, 659060556, 883997877, 958139571, 1322822218, 1537002063, 1747873779, _
          1955562222, 2024104815, 2227730452, 2361852424, 2428436474, 2756734187, 3204031479, 3329325298)
     keloShaState = Array(1779033703, 3144134277, 1013904242, 2773480762, 1359893119, 2600822924, 528734635, 1541459225)
     ' The message, a 1 bit, zeros, and its length in bits: whole blocks of 64 bytes.
     keloShaCount = UBound(bytes) + 1
     keloShaTotal = Int((keloShaCount + 8) / 64) * 64 + 64
     ReDim keloShaBytes(keloShaTotal - 1)
     For keloShaI = 0 To keloShaTotal - 1
          keloShaBytes(keloShaI) = 0
     Next
     For keloShaI = 0 To keloShaCount - 1
          keloShaBytes(keloShaI) = bytes(keloShaI)
     Next
     keloShaBytes(keloShaCount) = 128
     keloShaT = keloShaCount * 8
     For keloShaI = keloShaTotal - 1 To keloShaTotal - 8 Step -1
          keloShaBytes(keloShaI) = keloShaT - Int(keloShaT / 256) * 256
          keloShaT = Int(keloShaT / 256)
     Next
     For keloShaJ = 0 To keloShaTotal - 1 Step 64
          For keloShaI = 0 To 15
               keloShaWords(keloShaI) = ((keloShaBytes(keloShaJ + 4 * keloShaI) * 256 + keloShaBytes(keloShaJ + 4 * keloShaI + 1)) * 256 + keloShaBytes(keloShaJ + 4 * keloShaI + 2)) * 256 + keloShaBytes(keloShaJ + 4 * keloShaI + 3)
          Next
          For keloShaI = 16 To 63
               keloShaSum0 = keloWordXor(keloWordXor(keloWordRotate(keloShaWords(keloShaI - 15), 7), keloWordRotate(keloShaWords(keloShaI - 15), 18)), Int(keloShaWords(keloShaI - 15) / 8))
               keloShaSum1 = keloWordXor(keloWordXor(keloWordRotate(keloShaWords(keloShaI - 2), 17), keloWordRotate(keloShaWords(keloShaI - 2), 19)), Int(keloShaWords(keloShaI - 2) / 1024))
               keloShaWords(keloShaI) = keloWordMod(keloShaWords(keloShaI - 16) + keloShaSum0 + keloShaWords(keloShaI - 7) + keloShaSum1)
          Next
          keloShaA = keloShaState(0)
          keloShaB = keloShaState(1)
          keloShaC = keloShaState(2)
          keloShaD = keloShaState(3)
          keloShaE = keloShaState(4)
          keloShaF = keloShaState(5)
          keloShaG = keloShaState(6)
          keloShaH = keloShaState(7)
          For keloShaI = 0 To 63
               keloShaSum1 = keloWordXor(keloWordXor(keloWordRotate(keloShaE, 6), keloWordRotate(keloShaE, 11)), keloWordRotate(keloShaE, 25))
               keloShaT = keloWordMod(keloShaH + keloShaSum1 + keloWordXor(keloWordAnd(keloShaE, keloShaF), keloWordAnd(4294967295 - keloShaE, keloShaG)) + keloShaRound(keloShaI) + keloShaWords(keloShaI))
               keloShaSum0 = keloWordXor(keloWordXor(keloWordRotate(keloShaA, 2), keloWordRotate(keloShaA, 13)), keloWordRotate(keloShaA, 22))
               keloShaSum0 = keloShaSum0 + keloWordXor(keloWordXor(keloWordAnd(keloShaA, keloShaB), keloWordAnd(keloShaA, keloShaC)), keloWordAnd(keloShaB, keloShaC))
               keloShaH = keloShaG
               keloShaG = keloShaF
               keloShaF = keloShaE
               keloShaE = keloWordMod(keloShaD + keloShaT)
               keloShaD = keloShaC
               keloShaC = keloShaB
               keloShaB = keloShaA
               keloShaA = keloWordMod(keloShaT + keloShaSum0)
          Next
          keloShaState(0) = keloWordMod(keloShaState(0) + keloShaA)
          keloShaState(1) = keloWordMod(keloShaState(1) + keloShaB)
          keloShaState(2) = keloWordMod(keloShaState(2) + keloShaC)
          keloShaState(3) = keloWordMod(keloShaState(3) + keloShaD)
          keloShaState(4) = keloWordMod(keloShaState(4) + keloShaE)
          keloShaState(5) = keloWordMod(keloShaState(5) + keloShaF)
          keloShaState(6) = keloWordMod(keloShaState(6) + keloShaG)
          keloShaState(7) = keloWordMod(keloShaState(7) + keloShaH)
     Next
     For keloShaI = 0 To 31
          keloShaT = Int(keloShaState(Int(keloShaI / 4)) / 2 ^ (24 - 8 * (keloShaI - Int(keloShaI / 4) * 4)))
          keloShaDigest(keloShaI) = keloShaT - Int(keloShaT / 256) * 256
     Next
     keloSha256 = keloShaDigest
End Function
' HMAC-SHA-256 (RFC 2104) of arrays of bytes, in lowercase hex digits.
Function keloHmacSha256(key, message)
     Dim keloHmacBlock(63), keloHmacInner, keloHmacOuter(95), keloHmacDigest, keloHmacI
     keloHmacDigest = key
     If UBound(keloHmacDigest) >= 64 Then keloHmacDigest = keloSha256(keloHmacDigest)
     For keloHmacI = 0 To 63
          keloHmacBlock(keloHmacI) = 0
     Next
     For keloHmacI = 0 To UBound(keloHmacDigest)
          keloHmacBlock(keloHmacI) = keloHmacDigest(keloHmacI)
     Next
     ReDim keloHmacInner(64 + UBound(message))
     For keloHmacI = 0 To 63
          keloHmacInner(keloHmacI) = keloHmacBlock(keloHmacI) Xor 54
          keloHmacOuter(keloHmacI) = keloHmacBlock(keloHmacI) Xor 92
     Next
     For keloHmacI = 0 To UBound(message)
          keloHmacInner(64 + keloHmacI) = message(keloHmacI)
     Next
     keloHmacDigest = keloSha256(keloHmacInner)
     For keloHmacI = 0 To 31
          keloHmacOuter(64 + keloHmacI) = keloHmacDigest(keloHmacI)
     Next
     keloHmacDigest = keloSha256(keloHmacOuter)
     keloHmacSha256 = ""
     For keloHmacI = 0 To 31
          keloHmacSha256 = keloHmacSha256 & LCase(Right("0" & Hex(keloHmacDigest(keloHmacI)), 2))
     Next
End Function
' The UTF-8 bytes of a text (a surrogate pair is one character).
Function keloUtf8(text)
     Dim keloUtf8Bytes, keloUtf8Text, keloUtf8Count, keloUtf8At, keloUtf8Code, keloUtf8Low
     keloUtf8Text = CStr(text)
     ReDim keloUtf8Bytes(3 * Len(keloUtf8Text))
     keloUtf8Count = 0
     keloUtf8At = 1
     Do While keloUtf8At <= Len(keloUtf8Text)
          keloUtf8Code = AscW(Mid(keloUtf8Text, keloUtf8At, 1))
          If keloUtf8Code < 0 Then keloUtf8Code = keloUtf8Code + 65536
          If keloUtf8Code >= 55296 And keloUtf8Code < 56320 And keloUtf8At < Len(keloUtf8Text) Then
               keloUtf8Low = AscW(Mid(keloUtf8Text, keloUtf8At + 1, 1))
               If keloUtf8Low < 0 Then keloUtf8Low = keloUtf8Low + 65536
               If keloUtf8Low >= 56320 And keloUtf8Low < 57344 Then
                    keloUtf8Code = 65536 + (keloUtf8Code - 55296) * 1024 + keloUtf8Low - 56320
                    keloUtf8At = keloUtf8At + 1
               End If
          End If
          If keloUtf8Code < 128 Then
               keloUtf8Bytes(keloUtf8Count) = keloUtf8Code
               keloUtf8Count = keloUtf8Count + 1
          ElseIf keloUtf8Code < 2048 Then
               keloUtf8Bytes(keloUtf8Count) = 192 + Int(keloUtf8Code / 64)
               keloUtf8Bytes(keloUtf8Count + 1) = 128 + (keloUtf8Code - Int(keloUtf8Code / 64) * 64)
               keloUtf8Count = keloUtf8Count + 2
          ElseIf keloUtf8Code < 65536 Then
               keloUtf8Bytes(keloUtf8Count) = 224 + Int(keloUtf8Code / 4096)
               keloUtf8Bytes(keloUtf8Count + 1) = 128 + (Int(keloUtf8Code / 64) - Int(keloUtf8Code / 4096) * 64)
               keloUtf8Bytes(keloUtf8Count + 2) = 128 + (keloUtf8Code - Int(keloUtf8Code / 64) * 64)
               keloUtf8Count = keloUtf8Count + 3
          Else
               keloUtf8Bytes(keloUtf8Count) = 240 + Int(keloUtf8Code / 262144)
               keloUtf8Bytes(keloUtf8Count + 1) = 128 + (Int(keloUtf8Code / 4096) - Int(keloUtf8Code / 262144) * 64)
               keloUtf8Bytes(keloUtf8Count + 2) = 128 + (Int(keloUtf8Code / 64) - Int(keloUtf8Code / 4096) * 64)
               keloUtf8Bytes(keloUtf8Count + 3) = 128 + (keloUtf8Code - Int(keloUtf8Code / 64) * 64)
               keloUtf8Count = keloUtf8Count + 4
          End If
          keloUtf8At = keloUtf8At + 1
     Loop
     If keloUtf8Count = 0 Then
          keloUtf8 = Array()
     Else
          ReDim Preserve keloUtf8Bytes(keloUtf8Count - 1)
          keloUtf8 = keloUtf8Bytes
     End If
End Function
' HMAC-SHA-256 of texts, each as its UTF-8 bytes.
Function keloHmacText(key, message)
     keloHmacText = keloHmacSha256(keloUtf8(key), keloUtf8(message))
End Function
' Whether two texts are the same, every character compared whatever differs
' first, so the time taken tells nothing of where.
Function keloSameText(a, b)
     Dim keloSameAt, keloSameDiffer
     keloSameText = False
     If Len(a) <> Len(b) Then Exit Function
     keloSameDiffer = 0
     For keloSameAt = 1 To Len(a)
          keloSameDiffer = keloSameDiffer Or (AscW(Mid(a, keloSameAt, 1)) Xor AscW(Mid(b, keloSameAt, 1)))
     Next
     keloSameText = (keloSameDiffer = 0)
End Function
%>
