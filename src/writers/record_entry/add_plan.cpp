#include "writers/record_entry/add_plan.h"

#include <string>

#include "generate/run_context.h"
#include "writers/common/label_text.h"
#include "writers/fields/field_generator_table.h"
#include "writers/record_entry/form_field.h"

namespace kelo {
namespace {

// The fields the insert names: not the auto-numbered key, not a required
// field the form has no input for, and none the form has no row for
// (bytes: the database gives them their default).
bool inserted(const RecordField& f) { return !f.autoKey && f.row() && !(!f.stored() && !f.nullable); }

// A field with no row on the form (bytes) that the table requires (NOT
// NULL, no default): no form can give it, so the record is refused before
// any SQL, naming the column.
bool requiredBytes(const RecordField& f) { return !f.row() && !f.nullable; }

std::string requiredBytesReason(const RecordField& f) {
  return "required, and holds " + f.generator().bytesKind() +
         " data, which this form cannot enter. Add the record another way.";
}

// A key column the insert must name that the form has no box for.
OutsideText keyOffFormReason(const DbName& column) {
  return refusalNaming(column, "required (part of the table's key), and this form has no box for it. Add the record another way.");
}

}  // namespace

AddPlan addPlan(const RunContext& run, const RecordFacts& r) {
  AddPlan plan;
  for (const DbName& column : run.options().table.keyColumnsOffAddForm)
    plan.entries.push_back({.step = AddStep::Refused, .reason = keyOffFormReason(column), .field = {}});
  for (const auto& f : r.fields) {
    if (requiredBytes(f))
      plan.entries.push_back(
          {.step = AddStep::Refused, .reason = refusalNaming(f.label(), requiredBytesReason(f)), .field = {}});
    if (!inserted(f)) continue;
    // The add form's facts already leave an empty box to its default.
    const AddStep step = f.emptyLeftOut ? AddStep::WrittenIfGiven : AddStep::Written;
    plan.anyWrittenIfGiven = plan.anyWrittenIfGiven || step == AddStep::WrittenIfGiven;
    plan.entries.push_back({.step = step, .reason = {}, .field = f});
  }
  if (plan.anyWrittenIfGiven && r.database == Database::MySql) plan.emptyInsert = EmptyInsert::EmptyLists;
  if (plan.anyWrittenIfGiven && r.database == Database::SqlServer) plan.emptyInsert = EmptyInsert::DefaultValues;
  return plan;
}

}  // namespace kelo
