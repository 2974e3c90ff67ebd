/*
 * Builds the SQL text and template variables that a drop-down uses to read its linked table. For
 * ASP on MySQL, the options query takes distinct stored values in a subquery and spells them
 * outside it with CONCAT or DATE_FORMAT, ordered by the stored columns. Other servers get a plain
 * DISTINCT select. aspLookupTextIsValue tells the option writer when one column is both value and
 * text. lookupValueMatched serves both the ASP edit look-up (DATE_FORMAT) and the PHP reads
 * (date_format), and phpLookupOrder supplies phpLookupReadVars' orderBy.
 */
#include "writers/fields/lookup_options.h"

#include "generate/printer.h"
#include "writers/common/date_order.h"

namespace kelo {
namespace {

// Contexts apply in the order given: the name is quoted as an SQL identifier, then made fit for a
// VBScript string.
std::string quoted(const Printer& out, const DbName& name) { return out.inContexts(name, "sqlid,vb"); }

// A value as the pages take it: a date in the project's date format (a
// moment with its fraction of a second), any other as MySQL spells it.
std::string mysqlValueText(const std::string& column, std::string_view datePattern) {
  // CONCAT of a single column returns its text as MySQL spells it, so a FLOAT reads 1.10 rather
  // than a driver-converted number.
  if (datePattern.empty()) return "CONCAT(" + column + ")";
  return withFraction("DATE_FORMAT(" + column + ", '" + std::string(datePattern) + "')", column, datePattern);
}

}  // namespace

std::string aspLookupOptionsQuery(const Printer& out, SqlNames server, const LookupEntry& lookup,
                                  std::string_view valueDatePattern) {
  const std::string value = quoted(out, lookup.valueField);
  const std::string display = quoted(out, lookup.displayField);
  const std::string table = quoted(out, lookup.linkedTable);
  // On other servers the display column orders first, and it is listed once when value and display
  // are the same column.
  if (server != SqlNames::MySql)
    return "Select DISTINCT " + value + ", " + display + " from " + table + " ORDER BY " + display +
           (lookup.valueField == lookup.displayField ? "" : ", " + value);
  // The distinct rows are kept as stored and spelled outside: DISTINCT's
  // own table sizes a text column from the column's display width, and
  // cuts a FLOAT(7,3)'s -1234.567 to -1234.5. The stored columns order
  // them, a label before its value, so labels equal under the collation
  // keep one order.
  return "Select " + mysqlValueText("keloStoredValue", valueDatePattern) +
         " AS keloValue, CONCAT(keloStoredText) AS keloText from (Select DISTINCT " + value + " AS keloStoredValue, " +
         display + " AS keloStoredText from " + table + ") AS keloOptions ORDER BY keloStoredText, keloStoredValue";
}

bool aspLookupTextIsValue(SqlNames server, const LookupEntry& lookup, std::string_view valueDatePattern) {
  // On MySQL a date pattern turns the value into formatted text that differs from the raw display
  // column, so the text must be written on its own.
  return lookup.valueField == lookup.displayField && (server != SqlNames::MySql || valueDatePattern.empty());
}

std::string aspLookupTextColumns(const Printer& out, SqlNames server, const LookupEntry& lookup) {
  // On other servers every column is read as stored.
  if (server != SqlNames::MySql) return "*";
  const std::string display = quoted(out, lookup.displayField);
  return "CONCAT(" + display + ") AS " + display;
}

std::string aspLookupMatched(const Printer& out, SqlNames server, const LookupEntry& lookup,
                             std::string_view valueDatePattern, bool floatValue) {
  const std::string value = quoted(out, lookup.valueField);
  if (server != SqlNames::MySql) return value;
  return lookupValueMatched(value, valueDatePattern, floatValue, "DATE_FORMAT");
}

std::string lookupValueMatched(const std::string& column, std::string_view datePattern, bool floatValue,
                               std::string_view formatFunction) {
  // A date pattern wins over floatValue, so a date column is always compared formatted.
  if (!datePattern.empty())
    return withFraction(std::string(formatFunction) + "(" + column + ", '" + std::string(datePattern) + "')", column,
                        datePattern);
  // With no pattern and no FLOAT, the bare column is compared so that its index can find the row.
  return floatValue ? "CONCAT(" + column + ")" : column;
}

// rfind at position 0 is a case-sensitive prefix test: "float(7,3)" matches, and "double" does
// not.
bool lookupComparesFloat(const FieldFacts& field) { return field.sqlType.rfind("float", 0) == 0; }

std::string phpLookupOrder(const Printer& out, const LookupEntry& lookup, std::string_view valueDatePattern) {
  const std::string display = out.inContexts(lookup.displayField, "sqlid,phpq");
  const std::string value = out.inContexts(lookup.valueField, "sqlid,phpq");
  const bool one = lookup.valueField == lookup.displayField;
  // With no date pattern, the unqualified names are used.
  if (valueDatePattern.empty()) return one ? display : display + ", " + value;
  // Qualified by the table, the names order by the stored columns rather than by the formatted
  // date text.
  const std::string table = out.inContexts(lookup.linkedTable, "sqlid,phpq");
  return table + "." + display + (one ? "" : ", " + table + "." + value);
}

std::vector<Printer::Var> phpLookupReadVars(const Printer& out, const LookupEntry& lookup,
                                            const std::string& valueDatePattern) {
  const std::string name = out.inContexts(lookup.valueField, "sqlid,phpq");
  // With a pattern, the value is selected formatted as keloValue and each row is keyed by that
  // alias. Without one, the bare column is selected and keyed by its PHP-escaped name.
  const bool asShown = !valueDatePattern.empty();
  return {{"valueSelect", asShown ? lookupValueMatched(name, valueDatePattern, false, "date_format") + " AS keloValue" : name},
          {"valueKey", asShown ? std::string("keloValue") : out.inContexts(lookup.valueField, "php")},
          {"orderBy", phpLookupOrder(out, lookup, valueDatePattern)},
          {"displayColumn", lookup.displayField},
          {"linkedTable", lookup.linkedTable}};
}

}  // namespace kelo
