// Why a related table's frame lists no row, in the PHP and the ASP results
// pages alike: the record shown has no value to list by, or the value
// asked for cannot be read as its column's type.
#pragma once

#include <string>

#include "writers/common/moment_refusals.h"

namespace kelo {

inline constexpr const char* kRelatedNoValue = "no value to list by: the record shown has none.";

// How a related column's value is read.
enum class RelatedRead { Number, Time, Date, DateTime };

// The moments' in the words of a form's refusal (moment_refusals.h).
inline std::string relatedUnreadReason(RelatedRead read, const std::string& dateFormat) {
  const std::string asked = "the value asked for is ";
  switch (read) {
    case RelatedRead::Number: return asked + "not a number.";
    case RelatedRead::Time: return asked + std::string(kNotATime);
    case RelatedRead::DateTime: return asked + notADateTimeForm(dateFormat) + ".";
    case RelatedRead::Date: break;
  }
  return asked + notADate(dateFormat);
}

}  // namespace kelo
