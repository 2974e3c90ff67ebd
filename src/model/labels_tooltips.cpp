#include "model/labels_tooltips.h"

#include "base/text.h"
#include "model/list_entries.h"

namespace kelo {

FieldLabel fieldLabelOf(std::string_view entry) { return {getListItem(1, entry), getListItem(2, entry)}; }

FieldTooltip fieldTooltipOf(std::string_view entry) {
  FieldTooltip tooltip{getListItem(1, entry), std::nullopt};
  if (listItemView(2, entry) != tooltip.field) tooltip.text = getListTail(2, entry);
  return tooltip;
}

std::string entryOf(const FieldLabel& l) { return l.field + "," + l.label; }

std::string entryOf(const FieldTooltip& t) { return t.text ? t.field + "," + *t.text : t.field; }

std::string storedLabelText(std::string_view entry) { return getListTail(2, entry); }

std::string storedTooltipText(std::string_view entry) {
  std::string text = getListTail(2, entry);
  return text == listItemView(1, entry) ? std::string() : text;
}

std::vector<FieldLabel> fieldLabelsOf(const ListBox& entries) { return entriesOf(entries, &fieldLabelOf); }

std::vector<FieldTooltip> fieldTooltipsOf(const ListBox& entries) { return entriesOf(entries, &fieldTooltipOf); }

}  // namespace kelo
