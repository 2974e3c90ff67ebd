// Checks of the results page over many settings at once: the PHP page
// parses, the ASP script's blocks close and declare each name once, the
// records-per-page text and the ASP variable names, and the overwrite
// question.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "generate/page_names.h"
#include "services/dialogs.h"
#include "support/generation_fixture.h"
#include "writers/search_results/results_plan.h"
#include "writers/search_results/search_results_page.h"
#include "writers/support/php_check.h"

namespace kelo {
namespace {

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A statement without its trailing comment (an apostrophe outside a string).
std::string withoutComment(const std::string& statement) {
  bool inString = false;
  for (std::size_t i = 0; i < statement.size(); ++i) {
    if (statement[i] == '"') inString = !inString;
    if (statement[i] == '\'' && !inString) return trimmed(statement.substr(0, i));
  }
  return statement;
}

// The statements of a VBScript page: the code between "<%" and "%>", one
// statement per line without comments, leaving out "<%=" expressions and
// the "<%@" directive.
std::vector<std::string> aspStatements(const std::string& page) {
  std::vector<std::string> statements;
  std::size_t pos = 0;
  while ((pos = page.find("<%", pos)) != std::string::npos) {
    const auto end = page.find("%>", pos);
    if (end == std::string::npos) break;
    const char kind = pos + 2 < page.size() ? page[pos + 2] : ' ';
    if (kind != '=' && kind != '@') {
      std::istringstream code(page.substr(pos + 2, end - pos - 2));
      for (std::string line; std::getline(code, line);) {
        const std::string statement = withoutComment(trimmed(line));
        if (!statement.empty()) statements.push_back(statement);
      }
    }
    pos = end + 2;
  }
  return statements;
}

// What is wrong with the script's structure: a block closed that was not
// open or left open, a name declared twice.
std::string aspProblems(const std::string& page) {
  std::vector<std::string> open;
  std::set<std::string> declared;
  std::string problems;
  auto close = [&](const std::string& kind, const std::string& statement) {
    if (open.empty() || open.back() != kind) {
      problems += "unexpected '" + statement + "'\n";
    } else {
      open.pop_back();
    }
  };
  for (const auto& original : aspStatements(page)) {
    const std::string s = lowered(original);
    const bool inFunction = std::find(open.begin(), open.end(), "function") != open.end();
    if (startsWith(s, "if ") && endsWith(s, " then")) {
      open.push_back("if");
    } else if (s == "end if") {
      close("if", original);
    } else if (startsWith(s, "select case ")) {
      open.push_back("select");
    } else if (s == "end select") {
      close("select", original);
    } else if (s == "do" || startsWith(s, "do while ") || startsWith(s, "do until ")) {
      open.push_back("do");
    } else if (s == "loop") {
      close("do", original);
    } else if (startsWith(s, "for ")) {
      open.push_back("for");
    } else if (s == "next") {
      close("for", original);
    } else if (startsWith(s, "function ")) {
      open.push_back("function");
    } else if (s == "end function") {
      close("function", original);
    } else if (startsWith(s, "dim ") && !inFunction) {
      std::istringstream names(s.substr(4));
      for (std::string name; std::getline(names, name, ',');)
        if (!declared.insert(trimmed(name)).second) problems += "'" + trimmed(name) + "' declared twice\n";
    }
  }
  for (const auto& kind : open) problems += "'" + kind + "' left open\n";
  return problems;
}

struct ResultsChecksTest : ::testing::Test, testing::GenerationFixture {
  ResultsChecksTest() {
    auto& m = model;
    m.frmLoad.mySqlOption.select();
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("dogID");
    m.frmTables.orderby.setText("name");
    m.frmFields.chooseSearchColumns.setItems({"dogID", "name", "weight", "born", "shown", "notes", "active", "price",
                                              "bio", "photo", "thumb", "key", "yes"});
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "text", "numeric", "date", "date", "memo", "numeric",
                                                  "numeric", "memo", "text", "text", "text", "boolean"});
    m.frmFields.searchColumnsList.setItems({"name", "weight", "born", "shown", "notes", "active", "key", "yes"});
    m.frmFields.reportColumnsList.setItems({"price", "name", "born", "active", "bio"});
    // Repeated entries, as a list kept by hand in a project file may hold.
    m.frmFields.chosenCurrencyList.setItems({"price", "price"});
    m.frmAdvanced.chosenSearchRangesList.setItems({"weight", "born", "born"});
    m.frmAdvanced.chosenColumnTotals.setItems({"price", "weight", "price"});
    m.frmAdvanced.AdvancedQueryList.setItems({"name LIKE '%a%'", "notes <> \"$x\\\""});
    m.frmMySQL.checkboxFieldsList.setItems({"active"});
    m.frmOptions.loginSearchView.setValue(1);
    m.frmOptions.thumbnailField.setText("thumb");
    m.frmOptions.pictureField.setText("photo");
    m.frmOptions.PopupCheck.setValue(1);
    setDetailFields({"dogID", "name"});
  }

