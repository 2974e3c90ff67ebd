#include "writers/common/order_terms.h"

#include "generate/printer.h"

namespace kelo {

OrderCompare orderCompareOf(std::string_view category, std::string_view sqlType) {
  if (sqlType == "enum" || sqlType == "set") return OrderCompare::Member;
  // A YEAR by its number too: MariaDB reads a YEAR carried into a
  // comparison from the current row's derived table as a two-digit year
  // (2024 as 24), so "yr > current" held for every row and "yr <=> current"
  // for none, and NEXT and PREVIOUS skipped rows.
  if (sqlType == "year") return OrderCompare::Member;
  static constexpr std::string_view kTexts[] = {
      "char",     "varchar",   "nchar",      "nvarchar",   "text",       "tinytext", "mediumtext",
      "longtext", "ntext",     "binary",     "varbinary",  "blob",       "tinyblob", "mediumblob",
      "longblob", "long varchar", "long varbinary", "long binary", "memo", "json"};
  for (const std::string_view name : kTexts)
    if (sqlType == name) return OrderCompare::Text;
  if (sqlType.empty() && (category == "text" || category == "memo")) return OrderCompare::Text;
  return OrderCompare::Value;
}

std::string_view orderCompareCode(OrderCompare compare) {
  switch (compare) {
    case OrderCompare::Member: return "n";
    case OrderCompare::Text: return "t";
    case OrderCompare::Value: break;
  }
  return "";
}

namespace {

// A term's variables: its column, name, direction and letter.
Printer::VarList termVars(const OrderTerm& term, const std::string& descending) {
  return {{"column", term.column},
          {"name", term.name},
          {"descending", descending},
          {"compare", orderCompareCode(term.compare)}};
}

// The terms, each through the language's one template.
std::string orderTerms(const std::vector<OrderTerm>& terms, std::string_view each, std::string_view list,
                       std::string_view ascending, std::string_view descending) {
  std::vector<Printer::VarList> items;
  for (const OrderTerm& term : terms) items.push_back(termVars(term, std::string(term.descending ? descending : ascending)));
  return Printer::filledAlone({{"terms", Printer::joinedAlone(items, each, ", ")}}, list);
}

constexpr std::string_view kPhpTerm = R"(array("«column»", «descending», '«compare»', "«name»"))";
constexpr std::string_view kVbTerm = R"(Array("«column»", «descending», "«compare»", "«name»"))";

}  // namespace

std::string phpOrderTerm(const OrderTerm& term, const std::string& descending) {
  return Printer::filledAlone(termVars(term, descending), kPhpTerm);
}

std::string phpOrderTerms(const std::vector<OrderTerm>& terms) {
  return orderTerms(terms, kPhpTerm, "array(«terms»)", "false", "true");
}

std::string vbOrderTerm(const OrderTerm& term, const std::string& descending) {
  return Printer::filledAlone(termVars(term, descending), kVbTerm);
}

std::string vbOrderTerms(const std::vector<OrderTerm>& terms) {
  return orderTerms(terms, kVbTerm, "Array(«terms»)", "False", "True");
}

}  // namespace kelo
