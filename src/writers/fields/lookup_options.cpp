#include "writers/fields/lookup_options.h"

#include "generate/printer.h"

namespace kelo {
namespace {

std::string quoted(const Printer& out, const DbName& name) { return out.inContexts(name, "sqlid,vb"); }

// A value as the pages take it: a date in the project's date format, any
// other as MySQL spells it.
std::string mysqlValueText(const std::string& column, std::string_view datePattern) {
  if (datePattern.empty()) return "CONCAT(" + column + ")";
  return "DATE_FORMAT(" + column + ", '" + std::string(datePattern) + "')";
}

}  // namespace

std::string aspLookupOptionsQuery(const Printer& out, SqlNames server, const LookupEntry& lookup,
                                  std::string_view valueDatePattern) {
  const std::string value = quoted(out, lookup.valueField);
  const std::string display = quoted(out, lookup.displayField);
  const std::string table = quoted(out, lookup.linkedTable);
  if (server != SqlNames::MySql)
    return "Select DISTINCT " + value + ", " + display + " from " + table + " ORDER BY " + display;
  // The texts are read, the display column only sorts them (inside, so the
  // driver never hands it).
  return "Select keloValue, keloText from (Select DISTINCT " + display + " AS keloOrder, " +
         mysqlValueText(value, valueDatePattern) + " AS keloValue, CONCAT(" + display + ") AS keloText from " + table +
         ") AS keloOptions ORDER BY keloOrder";
}

bool aspLookupTextIsValue(SqlNames server, const LookupEntry& lookup, std::string_view valueDatePattern) {
  return lookup.valueField == lookup.displayField && (server != SqlNames::MySql || valueDatePattern.empty());
}

std::string aspLookupTextColumns(const Printer& out, SqlNames server, const LookupEntry& lookup) {
  if (server != SqlNames::MySql) return "*";
  const std::string display = quoted(out, lookup.displayField);
  return "CONCAT(" + display + ") AS " + display;
}

std::string aspLookupMatched(const Printer& out, SqlNames server, const LookupEntry& lookup,
                             std::string_view valueDatePattern) {
  const std::string value = quoted(out, lookup.valueField);
  if (server != SqlNames::MySql || valueDatePattern.empty()) return value;
  return mysqlValueText(value, valueDatePattern);
}

std::string phpLookupOrder(const Printer& out, const LookupEntry& lookup, std::string_view valueDatePattern) {
  const std::string display = out.inContexts(lookup.displayField, "sqlid,phpq");
  if (valueDatePattern.empty()) return display;
  return out.inContexts(lookup.linkedTable, "sqlid,phpq") + "." + display;
}

}  // namespace kelo
