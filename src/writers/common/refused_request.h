// What a page that lists records says of a request the request check
// refused (a value sent as a list, x[]=1), in place of the note of a
// search that found nothing: the request was never searched.
#pragma once

#include <string_view>

#include "writers/common/own_text.h"

namespace kelo {

inline constexpr std::string_view kRefusedRequestNote = ownText(
    "Sorry, this request was refused: a value in it came as a list (as name[]=1) where the page takes one value, "
    "so nothing was searched. Click Back and try again.");

// The record count's place on such a page.
inline constexpr std::string_view kRefusedRequestCount = ownText("Request refused");

}  // namespace kelo
