#include "writers/record_entry/add_form_facts.h"

#include "generate/run_context.h"
#include "writers/record_entry/add_form_start.h"
#include "writers/record_entry/record_facts.h"

namespace kelo {

AddFormFacts addFormFacts(const RunContext& run) {
  const RunOptions& options = run.options();
  AddFormFacts facts;
  static_cast<RecordTable&>(facts) = recordTable(options);
  facts.twoColumns = options.layout.twoColumnAddForm;
  facts.guard = options.login.toAdd;
  // The form prints none of its fields' variables: their generators take
  // their names from a page with none of its own.
  PageNames names = pageVariables(run.dialect(), {}, {});
  const auto chosen = fieldFactsOf(options, FieldList::Chosen);
  facts.generators = FieldGeneratorTable(names, eachNameOnce(chosen));
  for (const auto& field : chosen) {
    const FieldGenerator& generator = facts.generators[field];
    // A box left empty leaves the column to the database's default (the
    // add page): the form need not ask for it.
    AddField f{FormField(generator, formNullability(options, generator.rules(), EntryForm::Add), options, EntryForm::Add),
               std::nullopt};
    if (f.hasInput()) f.start = addFormStart(generator.rules(), options.dateFormat);
    facts.fields.push_back(std::move(f));
  }
  return facts;
}

bool AddFormFacts::anyStart() const {
  for (const auto& f : fields)
    if (f.start) return true;
  return false;
}

}  // namespace kelo