  std::string page() const { return output(run.options().php() ? "dogs_search_results.php" : "dogs_search_results.asp"); }
};

// Each variation of the settings that changes the script or the body; each
// adds to the ones before it.
const std::vector<std::pair<std::string, std::function<void(ProjectModel&)>>> kVariations = {
    {"as set up", [](ProjectModel&) {}},
    {"no paging", [](ProjectModel& m) { m.frmDesign.recordsPerPage.setText(""); }},
    {"zero per page", [](ProjectModel& m) { m.frmDesign.recordsPerPage.setText("0"); }},
    {"raw", [](ProjectModel& m) { m.frmGenerate.rawPagesCheck.setValue(1); }},
    {"report only", [](ProjectModel& m) { m.frmGenerate.GenReportCheck.setValue(1); }},
    {"rows with thumbnails",
     [](ProjectModel& m) {
       m.frmDesign.SearchResultsVerticalCheck.setValue(1);
       m.frmOptions.includeThumbsOnResultsCheck.setValue(1);
     }},
    {"PHP 2.1 session form, no guard",
     [](ProjectModel& m) {
       m.frmGenerate.phpDirectSessionCheck.setValue(1);
       m.frmOptions.loginSearchView.setValue(0);
     }},
    {"headers and footer",
     [](ProjectModel& m) {
       m.frmDesign.personalheader.setText("/x/h.htm");
       m.frmDesign.personalfooter.setText("/x/f.htm");
     }},
    {"no results columns, unknown date format",
     [](ProjectModel& m) {
       m.frmFields.reportColumnsList.clear();
       m.frmFormatting.chosenDateFormat.setText("Julian");
     }},
    {"Access", [](ProjectModel& m) { m.frmLoad.accessOption.select(); }},
    {"SQL Server", [](ProjectModel& m) { m.frmLoad.sqlServerOption.select(); }},
};

TEST_F(ResultsChecksTest, EveryPhpVariationParses) {
  KELO_REQUIRE_PHP();
  usePhp(true);
  for (const auto& [name, adjust] : kVariations) {
    if (name == "Access" || name == "SQL Server") continue;  // PHP pages are MySQL pages
    SCOPED_TRACE(name);
    adjust(model);
    writeSearchResultsPage(run);
    EXPECT_EQ(testing::phpSyntaxError(dir.path() / "dogs_search_results.php"), "");
  }
}

TEST_F(ResultsChecksTest, EveryAspVariationClosesItsBlocksAndDeclaresEachNameOnce) {
  for (const auto& [name, adjust] : kVariations) {
    SCOPED_TRACE(name);
    adjust(model);
    writeSearchResultsPage(run);
    EXPECT_EQ(aspProblems(page()), "");
  }
}

