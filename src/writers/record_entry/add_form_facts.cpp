#include "writers/record_entry/add_form_facts.h"

#include "generate/run_context.h"

namespace kelo {

AddFormFacts addFormFacts(const RunContext& run) {
  const RunOptions& options = run.options();
  AddFormFacts facts;
  static_cast<RecordTable&>(facts) = recordTable(options);
  facts.twoColumns = options.layout.twoColumnAddForm;
  facts.guard = options.login.toAdd;
  for (auto& field : fieldFactsOf(options, FieldList::Chosen)) {
    std::string nullability = entryNullability(options, field);
    facts.fields.push_back({formField(std::move(field), std::move(nullability), options, EntryForm::Add)});
  }
  return facts;
}

}  // namespace kelo
