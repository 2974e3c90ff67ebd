#include "writers/common/asp_neighbours.h"

#include <gtest/gtest.h>

#include "generate/line_sink.h"
#include "generate/printer.h"
#include "writers/scripts/site_files.h"

namespace kelo {
namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The neighbour lines and functions of a table whose names need quoting,
// keyed by its key field and, where given, the rest of its key.
std::string neighbourText(SqlNames names, Database database, const std::vector<DbName>& rest) {
  RowKey key;
  key.table = "pet list";
  key.columns = rest;
  StringLineSink sink;
  Printer out(sink, {});
  out.setSqlNames(names);
  writeAspNeighbours(out, "pet id", key, "keloRecord", database);
  writeAspNeighbourFunctions(out, key.table, "pet id", key, database);
  return sink.text();
}

// The current row reaches the query only as parameters, one per key part
// and each bound from the shown record, in the order the query names them;
// names are quoted as the server quotes them, and the query stops at one
// row the server's way.
TEST(AspNeighbours, TheCurrentRowIsBoundAsParametersInTheServersOwnSql) {
  struct Case {
    const char* server;
    SqlNames names;
    Database database;
    std::vector<DbName> rest;
    std::string query;
    std::string namePattern;
    std::string sameValue;
  };
  const std::vector<Case> cases = {
      {"MySQL, key field alone", SqlNames::MySql, Database::MySql, {},
       R"(keloNeighbourQuery = "SELECT `pet list`.`pet id`, keloCurrent.keloCounted FROM `pet list`, (SELECT " & Mid(keloWalkValues, 3) & " FROM `pet list` WHERE `pet list`.`pet id` = ?) AS keloCurrent WHERE " & keloWalk & " ORDER BY " & Mid(keloWalkBy, 3) & " LIMIT 1")",
       "(?:`(?:[^`]|``)*`|[A-Za-z_][A-Za-z0-9_]*)", R"(keloWalkEqual = keloWalkColumn & " <=> " & keloWalkValue)"},
      {"MySQL, two-column key", SqlNames::MySql, Database::MySql, {"o'tag"},
       R"(keloNeighbourQuery = "SELECT `pet list`.`pet id`, `pet list`.`o'tag`, keloCurrent.keloCounted FROM `pet list`, (SELECT " & Mid(keloWalkValues, 3) & " FROM `pet list` WHERE `pet list`.`pet id` = ? AND `pet list`.`o'tag` = ?) AS keloCurrent WHERE " & keloWalk & " ORDER BY " & Mid(keloWalkBy, 3) & " LIMIT 1")",
       "(?:`(?:[^`]|``)*`|[A-Za-z_][A-Za-z0-9_]*)", R"(keloWalkEqual = keloWalkColumn & " <=> " & keloWalkValue)"},
      {"Access, three-column key", SqlNames::Bracketed, Database::Access, {"tag", "born on"},
       R"(keloNeighbourQuery = "SELECT TOP 1 [pet list].[pet id], [pet list].tag, [pet list].[born on], keloCurrent.keloCounted FROM [pet list], (SELECT " & Mid(keloWalkValues, 3) & " FROM [pet list] WHERE [pet list].[pet id] = ? AND [pet list].tag = ? AND [pet list].[born on] = ?) AS keloCurrent WHERE " & keloWalk & " ORDER BY " & Mid(keloWalkBy, 3))",
       R"((?:\[[^\]]*\]|[A-Za-z_][A-Za-z0-9_]*))",
       R"S(keloWalkEqual = "(" & keloWalkColumn & " = " & keloWalkValue & " OR (" & keloWalkColumn & " IS NULL AND " & keloWalkValue & " IS NULL))")S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server);
    const std::string text = neighbourText(c.names, c.database, c.rest);
    EXPECT_NE(text.find(c.query + "\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(c.sameValue + "\r\n"), std::string::npos);
    // The order comes as terms: no ORDER BY text is read back; the
    // search's table is read in the server's quoting.
    EXPECT_EQ(text.find("ORDER\\s+BY"), std::string::npos);
    EXPECT_NE(text.find("keloNeighbourQuery(keloSearch, keloOrderTerms, keloBefore)"), std::string::npos);
    EXPECT_NE(text.find("Pattern = \"^\\s*SELECT \\* FROM " + c.namePattern + "\\s*(WHERE\\s+([\\s\\S]+))?$\""),
              std::string::npos);
    // One bound value per "?", the key first, each from the shown record.
    EXPECT_EQ(occurrences(text, "keloAppendParameter keloCommand, "), 1 + c.rest.size());
    EXPECT_EQ(occurrences(c.query, "= ?"), 1 + c.rest.size());
    EXPECT_NE(text.find(R"(keloAppendParameter keloCommand, keloRecord("pet id"))"), std::string::npos);
    // A request value never reaches this SQL.
    EXPECT_EQ(text.find("Request"), std::string::npos);
  }
}

// A neighbour's link names it by its key, and by the rest of the key where
// the table has one; a link of a search the pages did not write names none.
TEST(AspNeighbours, ANeighboursLinkNamesItsWholeKey) {
  const std::string alone = neighbourText(SqlNames::MySql, Database::MySql, {});
  const std::string whole = neighbourText(SqlNames::MySql, Database::MySql, {"tag"});
  const std::string link = R"(If Not keloNeighbours.EOF Then keloArg = "&key=" & Server.URLEncode(keloNeighbours("pet id") & ""))";
  EXPECT_NE(alone.find(link + "\r\n"), std::string::npos) << alone;
  EXPECT_NE(whole.find(link + " & keloRowArg(keloNeighbours)\r\n"), std::string::npos) << whole;
  for (const std::string& text : {alone, whole}) {
    EXPECT_NE(text.find("If keloQuery = \"\" Then Exit For"), std::string::npos);
    EXPECT_NE(text.find("keloHasNext = itemNumber < keloCount - 1"), std::string::npos);
  }
}

// MySQL compares an ENUM or SET term by member number (unsigned, a counted
// ENUM through lists of numbers) and counts the place
// of a record whose text may be longer than ORDER BY sorts on; which of its
// text-like columns are ENUM or SET it asks the database, by the table's
// name as SQL text. Other servers sort every column by value.
TEST(AspNeighbours, MySqlTermsCompareAsItsOrderBySortsThem) {
  const std::string mysql = neighbourText(SqlNames::MySql, Database::MySql, {});
  const std::string access = neighbourText(SqlNames::Bracketed, Database::Access, {});
  const std::vector<std::string> mysqlOnly = {
      R"X(If terms(keloWalkTerm)(2) = "n" Then keloWalkColumn = "CAST(" & keloWalkColumn & " AS UNSIGNED)")X",
      R"X(COALESCE(CHAR_LENGTH(" & keloWalkColumn & "), 0) * 8 >= @@max_sort_length")X",
      R"X(keloWalk = "(keloCurrent.keloCounted OR " & keloWalk & ")")X",
      "TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'pet list'",
      R"X(If keloType = "enum" Then)X",
      R"X(keloWalkStep = keloMemberLists(terms(keloWalkTerm)(0), keloWalkValue, terms(keloWalkTerm)(4), terms(keloWalkTerm)(1) = before, False))X"};
  for (const std::string& part : mysqlOnly) {
    EXPECT_NE(mysql.find(part), std::string::npos) << part;
    EXPECT_EQ(access.find(part), std::string::npos) << part;
  }
  EXPECT_NE(access.find(R"X(keloWalkValues = keloWalkValues & ", 0 AS keloCounted")X"), std::string::npos);
  for (const std::string& text : {mysql, access}) {
    EXPECT_NE(text.find("keloOrderTerms = keloOrderCompared(keloOrderTerms)"), std::string::npos);
    // The order's functions are the site's (kelo_order.asp), not the page's.
    EXPECT_EQ(text.find("Function keloStoredOrder("), std::string::npos);
  }
  const std::string order = siteFileAsWritten("kelo_order.asp");
  for (const char* function : {"keloOrderBy", "keloStoredOrder", "keloMemberLists", "keloAppendParameter"})
    EXPECT_NE(order.find(std::string("\r\nFunction ") + function + "("), std::string::npos) << function;
}

}  // namespace
}  // namespace kelo
