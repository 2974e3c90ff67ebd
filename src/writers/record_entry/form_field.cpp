#include "writers/record_entry/form_field.h"

#include "generate/page_names.h"
#include "writers/fields/field_kind_rules.h"

namespace kelo {

std::string FormField::posted() const { return PageNames::posted(facts.name); }

bool isAutoKey(const RunOptions& options, const DbName& field) {
  return options.table.autoNumberKey && field == options.table.uniqueKey;
}

std::string entryNullability(const RunOptions& options, const FieldFacts& field) {
  std::string word = field.nullability;
  if (word == "Defaulted" && options.is(Database::Access)) word = "Required";
  return word;
}

bool emptyBoxLeftOut(const FieldFacts& field, const DbName& uniqueKey) {
  const auto kind = fieldKindRules(field);
  const bool defaulted = field.columnDefault.any() || field.nullability == "Defaulted";
  return defaulted && kind->entryStored() && !kind->entryCheckBox() && field.name != uniqueKey;
}

std::string formNullability(const RunOptions& options, const FieldFacts& field, EntryForm form) {
  const std::string word = entryNullability(options, field);
  if (form == EntryForm::Add) {
    if (word == "Required" && emptyBoxLeftOut(field, options.table.uniqueKey)) return "Defaulted";
    return word;
  }
  return word == "Defaulted" ? "Required" : word;
}

bool stripsHashes(const RunOptions& options) { return !options.php() && options.mysqlServer; }

FormField formField(FieldFacts field, std::string nullability, const RunOptions& options, EntryForm form) {
  FormField f;
  const TableOptions& table = options.table;
  f.autoKey = isAutoKey(options, field.name);
  f.openKey = nullability == "Nullable" && field.name == table.uniqueKey && !table.autoNumberKey;
  f.htmlArea = options.richText.holds(field.name);
  if (form == EntryForm::Edit && field.name == DbName{"loginID"}) field.lookups.clear();
  f.input = f.autoKey ? FieldInput::None : chooseFieldInput(field, f.htmlArea, form);
  f.row = fieldKindRules(field)->formRow();
  f.facts = std::move(field);
  f.nullability = std::move(nullability);
  return f;
}

}  // namespace kelo
