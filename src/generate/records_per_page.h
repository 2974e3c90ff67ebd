#pragma once

#include <optional>
#include <string_view>

namespace kelo {

// The Records / Page text as the generated pages use it: a number (whole,
// rounded to even, or written "&H..."/"&O..." as the design page accepts
// it) of at least 1. Empty text, zero, a negative number or no number at
// all turns paging off. The results page pages by it and the detail page
// finds its way back to the right results page by it, so both read it here.
std::optional<int> wholeRecordsPerPage(std::string_view text);

}  // namespace kelo
