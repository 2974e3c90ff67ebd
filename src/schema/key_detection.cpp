#include "schema/key_detection.h"

#include <algorithm>
#include <set>

namespace kelo::schema {

namespace {

std::string asText(const PropValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::get<bool>(value) ? "True" : "False";
}

bool isTrue(const PropValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  return false;
}

}  // namespace

KeyDetection detectKeyFields(const std::vector<ColumnInfo>& columns, bool newProject,
                             const TypeLookup& columnType) {
  KeyDetection out;
  std::set<std::string> keyColumns;
  std::string current;
  for (const auto& column : columns) {
    for (const auto& prop : column.props) {
      if (!prop.value) continue;
      if (prop.name == "BASECOLUMNNAME") {
        current = asText(*prop.value);
      } else if (prop.name == "ISAUTOINCREMENT" && isTrue(*prop.value)) {
        out.autonumberField = current;
        if (newProject) {
          out.uniqueKey = current;
          out.keyNumeric = columnType(current) == "numeric";
          out.tickAutoNumber = true;
        }
      } else if (prop.name == "KEYCOLUMN" && isTrue(*prop.value)) {
        keyColumns.insert(current);
        if (newProject) out.uniqueKey = current;
      }
    }
  }
  if (newProject && keyColumns.size() > 1) {
    out.uniqueKey.reset();
    out.keyNumeric.reset();
    out.tickAutoNumber = false;
    out.compositeKey = true;
  }
  return out;
}

AccessKeyInfo readAccessKeyInfo(const std::optional<CatalogInfo>& catalog, bool newProject,
                                const std::string& currentKey,
                                const std::vector<std::string>& searchColumns,
                                const TypeLookup& columnType) {
  AccessKeyInfo out;
  std::string key = currentKey;
  if (catalog && newProject) {
    if (catalog->pkColumns.size() == 1) {
      key = catalog->pkColumns.front();
      out.uniqueKey = key;
    } else if (catalog->pkColumns.size() > 1) {
      out.compositeKey = true;
    }
  }
  out.keyNumeric = columnType(key) == "numeric";
  out.untickAutoNumber = !out.keyNumeric;
  if (!catalog) return out;
  for (const auto& field : searchColumns) {
    for (const auto& [name, nullable] : catalog->nullable) {
      if (name == field) out.nullableList.push_back(nullable ? "Nullable" : "Required");
    }
  }
  return out;
}

TableSchema readTableSchema(SchemaBackend& backend, const std::string& table) {
  TableSchema schema;
  schema.columns = backend.columns(table);
  schema.catalog = backend.catalog(table);
  return schema;
}

}  // namespace kelo::schema
