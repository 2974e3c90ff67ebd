#include "generate/form_names.h"

#include <algorithm>

#include "base/text.h"
#include "generate/page_names.h"
#include "generate/page_variable_names.h"

namespace kelo {
namespace {

// The prefixes of the pages' own and of the written names; the pages' own
// parameters are declared with the page names (PageParameters).
constexpr std::string_view kOwnPrefixes[] = {"kf_", "kelo"};

bool keptAsItIs(std::string_view column) {
  if (column.empty() || !asciiLetter(column.front())) return false;
  if (!std::all_of(column.begin(), column.end(), [](char c) { return asciiLetter(c) || asciiDigit(c) || c == '_'; }))
    return false;
  for (std::string_view own : PageParameters::all())
    if (equalIgnoringCase(column, own)) return false;
  for (std::string_view prefix : kOwnPrefixes)
    if (startsWithIgnoringCase(column, prefix)) return false;
  // Another field's upper box is posted under that name.
  const std::string_view upper = kRangeUpperSuffix;
  return column.size() < upper.size() || !equalIgnoringCase(column.substr(column.size() - upper.size()), upper);
}

}  // namespace

std::string postedFieldName(std::string_view column) {
  if (keptAsItIs(column)) return std::string(column);
  return kfEncodedName(column);
}

std::string postedUpperFieldName(std::string_view column) {
  return postedFieldName(column) + std::string(kRangeUpperSuffix);
}

}  // namespace kelo
