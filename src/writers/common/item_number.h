// The item number a request names (its place in the search): 1 to 9
// digits, nothing else, in both languages; any other value ("5abc", "-1",
// " 3", "2.5", a list) is the page's fallback, as no number.
#pragma once

#include <string>
#include <string_view>

#include "generate/printer.h"

namespace kelo {

// PHP: an expression of the item number read from the request array
// `from` ("$HTTP_GET_VARS"), 0 when it names none or another value.
std::string phpItemNumber(std::string_view from);

// ASP: itemNumber as a whole number when it is an item number (CLng: past
// 32,767 records CInt overflowed), else fallback (a VBScript expression).
void writeAspItemNumber(Printer& out, std::string_view fallback);

}  // namespace kelo
