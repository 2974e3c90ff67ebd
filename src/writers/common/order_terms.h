// The order of a search as terms: each a column, its direction and how the
// record pages compare a row's value with it to find the rows beside it.
// The pages keep these rather than ORDER BY text and make that text from
// them (keloOrderBy in kelo_order.php, keloOrderBy in the ASP pages).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// How ORDER BY sorts a column, which the neighbour query follows.
enum class OrderCompare {
  // By its value.
  Value,
  // ENUM and SET: by member number, not by the member's text; YEAR by
  // its number, read as the ENUM's is.
  Member,
  // Text or bytes: ORDER BY sorts on a prefix (max_sort_length bytes of its
  // weights), so a row whose value may be longer is found by counting. The
  // drivers call an ENUM or SET column "char", so the pages ask the
  // database which of these such a column is (keloOrderCompared).
  Text,
};

// From the Fields page's type category ("text", "memo", …) and SQL type
// ("enum", "varchar", …), as the schema readers write them.
OrderCompare orderCompareOf(std::string_view category, std::string_view sqlType);

// The letter a term carries in the pages: '' 'n' 't'.
std::string_view orderCompareCode(OrderCompare compare);

struct OrderTerm {
  // The column as the SQL of the page's string literal names it.
  std::string column;
  // Its name alone, as the literal holds it (the database's facts name it).
  std::string name;
  bool descending = false;
  OrderCompare compare = OrderCompare::Value;
};

// PHP: the terms as an array literal (array(array("t.a", false, 'n',
// "a"), ...)).
std::string phpOrderTerms(const std::vector<OrderTerm>& terms);
// One term whose direction is a PHP expression (a visitor's sort request).
std::string phpOrderTerm(const OrderTerm& term, const std::string& descending);

// VBScript: the terms as an Array(Array("t.a", False, "n", "a"), ...)
// expression.
std::string vbOrderTerms(const std::vector<OrderTerm>& terms);
std::string vbOrderTerm(const OrderTerm& term, const std::string& descending);

}  // namespace kelo
