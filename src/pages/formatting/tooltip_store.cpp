#include "pages/formatting/tooltip_store.h"

#include <vector>

#include "model/pages/formatting_page.h"
#include "base/text.h"

namespace kelo {

bool storeTooltip(FormattingPage& page, int index, const std::string& text) {
  ListBox* list = nullptr;
  if (page.ttPageList.listIndex() == 0) list = &page.editFormattingList;
  if (page.ttPageList.listIndex() == 1) list = &page.searchFormattingList;
  if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return false;

  std::string tip = text;
  for (char& c : tip)
    if (c == '\r' || c == '\n') c = ' ';
  const std::string field = getListItem(1, list->item(static_cast<std::size_t>(index)));
  std::vector<std::string> items = list->items();
  items[static_cast<std::size_t>(index)] = tip.empty() ? field : field + "," + tip;
  list->setItems(std::move(items));
  return true;
}

std::string tooltipOf(const std::string& entry) {
  const auto comma = entry.find(',');
  return comma == std::string::npos ? std::string() : entry.substr(comma + 1);
}

}  // namespace kelo
