#include "writers/record_entry/record_facts.h"

#include "generate/run_context.h"
#include "writers/fields/field_kind_writer.h"
#include "writers/record_entry/form_field.h"
#include "writers/common/label_text.h"

namespace kelo {

PageNames pageVariables(const Dialect& dialect, std::initializer_list<std::string_view> php,
                                std::initializer_list<std::string_view> asp) {
  if (dialect.php()) return PageNames(ScriptLanguage::Php, php);
  return PageNames(ScriptLanguage::VbScript, asp);
}

RecordFacts recordFacts(const RunContext& run, PageNames& names) {
  const RunOptions& options = run.options();
  RecordFacts facts;
  static_cast<RecordTable&>(facts) = recordTable(options);
  facts.dateFormat = options.dateFormat;
  facts.accessDates = !options.php() && !options.mysqlServer && options.is(Database::Access);
  const bool asp = !options.php();
  for (const auto& f : fieldFactsOf(options, FieldList::Chosen)) {
    RecordField field;
    field.name = f.name;
    field.posted = names.posted(f.name);
    const auto writer = fieldKindWriter(f);
    field.stored = writer->entryStored();
    field.checkBox = writer->entryCheckBox();
    const bool typed = field.stored && !field.checkBox;
    const std::string nullability = entryNullability(options, f);
    field.nullable = nullability != "Required" && !field.checkBox;
    field.defaulted = field.nullable && nullability == "Defaulted";
    field.autoKey = isAutoKey(options, f.name);
    field.required = typed && !field.autoKey && (!field.nullable || f.name == facts.uniqueKey);
    // A memo edited with the rich-text editor: stored through the cleaner.
    field.richText = options.richText.holds(f.name) && writer->entryInput(true) == FieldInput::RichTextArea;
    // Refusals name the field by its label as text; the form keeps it as typed.
    field.label = labelText(f);
    field.var = names.variable(f.name);
    field.facts = f;
    facts.fields.push_back(std::move(field));
  }
  // ASP keeps a posted date in a variable of its own, named after every
  // field's.
  if (asp) {
    for (auto& field : facts.fields)
      if (!field.autoKey && fieldKindWriter(field.facts)->keepsPostedValue(facts.mysql))
        field.postedVar = names.extra(field.var + "old");
  }
  return facts;
}

}  // namespace kelo
