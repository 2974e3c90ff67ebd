// Why a related table's frame lists no row, in the PHP and the ASP results
// pages alike: the record shown has no value to list by, or the value
// asked for cannot be read as its column's type.
#pragma once

#include <string>

namespace kelo {

inline constexpr const char* kRelatedNoValue = "no value to list by: the record shown has none.";

// How a related column's value is read.
enum class RelatedRead { Number, Time, Date, DateTime };

inline std::string relatedUnreadReason(RelatedRead read, const std::string& dateFormat) {
  switch (read) {
    case RelatedRead::Number: return "the value asked for is not a number.";
    case RelatedRead::Time: return "the value asked for is not a time in the form HH:MM:SS.";
    case RelatedRead::DateTime: return "the value asked for is not a date and time in the form " + dateFormat + " HH:MM:SS.";
    case RelatedRead::Date: break;
  }
  return "the value asked for is not a date in the form " + dateFormat + ".";
}

}  // namespace kelo
