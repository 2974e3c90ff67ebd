// The ASP pages of a table keyed by a date, a date and time or a decimal,
// read as text (ASP pages cannot run here): the links carry a date key as
// year-month-day and time, never as the server's locale writes a date, the
// pages define the function that writes it, and a page that reads a key
// takes it only in that form, as a date in SQL (between "#" on an Access
// file), or a decimal with its fraction.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "run/driver.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"
#include "writers/scripts/site_files.h"

namespace kelo::testing {
namespace {

struct KeyCase {
  const char* what;
  std::string sqlType;
  bool access;
  bool numeric;
};

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

GenerationFixture* generated(const KeyCase& c) {
  auto* fixture = new GenerationFixture;
  auto& m = fixture->model;
  if (c.access) {
    m.frmLoad.accessOption.select();
  } else {
    m.frmDatabase.MySQLCheck.setValue(1);
  }
  m.frmDatabase.dbName.setText("shop");
  m.frmTables.tableName.setText("days");
  m.frmTables.uniqueKey.setText("k");
  m.frmTables.keyNumeric.setValue(c.numeric ? 1 : 0);
  fixture->setDetailFields({"k", "name"});
  m.frmFields.chooseSearchColumns.setItems({"k", "name"});
  m.frmFields.chooseSearchColumnTypes.setItems({c.numeric ? "numeric" : "date", "text"});
  m.frmFields.columnSqlTypes.setItems({c.sqlType, "varchar"});
  m.frmFields.searchColumnsList.setItems({"name"});
  m.frmFields.reportColumnsList.setItems({"name"});
  EXPECT_EQ(generatePages(fixture->run, installedWriters(), nullptr), DriverOutcome::Completed);
  return fixture;
}

TEST(AspKeyForms, ADateKeyTravelsAsTheDatabaseKnowsItAndADecimalWithItsFraction) {
  const std::vector<KeyCase> cases = {
      {"DATE on MySQL", "date", false, false},
      {"DATETIME on MySQL", "datetime", false, false},
      {"Date/Time on an Access file", "date/time", true, false},
      {"DECIMAL on MySQL", "decimal", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<GenerationFixture> fixture(generated(c));
    const std::string results = fixture->output("days_search_results.asp");
    const std::string detail = fixture->output("days_detail.asp");
    const std::string edit = fixture->output("days_edit_detail.asp");
    const std::string update = fixture->output("days_edit_update.asp");
    const std::string remove = fixture->output("days_delete.asp");
    if (c.numeric) {
      // A decimal key's fraction and exponent are part of it; no date
      // function is written. The neighbours' links carry it as MySQL
      // spells it (VBScript would write 15 digits).
      for (const std::string& page : {detail, edit, update, remove}) {
        EXPECT_NE(page.find(R"(^[-+]?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?$)"), std::string::npos);
        EXPECT_EQ(page.find("keloStoredKey("), std::string::npos);
      }
      for (const std::string& page : {detail, edit}) {
        EXPECT_NE(page.find("CAST(days.k AS CHAR) AS keloStoredKey"), std::string::npos) << page;
        EXPECT_NE(page.find(R"(Server.URLEncode(keloNeighbours("keloStoredKey")))"), std::string::npos) << page;
      }
      EXPECT_NE(results.find(R"(Server.URLEncode(recordset("k") & ""))"), std::string::npos) << results;
      continue;
    }
    // Every link of the results and the neighbours carries the stored form:
    // a date alone, a date-time with its time, as PHP's links carry them;
    // on MySQL as MySQL's text, a fraction of a second too (the driver's
    // date keeps whole seconds).
    const std::string time = c.sqlType == "date" ? ", False)" : ", True)";
    if (c.access) {
      EXPECT_NE(results.find(R"(Server.URLEncode(keloStoredKey(recordset("k").Value)" + time), std::string::npos) << results;
      EXPECT_NE(detail.find(R"(key = keloStoredKey(recordset("k").Value)" + time), std::string::npos) << detail;
      EXPECT_NE(detail.find(R"(key = keloStoredKey(recordset1("k").Value)" + time), std::string::npos) << detail;
      EXPECT_NE(edit.find(R"(key = keloStoredKey(recordset("k").Value)" + time), std::string::npos) << edit;
      for (const std::string& page : {detail, edit})
        EXPECT_NE(page.find(R"(Server.URLEncode(keloStoredKey(keloNeighbours("k").Value)" + time), std::string::npos) << page;
    } else {
      EXPECT_NE(results.find("CAST(days.k AS CHAR) AS keloStoredKey"), std::string::npos) << results;
      EXPECT_NE(detail.find("CAST(days.k AS CHAR) AS keloStoredKey"), std::string::npos) << detail;
      EXPECT_NE(edit.find("CAST(days.k AS CHAR) AS keloStoredKey"), std::string::npos) << edit;
      EXPECT_NE(results.find(R"(Server.URLEncode(keloStoredKey(recordset("keloStoredKey").Value)" + time), std::string::npos) << results;
      EXPECT_NE(detail.find(R"(key = recordset("keloStoredKey") & "")"), std::string::npos) << detail;
      EXPECT_NE(detail.find(R"(key = recordset1("keloStoredKey") & "")"), std::string::npos) << detail;
      EXPECT_NE(edit.find(R"(key = recordset("keloStoredKey") & "")"), std::string::npos) << edit;
      for (const std::string& page : {detail, edit}) {
        EXPECT_NE(page.find(R"(Server.URLEncode(keloNeighbours("keloStoredKey")))"), std::string::npos) << page;
        EXPECT_TRUE(std::regex_search(page, std::regex(R"(keloAppendParameter keloCommand, [A-Za-z0-9]+\("keloStoredKey"\))")))
            << page;
      }
    }
    // Each page that writes a key includes the site's function once, and
    // defines none of its own.
    for (const std::string& page : {results, detail, edit}) {
      EXPECT_EQ(count(page, R"(<!--#include file="kelo_stored_key.asp" -->)"), 1u);
      EXPECT_EQ(count(page, "Function keloStoredKey"), 0u);
    }
    EXPECT_EQ(count(siteFileAsWritten("kelo_stored_key.asp"), "Function keloStoredKey(value, withTime)"), 1u);
    // A key is taken only as year-month-day (and time), compared as a date.
    const std::string mark = c.access ? "#" : "'";
    const std::string pattern = R"(keloDigits.Pattern = "^[0-9]{4}-[0-9]{1,2}-[0-9]{1,2}( [0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]{1,6})?)?$")";
    for (const std::string& page : {detail, edit, update, remove}) EXPECT_NE(page.find(pattern), std::string::npos);
    EXPECT_NE(detail.find("WHERE k = " + mark + "\" & key & \"" + mark + "\""), std::string::npos) << detail;
    EXPECT_NE(edit.find(".k = " + mark + "\" & key & \"" + mark + "\""), std::string::npos) << edit;
    for (const std::string& page : {update, remove})
      EXPECT_NE(page.find("keloKeySql = \"" + mark + "\" & key & \"" + mark + "\""), std::string::npos) << page;
  }
}

}  // namespace
}  // namespace kelo::testing
