// What the pages of both languages say of a number its column cannot take
// as typed: one text each, whichever page and language refuses it.
#pragma once

#include <string_view>

namespace kelo {

// A column of whole numbers (a decimal of no places takes a point and zeros).
inline constexpr std::string_view kNotAWholeNumber = "not a whole number (digits only, without a point: 12).";
// Any other number column, and a number asked for where no column says more.
inline constexpr std::string_view kNotANumber = "not a number (digits, with a point before any decimals: 12.50).";
// A FLOAT or DOUBLE column, which takes an exponent too.
inline constexpr std::string_view kNotAFloat =
    "not a number (digits, with a point before any decimals, perhaps an exponent: 12.50, 6.02e23).";

}  // namespace kelo
