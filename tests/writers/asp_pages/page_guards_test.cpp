// Each record page's rules, the same in both languages: the level its
// guard asks and the page a log-in returns to, stored before the guard
// sends the visitor away (the menu keeps itself as the page to return to,
// under the project's own key), and where it reads each request value. A
// run of every page with every log-in ticked in each language, read as
// text: the stored return page is taken out of each guard and written as
// its file and whether the request's own query follows.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "run/driver.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"

namespace kelo::testing {
namespace {

struct GuardedRun : GenerationFixture {
  explicit GuardedRun(bool php) {
    auto& m = model;
    m.frmGenerate.PHP.setValue(php ? 1 : 0);
    m.frmLoad.mySqlOption.select();
    m.frmDatabase.dbName.setText("dogs");
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    setDetailFields({"id", "name"});
    m.frmFields.chooseSearchColumns.setItems({"id", "name"});
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "text"});
    m.frmFields.searchColumnsList.setItems({"name"});
    m.frmFields.reportColumnsList.setItems({"name"});
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchView.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
    m.frmGenerate.GenMenuCheck.setValue(1);
    EXPECT_EQ(generatePages(run, installedWriters(), nullptr), DriverOutcome::Completed);
  }
};

// What a guard stores and asks, in words both languages share.
struct GuardText {
  std::string returnPage;  // "dogs_add_form" or "dogs_add_form?query"; "none"
  std::string level;       // the test's threshold; "none"
  bool storedFirst = false;  // the store comes before the first redirect
};

GuardText aspGuard(const std::string& page) {
  GuardText g{"none", "none"};
  std::smatch m;
  static const std::regex store(R"~(Session\("SSS_page_[0-9a-f]+"\) = "([a-z_]+)\.asp(\?" & Request\.ServerVariables\("QUERY_STRING"\))?"?)~");
  if (std::regex_search(page, m, store)) {
    g.returnPage = m[1].str() + (m[2].matched ? "?query" : "");
    g.storedFirst = page.find(m[0].str()) < page.find("Response.Redirect (\"login_form.asp\")");
  }
  static const std::regex level(R"~(ElseIf CDbl\(Session\("SSS_privilege_[0-9a-f]+"\)\) < ([0-9]) Then)~");
  if (std::regex_search(page, m, level)) g.level = m[1];
  return g;
}

GuardText phpGuard(const std::string& page) {
  GuardText g{"none", "none"};
  std::smatch m;
  static const std::regex store(
      R"~((?:\$SSS_page|\$HTTP_SESSION_VARS\['SSS_page_[0-9a-f]+'\]) = "([a-z_]+)\.php"( \. \(isset\(\$_SERVER\['QUERY_STRING'\]\))?)~");
  if (std::regex_search(page, m, store)) {
    g.returnPage = m[1].str() + (m[2].matched ? "?query" : "");
    g.storedFirst = page.find(m[0].str()) < page.find("header(\"Location:$redirect\")");
  }
  static const std::regex level(R"~(if \(\$HTTP_SESSION_VARS\['SSS_privilege_[0-9a-f]+'\] < ([0-9])\))~");
  if (std::regex_search(page, m, level)) g.level = m[1];
  return g;
}

TEST(PageGuardsTest, EachRecordPageAsksTheSameLevelAndStoresTheSameReturnPageInBothLanguages) {
  const GuardedRun asp(false);
  const GuardedRun php(true);
  const std::map<std::string, GuardText> expected = {
      {"dogs_detail", {"dogs_detail?query", "1", true}},
      {"dogs_edit_detail", {"dogs_edit_detail?query", "2", true}},
      {"dogs_edit_update", {"dogs_edit_detail?query", "2", true}},
      {"dogs_add_form", {"dogs_add_form?query", "3", true}},
      {"dogs_add", {"dogs_add_form", "3", true}},
      {"dogs_delete", {"dogs_delete?query", "4", true}},
      // No log-in guards the menu; a log-in from it comes back to it.
      {"dogs_menu", {"dogs_menu", "none", true}},
  };
  for (const auto& [page, want] : expected) {
    SCOPED_TRACE(page);
    for (const auto& [language, got] : {std::pair{"ASP", aspGuard(asp.output(page + ".asp"))},
                                        std::pair{"PHP", phpGuard(php.output(page + ".php"))}}) {
      EXPECT_EQ(got.returnPage, want.returnPage) << language;
      EXPECT_EQ(got.level, want.level) << language;
      EXPECT_TRUE(got.storedFirst) << language;
    }
  }
}

// Where a page reads a request value: "query", "form", or "any" (ASP's bare
// Request(...), which takes a posted field or a cookie too); "" unread.
std::string sourceOf(const std::string& page, const std::string& name, bool php) {
  const auto has = [&](const std::string& part) { return page.find(part) != std::string::npos; };
  std::string source;
  const auto add = [&](const char* word) { source += (source.empty() ? "" : "+") + std::string(word); };
  if (php) {
    if (has("$HTTP_GET_VARS['" + name + "']")) add("query");
    if (has("$HTTP_POST_VARS['" + name + "']")) add("form");
  } else {
    if (has("Request.QueryString(\"" + name + "\")")) add("query");
    if (has("Request.Form(\"" + name + "\")")) add("form");
    if (has("Request(\"" + name + "\")")) add("any");
  }
  return source;
}

TEST(PageGuardsTest, EachRecordPageReadsItsRequestValuesWherePhpReadsThem) {
  const GuardedRun asp(false);
  const GuardedRun php(true);
  const struct {
    const char* page;
    const char* name;
    const char* source;
  } reads[] = {
      {"dogs_detail", "key", "query"},       {"dogs_detail", "itemNumber", "query"},
      {"dogs_detail", "edit", "query"},      {"dogs_detail", "keloIfr", "query"},
      {"dogs_edit_detail", "key", "query"},  {"dogs_edit_detail", "itemNumber", "query"},
      {"dogs_edit_detail", "keloIfr", "query"}, {"dogs_edit_update", "key", "query"},
      {"dogs_edit_update", "itemNumber", "query"}, {"dogs_edit_update", "keloIfr", "query"},
      {"dogs_delete", "key", "form"},        {"dogs_delete", "itemNumber", "form"},
      {"dogs_delete", "keloIfr", "query"},   {"dogs_search_results", "keloIfr", "query"},
      {"dogs_search_results", "keloOrder", "query"}, {"dogs_search_results", "keloDesc", "query"},
  };
  for (const auto& r : reads) {
    SCOPED_TRACE(std::string(r.page) + " " + r.name);
    EXPECT_EQ(sourceOf(php.output(std::string(r.page) + ".php"), r.name, true), r.source);
    EXPECT_EQ(sourceOf(asp.output(std::string(r.page) + ".asp"), r.name, false), r.source);
  }
}

}  // namespace
}  // namespace kelo::testing
