#include "writers/common/asp_stored_read.h"

#include <algorithm>

#include "generate/clean_include.h"
#include "generate/run_context.h"
#include "writers/common/field_facts.h"

namespace kelo {
namespace {

// The SQL type's first word ("decimal" of "decimal(8,2) unsigned").
std::string typeWordOf(const std::string& sqlType) {
  const auto end = std::find_if(sqlType.begin(), sqlType.end(), [](char c) { return !(c >= 'a' && c <= 'z'); });
  return std::string(sqlType.begin(), end);
}

bool mysqlAsp(const RunContext& run) {
  const RunOptions& options = run.options();
  return !options.php() && options.sqlDialect() == Database::MySql && !options.fieldLists.columns.empty();
}

// The column is read as MySQL's text: its type's, and not a currency's. A
// look-up's too, as its list spells its choices (lookup_options.h).
bool readsAsText(const RunContext& run, const Column& column, const FieldFacts& facts) {
  return mysqlAsp(run) && aspReadsAsMysqlText(column.sqlType) && !facts.isCurrency();
}

bool capsRichText(const RunContext& run, RichTextRead richText) {
  return mysqlAsp(run) && richText == RichTextRead::Capped && runCleansRichText(run);
}

bool keyColumn(const RunOptions& options, const DbName& name) {
  const auto& keys = options.table.keyColumns;
  return std::find(keys.begin(), keys.end(), name) != keys.end() || name == options.table.uniqueKey;
}

bool deletesByStatement(const RunContext& run) { return mysqlAsp(run) && !run.options().table.keyColumns.empty(); }

// The SQL of a key part as the delete page reads and compares it (by the
// Fields page's category where the reader named no SQL type).
std::string keyPartText(const Column& key, const std::string& column) {
  if (key.sqlType.empty()) return key.type == "text" || key.type == "memo" ? column : "CAST(" + column + " AS CHAR)";
  const std::string word = typeWordOf(key.sqlType);
  for (const char* bytes : {"binary", "varbinary", "tinyblob", "blob", "mediumblob", "longblob", "bit"})
    if (word == bytes) return "HEX(" + column + ")";
  for (const char* text : {"char", "varchar", "tinytext", "text", "mediumtext", "longtext", "enum", "set", "json"})
    if (word == text) return column;
  return "CAST(" + column + " AS CHAR)";
}

// Every ASP page that reads the table names its columns (the run knows
// them): a column dropped or renamed since makes the database refuse the
// read, which the page answers as a failure, where "*" would leave the
// page to read a field the recordset lacks.
bool namesColumns(const RunContext& run) {
  const RunOptions& options = run.options();
  return !options.php() && !options.fieldLists.columns.empty();
}

// A column whose value may be long: a text, bytes or JSON.
bool mayBeLong(const std::string& sqlType) {
  const std::string word = typeWordOf(sqlType);
  for (const char* kind : {"char", "varchar", "tinytext", "text", "mediumtext", "longtext", "binary", "varbinary",
                           "tinyblob", "blob", "mediumblob", "longblob", "json"})
    if (word == kind) return true;
  return false;
}

bool readsDigests(RichTextRead richText) {
  return richText == RichTextRead::Fingerprinted || richText == RichTextRead::Deletable;
}

}  // namespace

std::string aspDigestName(const RunContext& run, const DbName& column) {
  // Only where the delete names its row by its key: a table without one is
  // deleted by ADO's Delete, which would look for the digest's column too.
  if (!deletesByStatement(run)) return "";
  const auto& columns = run.options().fieldLists.columns;
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].name == column) return mayBeLong(columns[i].sqlType) ? "keloSum" + std::to_string(i + 1) : "";
  return "";
}

namespace {

// Each digested column's SHA1 under its name (aspDigestName), each after
// ", "; table is the qualified table inside a VBScript string.
std::string digestColumns(const Printer& out, const RunContext& run, const std::string& table) {
  std::string columns;
  for (const Column& column : run.options().fieldLists.columns) {
    const std::string sum = aspDigestName(run, column.name);
    if (!sum.empty()) columns += ", SHA1(" + table + "." + out.inContexts(column.name, "sqlid,vb") + ") AS " + sum;
  }
  return columns;
}

}  // namespace

bool aspReadsAsMysqlText(const std::string& sqlType) {
  const std::string word = typeWordOf(sqlType);
  for (const char* kind : {"decimal", "numeric", "float", "double", "real", "bit", "time", "bigint", "date", "datetime",
                           "timestamp"})
    if (word == kind) return true;
  return false;
}

std::string aspMysqlTextOf(const std::string& sqlType, const std::string& column) {
  if (!aspReadsAsMysqlText(sqlType)) return column;
  // A BIT's value is bytes; PHP's driver hands it as its number.
  if (typeWordOf(sqlType) == "bit") return "CAST(" + column + " + 0 AS CHAR)";
  return "CAST(" + column + " AS CHAR)";
}

