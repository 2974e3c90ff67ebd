/*
 * Decides whether a table or column name can stand bare in generated SQL, and otherwise wraps it
 * in the server's quotes. isPlainSqlName accepts an ASCII letter or "_" followed by letters,
 * digits and "_", and it rejects any name found in the reserved list once upper-cased. sqlName
 * passes such names through unchanged and quotes all others. The PHP and VBScript variants hand
 * the quoted name to the literal escapers, so that it can sit inside the page's string that holds
 * the SQL.
 */
#include "generate/sql_names.h"

#include <algorithm>
#include <iterator>

#include "generate/literals.h"

namespace kelo {
namespace {

// Words the servers reserve that are also likely column names ("key",
// "order", "group"): taken as a name only when quoted.
constexpr std::string_view kReserved[] = {
    "ADD",      "ALL",       "ALTER",   "AND",     "AS",       "ASC",      "BETWEEN", "BY",        "CASE",
    "CHECK",    "COLUMN",    "CONSTRAINT", "CREATE", "CROSS",  "DATABASE", "DEFAULT", "DELETE",   "DESC",
    "DESCRIBE", "DISTINCT",  "DIV",     "DROP",    "ELSE",     "EXISTS",   "FALSE",   "FOR",       "FOREIGN",
    "FROM",     "FULLTEXT",  "GRANT",   "GROUP",   "HAVING",   "IF",       "IN",      "INDEX",     "INNER",
    "INSERT",   "INTERVAL",  "INTO",    "IS",      "JOIN",     "KEY",      "KEYS",    "LEFT",      "LIKE",
    "LIMIT",    "LINES",     "LOAD",    "LOCK",    "MATCH",    "MOD",      "NATURAL", "NOT",       "NULL",
    "ON",       "OPTION",    "OR",      "ORDER",   "OUTER",    "PRIMARY",  "PROCEDURE", "RANGE",   "READ",
    "REFERENCES", "REGEXP",  "RENAME",  "REPEAT",  "REPLACE",  "REQUIRE",  "RIGHT",   "RLIKE",     "SCHEMA",
    "SELECT",   "SET",       "SHOW",    "TABLE",   "THEN",     "TO",       "TRUE",    "UNION",     "UNIQUE",
    "UPDATE",   "USAGE",     "USE",     "USING",   "VALUES",   "WHEN",     "WHERE",   "WITH",      "WRITE",
    "XOR",
};

bool isReservedSqlWord(std::string_view name) {
  std::string upper(name);
  // Only ASCII letters are folded, so "order", "Order" and "ORDER" all match "ORDER"; other bytes
  // stay as they are and cannot match any entry.
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return std::find(std::begin(kReserved), std::end(kReserved), upper) != std::end(kReserved);
}

}  // namespace

bool isPlainSqlName(std::string_view name) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // An empty name, or one starting with a digit such as "2nd", is never plain and so gets quoted.
  if (name.empty() || !letter(name[0])) return false;
  return std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c); }) &&
         !isReservedSqlWord(name);
}

std::string sqlName(std::string_view name, bool mysql) {
  if (isPlainSqlName(name)) return std::string(name);
  std::string quoted;
  // Only the closing quote is doubled inside the name, which is how both quote styles escape it:
  // a]b becomes [a]]b] and a`b becomes `a``b`.
  const char close = mysql ? '`' : ']';
  quoted += mysql ? '`' : '[';
  for (char c : name) {
    quoted += c;
    if (c == close) quoted += c;
  }
  quoted += close;
  return quoted;
}

// The name is always quoted for MySQL. Quoting happens first, so the PHP literal escaping also
// covers any characters in the name itself.
std::string phpSqlName(std::string_view name) { return phpDoubleQuotedText(sqlName(name, true)); }

std::string vbSqlName(std::string_view name, bool mysql) { return vbStringText(sqlName(name, mysql)); }

}  // namespace kelo
