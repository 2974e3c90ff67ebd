/*
 * Works out a table's unique key, whether that key is numeric, and its auto-number field from the
 * column properties a backend reports, then refines them from an Access catalog. detectKeyFields
 * walks the columns in order, carrying the last base name seen, and readAccessKeyInfo runs after
 * it on the key it left. primaryKeyColumns prefers the catalog's key over the backend's flags.
 * readTableSchema gathers columns, catalog and keys in one read, and tolerates only a failure to
 * list the keys.
 */
#include "schema/key_detection.h"

#include <algorithm>
#include <set>

namespace kelo::schema {

KeyDetection detectKeyFields(const std::vector<ColumnInfo>& columns, bool newProject,
                             const TypeLookup& columnType) {
  KeyDetection out;
  // A set, so a column flagged twice counts once; more than one distinct name means a key of
  // several columns.
  std::set<std::string> keyColumns;
  // A column without a base name takes its flags to the last name seen.
  std::string current;
  for (const auto& column : columns) {
    if (column.baseName) current = *column.baseName;
    // With columns id (auto-increment, key) and name, autonumberField becomes "id", and a new
    // project also gets uniqueKey "id" with Auto Number ticked.
    if (column.autoIncrement.value_or(false)) {
      out.autonumberField = current;
      if (newProject) {
        out.uniqueKey = current;
        out.keyNumeric = columnType(current) == "numeric";
        out.tickAutoNumber = true;
      }
    }
    if (column.keyColumn.value_or(false)) {
      keyColumns.insert(current);
      if (newProject) {
        out.uniqueKey = current;
        // A key of numbers is one whether or not the database numbers it.
        if (columnType(current) == "numeric") out.keyNumeric = true;
      }
    }
  }
  // With key columns a and b, the key, Numeric and Auto Number choices are withdrawn, but
  // autonumberField keeps what the loop found.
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
  // An empty catalog key list leaves the key as currentKey; an existing project never changes the
  // key here.
  if (catalog && newProject) {
    if (catalog->pkColumns.size() == 1) {
      key = catalog->pkColumns.front();
      out.uniqueKey = key;
    } else if (catalog->pkColumns.size() > 1) {
      out.compositeKey = true;
    }
  }
  // Worked out even without a catalog, so a key the property pass left is still checked for being
  // numeric.
  out.keyNumeric = columnType(key) == "numeric";
  out.untickAutoNumber = !out.keyNumeric;
  if (!catalog) return out;
  // Words follow the order of searchColumns. A search column missing from the catalog adds none,
  // so the list can be shorter than the search columns.
  for (const auto& field : searchColumns) {
    for (const auto& [name, nullable] : catalog->nullable) {
      if (name == field) out.nullableList.push_back(nullable ? "Nullable" : "Required");
    }
  }
  return out;
}

std::vector<std::string> primaryKeyColumns(const TableSchema& schema) {
  if (schema.catalog && !schema.catalog->pkColumns.empty()) return schema.catalog->pkColumns;
  std::vector<std::string> key;
  std::string current;
  for (const auto& column : schema.columns) {
    if (column.baseName) current = *column.baseName;
    // The find keeps the first occurrence of each name, so a name marked twice appears once.
    if (column.keyColumn.value_or(false) && std::find(key.begin(), key.end(), current) == key.end())
      key.push_back(current);
  }
  return key;
}

TableSchema readTableSchema(SchemaBackend& backend, const std::string& table) {
  TableSchema schema;
  schema.columns = backend.columns(table);
  schema.catalog = backend.catalog(table);
  // Only a warning rests on the keys: a database that cannot list them still
  // gives its columns.
  try {
    // Only SchemaError is absorbed here; errors from reading the columns or the catalog, or other
    // exception types, reach the caller.
    schema.keys = backend.keys(table);
  } catch (const SchemaError&) {
    schema.keys.reset();
  }
  return schema;
}

}  // namespace kelo::schema
