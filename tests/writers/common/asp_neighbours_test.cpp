#include "writers/common/asp_neighbours.h"

#include <gtest/gtest.h>

#include "generate/line_sink.h"
#include "generate/printer.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/scripts/site_files.h"
#include "writers/support/asp_site_scripts.h"
#include "writers/support/planted_function.h"

namespace kelo {
namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The neighbour lines of a table whose names need quoting, keyed by its
// key field and, where given, the rest of its key.
std::string neighbourText(SqlNames names, Database database, const std::vector<DbName>& rest) {
  RowKey key;
  key.table = "pet list";
  key.columns = rest;
  StringLineSink sink;
  Printer out(sink, {});
  out.setSqlNames(names);
  writeAspNeighbours(out, key.table, "pet id", key, "keloRecord", database);
  return sink.text();
}

// The page's line that asks the site's keloNeighbourQuery for the query.
std::string queryCall(const std::string& text) {
  const auto at = text.find("keloQuery = keloNeighbourQuery(");
  if (at == std::string::npos) return "";
  return text.substr(at, text.find("\r\n", at) - at);
}

// One walk the page asks for: its search and order (VBScript expressions
// of keloSearch and keloOrderTerms), and the direction.
struct Walk {
  std::string search;
  std::string terms;
  bool before;
};

// The queries the site's keloNeighbourQuery (kelo_order.asp) builds for
// the page's own call, one a walk, run by Wine's VBScript.
// order: the site's file as a script (a fault planted in it, for one).
std::vector<std::string> walkedQueries(const std::string& pageText, const std::vector<Walk>& walks,
                                       const std::string& order = testing::aspSiteScript("kelo_order.asp")) {
  std::string script = order + "Dim keloSearch, keloOrderTerms, keloBefore, keloQuery\n";
  for (const Walk& walk : walks)
    script += "keloSearch = " + walk.search + "\nkeloOrderTerms = " + walk.terms + "\nkeloBefore = " +
              (walk.before ? "True" : "False") + "\n" + queryCall(pageText) + "\nWScript.Echo \"[\" & keloQuery & \"]\"\n";
  const auto output = testing::runVbscript(script + "WScript.Echo \"done\"\n");
  std::vector<std::string> queries;
  if (!output || output->find("done\n") == std::string::npos) {
    ADD_FAILURE() << "the script did not run:\n" << script << "\n" << output.value_or("(no Wine)");
    return queries;
  }
  for (std::size_t at = 0, end; (at = output->find('[', at)) != std::string::npos; at = end) {
    end = output->find("]\n", at);
    queries.push_back(output->substr(at + 1, end - at - 1));
  }
  return queries;
}

// A walk of a page and the query it must come to.
struct QueryCase {
  const char* server;
  SqlNames names;
  Database database;
  std::vector<DbName> rest;
  Walk walk;
  std::string query;
};

const std::vector<QueryCase>& queryCases() {
  static const std::vector<QueryCase> cases = {
      {"MySQL, key field alone", SqlNames::MySql, Database::MySql, {},
       {R"("SELECT * FROM `pet list`")", R"(Array(Array("`pet list`.`name`", False, "", "name")))", true},
       "SELECT `pet list`.`pet id`, keloCurrent.keloCounted FROM `pet list`, (SELECT `pet list`.`name` AS keloSort0, 0 AS "
       "keloCounted FROM `pet list` WHERE `pet list`.`pet id` = ?) AS keloCurrent WHERE ((`pet list`.`name` < "
       "keloCurrent.keloSort0 OR (`pet list`.`name` IS NULL AND keloCurrent.keloSort0 IS NOT NULL))) ORDER BY `pet "
       "list`.`name` DESC LIMIT 1"},
      {"MySQL, two-column key, a search's condition", SqlNames::MySql, Database::MySql, {"o'tag"},
       {R"("SELECT * FROM `pet list` WHERE `age` > 3")", R"(Array(Array("`age`", True, "", "age")))", true},
       "SELECT `pet list`.`pet id`, `pet list`.`o'tag`, keloCurrent.keloCounted FROM `pet list`, (SELECT `age` AS "
       "keloSort0, 0 AS keloCounted FROM `pet list` WHERE `pet list`.`pet id` = ? AND `pet list`.`o'tag` = ?) AS "
       "keloCurrent WHERE (`age` > 3) AND ((`age` > keloCurrent.keloSort0 OR (`age` IS NOT NULL AND keloCurrent.keloSort0 "
       "IS NULL))) ORDER BY `age` ASC LIMIT 1"},
      {"Access, three-column key, two terms", SqlNames::Bracketed, Database::Access, {"tag", "born on"},
       {R"("SELECT * FROM [pet list]")", R"(Array(Array("[a]", False, "t", "a"), Array("b", False, "", "b")))", false},
       "SELECT TOP 1 [pet list].[pet id], [pet list].tag, [pet list].[born on], keloCurrent.keloCounted FROM [pet list], "
       "(SELECT [a] AS keloSort0, b AS keloSort1, 0 AS keloCounted FROM [pet list] WHERE [pet list].[pet id] = ? AND "
       "[pet list].tag = ? AND [pet list].[born on] = ?) AS keloCurrent WHERE (([a] > keloCurrent.keloSort0 OR ([a] IS "
       "NOT NULL AND keloCurrent.keloSort0 IS NULL)) OR (([a] = keloCurrent.keloSort0 OR ([a] IS NULL AND "
       "keloCurrent.keloSort0 IS NULL)) AND (b > keloCurrent.keloSort1 OR (b IS NOT NULL AND keloCurrent.keloSort1 IS "
       "NULL)))) ORDER BY [a] ASC, b ASC"},
  };
  return cases;
}

// The current row reaches the query only as parameters, one per key part
// and each bound from the shown record, in the order the query names them;
// names are quoted as the server quotes them, and the query stops at one
// row the server's way. The query is the site's, built for the page's own
// call.
TEST(AspNeighbours, TheCurrentRowIsBoundAsParametersInTheServersOwnSql) {
  if (!testing::wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the neighbour query is not run");
  for (const auto& c : queryCases()) {
    SCOPED_TRACE(c.server);
    const std::string text = neighbourText(c.names, c.database, c.rest);
    const auto queries = walkedQueries(text, {c.walk});
    ASSERT_EQ(queries.size(), 1u) << text;
    EXPECT_EQ(queries[0], c.query) << queryCall(text);
    // The order comes as terms: no ORDER BY text is read back.
    EXPECT_EQ(text.find("ORDER\\s+BY"), std::string::npos);
    // One bound value per "?", the key first, each from the shown record.
    EXPECT_EQ(occurrences(text, "keloAppendParameter keloCommand, "), 1 + c.rest.size());
    EXPECT_EQ(occurrences(c.query, "= ?"), 1 + c.rest.size());
    EXPECT_NE(text.find(R"(keloAppendParameter keloCommand, keloRecord("pet id"))"), std::string::npos);
    // A request value never reaches this SQL.
    EXPECT_EQ(text.find("Request"), std::string::npos);
  }
}

// A fault planted by name in the site's keloNeighbourQuery: no query (the
// pages would count every place), or the search itself for a query. The
// walks above come to other queries.
TEST(AspNeighbours, AQueryPlantedByNameFails) {
  if (!testing::wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the neighbour query is not run");
  for (const std::string answer : {R"("")", "search"}) {
    SCOPED_TRACE(answer);
    const std::string order = testing::aspSiteScript("kelo_order.asp");
    const std::string planted = testing::withFunctionAnswering(order, "keloNeighbourQuery", answer, false);
    ASSERT_NE(planted, order);
    for (const auto& c : queryCases()) {
      const auto queries = walkedQueries(neighbourText(c.names, c.database, c.rest), {c.walk}, planted);
      ASSERT_EQ(queries.size(), 1u);
      EXPECT_NE(queries[0], c.query) << c.server;
    }
  }
}

// A search of another form than the pages write, or no terms, gives no
// query: the page counts the places instead.
TEST(AspNeighbours, ASearchOfAnotherFormWalksNowhere) {
  if (!testing::wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the neighbour query is not run");
  const std::string terms = R"(Array(Array("`name`", False, "", "name")))";
  const auto queries = walkedQueries(neighbourText(SqlNames::MySql, Database::MySql, {}),
                                     {{R"("SELECT * FROM `pet list`; DROP TABLE x")", terms, true},
                                      {R"("SELECT name FROM `pet list`")", terms, true},
                                      {R"("SELECT * FROM `pet list`")", "False", true},
                                      {R"("SELECT * FROM `pet list`")", terms, false}});
  ASSERT_EQ(queries.size(), 4u);
  EXPECT_EQ(queries[0], "");
  EXPECT_EQ(queries[1], "");
  EXPECT_EQ(queries[2], "");
  EXPECT_NE(queries[3], "");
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
// ENUM through lists of numbers) and counts the place of a record whose
// text may be longer than ORDER BY sorts on; which of its text-like columns
// are ENUM or SET it asks the database, by the table's name as SQL text.
// Other servers sort every column by value.
TEST(AspNeighbours, MySqlTermsCompareAsItsOrderBySortsThem) {
  if (!testing::wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the neighbour query is not run");
  const std::string mysql = neighbourText(SqlNames::MySql, Database::MySql, {});
  const std::string access = neighbourText(SqlNames::Bracketed, Database::Access, {});
  const Walk walk{R"("SELECT * FROM t")", R"(Array(Array("`s`", False, "n", "s"), Array("`e`", False, "n", "e", 2), Array("`t`", False, "t", "t")))",
                  false};
  const auto mysqlQuery = walkedQueries(mysql, {walk});
  const auto accessQuery = walkedQueries(access, {walk});
  ASSERT_EQ(mysqlQuery.size(), 1u);
  ASSERT_EQ(accessQuery.size(), 1u);
  const std::vector<std::string> mysqlOnly = {
      "CAST(`s` AS UNSIGNED) AS keloSort0",
      "(COALESCE(CHAR_LENGTH(`t`), 0) * 8 >= @@max_sort_length) AS keloCounted",
      "WHERE (keloCurrent.keloCounted OR (",
      "(keloCurrent.keloSort1 = 0 AND `e` IN (1, 2)) OR (keloCurrent.keloSort1 = 1 AND `e` IN (2))",
      "<=>"};
  for (const std::string& part : mysqlOnly) {
    EXPECT_NE(mysqlQuery[0].find(part), std::string::npos) << part << "\n" << mysqlQuery[0];
    EXPECT_EQ(accessQuery[0].find(part), std::string::npos) << part << "\n" << accessQuery[0];
  }
  EXPECT_NE(accessQuery[0].find(", 0 AS keloCounted FROM"), std::string::npos) << accessQuery[0];
  EXPECT_NE(mysql.find(R"(keloOrderTerms = keloOrderCompared("pet list", keloOrderTerms, True))"), std::string::npos);
  EXPECT_NE(access.find(R"(keloOrderTerms = keloOrderCompared("pet list", keloOrderTerms, False))"), std::string::npos);
  for (const std::string& text : {mysql, access}) {
    // The order's functions are the site's (kelo_order.asp), not the page's.
    EXPECT_EQ(text.find("Function "), std::string::npos) << text;
  }
  const std::string order = siteFileAsWritten("kelo_order.asp");
  for (const char* function : {"keloOrderBy", "keloStoredOrder", "keloMemberLists", "keloAppendParameter",
                               "keloOrderCompared", "keloNeighbourQuery"})
    EXPECT_NE(order.find(std::string("\r\nFunction ") + function + "("), std::string::npos) << function;
}

}  // namespace
}  // namespace kelo
