#include "pages/formatting/tooltip_store.h"

#include <vector>

#include "model/labels_tooltips.h"
#include "model/pages/formatting_page.h"

namespace kelo {

bool storeTooltip(FormattingPage& page, int index, const std::string& text) {
  ListBox* list = nullptr;
  if (page.ttPageList.listIndex() == 0) list = &page.editFormattingList;
  if (page.ttPageList.listIndex() == 1) list = &page.searchFormattingList;
  if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return false;

  std::string tip = text;
  for (char& c : tip)
    if (c == '\r' || c == '\n') c = ' ';
  FieldTooltip tooltip = fieldTooltipOf(list->item(static_cast<std::size_t>(index)));
  tooltip.text = tip.empty() ? std::nullopt : std::optional(tip);
  std::vector<std::string> items = list->items();
  items[static_cast<std::size_t>(index)] = entryOf(tooltip);
  list->setItems(std::move(items));
  return true;
}

std::string tooltipOf(const std::string& entry) { return storedTooltipText(entry); }

}  // namespace kelo
