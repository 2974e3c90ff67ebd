#pragma once

// HMAC-SHA-256 in plain VBScript, for the ASP pages that sign a value with
// the site's secret as PHP's hash_hmac('sha256', ...) does: the same digits
// for the same UTF-8 bytes, so a signature made by one is checked by the
// other's form.

#include <string>

#include "generate/printer.h"

namespace kelo {

// The functions, written once in a page (VBScript procedures serve the
// whole page wherever they stand): keloSha256 (bytes to 32 bytes),
// keloHmacSha256 (key and message bytes to 64 lowercase hex digits),
// keloUtf8 (a text's UTF-8 bytes), keloHmacText (texts in) and keloSameText
// (two texts compared in full, whatever differs first).
void writeAspHmacFunctions(Printer& out);

// ASP: lines that leave in keloPrint the device token's signature, as
// kelo_device.php's keloDeviceMac makes it: the HMAC under keloSiteKey of
// "device", the account's ID, its log-in fingerprint (keloLoginPrint: the
// HMAC of its ID, name and password), the token's random part and its
// issue time. Arguments are VBScript expressions; the page declares
// keloPrint.
void writeAspDeviceMac(Printer& out, const std::string& id, const std::string& name, const std::string& password,
                       const std::string& nonce, const std::string& issued);

}  // namespace kelo