// A search column named like a total's variable ("priceTotal" beside a
// totalled "price") keeps its own: the sum is kept, named in the SQL and
// shown under names of its own, and the criterion is read into its own.
TEST_F(ResultsChecksTest, AColumnNamedLikeATotalsVariableKeepsItsOwn) {
  model.frmFields.chooseSearchColumns.setItems({"dogID", "price", "priceTotal"});
  model.frmFields.chooseSearchColumnTypes.setItems({"numeric", "numeric", "numeric"});
  model.frmFields.searchColumnsList.setItems({"priceTotal"});
  model.frmFields.reportColumnsList.setItems({"price", "priceTotal"});
  model.frmAdvanced.chosenColumnTotals.setItems({"price"});
  for (const bool php : {true, false}) {
    SCOPED_TRACE(php ? "PHP" : "ASP");
    usePhp(php);
    writeSearchResultsPage(run);
    const std::string text = page();
    const std::string v = php ? "$" : "";
    // The sum: queried, kept and shown as kf_price...
    EXPECT_NE(text.find(v + "kf_priceQuery = \"SELECT SUM("), std::string::npos);
    EXPECT_NE(text.find(") as kf_priceTotal FROM "), std::string::npos);
    EXPECT_NE(text.find(php ? "<?=$kf_priceTotal?>" : "<%=kf_priceTotal%>"), std::string::npos);
    // ... and the criterion is read into priceTotal, which nothing else sets.
    const std::regex sets("(?:^|[^A-Za-z0-9_$])" + std::string(php ? "\\$" : "") + "priceTotal = ([^\r\n]*)",
                          std::regex::icase);
    std::vector<std::string> assigned;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), sets); it != std::sregex_iterator(); ++it)
      assigned.push_back((*it)[1].str());
    ASSERT_FALSE(assigned.empty());
    for (const auto& value : assigned) EXPECT_EQ(value.find("Row"), std::string::npos) << value;
    for (const auto& value : assigned) EXPECT_EQ(value.find("Recordset"), std::string::npos) << value;
    if (php && testing::phpInstalledQuietly()) {
      EXPECT_EQ(testing::phpSyntaxError(dir.path() / "dogs_search_results.php"), "");
    } else if (!php) {
      EXPECT_EQ(aspProblems(text), "");
    }
  }
}

TEST_F(ResultsChecksTest, TheLintFindsWhatItLooksFor) {
  EXPECT_EQ(aspProblems("<%\nIf a Then\nDim x, y\nDim X\n%>x<% Loop %>"),
            "'x' declared twice\nunexpected 'Loop'\n'if' left open\n");
  EXPECT_EQ(aspProblems("<%\nIf a Then b = 1\nFunction f(v)\nDim p\nEnd Function\nDim p\n%><%=p%>"), "");
}

// Every criterion that can carry text reaches the ASP page's SQL text
// through the escaping functions; the escaping matches the server.
TEST_F(ResultsChecksTest, AspCriteriaAreEscapedForTheirServer) {
  writeSearchResultsPage(run);
  const std::string mysql = page();
  EXPECT_NE(mysql.find("sqlText = Replace(Replace(value, \"\\\", \"\\\\\"), \"'\", \"''\")"), std::string::npos);
  // A column named key is quoted; its text is found anywhere, with "%",
  // "_" and the escape character taken literally.
  EXPECT_NE(mysql.find("\"dogs.`key` LIKE '%\" & sqlLike(kf_key) & \"%' ESCAPE '|' AND \""), std::string::npos);
  EXPECT_NE(mysql.find("sqlLike = Replace(Replace(Replace(sqlText(value), \"|\", \"||\"), \"%\", \"|%\"), \"_\", \"|_\")"),
            std::string::npos);

  model.frmLoad.sqlServerOption.select();
  writeSearchResultsPage(run);
  const std::string sqlServer = page();
  EXPECT_NE(sqlServer.find("sqlText = Replace(value, \"'\", \"''\")"), std::string::npos);
  // Dates of a SQL Server project are searched, in single quotes.
  EXPECT_NE(sqlServer.find("whereclause = whereclause & \"dogs.shown = '\" & sqlText(shown) & \"' AND \""),
            std::string::npos);
  EXPECT_EQ(sqlServer.find("sqlAccessDate"), std::string::npos);
  // The "boolean" search list of a database other than MySQL: Yes is not
  // 0, No is 0; Any adds nothing, any other value finds nothing.
  EXPECT_NE(sqlServer.find("If yes = \"1\" Then\r\n     whereclause = whereclause & \"dogs.yes <> 0 AND \"\r\n"
                           "ElseIf yes = \"0\" Then\r\n     whereclause = whereclause & \"dogs.yes = 0 AND \""),
            std::string::npos);
  EXPECT_NE(sqlServer.find("\"dogs.[key] LIKE '%\" & sqlLike(kf_key) & \"%' AND \""), std::string::npos);
  EXPECT_NE(sqlServer.find("sqlLike = Replace(Replace(Replace(sqlText(value), \"[\", \"[[]\"), \"%\", \"[%]\"), \"_\", \"[_]\")"),
            std::string::npos);
}

