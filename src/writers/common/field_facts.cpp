#include "writers/common/field_facts.h"

#include <algorithm>

#include "model/lookups.h"
#include "model/project_model.h"
#include "base/text.h"

namespace kelo {
namespace {

int countOf(const ListBox& list, std::string_view field) {
  const auto& items = list.items();
  return static_cast<int>(std::count(items.begin(), items.end(), field));
}

}  // namespace

FieldKind fieldKindOf(std::string_view typeWord) {
  if (typeWord == "text") return FieldKind::Text;
  if (typeWord == "memo") return FieldKind::Memo;
  if (typeWord == "numeric") return FieldKind::Numeric;
  if (typeWord == "date") return FieldKind::Date;
  if (typeWord == "boolean") return FieldKind::YesNo;
  return FieldKind::Other;
}

CheckBoxRule FieldFacts::checkBoxIn(bool mysqlDatabase) const {
  if (mysqlDatabase) return inMysqlCheckboxList() ? CheckBoxRule::Listed : CheckBoxRule::None;
  return isBoolean() ? CheckBoxRule::YesNo : CheckBoxRule::None;
}

std::optional<std::size_t> tooltipIndex(const ListBox& tooltips, std::string_view field) {
  std::optional<std::size_t> index;
  for (std::size_t i = 0; i < tooltips.size(); ++i) {
    const std::string& entry = tooltips.item(i);
    const std::string_view first = listItemView(1, entry);
    if (first == field && listItemView(2, entry) != first) index = i;
  }
  return index;
}

FieldFacts fieldFacts(const ProjectModel& model, std::string_view field) {
  FieldFacts facts;
  facts.name = std::string(field);
  facts.typeWord = getColumnType(model, field);
  facts.kind = fieldKindOf(facts.typeWord);
  facts.label = getFieldLabel(model, field);
  facts.searchTooltip = tooltipIndex(model.frmFormatting.searchFormattingList, field);
  facts.formTooltip = tooltipIndex(model.frmFormatting.editFormattingList, field);
  const auto& dropDowns = model.frmDropDown.selectedDropDownList;
  for (std::size_t i = 0; i < dropDowns.size(); ++i) {
    const std::string& entry = dropDowns.item(i);
    if (listItemView(1, entry) != field) continue;
    facts.lookups.push_back({i, getListItem(2, entry), getListItem(3, entry), getListItem(4, entry)});
  }
  facts.rangeCount = countOf(model.frmAdvanced.chosenSearchRangesList, field);
  facts.currencyCount = countOf(model.frmFields.chosenCurrencyList, field);
  facts.mysqlCheckboxCount = countOf(model.frmMySQL.checkboxFieldsList, field);
  facts.mysqlMemoCount = countOf(model.frmMySQL.memoFieldsList, field);
  facts.checkBox = facts.checkBoxIn(model.frmLoad.Option3.value());
  facts.chosen = countOf(model.frmFields.fieldNamesList, field) > 0;
  const auto& boxes = model.frmMySQL.MySQLcheckboxCheckList.items();
  facts.checkboxTicked = std::any_of(boxes.begin(), boxes.end(), [&](const CheckList::Item& item) {
    return item.checked && item.text == field;
  });
  return facts;
}

std::vector<FieldFacts> fieldFactsOf(const ProjectModel& model, const ListBox& fields) {
  std::vector<FieldFacts> all;
  all.reserve(fields.size());
  for (const std::string& field : fields.items()) all.push_back(fieldFacts(model, field));
  return all;
}

std::vector<FieldFacts> fieldFactsOf(const ProjectModel& model, FieldList list) {
  const auto& page = model.frmFields;
  switch (list) {
    case FieldList::Search: return fieldFactsOf(model, page.searchColumnsList);
    case FieldList::Results: return fieldFactsOf(model, page.reportColumnsList);
    case FieldList::Chosen: break;
  }
  return fieldFactsOf(model, page.fieldNamesList);
}

}  // namespace kelo
