#include "writers/record_entry/edit_update_plan.h"

#include "writers/common/row_key.h"
#include "writers/fields/entry_input.h"
#include "writers/fields/field_generator_table.h"

namespace kelo {
namespace {

// The fields the update's SET list may name: not the auto-numbered key,
// and not a field the form has no input for (a type the forms do not
// know), which keeps its value.
bool written(const RecordField& f) { return !f.autoKey && f.stored(); }

std::string rowKeyPart(const RowKey& rowKey, const RecordFacts& r, const DbName& column) {
  if (rowKey.empty()) return "";
  if (column == r.uniqueKey) return "key";
  for (std::size_t i = 0; i < rowKey.columns.size(); ++i)
    if (rowKey.columns[i] == column) return RowKey::parameter(i);
  return "";
}

}  // namespace

UpdatePlan updatePlan(const RecordFacts& r, const RowKey& rowKey, bool keyEditable) {
  UpdatePlan plan;
  for (const auto& f : r.fields) {
    if (!written(f)) continue;
    plan.written.push_back(
        {.field = &f, .sameAs = sameValueCode(f.generator().sameValue()), .rowKeyPart = rowKeyPart(rowKey, r, f.name())});
    if (keyEditable && f.name() == r.uniqueKey && !plan.newKey) plan.newKey = plan.written.back();
  }
  return plan;
}

}  // namespace kelo
