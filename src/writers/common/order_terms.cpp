#include "writers/common/order_terms.h"

namespace kelo {

OrderCompare orderCompareOf(std::string_view category, std::string_view sqlType) {
  if (sqlType == "enum" || sqlType == "set") return OrderCompare::Member;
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

std::string phpOrderTerm(const OrderTerm& term, const std::string& descending) {
  return "array(\"" + term.column + "\", " + descending + ", '" + std::string(orderCompareCode(term.compare)) +
         "', \"" + term.name + "\")";
}

std::string phpOrderTerms(const std::vector<OrderTerm>& terms) {
  std::string list;
  for (const OrderTerm& term : terms)
    list += (list.empty() ? "" : ", ") + phpOrderTerm(term, term.descending ? "true" : "false");
  return "array(" + list + ")";
}

std::string vbOrderTerm(const OrderTerm& term, const std::string& descending) {
  return "Array(\"" + term.column + "\", " + descending + ", \"" + std::string(orderCompareCode(term.compare)) +
         "\", \"" + term.name + "\")";
}

std::string vbOrderTerms(const std::vector<OrderTerm>& terms) {
  std::string list;
  for (const OrderTerm& term : terms)
    list += (list.empty() ? "" : ", ") + vbOrderTerm(term, term.descending ? "True" : "False");
  return "Array(" + list + ")";
}

}  // namespace kelo
