#include "schema/odbc_backend.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <map>
#include <cctype>
#include <string_view>
#include <utility>

#include "schema/column_defaults.h"
#include "schema/odbc_handle.h"
#include "schema/type_mapping.h"

namespace kelo::schema {

namespace {

using odbc::getText;
using odbc::Handle;
using odbc::makeEnvironment;
using odbc::numericAttribute;
using odbc::sqlText;
using odbc::textAttribute;

bool isPlainIdentifier(const std::string& name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_';
  });
}

class OdbcBackend final : public SchemaBackend {
 public:
  OdbcBackend(const std::string& connectionString, const BackendOptions& options)
      : env_(makeEnvironment()),
        dbc_(SQL_HANDLE_DBC, env_.get()),
        queryTimeout_(options.queryTimeoutSeconds) {
    // The driver manager's trace would write the connection string to a file.
    SQLSetConnectAttr(dbc_.get(), SQL_ATTR_TRACE, reinterpret_cast<SQLPOINTER>(SQL_OPT_TRACE_OFF),
                      0);
    SQLSetConnectAttr(dbc_.get(), SQL_ATTR_LOGIN_TIMEOUT,
                      reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(options.loginTimeoutSeconds)),
                      0);
    const SQLRETURN rc = SQLDriverConnect(dbc_.get(), nullptr, sqlText(connectionString), SQL_NTS,
                                          nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) dbc_.fail("cannot connect");
    connected_ = true;
    quote_ = info(SQL_IDENTIFIER_QUOTE_CHAR);
    catalogsSupported_ = info(SQL_CATALOG_NAME) == "Y";
    catalog_ = currentCatalog();
    const std::string dbms = info(SQL_DBMS_NAME);
    mysqlFamily_ = dbms == "MySQL" || dbms == "MariaDB";
  }

  ~OdbcBackend() override {
    if (connected_) SQLDisconnect(dbc_.get());
  }

  std::vector<TableRow> tables() override {
    // A MySQL connection without a database would otherwise list every
    // database's tables.
    if (catalogsSupported_ && catalog_ && catalog_->empty()) return {};
    if (mysqlFamily_) return mysqlTables();
    const bool restrict = catalogsSupported_ && catalog_.has_value();
    Handle stmt = statement();
    const std::string all = "%";
    const SQLRETURN rc =
        SQLTables(stmt.get(), restrict ? sqlText(*catalog_) : nullptr,
                  restrict ? SQL_NTS : 0, nullptr, 0, sqlText(all), SQL_NTS, nullptr, 0);
    if (!SQL_SUCCEEDED(rc)) stmt.fail("cannot list the tables");
    std::vector<TableRow> rows;
    while (fetch(stmt)) {
      const auto cat = getText(stmt, 1);
      auto name = getText(stmt, 3);
      auto type = getText(stmt, 4);
      if (!name) continue;
      // Some drivers ignore the catalog argument; drop other databases' rows.
      if (restrict && cat && *cat != *catalog_) continue;
      rows.push_back({std::move(*name), type.value_or("")});
    }
    return rows;
  }

  std::vector<ColumnInfo> columns(const std::string& table) override {
    const std::string live = liveTable(table);
    const std::vector<DescribedColumn> described = describedColumns(live);
    const auto key = keyColumns(live);
    const auto defaults = columnDefaults(live);
    std::vector<ColumnInfo> out;
    out.reserve(described.size());
    for (const auto& r : described) {
      ColumnInfo c;
      c.name = r.name;
      c.adoType = adoTypeFromOdbc(r.type, r.isUnsigned);
      c.typeName = r.typeName;
      c.attributes = adoAttributesFromOdbcNullable(r.nullable);
      c.baseName = r.base;
      c.autoIncrement = r.autoIncrement;
      if (key) c.keyColumn = std::find(key->begin(), key->end(), r.base) != key->end();
      if (defaults) {
        const auto found = defaults->find(r.base);
        if (found != defaults->end()) {
          c.columnDefault = columnDefaultOf(found->second, mysqlFamily_ ? DefaultSpelling::MySql : DefaultSpelling::Odbc);
          if (mysqlFamily_) c.columnDefault = mysqlDefaultAsDeclared(live, r.base, c.columnDefault);
          c.hasDefault = found->second.has_value() && *found->second != "NULL";
        }
      }
      out.push_back(std::move(c));
    }
    return out;
  }

  std::optional<CatalogInfo> catalog(const std::string&) override { return std::nullopt; }

  std::optional<TableKeys> keys(const std::string& table) override {
    const std::string live = liveTable(table);
    if (mysqlFamily_) return mysqlKeys(live);
    auto primary = primaryKey(live);
    auto unique = uniqueIndexes(live);
    if (!primary || !unique) return std::nullopt;
    TableKeys keys;
    keys.primaryKey = std::move(*primary);
    for (auto& index : *unique)
      if (index != keys.primaryKey) keys.uniqueIndexes.push_back(std::move(index));
    return keys;
  }

  void execute(const std::string& sql) override {
    Handle stmt = statement();
    SQLRETURN rc = SQLExecDirect(stmt.get(), sqlText(sql), SQL_NTS);
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) stmt.fail("statement failed");
    // Drain further results so an error in any of them is not lost.
    while ((rc = SQLMoreResults(stmt.get())) != SQL_NO_DATA) {
      if (!SQL_SUCCEEDED(rc)) stmt.fail("statement failed");
    }
  }

  void executeBound(const std::string& sql, const std::vector<std::string>& values) override {
    Handle stmt = statement();
    if (!SQL_SUCCEEDED(SQLPrepare(stmt.get(), sqlText(sql), SQL_NTS))) stmt.fail("statement failed");
    // The buffers and their lengths stay in place until the statement has run.
    std::vector<std::string> buffers(values);
    std::vector<SQLLEN> lengths(values.size());
    for (std::size_t i = 0; i < buffers.size(); ++i) {
      lengths[i] = static_cast<SQLLEN>(buffers[i].size());
      const SQLULEN width = std::max<SQLULEN>(1, buffers[i].size());
      const SQLRETURN rc =
          SQLBindParameter(stmt.get(), static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                           width, 0, buffers[i].data(), lengths[i], &lengths[i]);
      if (!SQL_SUCCEEDED(rc)) stmt.fail("cannot bind a statement value");
    }
    SQLRETURN rc = SQLExecute(stmt.get());
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) stmt.fail("statement failed");
    while ((rc = SQLMoreResults(stmt.get())) != SQL_NO_DATA) {
      if (!SQL_SUCCEEDED(rc)) stmt.fail("statement failed");
    }
  }

  std::string quoteIdentifier(const std::string& name) const override {
    if (name.empty() || name.find('\0') != std::string::npos) {
      throw SchemaError("not a usable identifier");
    }
    if (quote_.empty() || quote_ == " ") {
      if (!isPlainIdentifier(name)) {
        throw SchemaError("this data source cannot quote the name \"" + name + "\"");
      }
      return name;
    }
    const std::string open = quote_;
    const std::string close = quote_ == "[" ? std::string("]") : quote_;
    std::string out = open;
    for (std::size_t i = 0; i < name.size();) {
      if (name.compare(i, close.size(), close) == 0) {
        out += close;
        out += close;
        i += close.size();
      } else {
        out += name[i++];
      }
    }
    out += close;
    return out;
  }

 private:
  // A column as the driver describes an empty result of the table.
  struct DescribedColumn {
    std::string name, base, typeName;
    int type;
    bool isUnsigned;
    int nullable;
    std::optional<bool> autoIncrement;
  };

  std::vector<DescribedColumn> describedColumns(const std::string& live) const {
    Handle stmt = statement();
    const std::string sql = "SELECT * FROM " + quoteIdentifier(live) + " WHERE 1=0";
    SQLRETURN rc = SQLExecDirect(stmt.get(), sqlText(sql), SQL_NTS);
    if (!SQL_SUCCEEDED(rc)) stmt.fail("cannot read the columns of a table");
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(stmt.get(), &count))) stmt.fail("cannot count columns");

    std::vector<DescribedColumn> described;
    for (SQLSMALLINT i = 1; i <= count; ++i) {
      const auto col = static_cast<SQLUSMALLINT>(i);
      DescribedColumn r;
      r.name = textAttribute(stmt, col, SQL_DESC_NAME).value_or("");
      r.base = textAttribute(stmt, col, SQL_DESC_BASE_COLUMN_NAME).value_or("");
      if (r.base.empty()) r.base = r.name;
      r.type = static_cast<int>(numericAttribute(stmt, col, SQL_DESC_CONCISE_TYPE).value_or(0));
      r.typeName = textAttribute(stmt, col, SQL_DESC_TYPE_NAME).value_or("");
      r.isUnsigned = numericAttribute(stmt, col, SQL_DESC_UNSIGNED).value_or(SQL_FALSE) == SQL_TRUE;
      r.nullable = static_cast<int>(
          numericAttribute(stmt, col, SQL_DESC_NULLABLE).value_or(SQL_NULLABLE_UNKNOWN));
      if (auto a = numericAttribute(stmt, col, SQL_DESC_AUTO_UNIQUE_VALUE)) {
        r.autoIncrement = *a == SQL_TRUE;
      }
      described.push_back(std::move(r));
    }
    SQLFreeStmt(stmt.get(), SQL_CLOSE);
    return described;
  }

  // MySQL and MariaDB: from the server's own index list, which also finds
  // the key of a table whose name the driver's key list does not take.
  std::optional<std::vector<std::string>> keyColumns(const std::string& live) const {
    std::optional<std::vector<std::string>> key;
    if (mysqlFamily_) {
      if (auto keys = mysqlKeys(live)) key = std::move(keys->primaryKey);
    }
    if (!key) key = primaryKey(live);
    return key;
  }

  Handle statement() const {
    Handle stmt(SQL_HANDLE_STMT, dbc_.get());
    // Not every driver supports a timeout; a refusal is not an error here.
    SQLSetStmtAttr(stmt.get(), SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(queryTimeout_)), 0);
    return stmt;
  }

  static bool fetch(const Handle& stmt) {
    const SQLRETURN rc = SQLFetch(stmt.get());
    if (rc == SQL_NO_DATA) return false;
    if (!SQL_SUCCEEDED(rc)) stmt.fail("cannot fetch a row");
    return true;
  }

  std::string info(SQLUSMALLINT type) const {
    char buffer[64] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(dbc_.get(), type, buffer, sizeof buffer, &length))) return {};
    return std::string(buffer);
  }

  std::optional<std::string> currentCatalog() const {
    char buffer[512] = {};
    SQLINTEGER length = 0;
    const SQLRETURN rc = SQLGetConnectAttr(dbc_.get(), SQL_ATTR_CURRENT_CATALOG, buffer,
                                           sizeof buffer, &length);
    if (!SQL_SUCCEEDED(rc)) return std::nullopt;
    return std::string(buffer);
  }

  // MySQL and MariaDB: the names and types the driver's table list gives,
  // in its order, without the comments it reads too (which open every table:
  // most of the time a table list of a large database took).
  std::vector<TableRow> mysqlTables() const {
    Handle stmt = statement();
    const std::string sql =
        "SELECT TABLE_NAME, IF(TABLE_TYPE = 'BASE TABLE' OR TABLE_TYPE = 'SYSTEM VERSIONED', 'TABLE', TABLE_TYPE) "
        "FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME, TABLE_TYPE";
    if (!SQL_SUCCEEDED(SQLExecDirect(stmt.get(), sqlText(sql), SQL_NTS))) stmt.fail("cannot list the tables");
    std::vector<TableRow> rows;
    while (fetch(stmt)) {
      auto name = getText(stmt, 1);
      auto type = getText(stmt, 2);
      if (name) rows.push_back({std::move(*name), type.value_or("")});
    }
    return rows;
  }

  // MySQL and MariaDB: the table of exactly this spelling, looked up alone
  // (the name is a bound value, never SQL text); nullopt when there is none.
  std::optional<std::string> mysqlTableSpelled(const std::string& wanted) const {
    Handle stmt = statement();
    const std::string sql =
        "SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?";
    if (!SQL_SUCCEEDED(SQLPrepare(stmt.get(), sqlText(sql), SQL_NTS))) return std::nullopt;
    std::string value = wanted;
    SQLLEN length = static_cast<SQLLEN>(value.size());
    if (!SQL_SUCCEEDED(SQLBindParameter(stmt.get(), 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, value.size(), 0,
                                        value.data(), length, &length)) ||
        !SQL_SUCCEEDED(SQLExecute(stmt.get())))
      return std::nullopt;
    std::optional<std::string> found;
    while (fetch(stmt)) {
      auto name = getText(stmt, 1);
      if (name && *name == wanted) found = std::move(name);
    }
    return found;
  }

  std::string liveTable(const std::string& wanted) {
    // The usual case, a name spelled as stored, without listing every table.
    if (mysqlFamily_ && !(catalogsSupported_ && catalog_ && catalog_->empty())) {
      if (auto exact = mysqlTableSpelled(wanted)) return *exact;
    }
    std::vector<std::string> names;
    for (auto& row : tables()) names.push_back(std::move(row.name));
    return resolveName(names, wanted, "table");
  }

  // Primary key columns in key order; nullopt when the driver cannot tell.
  std::optional<std::vector<std::string>> primaryKey(const std::string& table) const {
    Handle stmt = statement();
    const bool restrict = catalogsSupported_ && catalog_.has_value();
    const SQLRETURN rc =
        SQLPrimaryKeys(stmt.get(), restrict ? sqlText(*catalog_) : nullptr,
                       restrict ? SQL_NTS : 0, nullptr, 0, sqlText(table), SQL_NTS);
    if (!SQL_SUCCEEDED(rc)) return std::nullopt;
    std::vector<std::pair<int, std::string>> keyed;
    for (;;) {
      const SQLRETURN f = SQLFetch(stmt.get());
      if (f == SQL_NO_DATA) break;
      if (!SQL_SUCCEEDED(f)) return std::nullopt;
      auto name = getText(stmt, 4);
      const auto seq = getText(stmt, 5);
      if (!name) continue;
      int n = 0;
      try {
        n = seq ? std::stoi(*seq) : 0;
      } catch (const std::exception&) {
      }
      keyed.emplace_back(n, std::move(*name));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (auto& k : keyed) out.push_back(std::move(k.second));
    return out;
  }

  // Unique indexes of the table (SQLStatistics), each its columns in index
  // order; nullopt when the driver cannot tell.
  std::optional<std::vector<std::vector<std::string>>> uniqueIndexes(const std::string& table) const {
    Handle stmt = statement();
    const bool restrict = catalogsSupported_ && catalog_.has_value();
    const SQLRETURN rc = SQLStatistics(stmt.get(), restrict ? sqlText(*catalog_) : nullptr, restrict ? SQL_NTS : 0,
                                       nullptr, 0, sqlText(table), SQL_NTS, SQL_INDEX_UNIQUE, SQL_QUICK);
    if (!SQL_SUCCEEDED(rc)) return std::nullopt;
    std::map<std::string, std::vector<std::pair<int, std::string>>> byName;
    for (;;) {
      const SQLRETURN f = SQLFetch(stmt.get());
      if (f == SQL_NO_DATA) break;
      if (!SQL_SUCCEEDED(f)) return std::nullopt;
      const auto nonUnique = getText(stmt, 4);
      const auto index = getText(stmt, 6);
      const auto position = getText(stmt, 8);
      const auto column = getText(stmt, 9);
      // The table's own statistics row names no index.
      if (!index || !column || (nonUnique && *nonUnique != "0")) continue;
      int n = 0;
      try {
        n = position ? std::stoi(*position) : 0;
      } catch (const std::exception&) {
      }
      byName[*index].emplace_back(n, *column);
    }
    std::vector<std::vector<std::string>> out;
    for (auto& [name, columns] : byName) {
      std::stable_sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      std::vector<std::string> names;
      for (auto& c : columns) names.push_back(std::move(c.second));
      out.push_back(std::move(names));
    }
    return out;
  }

  // MySQL and MariaDB: the primary key and unique indexes from the server's
  // index list, the table named by a bound value; nullopt when it cannot be
  // read.
  std::optional<TableKeys> mysqlKeys(const std::string& table) const {
    Handle stmt = statement();
    const std::string sql =
        "SELECT INDEX_NAME, COLUMN_NAME FROM INFORMATION_SCHEMA.STATISTICS "
        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND NON_UNIQUE = 0 "
        "ORDER BY INDEX_NAME <> 'PRIMARY', INDEX_NAME, SEQ_IN_INDEX";
    if (!SQL_SUCCEEDED(SQLPrepare(stmt.get(), sqlText(sql), SQL_NTS))) return std::nullopt;
    std::string value = table;
    SQLLEN length = static_cast<SQLLEN>(value.size());
    if (!SQL_SUCCEEDED(SQLBindParameter(stmt.get(), 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                        std::max<SQLULEN>(1, value.size()), 0, value.data(), length, &length)) ||
        !SQL_SUCCEEDED(SQLExecute(stmt.get())))
      return std::nullopt;
    TableKeys keys;
    std::string current;
    std::vector<std::string> columns;
    const auto flush = [&] {
      if (columns.empty()) return;
      if (current == "PRIMARY")
        keys.primaryKey = std::move(columns);
      else
        keys.uniqueIndexes.push_back(std::move(columns));
      columns.clear();
    };
    for (;;) {
      const SQLRETURN f = SQLFetch(stmt.get());
      if (f == SQL_NO_DATA) break;
      if (!SQL_SUCCEEDED(f)) return std::nullopt;
      const auto index = getText(stmt, 1);
      const auto column = getText(stmt, 2);
      if (!index || !column) continue;
      if (*index != current) {
        flush();
        current = *index;
      }
      columns.push_back(*column);
    }
    flush();
    return keys;
  }

  // Each column's declared default as the driver writes it (SQLColumns'
  // COLUMN_DEF), none where it has none; nullopt when the driver cannot say.
  // MariaDB gives the text NULL for a column whose default is NULL, which is
  // no default of a NOT NULL column (a text default comes quoted).
  std::optional<std::map<std::string, std::optional<std::string>>> columnDefaults(const std::string& table) const {
    Handle stmt = statement();
    const bool restrict = catalogsSupported_ && catalog_.has_value();
    const SQLRETURN rc = SQLColumns(stmt.get(), restrict ? sqlText(*catalog_) : nullptr, restrict ? SQL_NTS : 0,
                                    nullptr, 0, sqlText(table), SQL_NTS, nullptr, 0);
    if (!SQL_SUCCEEDED(rc)) return std::nullopt;
    std::map<std::string, std::optional<std::string>> out;
    for (;;) {
      const SQLRETURN f = SQLFetch(stmt.get());
      if (f == SQL_NO_DATA) break;
      if (!SQL_SUCCEEDED(f)) return std::nullopt;
      const auto name = getText(stmt, 4);
      const auto def = getText(stmt, 13);
      if (name) out[*name] = def;
    }
    return out;
  }

  // MariaDB's catalogue writes a default in utf8mb3, so a character past
  // it (an emoji in a utf8mb4 column) reads "?" there: a literal that holds a "?"
  // is read again from the column's DEFAULT(), as UTF-8 in hexadecimal,
  // which no character set of the connection changes. DEFAULT() needs a
  // row: the table's first, or on an empty table the join's row of NULLs
  // (where a NOT NULL column's default reads NULL). One that cannot be read
  // so is left to the database, as an expression is (the add form does not
  // show it).
  ColumnDefault mysqlDefaultAsDeclared(const std::string& live, const std::string& column,
                                       const ColumnDefault& given) const {
    if (given.kind != ColumnDefault::Kind::Literal || given.text.find('?') == std::string::npos) return given;
    Handle stmt = statement();
    const std::string sql = "SELECT HEX(CONVERT(DEFAULT(t." + quoteIdentifier(column) +
                            ") USING utf8mb4)) FROM (SELECT 1) AS keloOne LEFT JOIN " + quoteIdentifier(live) +
                            " AS t ON 1 LIMIT 1";
    std::optional<std::string> hex;
    if (SQL_SUCCEEDED(SQLExecDirect(stmt.get(), sqlText(sql), SQL_NTS)) && SQL_SUCCEEDED(SQLFetch(stmt.get())))
      hex = getText(stmt, 1);
    const auto digits = [](unsigned char c) { return std::isxdigit(c) != 0; };
    if (!hex || hex->size() % 2 != 0 || !std::all_of(hex->begin(), hex->end(), digits))
      return {ColumnDefault::Kind::Expression, given.text};
    std::string text;
    for (std::size_t i = 0; i < hex->size(); i += 2) text += static_cast<char>(std::stoi(hex->substr(i, 2), nullptr, 16));
    return {ColumnDefault::Kind::Literal, text};
  }

  Handle env_;
  Handle dbc_;
  int queryTimeout_;
  bool connected_ = false;
  std::string quote_;
  bool catalogsSupported_ = false;
  std::optional<std::string> catalog_;
  bool mysqlFamily_ = false;
};

}  // namespace

std::unique_ptr<SchemaBackend> openOdbcBackend(const std::string& connectionString,
                                               const BackendOptions& options) {
  return std::make_unique<OdbcBackend>(connectionString, options);
}

std::vector<std::string> installedOdbcDrivers() {
  Handle env = makeEnvironment();
  std::vector<std::string> names;
  SQLUSMALLINT direction = SQL_FETCH_FIRST;
  for (;;) {
    SQLCHAR description[256] = {};
    SQLCHAR attributes[1024] = {};
    SQLSMALLINT descriptionLength = 0;
    SQLSMALLINT attributesLength = 0;
    const SQLRETURN rc =
        SQLDrivers(env.get(), direction, description, sizeof description, &descriptionLength,
                   attributes, sizeof attributes, &attributesLength);
    if (!SQL_SUCCEEDED(rc)) break;
    names.emplace_back(reinterpret_cast<const char*>(description));
    direction = SQL_FETCH_NEXT;
  }
  return names;
}

}  // namespace kelo::schema
