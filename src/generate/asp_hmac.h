#pragma once

// The ASP device token's signature, made with the site's HMAC-SHA-256 in
// plain VBScript (media/site/kelo_hmac.asp: keloSha256, keloHmacSha256,
// keloUtf8, keloHmacText, keloSameText), as PHP's hash_hmac('sha256', ...)
// makes it: the same digits for the same UTF-8 bytes, so a signature made by
// one is checked by the other's form.

#include <string>

#include "generate/printer.h"

namespace kelo {

// ASP: lines that leave in keloPrint the device token's signature, as
// kelo_device.php's keloDeviceMac makes it: the HMAC under keloSiteKey of
// "device", the account's ID, its log-in fingerprint (keloLoginPrint: the
// HMAC of its ID, name and password), the token's random part and its
// issue time. Arguments are VBScript expressions; the page declares
// keloPrint.
void writeAspDeviceMac(Printer& out, const std::string& id, const std::string& name, const std::string& password,
                       const std::string& nonce, const std::string& issued);

}  // namespace kelo
