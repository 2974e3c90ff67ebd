#include "writers/common/field_facts.h"

#include <map>

#include "base/text.h"
#include "generate/run_options.h"
#include "generate/literals.h"
#include "generate/name_escapes.h"
#include "writers/common/label_text.h"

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
  bool richText = false;
};

// Every list read once into entries keyed by field name. The pages ask for
// the facts of every field of a list; scanning each list once per field
// made a wide table's pages quadratic in its field count. Each entry keeps
// what a scan would find: the last matching item where a later item wins
// (as a column's type and label are looked up), counts where it counts.
// The keys view the options' items: the index lives within one call.
class FieldIndex {
 public:
  explicit FieldIndex(const RunOptions& options) : options_(options) {
    const FieldLists& lists = options.fieldLists;
    for (std::size_t i = 0; i < lists.columns.size(); ++i) entries_[lists.columns[i].name].column = i;
    const std::vector<LabelEntry>& labels = options.tooltips.labels;
    for (std::size_t i = 0; i < labels.size(); ++i) entries_[labels[i].field].label = i;
    indexTooltips(options.tooltips.searchTooltips, &FieldEntries::searchTooltip);
    indexTooltips(options.tooltips.formTooltips, &FieldEntries::formTooltip);
    for (std::size_t i = 0; i < options.lookUps.size(); ++i) entries_[options.lookUps[i].field].lookups.push_back(i);
    eachItem(lists.searchRanges, [](FieldEntries& e, std::size_t) { ++e.rangeCount; });
    eachItem(options.currencyFields, [](FieldEntries& e, std::size_t) { ++e.currencyCount; });
    eachItem(lists.mysqlCheckboxFields, [](FieldEntries& e, std::size_t) { ++e.mysqlCheckboxCount; });
    eachItem(lists.mysqlMemoFields, [](FieldEntries& e, std::size_t) { ++e.mysqlMemoCount; });
    eachItem(lists.chosenFields, [](FieldEntries& e, std::size_t) { ++e.chosenCount; });
    eachItem(options.richText.fields, [](FieldEntries& e, std::size_t) { e.richText = true; });
  }

  FieldFacts facts(const DbName& field) const {
    static const FieldEntries none;
    const auto found = entries_.find(field);
    const FieldEntries& e = found == entries_.end() ? none : found->second;
    const FieldLists& lists = options_.fieldLists;
    FieldFacts result;
    result.name = field;
    result.typeWord = "unknown";
    if (e.column) {
      const Column& column = lists.columns[*e.column];
      result.typeWord = column.type;
      result.sqlType = column.sqlType;
      result.nullability = column.nullability;
      result.columnDefault = column.columnDefault;
    }
    result.kind = fieldKindOf(result.typeWord);
    result.store = columnStoreOf(result.sqlType);
    if (result.store == ColumnStore::Bytes) result.kind = FieldKind::Binary;
    if (result.kind != FieldKind::Date && result.store != ColumnStore::Bytes) result.store = ColumnStore::Plain;
    const LabelEntry* label = e.label ? &options_.tooltips.labels[*e.label] : nullptr;
    result.label = label ? label->label : OutsideText{"unknown"};
    // The entry's field is this field: a label typed differs from its name.
    result.labelTyped = label && label->typed;
    if (result.labelTyped) result.typedLabel = *label->typed;
    result.searchTooltip = e.searchTooltip;
    result.formTooltip = e.formTooltip;
    for (const std::size_t i : e.lookups) {
      const LookUpList& l = options_.lookUps[i];
      result.lookups.push_back({i, l.linkedTable, l.valueField, l.displayField});
    }
    result.rangeCount = e.rangeCount;
    result.currencyCount = e.currencyCount;
    result.mysqlCheckboxCount = e.mysqlCheckboxCount;
    result.mysqlMemoCount = e.mysqlMemoCount;
    result.checkBox = result.checkBoxIn(options_.is(Database::MySql));
    result.chosen = e.chosenCount > 0;
    result.richText = e.richText;
    return result;
  }

 private:
  // Calls mark(entries of the item, position) for each whole item.
  using List = std::vector<std::string>;

  template <typename Mark>
  void eachItem(const std::vector<DbName>& list, Mark mark) {
    for (std::size_t i = 0; i < list.size(); ++i) mark(entries_[list[i]], i);
  }

  void indexTooltips(const std::vector<TooltipEntry>& tips, std::optional<std::size_t> FieldEntries::*slot) {
    for (std::size_t i = 0; i < tips.size(); ++i)
      if (tips[i].text) entries_[tips[i].field].*slot = i;
  }

  const RunOptions& options_;
  std::map<DbName, FieldEntries> entries_;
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

std::string labelHtml(const FieldFacts& field, LabelFallback fallback) {
  if (field.labelTyped) return field.typedLabel;
  return EscapingContexts::noSqlName(fallback == LabelFallback::ColumnName ? labelText(field) : field.label, "html");
}

FieldFacts fieldFacts(const RunOptions& options, const DbName& field) {
  return FieldIndex(options).facts(field);
}

std::vector<FieldFacts> fieldFactsOf(const RunOptions& options, const std::vector<DbName>& fields) {
  std::vector<FieldFacts> all;
  all.reserve(fields.size());
  const FieldIndex index(options);
  for (const DbName& field : fields) all.push_back(index.facts(field));
  return all;
}

std::vector<FieldFacts> fieldFactsOf(const RunOptions& options, FieldList list) {
  switch (list) {
    case FieldList::Search: return fieldFactsOf(options, options.searchFields);
    case FieldList::Results: return fieldFactsOf(options, options.fieldLists.resultFields);
    case FieldList::Chosen: break;
  }
  return fieldFactsOf(options, options.fieldLists.chosenFields);
}

}  // namespace kelo