// The page's lines with the blanks around each taken off, one "\n" between
// them: a statement found whatever its indent.
std::string flatLines(const std::string& page) {
  std::istringstream lines(page);
  std::string flat;
  for (std::string line; std::getline(lines, line);) flat += trimmed(line) + "\n";
  return flat;
}

// A related table's frame asks the ASP page for the rows of one value
// (keloValue): a moment is read by the site's keloRelatedMoment in the
// project's date order (its answers: the "related" rows of
// tests/fixtures/value_rules/cases.tsv), which writes its SQL literal
// again from what keloDate, keloMoment or keloTime read; a number is
// refused naming its field when it is not one, and no line puts the
// request's value into the SQL text as it came. Without a date format the
// pages know, or on a server other than MySQL or Access, a moment is
// compared as text.
TEST_F(ResultsChecksTest, AspRelatedValuesAreReadNeverSpliced) {
  model.frmFields.chooseSearchColumns.addItem("clock");
  model.frmFields.chooseSearchColumnTypes.addItem("date");
  model.frmFields.columnSqlTypes.setItems({"int", "varchar", "int", "date", "datetime", "text", "int", "decimal",
                                           "text", "varchar", "varchar", "varchar", "tinyint", "time"});
  model.frmFields.reportColumnsList.setItems({"price", "name", "born", "shown", "clock"});
  struct Case {
    const char* name;
    bool access;
    const char* format;
    // The call's order, first year the database holds and quote.
    const char* rest;
  };
  const Case cases[] = {
      {"MySQL, MM/DD", false, "MM/DD/YYYY", R"(", "mdy", 1, "'"))"},
      {"MySQL, DD/MM", false, "DD/MM/YYYY", R"(", "dmy", 1, "'"))"},
      {"Access, MM/DD", true, "MM/DD/YYYY", R"(", "mdy", 100, "#"))"},
      {"Access, DD/MM", true, "DD/MM/YYYY", R"(", "dmy", 100, "#"))"},
  };
  const auto related = [](const std::string& posted, const std::string& value) {
    return "Case \"" + posted + "\"\nkeloAsked = " + value + "\n";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.access) model.frmLoad.accessOption.select(); else model.frmLoad.mySqlOption.select();
    model.frmFormatting.chosenDateFormat.setText(c.format);
    writeSearchResultsPage(run);
    const std::string text = flatLines(page());
    EXPECT_EQ(aspProblems(page()), "");
    // A value that cannot be read, or none, lists nothing and says why.
    const auto refusals = [](const std::string& label, const std::string& reason) {
      return "If keloValue = \"\" Then\nkeloRefused = keloRefused & \"" + label +
             ": no value to list by: the record shown has none.\" & vbCrLf\nkeloAsked = \"NULL\"\n"
             "ElseIf keloAsked = \"NULL\" Then\nkeloRefused = keloRefused & \"" + label + ": " + reason +
             "\" & vbCrLf\nEnd If\n";
    };
    const auto moment = [&](const std::string& kind) { return "keloRelatedMoment(keloValue, \"" + kind + c.rest; };
    EXPECT_NE(text.find(related("born", moment("date")) +
                        refusals("born", "the value asked for is not a date in the form " + std::string(c.format) + ".") +
                        "whereclause = whereclause & \"dogs.born = \" & keloAsked & \" AND \"\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find(related("clock", moment("time")) +
                        refusals("clock", "the value asked for is not a time in the form HH:MM:SS.")),
              std::string::npos);
    EXPECT_NE(text.find(related("shown", moment("datetime"))), std::string::npos);
    EXPECT_NE(text.find(related("dogID", "keloSqlNumber(keloValue)") + refusals("dogID", "the value asked for is not a number.")),
              std::string::npos);
    EXPECT_NE(text.find(related("name", "\"'\" & sqlText(keloValue) & \"'\"")), std::string::npos);
    EXPECT_EQ(text.find("Function keloRelatedMoment"), std::string::npos);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
      EXPECT_FALSE(line.find("whereclause") != std::string::npos && line.find("keloValue") != std::string::npos) << line;
  }
  // A format the pages do not know, and a server that is neither.
  model.frmFormatting.chosenDateFormat.setText("Julian");
  writeSearchResultsPage(run);
  EXPECT_NE(flatLines(page()).find(related("born", "\"#\" & sqlAccessDate(keloValue) & \"#\"")), std::string::npos);
  model.frmFormatting.chosenDateFormat.setText("MM/DD/YYYY");
  model.frmLoad.sqlServerOption.select();
  writeSearchResultsPage(run);
  EXPECT_NE(flatLines(page()).find(related("born", "\"'\" & sqlText(keloValue) & \"'\"")), std::string::npos);
  EXPECT_EQ(page().find("keloRelatedMoment"), std::string::npos);
}

