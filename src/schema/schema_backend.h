// One open connection to the user's database, as the schema readers see it.
//
// Every backend reports columns the way ADO did on Windows (type numbers,
// attribute bits and the provider properties BASECOLUMNNAME, ISAUTOINCREMENT
// and KEYCOLUMN), so the key detection and the type words stay the same for
// every kind of database. A backend is opened by openBackend and closed by its
// destructor; it is meant for one reader's use, not to be kept around.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/column_default.h"
#include "schema/connection_recipe.h"

namespace kelo::schema {

// A connect, read or statement failure. what() carries the driver's own
// diagnostic and never the connection string.
class SchemaError : public std::runtime_error {
 public:
  enum class Cause {
    Other,
    NoAnswer,  // the server was reached, or called, and did not answer in time
  };
  explicit SchemaError(const std::string& what, Cause cause = Cause::Other)
      : std::runtime_error(what), cause_(cause) {}
  Cause cause() const { return cause_; }

 private:
  Cause cause_;
};

struct TableRow {
  std::string name;
  std::string type;  // "TABLE", "VIEW", "SYSTEM TABLE", "LINK", or what a driver says
};

// One column as the provider describes it. The three facts are none where
// the provider has no value; the key reader skips those.
struct ColumnInfo {
  std::string name;
  int adoType = 0;
  // The database's own name of the column's type, as the driver gives it
  // ("datetime", "blob", "geometry"); empty where it gives none.
  std::string typeName;
  std::uint32_t attributes = 0;
  // The table column the result column comes from.
  std::optional<std::string> baseName;
  // The database numbers the column's values itself.
  std::optional<bool> autoIncrement;
  // The column is part of the table's primary key.
  std::optional<bool> keyColumn;
  // The column has a declared default, which the database fills in when an
  // insert gives it no value.
  std::optional<bool> hasDefault;
  // The declared default itself, where the provider gives its text.
  ColumnDefault columnDefault;
};

// What an Access catalog tells about one table.
struct CatalogInfo {
  std::vector<std::string> pkColumns;                    // index order
  std::vector<std::pair<std::string, bool>> nullable;    // column order
};

// What makes a row of a table one of its kind: the primary key's columns
// (key order; empty without one) and each other unique index's columns
// (index order).
struct TableKeys {
  std::vector<std::string> primaryKey;
  std::vector<std::vector<std::string>> uniqueIndexes;
};

class SchemaBackend {
 public:
  virtual ~SchemaBackend() = default;
  SchemaBackend(const SchemaBackend&) = delete;
  SchemaBackend& operator=(const SchemaBackend&) = delete;

  // Tables and views of the connected database only, in the order the
  // backend lists them. Base user tables have the type "TABLE".
  virtual std::vector<TableRow> tables() = 0;

  // Columns of a table, in result order, without reading rows. The name must
  // be one of tables(); it is never pasted into SQL as given.
  virtual std::vector<ColumnInfo> columns(const std::string& table) = 0;

  // The one column `field` of `table` (both checked against the live lists).
  virtual std::vector<ColumnInfo> column(const std::string& table, const std::string& field);

  // Primary key and column nullability from an Access catalog; nullopt for
  // other backends and for a table the catalog does not have.
  virtual std::optional<CatalogInfo> catalog(const std::string& table) = 0;

  // The table's primary key and unique indexes; nullopt when the database
  // cannot tell.
  virtual std::optional<TableKeys> keys(const std::string& table);

  // Runs one statement; results are discarded.
  virtual void execute(const std::string& sql) = 0;

  // Runs one statement whose "?" marks take `values`, in order, as bound
  // text parameters: a value never becomes SQL text. Results are discarded.
  // Throws SchemaError where the database cannot run such a statement.
  virtual void executeBound(const std::string& sql, const std::vector<std::string>& values);

  // The name as a quoted identifier of this database. Throws SchemaError for
  // a name that cannot be quoted safely.
  virtual std::string quoteIdentifier(const std::string& name) const = 0;

 protected:
  SchemaBackend() = default;

  // The live spelling of `wanted` among `names`: the exact name, else the one
  // name equal to it ignoring ASCII case. Throws SchemaError otherwise.
  static std::string resolveName(const std::vector<std::string>& names, const std::string& wanted,
                                 const char* what);
};

struct BackendOptions {
  // ODBC driver for MySQL servers; empty: the best installed MariaDB or
  // MySQL driver.
  std::string mysqlDriver;
  int loginTimeoutSeconds = 15;
  int queryTimeoutSeconds = 30;
};

// Opens the database the recipe names. Throws SchemaError when it cannot.
std::unique_ptr<SchemaBackend> openBackend(const ConnectionRecipe& recipe,
                                           const BackendOptions& options = {});

// Names of the ODBC drivers that the driver manager knows (odbcinst.ini).
std::vector<std::string> installedOdbcDrivers();

// The table list's rule: type exactly "TABLE" and "MSys" nowhere in the name.
bool isListedUserTable(const TableRow& row);

}  // namespace kelo::schema