std::vector<AspStoredKeyPart> aspStoredKeyParts(const Printer& out, const RunContext& run) {
  std::vector<AspStoredKeyPart> parts;
  if (!deletesByStatement(run)) return parts;
  const RunOptions& options = run.options();
  const std::string table = out.inContexts(options.table.name, "sqlid");
  for (const Column& column : options.fieldLists.columns)
    if (keyColumn(options, column.name))
      parts.push_back({column.name, keyPartText(column, table + "." + out.inContexts(column.name, "sqlid"))});
  return parts;
}

std::string aspStoredRead(const RunContext& run, std::string_view query, RichTextRead) {
  if (!namesColumns(run)) return std::string(query);
  return "keloStoredRead(" + std::string(query) + ")";
}

std::string aspTableColumns(const Printer& out, const RunOptions& options) {
  if (options.fieldLists.columns.empty()) return "*";
  const std::string table = out.inContexts(options.table.name, "sqlid,vb");
  std::string columns;
  for (const Column& column : options.fieldLists.columns)
    columns += (columns.empty() ? "" : ", ") + table + "." + out.inContexts(column.name, "sqlid,vb");
  return columns;
}

void writeAspStoredReadFunction(Printer& out, const RunContext& run, RichTextRead richText) {
  if (!namesColumns(run)) return;
  const RunOptions& options = run.options();
  // Qualified, as the search's own conditions and order may join tables
  // (which name the table's columns qualified too, never by the names
  // given here); inside a VBScript string.
  const std::string table = out.inContexts(options.table.name, "sqlid,vb");
  std::vector<DbName> names;
  for (const Column& column : options.fieldLists.columns) names.push_back(column.name);
  const auto facts = fieldFactsOf(options, names);
  const bool capped = capsRichText(run, richText);
  std::string columns;
  if (richText == RichTextRead::Deletable && deletesByStatement(run)) {
    // Each key column as its text, under a name of its own.
    std::size_t n = 0;
    for (const AspStoredKeyPart& part : aspStoredKeyParts(out, run))
      columns += out.inContexts(part.text, "vb") + " AS keloStored" + std::to_string(++n) + ", ";
  } else if (richText == RichTextRead::Deletable) {
    // With no key, every column read as text as stored, under a name of
    // its own, for ADO's Delete to find the row by.
    std::size_t n = 0;
    for (std::size_t i = 0; i < names.size(); ++i)
      if (readsAsText(run, options.fieldLists.columns[i], facts[i]))
        columns += table + "." + out.inContexts(options.fieldLists.columns[i].name, "sqlid,vb") + " AS keloStored" +
                   std::to_string(++n) + ", ";
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Column& column = options.fieldLists.columns[i];
    const std::string name = out.inContexts(column.name, "sqlid,vb");
    const std::string qualified = table + "." + name;
    if (i > 0) columns += ", ";
    if (capped && options.richText.holds(column.name)) {
      columns += "LEFT(" + qualified + ", \" & (KeloCleanMost + 1) & \") AS " + name;
    } else if (readsAsText(run, column, facts[i])) {
      columns += aspMysqlTextOf(column.sqlType, qualified) + " AS " + name;
    } else {
      columns += qualified;
    }
  }
  const std::string digests = readsDigests(richText) ? digestColumns(out, run, table) : "";
  columns += digests;
  out.print(R"(
    ' The record's columns by name: one dropped or renamed since the page
    ' was made is refused by the database, never read as a field the
    ' recordset lacks.)");
  if (richText == RichTextRead::Deletable && deletesByStatement(run)) {
    out.print(R"(
      ' The record with its key parts first, as MySQL spells them, for the
      ' DELETE to name the row by.)");
  }
  if (mysqlAsp(run)) {
    out.print(R"(
      ' The record as MySQL spells it: a number of decimals, a BIT, a date
      ' and a time as its text, whatever the server's locale (a date's
      ' fraction of a second and a year below 100 too, and a time outside a
      ' day, which no driver hands as a time).)");
  }
  if (!digests.empty()) {
    out.print(R"(
      ' Each text's digest beside it, worked out by the database: the
      ' record's fingerprint reads it, never the text a character at a time.)");
  }
  if (capped) {
    out.print(R"(
      ' Each rich text only as far as the cleaner reads it and a character
      ' more, so a long one is not sent whole.)");
  }
  out.print({{"columns", columns}}, R"(
    Function keloStoredRead(query)
         Dim keloRead
         keloRead = LTrim(query)
         keloStoredRead = query
         If UCase(Left(keloRead, 14)) = "SELECT * FROM " Or UCase(Left(keloRead, 9)) = "SELECT *," Then keloStoredRead = "SELECT «columns»" & Mid(keloRead, 9)
    End Function)");
}

}  // namespace kelo
