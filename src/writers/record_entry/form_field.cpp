#include "writers/record_entry/form_field.h"

namespace kelo {

FormField formField(FieldFacts field, std::string nullability, const RunOptions& options, EntryForm form) {
  FormField f;
  const TableOptions& table = options.table;
  const bool key = field.name == table.uniqueKey;
  f.autoKey = table.autoNumberKey && key;
  f.openKey = nullability == "Nullable" && key && !table.autoNumberKey;
  f.htmlArea = options.richText.holds(field.name);
  if (form == EntryForm::Edit && field.name == "loginID") field.lookups.clear();
  f.input = f.autoKey ? FieldInput::None : chooseFieldInput(field, f.htmlArea, form);
  f.facts = std::move(field);
  f.nullability = std::move(nullability);
  return f;
}

}  // namespace kelo
