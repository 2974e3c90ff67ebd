<%
' The device tokens a browser that logged in holds, for the log-in checks
' (login.asp, admin_login.asp), which include it after the signature's
' functions (kelo_hmac.asp) and the log-in store (kelo_login_store.asp).
' The PHP pages' twin is kelo_device.php.

' A browser that has logged in to an account holds a device token for it:
' a cookie per account (its name ends in the account's ID) with a random
' part, the time it was issued and an HMAC-SHA-256, under the site's
' secret, of both, the ID and the account's log-in fingerprint (its name
' and password). Such a browser is counted on its own, so guessers
' elsewhere cannot keep the owner out; a new password or name, or age
' seconds, ends the token.

' The token's signature under the site's secret (site), as kelo_device.php's
' keloDeviceMac makes it: the HMAC of "device", the account's ID, its log-in
' fingerprint (the HMAC of its ID, name and password; the name's length in
' UTF-8 bytes, as PHP's strlen counts, keeps name and password apart), the
' token's random part (nonce) and its issue time.
Function keloDeviceMac(site, id, name, password, nonce, issued)
     Dim keloAccountPrint
     keloAccountPrint = keloHmacText(site, CStr(CLng(id)) & vbLf & (UBound(keloUtf8(name)) + 1) & ":" & name & password)
     keloDeviceMac = keloHmacText(site, "device" & vbLf & CStr(CLng(id)) & vbLf & keloAccountPrint & vbLf & nonce & vbLf & CStr(CDbl(issued)))
End Function

' The token's random part when the browser's cookie for the account (its
' name cookie, "_" and the ID) is sound for the account's row (id, name
' and password) and younger than age seconds, else "".
Function keloDeviceOf(site, cookie, age, id, name, password)
     Dim keloValue, keloParts, keloNonce, keloDeviceIssued, keloDeviceNow
     keloDeviceOf = ""
     keloValue = Request.Cookies(cookie & "_" & id) & ""
     If Len(keloValue) > 200 Then Exit Function
     keloParts = Split(keloValue, ".")
     If UBound(keloParts) <> 2 Then Exit Function
     keloNonce = keloParts(0)
     keloDeviceIssued = keloParts(1)
     With New RegExp
          .Pattern = "^[kelo:issuedSecondsPattern]$"
          If keloNonce = "" Or Not .Test(keloDeviceIssued) Then Exit Function
     End With
     keloDeviceNow = keloUtcSeconds()
     If CDbl(keloDeviceIssued) > keloDeviceNow + 60 Or keloDeviceNow - CDbl(keloDeviceIssued) >= age Then Exit Function
     If keloSameText(keloParts(2), keloDeviceMac(site, id, name, password, keloNonce, keloDeviceIssued)) Then keloDeviceOf = keloNonce
End Function
%>