// Column names are data: they reach the page once, escaped for each place,
// even when they look like one of the writer's placeholders; a name SQL
// takes only quoted is swapped for its quoted form in the ASP page's sort
// cases, and a sort link carries the name as a URL parameter.
TEST_F(ResultsChecksTest, ColumnNamesReachThePageAsTheyAre) {
  model.frmFields.chooseSearchColumns.setItems({"dogID", "name", "key", "«table»"});
  model.frmFields.chooseSearchColumnTypes.setItems({"numeric", "text", "text", "text"});
  model.frmFields.searchColumnsList.setItems({"name"});
  model.frmFields.reportColumnsList.setItems({"name", "key", "«table»"});
  model.frmAdvanced.chosenColumnTotals.clear();
  for (bool php : {false, true}) {
    SCOPED_TRACE(php ? "PHP" : "ASP");
    usePhp(php);
    writeSearchResultsPage(run);
    const std::string p = page();
    if (php) {
      EXPECT_NE(p.find("echo htmlspecialchars((string)$Row['«table»'], ENT_QUOTES);"), std::string::npos);
      EXPECT_NE(p.find("?keloOrder=%C2%ABtable%C2%BB&screen="), std::string::npos);
    } else {
      EXPECT_NE(p.find("<%=Server.HTMLEncode(recordset(\"«table»\") & \"\")%>"), std::string::npos);
      EXPECT_NE(p.find("Case \"name\"\r\n     keloOrderCompare = \"t\"\r\nCase \"key\"\r\n     keloOrder = \"`key`\"\r\n"),
                std::string::npos);
      EXPECT_NE(p.find("?keloOrder=%C2%ABtable%C2%BB&pageNumber="), std::string::npos);
    }
  }
}

TEST_F(ResultsChecksTest, ZeroOrNoRecordsPerPageTurnsPagingOff) {
  for (bool php : {false, true}) {
    usePhp(php);
    for (const char* text : {"", "0", "-5", "many"}) {
      SCOPED_TRACE(std::string(php ? "PHP " : "ASP ") + "'" + text + "'");
      model.frmDesign.recordsPerPage.setText(text);
      writeSearchResultsPage(run);
      const std::string p = page();
      EXPECT_EQ(p.find("rows_per_page ="), std::string::npos);
      EXPECT_EQ(p.find("PageSize ="), std::string::npos);
      EXPECT_EQ(p.find("NEXT 10"), std::string::npos);
    }
  }
}

