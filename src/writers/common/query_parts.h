// The page's own request parameters inside an address a writer builds in
// C++ (a return page, a button's link): spelled from PageParameters, as the
// templates spell them with «keyParam» and its kin.
#pragma once

#include <string>
#include <string_view>

#include "generate/page_names.h"

namespace kelo {

// "?name=": the address's first query part, its value to follow.
inline std::string firstQueryPart(std::string_view parameter) { return "?" + std::string(parameter) + "="; }

// "&name=": a query part after the first.
inline std::string nextQueryPart(std::string_view parameter) { return "&" + std::string(parameter) + "="; }

}  // namespace kelo
