#include "writers/common/field_facts.h"

#include <unordered_map>

#include "model/project_model.h"
#include "base/text.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

// Where one field name stands in the project's lists.
struct FieldEntries {
  // Last item of the Fields page's column list, last label entry, last
  // tooltip entry of each tooltip list (the tooltip rule applied).
  std::optional<std::size_t> column;
  std::optional<std::size_t> label;
  std::optional<std::size_t> searchTooltip;
  std::optional<std::size_t> formTooltip;
  std::vector<std::size_t> lookups;
  int rangeCount = 0;
  int currencyCount = 0;
  int mysqlCheckboxCount = 0;
  int mysqlMemoCount = 0;
  int chosenCount = 0;
};

// Every list read once into entries keyed by field name. The pages ask for
// the facts of every field of a list; scanning each project list once per
// field made a wide table's pages quadratic in its field count. Each entry
// keeps what a scan would find: the last matching item where a later item
// wins (as getColumnType and getFieldLabel have it), counts where it counts.
// The keys view the model's items: the index lives within one call.
class FieldIndex {
 public:
  explicit FieldIndex(const ProjectModel& model) : model_(model) {
    const auto& fields = model.frmFields;
    eachItem(fields.chooseSearchColumns, [](FieldEntries& e, std::size_t i) { e.column = i; });
    eachFirstItem(model.frmFormatting.formattingList, [](FieldEntries& e, std::size_t i) { e.label = i; });
    indexTooltips(model.frmFormatting.searchFormattingList, &FieldEntries::searchTooltip);
    indexTooltips(model.frmFormatting.editFormattingList, &FieldEntries::formTooltip);
    eachFirstItem(model.frmDropDown.selectedDropDownList,
                  [](FieldEntries& e, std::size_t i) { e.lookups.push_back(i); });
    eachItem(model.frmAdvanced.chosenSearchRangesList, [](FieldEntries& e, std::size_t) { ++e.rangeCount; });
    eachItem(fields.chosenCurrencyList, [](FieldEntries& e, std::size_t) { ++e.currencyCount; });
    eachItem(model.frmMySQL.checkboxFieldsList, [](FieldEntries& e, std::size_t) { ++e.mysqlCheckboxCount; });
    eachItem(model.frmMySQL.memoFieldsList, [](FieldEntries& e, std::size_t) { ++e.mysqlMemoCount; });
    eachItem(fields.fieldNamesList, [](FieldEntries& e, std::size_t) { ++e.chosenCount; });
  }

  FieldFacts facts(std::string_view field) const {
    static const FieldEntries none;
    const auto found = entries_.find(field);
    const FieldEntries& e = found == entries_.end() ? none : found->second;
    const ProjectModel& model = model_;
    FieldFacts result;
    result.name = std::string(field);
    result.typeWord = "unknown";
    if (e.column) {
      const auto& types = model.frmFields.chooseSearchColumnTypes;
      result.typeWord = *e.column < types.size() ? types.item(*e.column) : std::string();
      const auto& sqlTypes = model.frmFields.columnSqlTypes;
      result.sqlType = *e.column < sqlTypes.size() ? sqlTypes.item(*e.column) : std::string();
    }
    result.kind = fieldKindOf(result.typeWord);
    result.store = columnStoreOf(result.sqlType);
    if (result.store == ColumnStore::Bytes) result.kind = FieldKind::Binary;
    if (result.kind != FieldKind::Date && result.store != ColumnStore::Bytes) result.store = ColumnStore::Plain;
    result.label = e.label ? getListItem(2, model.frmFormatting.formattingList.item(*e.label)) : "unknown";
    result.labelTyped = e.label && result.label != result.name;
    result.searchTooltip = e.searchTooltip;
    result.formTooltip = e.formTooltip;
    const auto& dropDowns = model.frmDropDown.selectedDropDownList;
    for (const std::size_t i : e.lookups) {
      const std::string& entry = dropDowns.item(i);
      result.lookups.push_back({i, getListItem(2, entry), getListItem(3, entry), getListItem(4, entry)});
    }
    result.rangeCount = e.rangeCount;
    result.currencyCount = e.currencyCount;
    result.mysqlCheckboxCount = e.mysqlCheckboxCount;
    result.mysqlMemoCount = e.mysqlMemoCount;
    result.checkBox = result.checkBoxIn(model.frmLoad.mySqlOption.value());
    result.chosen = e.chosenCount > 0;
    return result;
  }

 private:
  // Calls mark(entries of the item, position) for each whole item.
  template <typename Mark>
  void eachItem(const ListBox& list, Mark mark) {
    for (std::size_t i = 0; i < list.size(); ++i) mark(entries_[list.item(i)], i);
  }

  // The same for the first comma-separated part of each item.
  template <typename Mark>
  void eachFirstItem(const ListBox& list, Mark mark) {
    for (std::size_t i = 0; i < list.size(); ++i) mark(entries_[listItemView(1, list.item(i))], i);
  }

  void indexTooltips(const ListBox& tips, std::optional<std::size_t> FieldEntries::*slot) {
    for (std::size_t i = 0; i < tips.size(); ++i) {
      const std::string_view first = listItemView(1, tips.item(i));
      if (listItemView(2, tips.item(i)) != first) entries_[first].*slot = i;
    }
  }

  const ProjectModel& model_;
  std::unordered_map<std::string_view, FieldEntries> entries_;
};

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

std::string labelHtml(const FieldFacts& field) { return field.labelTyped ? field.label : htmlText(field.label); }

FieldFacts fieldFacts(const ProjectModel& model, std::string_view field) { return FieldIndex(model).facts(field); }

std::vector<FieldFacts> fieldFactsOf(const ProjectModel& model, const ListBox& fields) {
  std::vector<FieldFacts> all;
  all.reserve(fields.size());
  const FieldIndex index(model);
  for (const std::string& field : fields.items()) all.push_back(index.facts(field));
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
