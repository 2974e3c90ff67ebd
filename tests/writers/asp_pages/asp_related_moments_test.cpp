// A related table's results page reads the moment a detail page's link
// asks for by one rule in both languages: the form the pages show it in,
// exactly. The ASP page's keloRelatedMoment is taken out of the generated
// page and run by Wine's cscript, the PHP page's reader (its
// keloRelatedMoment and its test of a time) by PHP, on one table of asked
// values for a DATE, a DATETIME and a TIME of an MM/DD/YYYY project: each
// read (ASP: the SQL literal it writes) or refused by both.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../support/php_check.h"
#include "run/driver.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"

namespace kelo::testing {
namespace {

// A MySQL table whose results page lists its DATE, DATETIME and TIME.
struct EventsRun : GenerationFixture {
  explicit EventsRun(bool php) {
    auto& m = model;
    m.frmGenerate.PHP.setValue(php ? 1 : 0);
    m.frmLoad.mySqlOption.select();
    m.frmDatabase.dbName.setText("vets");
    m.frmTables.tableName.setText("events");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    m.frmFields.chooseSearchColumns.setItems({"id", "day", "at", "clock"});
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "date", "date", "date"});
    m.frmFields.columnSqlTypes.setItems({"int", "date", "datetime", "time"});
    m.frmFields.NullableList.setItems({"Required", "Nullable", "Nullable", "Nullable"});
    m.frmFields.searchColumnsList.setItems({"day"});
    m.frmFields.reportColumnsList.setItems({"day", "at", "clock"});
    setDetailFields({"id", "day", "at", "clock"});
    m.frmFormatting.chosenDateFormat.setText("MM/DD/YYYY");
    EXPECT_EQ(generatePages(run, installedWriters(), nullptr), DriverOutcome::Completed);
  }
};

struct Asked {
  const char* kind;   // the ASP reader's word: "date", "datetime", "time"
  const char* value;  // as the link sends it
  const char* sql;    // the ASP page's literal; NULL: refused (PHP: false)
};

const Asked kAsked[] = {
    {"date", "03/05/2024", "'2024-03-05'"},
    {"date", "3/5/2024", "'2024-03-05'"},
    {"date", "3-5-2024", "NULL"},
    {"date", "2024-03-05", "NULL"},
    {"date", "02/30/2024", "NULL"},
    {"date", "02/29/2024", "'2024-02-29'"},
    {"date", "03/05/0024", "'0024-03-05'"},
    {"date", "02/29/0100", "NULL"},
    {"date", "03/05/24", "NULL"},
    {"date", "03/05/2024 10:30:00", "NULL"},
    {"datetime", "03/05/2024 10:30:00", "'2024-03-05 10:30:00'"},
    {"datetime", "3/5/2024 9:05:07", "'2024-03-05 09:05:07'"},
    {"datetime", "03/05/2024 10:30", "NULL"},
    {"datetime", "3/5/2024 10:30:00 AM", "NULL"},
    {"datetime", "03/05/2024", "NULL"},
    {"datetime", "03/05/2024 24:00:00", "NULL"},
    {"datetime", "03/05/2024 10:60:00", "NULL"},
    {"time", "10:30:00", "'10:30:00'"},
    {"time", "-01:00", "'-01:00'"},
    // MySQL's largest TIME is 838:59:59, with no fraction past it.
    {"time", "838:59:59.5", "NULL"},
    {"time", "839:00:00", "NULL"},
    {"time", "10:30:00 AM", "NULL"},
};

std::string withoutCr(const std::string& text) {
  std::string clean;
  for (char c : text)
    if (c != '\r') clean += c;
  return clean;
}

// A function of the page: from the line holding `first` to the line, as
// far in as that one, that reads `end`.
std::string functionOf(const std::string& page, const std::string& first, const std::string& end) {
  const auto at = page.find(first);
  if (at == std::string::npos) return "";
  const auto start = page.rfind('\n', at) + 1;
  const std::string indent = page.substr(start, page.find_first_not_of(' ', start) - start);
  const auto stop = page.find("\n" + indent + end + "\n", start);
  if (stop == std::string::npos) return "";
  return page.substr(start, stop + indent.size() + end.size() + 2 - start);
}

TEST(AspRelatedMomentsTest, BothPagesReadAnAskedMomentByTheOneRuleOfItsShownForm) {
  const EventsRun asp(false);
  const EventsRun php(true);
  const std::string aspPage = withoutCr(asp.output("events_search_results.asp"));
  const std::string phpPage = withoutCr(php.output("events_search_results.php"));
  const std::string aspReader = functionOf(aspPage, "Function keloRelatedMoment(", "End Function");
  const std::string phpReader = functionOf(phpPage, "function keloRelatedMoment(", "}");
  ASSERT_NE(aspReader, "");
  ASSERT_NE(phpReader, "");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(phpPage, m, std::regex(R"(\$keloAsked\[1\] == 't' && !preg_match\(('[^']*'), )")));
  const std::string phpTime = m[1].str();

  std::string vbs = aspReader, phpScript = phpReader, expectedAsp, expectedPhp;
  for (const Asked& a : kAsked) {
    vbs += "WScript.Echo keloRelatedMoment(\"" + std::string(a.value) + "\", \"" + a.kind + "\")\n";
    expectedAsp += std::string(a.sql) + "\n";
    const std::string pattern = std::string(a.kind) == "date" ? "%m/%d/%Y" : "%m/%d/%Y %H:%i:%s";
    phpScript += std::string(a.kind) == "time"
               ? "echo preg_match(" + phpTime + ", '" + a.value + "') ? 'read' : 'refused', \"\\n\";\n"
               : "echo keloRelatedMoment('" + std::string(a.value) + "', '" + pattern + "') ? 'read' : 'refused', \"\\n\";\n";
    expectedPhp += std::string(a.sql) == "NULL" ? "refused\n" : "read\n";
  }
  if (phpInstalled()) {
    writeFile(php.dir / "reader.php", "<?php\n" + phpScript + "echo \"done\\n\";\n");
    EXPECT_EQ(runPhp(shellQuoted((php.dir / "reader.php").string()), php.dir.path()), expectedPhp + "done\n");
  }
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP reader is not run");
  const auto output = runVbscript(vbs + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expectedAsp + "done\n") << vbs;
}

}  // namespace
}  // namespace kelo::testing
