<%
' The log-in checks (login.asp, admin_login.asp) include it after their own
' script, to sign and check a device token as PHP's hash_hmac('sha256', ...)
' does: the same digits for the same UTF-8 bytes.

' SHA-256 over an array of bytes, as the array of its 32 bytes. A 32-bit
' word is two 16-bit halves, each a Long from 0 to 65535, so that every
' step is VBScript's own integer And, Or, Xor, \ and Mod on small numbers,
' and each rotation is written out with its constants: a function call for
' each step made a log-in's signatures cost twice as long. A rotation
' right by n of (high, low) is (high \ 2^n Or (low Mod 2^n) * 2^(16 - n),
' low \ 2^n Or (high Mod 2^n) * 2^(16 - n)), the halves changing places
' first for n of 16 or more.
Function keloSha256(bytes)
     Dim keloShaRound, keloShaState, keloShaBytes, keloShaDigest(31), keloShaCount, keloShaTotal, keloShaI, keloShaJ, keloShaT
     Dim keloShaKH(63), keloShaKL(63), keloShaSH(7), keloShaSL(7), keloShaWH(63), keloShaWL(63)
     Dim keloShaAH, keloShaAL, keloShaBH, keloShaBL, keloShaCH, keloShaCL, keloShaDH, keloShaDL
     Dim keloShaEH, keloShaEL, keloShaFH, keloShaFL, keloShaGH, keloShaGL, keloShaHH, keloShaHL
     Dim keloShaXH, keloShaXL, keloShaYH, keloShaYL, keloShaS0H, keloShaS0L, keloShaS1H, keloShaS1L, keloShaT1H, keloShaT1L, keloShaT2H, keloShaT2L
     keloShaRound = Array(1116352408, 1899447441, 3049323471, 3921009573, 961987163, 1508970993, 2453635748, 2870763221, _
          3624381080, 310598401, 607225278, 1426881987, 1925078388, 2162078206, 2614888103, 3248222580, _
          3835390401, 4022224774, 264347078, 604807628, 770255983, 1249150122, 1555081692, 1996064986, _
          2554220882, 2821834349, 2952996808, 3210313671, 3336571891, 3584528711, 113926993, 338241895, _
          666307205, 773529912, 1294757372, 1396182291, 1695183700, 1986661051, 2177026350, 2456956037, _
          2730485921, 2820302411, 3259730800, 3345764771, 3516065817, 3600352804, 4094571909, 275423344, _
          430227734, 506948616, 659060556, 883997877, 958139571, 1322822218, 1537002063, 1747873779, _
          1955562222, 2024104815, 2227730452, 2361852424, 2428436474, 2756734187, 3204031479, 3329325298)
     keloShaState = Array(1779033703, 3144134277, 1013904242, 2773480762, 1359893119, 2600822924, 528734635, 1541459225)
     For keloShaI = 0 To 63
          keloShaKH(keloShaI) = Int(keloShaRound(keloShaI) / 65536)
          keloShaKL(keloShaI) = keloShaRound(keloShaI) - keloShaKH(keloShaI) * 65536
     Next
     For keloShaI = 0 To 7
          keloShaSH(keloShaI) = Int(keloShaState(keloShaI) / 65536)
          keloShaSL(keloShaI) = keloShaState(keloShaI) - keloShaSH(keloShaI) * 65536
     Next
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
               keloShaWH(keloShaI) = keloShaBytes(keloShaJ + 4 * keloShaI) * 256 + keloShaBytes(keloShaJ + 4 * keloShaI + 1)
               keloShaWL(keloShaI) = keloShaBytes(keloShaJ + 4 * keloShaI + 2) * 256 + keloShaBytes(keloShaJ + 4 * keloShaI + 3)
          Next
          For keloShaI = 16 To 63
               keloShaXH = keloShaWH(keloShaI - 15): keloShaXL = keloShaWL(keloShaI - 15)
               keloShaYH = keloShaWH(keloShaI - 2): keloShaYL = keloShaWL(keloShaI - 2)
               keloShaS0H = (keloShaXH \ 128 Or (keloShaXL Mod 128) * 512) Xor (keloShaXL \ 4 Or (keloShaXH Mod 4) * 16384) Xor (keloShaXH \ 8)
               keloShaS0L = (keloShaXL \ 128 Or (keloShaXH Mod 128) * 512) Xor _
                    (keloShaXH \ 4 Or (keloShaXL Mod 4) * 16384) Xor _
                    (keloShaXL \ 8 Or (keloShaXH Mod 8) * 8192)
               keloShaS1H = (keloShaYL \ 2 Or (keloShaYH Mod 2) * 32768) Xor (keloShaYL \ 8 Or (keloShaYH Mod 8) * 8192) Xor (keloShaYH \ 1024)
               keloShaS1L = (keloShaYH \ 2 Or (keloShaYL Mod 2) * 32768) Xor _
                    (keloShaYH \ 8 Or (keloShaYL Mod 8) * 8192) Xor _
                    (keloShaYL \ 1024 Or (keloShaYH Mod 1024) * 64)
               keloShaT = keloShaWL(keloShaI - 16) + keloShaS0L + keloShaWL(keloShaI - 7) + keloShaS1L
               keloShaWH(keloShaI) = (keloShaWH(keloShaI - 16) + keloShaS0H + keloShaWH(keloShaI - 7) + keloShaS1H + (keloShaT \ 65536)) And 65535
               keloShaWL(keloShaI) = keloShaT And 65535
          Next
          keloShaAH = keloShaSH(0): keloShaAL = keloShaSL(0)
          keloShaBH = keloShaSH(1): keloShaBL = keloShaSL(1)
          keloShaCH = keloShaSH(2): keloShaCL = keloShaSL(2)
          keloShaDH = keloShaSH(3): keloShaDL = keloShaSL(3)
          keloShaEH = keloShaSH(4): keloShaEL = keloShaSL(4)
          keloShaFH = keloShaSH(5): keloShaFL = keloShaSL(5)
          keloShaGH = keloShaSH(6): keloShaGL = keloShaSL(6)
          keloShaHH = keloShaSH(7): keloShaHL = keloShaSL(7)
          For keloShaI = 0 To 63
               keloShaS1H = (keloShaEH \ 64 Or (keloShaEL Mod 64) * 1024) Xor _
                    (keloShaEH \ 2048 Or (keloShaEL Mod 2048) * 32) Xor _
                    (keloShaEL \ 512 Or (keloShaEH Mod 512) * 128)
               keloShaS1L = (keloShaEL \ 64 Or (keloShaEH Mod 64) * 1024) Xor _
                    (keloShaEL \ 2048 Or (keloShaEH Mod 2048) * 32) Xor _
                    (keloShaEH \ 512 Or (keloShaEL Mod 512) * 128)
               ' T1 = h + S1 + Ch(e, f, g) + K + W, its halves not yet carried.
               keloShaT1H = keloShaHH + keloShaS1H + ((keloShaEH And keloShaFH) Xor ((keloShaEH Xor 65535) And keloShaGH)) + keloShaKH(keloShaI) + keloShaWH(keloShaI)
               keloShaT1L = keloShaHL + keloShaS1L + ((keloShaEL And keloShaFL) Xor ((keloShaEL Xor 65535) And keloShaGL)) + keloShaKL(keloShaI) + keloShaWL(keloShaI)
               ' T2 = S0 + Maj(a, b, c)
               keloShaT2H = ((keloShaAH \ 4 Or (keloShaAL Mod 4) * 16384) Xor (keloShaAH \ 8192 Or (keloShaAL Mod 8192) * 8) Xor (keloShaAL \ 64 Or (keloShaAH Mod 64) * 1024)) + ((keloShaAH And keloShaBH) Xor (keloShaAH And keloShaCH) Xor (keloShaBH And keloShaCH))
               keloShaT2L = ((keloShaAL \ 4 Or (keloShaAH Mod 4) * 16384) Xor (keloShaAL \ 8192 Or (keloShaAH Mod 8192) * 8) Xor (keloShaAH \ 64 Or (keloShaAL Mod 64) * 1024)) + ((keloShaAL And keloShaBL) Xor (keloShaAL And keloShaCL) Xor (keloShaBL And keloShaCL))
               keloShaHH = keloShaGH: keloShaHL = keloShaGL
               keloShaGH = keloShaFH: keloShaGL = keloShaFL
               keloShaFH = keloShaEH: keloShaFL = keloShaEL
               keloShaT = keloShaDL + keloShaT1L
               keloShaEH = (keloShaDH + keloShaT1H + (keloShaT \ 65536)) And 65535
               keloShaEL = keloShaT And 65535
               keloShaDH = keloShaCH: keloShaDL = keloShaCL
               keloShaCH = keloShaBH: keloShaCL = keloShaBL
               keloShaBH = keloShaAH: keloShaBL = keloShaAL
               keloShaT = keloShaT1L + keloShaT2L
               keloShaAH = (keloShaT1H + keloShaT2H + (keloShaT \ 65536)) And 65535
               keloShaAL = keloShaT And 65535
          Next
          keloShaT = keloShaSL(0) + keloShaAL: keloShaSH(0) = (keloShaSH(0) + keloShaAH + (keloShaT \ 65536)) And 65535: keloShaSL(0) = keloShaT And 65535
          keloShaT = keloShaSL(1) + keloShaBL: keloShaSH(1) = (keloShaSH(1) + keloShaBH + (keloShaT \ 65536)) And 65535: keloShaSL(1) = keloShaT And 65535
          keloShaT = keloShaSL(2) + keloShaCL: keloShaSH(2) = (keloShaSH(2) + keloShaCH + (keloShaT \ 65536)) And 65535: keloShaSL(2) = keloShaT And 65535
          keloShaT = keloShaSL(3) + keloShaDL: keloShaSH(3) = (keloShaSH(3) + keloShaDH + (keloShaT \ 65536)) And 65535: keloShaSL(3) = keloShaT And 65535
          keloShaT = keloShaSL(4) + keloShaEL: keloShaSH(4) = (keloShaSH(4) + keloShaEH + (keloShaT \ 65536)) And 65535: keloShaSL(4) = keloShaT And 65535
          keloShaT = keloShaSL(5) + keloShaFL: keloShaSH(5) = (keloShaSH(5) + keloShaFH + (keloShaT \ 65536)) And 65535: keloShaSL(5) = keloShaT And 65535
          keloShaT = keloShaSL(6) + keloShaGL: keloShaSH(6) = (keloShaSH(6) + keloShaGH + (keloShaT \ 65536)) And 65535: keloShaSL(6) = keloShaT And 65535
          keloShaT = keloShaSL(7) + keloShaHL: keloShaSH(7) = (keloShaSH(7) + keloShaHH + (keloShaT \ 65536)) And 65535: keloShaSL(7) = keloShaT And 65535
     Next
     For keloShaI = 0 To 7
          keloShaDigest(4 * keloShaI) = keloShaSH(keloShaI) \ 256
          keloShaDigest(4 * keloShaI + 1) = keloShaSH(keloShaI) Mod 256
          keloShaDigest(4 * keloShaI + 2) = keloShaSL(keloShaI) \ 256
          keloShaDigest(4 * keloShaI + 3) = keloShaSL(keloShaI) Mod 256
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
