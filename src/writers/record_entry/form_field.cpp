/*
 * Works out what the add and edit forms know of a field: whether it is the auto-numbered key, its
 * nullability on each form, and its input. FormField works out its flags once from the run's table
 * options. input() asks formInput again on each call, with the generator's rules.
 */
#include "writers/record_entry/form_field.h"

#include "writers/fields/field_kind_rules.h"

namespace kelo {

bool isAutoKey(const RunOptions& options, const DbName& field) {
  return options.table.autoNumberKey && field == options.table.uniqueKey;
}

Nullability entryNullability(const RunOptions& options, const FieldFacts& field) {
  if (field.nullability == Nullability::Defaulted && options.is(Database::Access)) return Nullability::Required;
  return field.nullability;
}

bool emptyBoxLeftOut(const FieldKindRules& field, const DbName& uniqueKey) {
  const FieldFacts& facts = field.facts();
  // A recorded default or Defaulted nullability both count; e.g. a NOT NULL text box with a
  // default, not a check box and not the key, is left out.
  const bool defaulted = facts.columnDefault.any() || facts.nullability == Nullability::Defaulted;
  return defaulted && field.entryStored() && !field.entryCheckBox() && facts.name != uniqueKey;
}

Nullability formNullability(const RunOptions& options, const FieldKindRules& field, EntryForm form) {
  const Nullability nullability = entryNullability(options, field.facts());
  if (form == EntryForm::Add) {
    // Only Required turns into Defaulted here; a Nullable column stays Nullable.
    if (nullability == Nullability::Required && emptyBoxLeftOut(field, options.table.uniqueKey))
      return Nullability::Defaulted;
    return nullability;
  }
  // Edit form: Defaulted becomes Required, so an empty box is refused; Nullable and Required stay
  // as they are.
  return nullability == Nullability::Defaulted ? Nullability::Required : nullability;
}

bool stripsHashes(const RunOptions& options) { return !options.php() && options.sqlDialect() == Database::MySql; }

FieldInput formInput(const FieldKindRules& field, bool autoKey, EntryForm form) {
  return autoKey ? FieldInput::None : chooseFieldInput(field, form);
}

FormField::FormField(const FieldGenerator& field, Nullability nullability, const RunOptions& options, EntryForm form)
    : FieldRef(field), nullability(nullability), form_(form) {
  const TableOptions& table = options.table;
  autoKey = isAutoKey(options, name());
  // Goes by the nullability the form was given, not the column's; an auto-numbered key is never
  // openKey.
  openKey = this->nullability == Nullability::Nullable && name() == table.uniqueKey && !table.autoNumberKey;
}

FieldInput FormField::input() const { return formInput(generator().rules(), autoKey, form_); }

}  // namespace kelo
