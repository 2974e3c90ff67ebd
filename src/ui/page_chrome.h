#pragma once

#include <array>
#include <string_view>

#include "model/page_id.h"

namespace kelo {

// A picture button of the bottom row: its name ("" when the page has none)
// and whether a double click presses it again.
struct RowButton {
  std::string_view name;
  bool doubleClickPresses = false;
};

// What every wizard page shows around its own controls (its Help button's
// topic is the page logic's: helpTopic in model/help_topics.h).
struct PageChrome {
  PageId page;
  std::string_view heading;
  RowButton back, help, close, next;
  std::string_view sideWord;  // "" for no side panel
};

const std::array<PageChrome, 15>& allPageChrome();
const PageChrome& pageChrome(PageId page);

}  // namespace kelo
