#include "writers/record_entry/record_facts.h"

#include "generate/run_context.h"
#include "writers/record_entry/form_field.h"
#include "writers/common/label_text.h"

namespace kelo {

PageNames pageVariables(const Dialect& dialect, std::initializer_list<std::string_view> php,
                                std::initializer_list<std::string_view> asp) {
  if (dialect.php()) return PageNames(ScriptLanguage::Php, php);
  return PageNames(ScriptLanguage::VbScript, asp);
}

OutsideText RecordField::label() const { return labelText(facts()); }

RecordFacts recordFacts(const RunContext& run, PageNames& names, EntryForm form) {
  const RunOptions& options = run.options();
  RecordFacts facts;
  static_cast<RecordTable&>(facts) = recordTable(options);
  facts.dateFormat = options.dateFormat;
  facts.accessDates = !options.php() && options.sqlDialect() == Database::Access;
  const bool asp = !options.php();
  const auto chosen = fieldFactsOf(options, FieldList::Chosen);
  // Every field's variable before any name made from one.
  for (const auto& f : chosen) names.variable(f.name);
  facts.generators = FieldGeneratorTable(names, eachNameOnce(chosen));
  for (const auto& f : chosen) {
    const FieldGenerator& generator = facts.generators[f];
    RecordField field(generator);
    const bool typed = field.stored() && !field.checkBox();
    // NOT NULL whatever its default: the add page leaves an empty box to
    // the default where it may (emptyBoxLeftOut), the update refuses it.
    const Nullability nullability = formNullability(options, generator.rules(), EntryForm::Edit);
    field.nullable = nullability != Nullability::Required && !field.checkBox();
    field.autoKey = isAutoKey(options, f.name);
    field.required = typed && !field.autoKey && (!field.nullable || f.name == facts.uniqueKey);
    // ASP keeps a posted date as typed, in the copy the page's names made.
    field.keepsPosted = asp && !field.autoKey && generator.keepsPostedValue(facts.database);
    // The insert leaves a box posted empty to the column's default where
    // it may: then neither required nor NULL.
    if (form == EntryForm::Add && emptyBoxLeftOut(generator.rules(), facts.uniqueKey)) {
      field.required = false;
      field.nullable = true;
      field.emptyLeftOut = true;
    }
    facts.fields.push_back(std::move(field));
  }
  return facts;
}

std::vector<std::string> postedCheckBoxes(const RecordFacts& r) {
  std::vector<std::string> names;
  for (const RecordField& f : r.fields)
    if (!f.autoKey && f.checkBox()) names.push_back(f.posted());
  return names;
}

}  // namespace kelo
