// The edit-update page's rules both languages' scripts ask: how a field
// tells a posted value from the one shown, which field is the key the form
// may change, and the name a written part of the table's key is kept under.

#include "writers/record_entry/edit_update_parts.h"

#include "writers/fields/entry_input.h"
#include "writers/fields/field_generator_table.h"

namespace kelo {

std::string sameValueOf(const RecordFacts& /*r*/, const RecordField& f) {
  return sameValueCode(f.generator().sameValue());
}

const RecordField* keyField(const EditUpdateFacts& facts) {
  for (const auto& f : facts.record.fields)
    if (f.name() == facts.record.uniqueKey && updateWrites(f)) return &f;
  return nullptr;
}

std::string rowKeyPart(const RowKey& rowKey, const RecordFacts& r, const DbName& column) {
  if (rowKey.empty()) return "";
  if (column == r.uniqueKey) return "key";
  for (std::size_t i = 0; i < rowKey.columns.size(); ++i)
    if (rowKey.columns[i] == column) return RowKey::parameter(i);
  return "";
}

}  // namespace kelo
