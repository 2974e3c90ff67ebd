#include "writers/record_entry/add_form_facts.h"

#include "generate/run_context.h"
#include "writers/record_entry/add_form_start.h"

namespace kelo {

AddFormFacts addFormFacts(const RunContext& run) {
  const RunOptions& options = run.options();
  AddFormFacts facts;
  static_cast<RecordTable&>(facts) = recordTable(options);
  facts.twoColumns = options.layout.twoColumnAddForm;
  facts.guard = options.login.toAdd;
  for (auto& field : fieldFactsOf(options, FieldList::Chosen)) {
    // A box left empty leaves the column to the database's default (the
    // add page): the form need not ask for it.
    std::string nullability = formNullability(options, field, EntryForm::Add);
    AddField f{formField(std::move(field), std::move(nullability), options, EntryForm::Add), std::nullopt};
    if (f.hasInput()) f.start = addFormStart(f.facts, options.dateFormat);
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
