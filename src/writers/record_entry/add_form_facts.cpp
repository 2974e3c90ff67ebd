#include "writers/record_entry/add_form_facts.h"

#include "generate/run_context.h"
#include "model/lookups.h"
#include "model/project_model.h"

namespace kelo {

AddFormFacts addFormFacts(const RunContext& run) {
  const auto& model = run.project();
  const RunOptions& options = run.options();
  AddFormFacts facts;
  static_cast<RecordTable&>(facts) = recordTable(options);
  facts.twoColumns = options.layout.twoColumnAddForm;
  facts.guard = options.login.toAdd;
  for (auto& field : fieldFactsOf(model, FieldList::Chosen)) {
    std::string nullability = entryNullability(model, options, field.name);
    facts.fields.push_back({formField(std::move(field), std::move(nullability), options, EntryForm::Add)});
  }
  return facts;
}

}  // namespace kelo
