// Finding a table's unique key, whether it is numeric, and its auto-number
// field, from the column properties a backend reports.
//
// These functions decide; the caller writes the results into the Table page
// (uniqueKey, then keyNumeric, then autoNumberKey, so the page's own rules
// run as for a user's edit) and the Fields page's nullability list.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "schema/schema_backend.h"

namespace kelo::schema {

// getColumnType of the project: the type word of a field name, "unknown"
// when the field is not in the type list.
using TypeLookup = std::function<std::string(const std::string& field)>;

// What the property pass writes.
struct KeyDetection {
  std::string autonumberField;           // always written: last auto-increment column or ""
  std::optional<std::string> uniqueKey;  // nullopt: leave frmTables.uniqueKey as it is
  std::optional<bool> keyNumeric;        // nullopt: leave Numeric as it is
  bool tickAutoNumber = false;           // tick Auto Number (the pass never unticks it)
  // A new project's table whose key has several columns: no key was
  // preselected, since a generated page keyed on one of them could change or
  // delete several rows. The caller tells the user.
  bool compositeKey = false;
};

// The property pass over BASECOLUMNNAME, ISAUTOINCREMENT and KEYCOLUMN of every
// column, in order. Null values are skipped; the current column name carries
// over from one column to the next; the last write wins. Key, Numeric and
// Auto Number are only chosen for a new project.
KeyDetection detectKeyFields(const std::vector<ColumnInfo>& columns, bool newProject,
                             const TypeLookup& columnType);

// What the Access catalog pass writes.
struct AccessKeyInfo {
  std::optional<std::string> uniqueKey;  // new project with a one-column primary key
  bool compositeKey = false;             // as in KeyDetection
  bool keyNumeric = false;               // always written
  bool untickAutoNumber = false;         // the key is not numeric
  // Replaces frmFields.NullableList: one word per search column found in the
  // catalog, in the order of searchColumns; empty when the table is unknown.
  std::vector<std::string> nullableList;
};

// The Access catalog pass, run after detectKeyFields. currentKey is
// frmTables.uniqueKey as the property pass left it; searchColumns is
// frmFields.chooseSearchColumns.
AccessKeyInfo readAccessKeyInfo(const std::optional<CatalogInfo>& catalog, bool newProject,
                                const std::string& currentKey,
                                const std::vector<std::string>& searchColumns,
                                const TypeLookup& columnType);

// Everything one read of a table yields, gathered before any list is filled
// so a failure leaves the lists untouched.
struct TableSchema {
  std::vector<ColumnInfo> columns;
  std::optional<CatalogInfo> catalog;  // Access files only
  std::optional<TableKeys> keys;       // none: the database cannot tell
};

// The table's primary-key columns in column order: the Access catalog's
// key where the file has one, else the columns the backend marks; empty
// when neither names any.
std::vector<std::string> primaryKeyColumns(const TableSchema& schema);

TableSchema readTableSchema(SchemaBackend& backend, const std::string& table);

}  // namespace kelo::schema
