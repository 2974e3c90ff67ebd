#include "writers/record_entry/form_field.h"

#include "writers/fields/field_kind_rules.h"

namespace kelo {

bool isAutoKey(const RunOptions& options, const DbName& field) {
  return options.table.autoNumberKey && field == options.table.uniqueKey;
}

std::string entryNullability(const RunOptions& options, const FieldFacts& field) {
  std::string word = field.nullability;
  if (word == "Defaulted" && options.is(Database::Access)) word = "Required";
  return word;
}

bool emptyBoxLeftOut(const FieldKindRules& field, const DbName& uniqueKey) {
  const FieldFacts& facts = field.facts();
  const bool defaulted = facts.columnDefault.any() || facts.nullability == "Defaulted";
  return defaulted && field.entryStored() && !field.entryCheckBox() && facts.name != uniqueKey;
}

std::string formNullability(const RunOptions& options, const FieldKindRules& field, EntryForm form) {
  const std::string word = entryNullability(options, field.facts());
  if (form == EntryForm::Add) {
    if (word == "Required" && emptyBoxLeftOut(field, options.table.uniqueKey)) return "Defaulted";
    return word;
  }
  return word == "Defaulted" ? "Required" : word;
}

bool stripsHashes(const RunOptions& options) { return !options.php() && options.mysqlServer; }

FieldInput formInput(const FieldKindRules& field, bool autoKey, EntryForm form) {
  return autoKey ? FieldInput::None : chooseFieldInput(field, form);
}

FormField::FormField(const FieldGenerator& field, std::string nullability, const RunOptions& options, EntryForm form)
    : FieldRef(field), nullability(std::move(nullability)), form_(form) {
  const TableOptions& table = options.table;
  autoKey = isAutoKey(options, name());
  openKey = this->nullability == "Nullable" && name() == table.uniqueKey && !table.autoNumberKey;
}

FieldInput FormField::input() const { return formInput(generator().rules(), autoKey, form_); }

}  // namespace kelo
