// The row a page showed, named where the project's key field alone does not
// name one: the rest of the table's key travels with every link after
// key=, as keloKey1, keloKey2, ..., so the detail, edit and update pages
// reach the row the visitor saw and never the first one that shares the
// key field. A table whose key is the key field alone writes none of it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "generate/asp_site_includes.h"
#include "generate/printer.h"
#include "generate/run_options.h"
#include "writers/common/stored_key.h"

namespace kelo {

class RunContext;
struct RunOptions;

struct RowKey {
  // The table's key columns besides the key field, in column order.
  std::vector<DbName> columns;
  // ASP: each column's type word ("numeric", "date", or a text's), for the
  // form its value takes in SQL.
  std::vector<std::string> typeWords;
  // Each column's form as a link carries it (StoredKey): a date, a
  // date-time and bytes by their own form, anything else as text.
  std::vector<KeyForm> forms;
  // ASP on MySQL: each part read as the text MySQL spells it (a number's:
  // 1.10, 0.30000000000000004, 1e-7; a date-time's with its fraction of a
  // second, 2024-03-05 13:45:07.123456), never as VBScript writes the value
  // it was handed, which drops a decimal's places, rounds a double to 15
  // digits, keeps whole seconds and follows the server's locale.
  std::vector<bool> readAsText;
  // ASP on MySQL: each part that is a TIME, read under its own name as
  // MySQL's text wherever a page reads the part itself: a TIME outside a
  // day (-01:00:00) is no time the driver can hand.
  std::vector<bool> timeAsText;
  // On MySQL: each part that is a FLOAT, named by the text MySQL spells it
  // (CAST(... AS CHAR) = '0.1'): a FLOAT holds no decimal it shows (0.1 is
  // 0.100000001490116 stored), so no number literal ever equals it.
  std::vector<bool> floatAsText;
  // ASP on MySQL: each part's SQL type ("bit(1)"), so a query that names
  // its columns reads a part as the record's own read does (aspMysqlTextOf):
  // the driver hands a BIT(1) as a Boolean, which VBScript writes "True",
  // and a FLOAT as a Single it writes by the server's locale. Empty elsewhere.
  std::vector<std::string> mysqlTypes;
  // The table's name as the database gives it.
  DbName table;

  bool empty() const { return columns.empty(); }
  // "keloKey1" for the first column: the link's parameter and the alias
  // the queries give its stored value (a shown date comes back formatted
  // under its own name, so the stored value needs a name of its own).
  static std::string parameter(std::size_t i);
  // ", «table».«column» AS keloKey1, ...": what a PHP query selects beside
  // its columns, inside its double-quoted text, written by the page's
  // printer.
  std::string phpSelect(const Printer& out) const;
  // PHP: the link text of the row in rowVariable ($Row), each part
  // URL-encoded: "&keloKey1=" . urlencode(...) ...; "" when empty.
  std::string phpArgument(const std::string& rowVariable) const;
  // The form of part i (text when not known).
  KeyForm form(std::size_t i) const { return i < forms.size() ? forms[i] : KeyForm::Text; }
  bool asText(std::size_t i) const { return i < readAsText.size() && readAsText[i]; }
  bool timeText(std::size_t i) const { return i < timeAsText.size() && timeAsText[i]; }
  bool floatText(std::size_t i) const { return i < floatAsText.size() && floatAsText[i]; }
  std::string mysqlType(std::size_t i) const { return i < mysqlTypes.size() ? mysqlTypes[i] : std::string(); }
  // The SQL a part is compared by, in the given contexts ("sqlid,phpq",
  // "sqlid,vb"): «table».«column», or its text for a FLOAT (floatText).
  std::string columnSql(const Printer& out, std::size_t i, std::string_view contexts) const;
  // ASP: ", HEX(«table».«column») AS keloKey2, ..." for each part of bytes
  // (aspCarriesHex), which a link carries as hexadecimal as PHP's do, and
  // ", CAST(«table».«column» AS CHAR) AS keloKey1" for each part read as
  // text (asText): what a query the row is read with selects beside its
  // columns, inside a VBScript string. The other parts are read from their
  // columns.
  std::string aspSelect(const Printer& out) const;
  // PHP: the SQL value of part i's text in expression.
  std::string phpSql(std::size_t i, const std::string& expression) const;
  // PHP: true when the row in rowVariable holds every part the request
  // gave ($keloRowKey).
  std::string phpRowMatches(const std::string& rowVariable) const;
};

RowKey rowKeyOf(const RunOptions& options);
// The same with the columns' type words, which the ASP pages need.
RowKey rowKeyOf(const RunContext& run);

// PHP: $keloRowKey, the parts the request names (each a single string),
// keyed by parameter.
void writePhpRowKeyRequest(Printer& out, const RowKey& key);
// PHP, after the connection is open: $keloRowSql (" AND «table».«column» =
// '…'" for each part given, escaped by the connection) and $keloPlaceSql
// (the same on the aliases, for a query over keloKey1, ...). needsAll: a
// request that leaves a part out names no row ($keloKeySql emptied).
void writePhpRowKeySql(Printer& out, const RowKey& key, bool needsAll);

// ASP: the page's functions over the parts a request names
// (Request.QueryString("keloKey1"), ...): keloRowArg(rs) the link text of
// the row open in rs; keloRowMatches(rs) the row holds every part given;
// keloRowSql() " AND «table».«column» = «value»" for each part given (a
// number only when it is one, a date only in the form the links carry it,
// a text quoted); keloRowComplete() every part given; keloRowRequestArg()
// the parts given, as a link carries them. Nothing for an empty key.
// database: the server the SQL is for (on an Access file, dates written
// between "#").
void writeAspRowKeyFunctions(Printer& out, const RowKey& key, Database database);
// The same for the run's table and server.
void writeAspRowKeyFunctions(Printer& out, const RowKey& key, const RunOptions& options);
// ASP, the update page: keloSavedRowSql(saved), keloRowSql()'s twin for the
// row a save left, a part the save wrote (a dictionary of "«column» = value"
// by parameter) taken as written.
void writeAspSavedRowSqlFunction(Printer& out, const RowKey& key, const RunOptions& options);
void writeAspSavedRowSqlFunction(Printer& out, const RowKey& key, Database database);

// ASP: the VBScript expression of query (the text of a statement starting
// "SELECT * FROM" the table) reading besides each stored value a link
// carries as hexadecimal: the key field's as keloStoredKey (keyForm bytes),
// each part of the rest of the key's as its parameter (RowKey::aspSelect).
// query itself when none is.
std::string aspStoredKeysQuery(const Printer& out, const StoredKey& key, const RowKey& rowKey, const std::string& query);

// ASP: the site's includes a record page calls (generate/asp_site_includes.h):
// the order's (kelo_order.asp) when it reads the search's order, and
// keloStoredKey (kelo_stored_key.asp) when its links carry the rest of the
// table's key or a key field of a date's form (keyForm; KeyForm::Text for a
// page that carries none).
std::vector<AspInclude> aspRecordPageIncludes(bool readsOrder, const RowKey& rowKey, KeyForm keyForm);

}  // namespace kelo