TEST(AspVariableNamesTest, FieldsKeepTheirNamesUnlessVbscriptOrThePageTakesThem) {
  PageNames names(ScriptLanguage::VbScript, aspResultsPageNames());
  std::map<std::string, std::string, std::less<>> got;
  for (const char* field : {"weight", "KEY", "date", "dog name", "price", "price_range2", "priceold", "priceTotal",
                            "fld_key", "weight", "Straße"})
    got[field] = names.variableWithDerived(field);
  const std::map<std::string, std::string, std::less<>> want = {
      {"weight", "weight"},
      {"KEY", "kf_KEY"},                           // the page's own variable
      {"date", "kf_date"},                         // a VBScript function
      {"dog name", "kf_dog_20name"},               // no VBScript name
      {"price", "price"},
      {"price_range2", "kf_price__range2"},        // price's upper bound
      {"priceold", "kf_priceold"},                 // price's copy of its posted value
      {"priceTotal", "priceTotal"},                // a total's names give way
      {"fld_key", "fld_key"},
      {"Straße", "kf_Stra_c3_9fe"},
  };
  EXPECT_EQ(got, want);
  names.columns({"price"});
  EXPECT_EQ(names.totals("price").stem, "kf_price");
}

// A column total's variables and its sum's alias are script names: a plain
// column keeps its name, any other gets a plain stem of its own; so does a
// total whose names a column of the page has as its variable.
TEST(TotalVariableStemsTest, PlainColumnsKeepTheirNamesOthersGetAPlainStem) {
  struct Case {
    std::vector<std::string> columns;
    std::string total;
    std::string stem;
  };
  const std::vector<Case> cases = {
      {{}, "price", "price"},
      {{}, "unit price", "kf_unit_20price"},
      {{}, "unit_price", "unit_price"},
      {{"unit price"}, "f_unit_price", "f_unit_price"},
      {{}, "order-no", "kf_order_2dno"},
      {{}, "2nd", "kf_2nd"},  // a name may not start with a digit
      {{}, "Straße", "kf_Stra_c3_9fe"},
      {{"priceTotal"}, "price", "kf_price"},
      {{"priceQuery"}, "price", "kf_price"},
      {{"PRICERECORDSET"}, "price", "price"},  // PHP tells letter case apart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    PageNames names = PageNames::sharedPages(ScriptLanguage::Php);
    names.columns(namesOf(c.columns));
    names.columns({c.total});
    const TotalNames& total = names.totals(c.total);
    EXPECT_EQ(total.stem, c.stem);
    EXPECT_EQ(total.total, c.stem + "Total");
    EXPECT_EQ(total.query, c.stem + "Query");
    EXPECT_EQ(total.recordset, c.stem + "Recordset");
    EXPECT_EQ(&names.totals(c.total), &total);
  }
  PageNames vb = PageNames::sharedPages(ScriptLanguage::VbScript);
  vb.columns({"PRICERECORDSET", "price"});
  EXPECT_EQ(vb.totals("price").stem, "kf_price");  // VBScript does not
}

TEST_F(ResultsChecksTest, DecliningTheOverwriteQuestionKeepsThePage) {
  testing::writeFile(dir.path() / "dogs_search_results.asp", "old page\r\n");
  dialogs.answer(MessageButton::No);
  writeSearchResultsPage(run);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "The Search Results Page already exists.  Overwrite it.\n\ndogs_search_results.asp");
  EXPECT_EQ(dialogs.shown[0].title, "File Exists");
  EXPECT_EQ(dialogs.shown[0].style, MessageStyle::YesNoCancel | MessageStyle::Question);
  EXPECT_EQ(page(), "old page\r\n");

  dialogs.answer(MessageButton::Yes);
  writeSearchResultsPage(run);
  EXPECT_NE(page(), "old page\r\n");
}

}  // namespace
}  // namespace kelo
