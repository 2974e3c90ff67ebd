#include "writers/record_entry/add_form_facts.h"

#include "generate/run_context.h"
#include "model/lookups.h"
#include "model/project_model.h"

namespace kelo {

AddFormFacts addFormFacts(const RunContext& run) {
  const auto& model = run.model;
  const RunOptions& options = run.options();
  AddFormFacts facts;
  facts.uniqueKey = options.table.uniqueKey;
  facts.autoNumber = options.table.autoNumberKey;
  facts.mysql = options.mysqlServer;
  facts.stripIt = options.script == Script::Asp && facts.mysql;
  facts.twoColumns = options.layout.twoColumnAddForm;
  facts.guard = options.login.toAdd;
  for (const auto& field : fieldFactsOf(model, FieldList::Chosen)) {
    AddField f;
    f.facts = field;
    f.nullability = getColumnNullability(model, field.name);
    f.autoKey = facts.autoNumber && field.name == facts.uniqueKey;
    f.htmlArea = options.richText.holds(field.name);
    f.input = f.autoKey ? FieldInput::None : chooseFieldInput(f.facts, f.htmlArea, EntryForm::Add);
    facts.fields.push_back(std::move(f));
  }
  return facts;
}

}  // namespace kelo
