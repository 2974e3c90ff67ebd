// A numeric key in a request is an optional sign and digits, nothing else:
// blanks, fractions, exponents and hexadecimal ("1e3", " 1", "1.0", "0x10")
// name no record, so PHP's (int) or is_numeric never turn them into
// another record's key.
#pragma once

#include <string>

namespace kelo {

// PHP: a condition true when the text in expression is such a key.
std::string phpNumericKeyTest(const std::string& expression);

// VBScript: the pattern of such a key for a RegExp.
inline constexpr const char* kAspNumericKeyPattern = R"(^[-+]?\d+$)";

// A look-up field's stored value that goes bare into the look-up's
// statement (a number column's): digits, with a minus sign and decimals;
// PCRE's and VBScript's alike (PHP anchors its end with /D).
inline constexpr const char* kLookupNumberPattern = R"(^-?[0-9]+(\.[0-9]+)?$)";

}  // namespace kelo
