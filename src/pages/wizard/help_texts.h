#pragma once

#include <cstddef>
#include <string_view>

#include "services/message_style.h"

namespace kelo {

class Dialogs;

// A help balloon of a page: its prose, title, look and shadow.
struct HelpText {
  std::string_view text;
  std::string_view title;
  MessageStyle style = MessageStyle::Information;
  ShadowLevel shadow = ShadowLevel::Standard;
};

// One line of a page's table of help balloons, by the help mark it explains.
template <typename Which>
struct HelpEntry {
  Which which;
  HelpText help;
};

// Shows the balloon.
void showHelpText(Dialogs& dialogs, const HelpText& help);

// Shows the table's balloon for `which`; nothing when the table has none.
template <typename Which, std::size_t N>
void showHelpText(Dialogs& dialogs, const HelpEntry<Which> (&table)[N], Which which) {
  for (const HelpEntry<Which>& entry : table)
    if (entry.which == which) return showHelpText(dialogs, entry.help);
}

}  // namespace kelo
