/*
 * Reads the columns of a second table through a SchemaBackend and reduces each column's ADO type
 * to a type word with adoTypeCategory, either for every column of the table or for one named
 * field, where a failed read becomes nullopt instead of an exception.
 */
#include "schema/side_tables.h"

#include "schema/type_mapping.h"

namespace kelo::schema {

SideTableFields readSideTableFields(SchemaBackend& backend, const std::string& table) {
  SideTableFields out;
  for (const auto& column : backend.columns(table)) {
    out.names.push_back(column.name);
    out.typeWords.push_back(adoTypeCategory(column.adoType));
  }
  return out;
}

std::optional<std::string> linkedFieldType(SchemaBackend& backend, const std::string& table,
                                           const std::string& field) {
  try {
    const auto columns = backend.column(table, field);
    if (columns.empty()) return std::nullopt;
    return adoTypeCategory(columns.front().adoType);
  } catch (const SchemaError&) {
    return std::nullopt;
  }
}

}  // namespace kelo::schema
