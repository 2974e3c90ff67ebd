#include "writers/common/order_terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/run_options.h"
#include "writers/common/default_search.h"

namespace kelo {
namespace {

// Every type word the schema readers give (MariaDB's and SQLite's drivers,
// Access files, SQL Server) compares in an order as ORDER BY sorts it: by
// value, or as a text whose prefix alone ORDER BY may sort on. The drivers
// call an ENUM or SET "char": the pages ask the database for those.
TEST(OrderTermsTest, EveryColumnTypeComparesAsOrderBySortsIt) {
  struct Case {
    const char* category;
    const char* sqlType;
    OrderCompare compare;
  };
  const std::vector<Case> cases = {
      {"numeric", "tinyint", OrderCompare::Value},   {"numeric", "smallint", OrderCompare::Value},
      {"numeric", "mediumint", OrderCompare::Value}, {"numeric", "int", OrderCompare::Value},
      {"numeric", "integer", OrderCompare::Value},   {"numeric", "bigint", OrderCompare::Value},
      {"numeric", "decimal", OrderCompare::Value},   {"numeric", "float", OrderCompare::Value},
      {"numeric", "double", OrderCompare::Value},    {"numeric", "real", OrderCompare::Value},
      {"boolean", "bit", OrderCompare::Value},
      {"date", "date", OrderCompare::Value},         {"date", "time", OrderCompare::Value},
      {"date", "datetime", OrderCompare::Value},     {"date", "timestamp", OrderCompare::Value},
      {"date", "date/time", OrderCompare::Value},    {"72", "uniqueidentifier", OrderCompare::Value},
      // ENUM, SET and every other text, as the driver names them.
      {"text", "char", OrderCompare::Text},          {"text", "varchar", OrderCompare::Text},
      {"text", "text", OrderCompare::Text},          {"text", "mediumtext", OrderCompare::Text},
      {"text", "longtext", OrderCompare::Text},      {"memo", "text", OrderCompare::Text},
      {"text", "nvarchar", OrderCompare::Text},      {"memo", "ntext", OrderCompare::Text},
      {"text", "json", OrderCompare::Text},          {"numeric", "binary", OrderCompare::Text},
      {"memo", "varbinary", OrderCompare::Text},     {"text", "blob", OrderCompare::Text},
      {"memo", "long varchar", OrderCompare::Text},  {"text", "", OrderCompare::Text},
      {"memo", "", OrderCompare::Text},              {"numeric", "", OrderCompare::Value},
      // A reader that names them.
      {"text", "enum", OrderCompare::Member},        {"text", "set", OrderCompare::Member},
      // A YEAR by its number: MariaDB misreads one carried from a derived table.
      {"numeric", "year", OrderCompare::Member},
      {"unknown", "", OrderCompare::Value},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(orderCompareOf(c.category, c.sqlType), c.compare) << c.category << " " << c.sqlType;
  }
}

// The default order's terms are its text's columns and directions, each
// with how it compares and its name alone as the page's literal holds it.
TEST(OrderTermsTest, TheDefaultOrderIsKeptAsTerms) {
  RunOptions options;
  options.script = Script::Php;
  options.table.name = "dogs";
  options.table.orderBy = "bre\"ed";
  options.table.sortDescending = true;
  options.table.keyColumns = namesOf({"ID"});
  options.fieldLists.columns = {{DbName{"ID"}, "numeric", "int", Nullability::Unknown, {}},
                                {DbName{"bre\"ed"}, "text", "char", Nullability::Unknown, {}}};
  const DefaultSearch search = defaultSearch(options, "sqlid,phpq");
  EXPECT_EQ(search.order, R"( ORDER BY dogs.`bre\"ed` DESC, dogs.ID DESC)");
  EXPECT_EQ(phpOrderTerms(search.terms),
            R"(array(array("dogs.`bre\"ed`", true, 't', "bre\"ed"), array("dogs.ID", true, '', "ID")))");
  ASSERT_EQ(search.tieBreakTerms.size(), 1u);
  EXPECT_EQ(vbOrderTerm(search.tieBreakTerms[0], "keloDesc <> \"\""), R"(Array("dogs.ID", keloDesc <> "", "", "ID"))");
}

}  // namespace
}  // namespace kelo
