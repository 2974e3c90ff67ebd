// What a page says of a request the request check refused (a value sent
// as a list, x[]=1): one sentence, naming what the page did not do. A page
// that lists records says it in place of the note of a search that found
// nothing (the request was never searched); a change says it as its refusal.
#pragma once

#include <string>
#include <string_view>

#include "writers/common/own_text.h"

namespace kelo {

enum class RefusedAction { Searched, Stored };

inline std::string refusedRequestNote(RefusedAction notDone) {
  return std::string(ownText("Sorry, this request was refused: a value in it came as a list (as name[]=1) where the "
                             "page takes one value, so nothing was ")) +
         (notDone == RefusedAction::Searched ? "searched" : "stored") + std::string(ownText(". Click Back and try again."));
}

// The record count's place on such a page.
inline constexpr std::string_view kRefusedRequestCount = ownText("Request refused");

}  // namespace kelo
