// The ASP add page of a MySQL project reads a date box as the PHP page
// does, whatever the web server's locale: the parts split and ordered by
// the project's format, a day the month has, a four-digit year; a date and
// time takes a time of day after it. The reader is taken out of the
// generated page and run by Wine's cscript on a table of inputs, each
// answered as the PHP page answers it (the value stored, or refused).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run/driver.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/support/asp_site_scripts.h"

namespace kelo::testing {
namespace {

// An add page of a MySQL table with a DATE "born" and a DATETIME "seen".
struct DatesRun : GenerationFixture {
  explicit DatesRun(const std::string& format) {
    auto& m = model;
    m.frmDatabase.MySQLCheck.setValue(1);
    m.frmDatabase.dbName.setText("vets");
    m.frmTables.tableName.setText("visits");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    m.frmFields.chooseSearchColumns.setItems({"id", "born", "seen"});
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "date", "date"});
    m.frmFields.columnSqlTypes.setItems({"int", "date", "datetime"});
    m.frmFields.NullableList.setItems({"Required", "Nullable", "Nullable"});
    m.frmFields.searchColumnsList.setItems({"born"});
    m.frmFields.reportColumnsList.setItems({"born"});
    setDetailFields({"id", "born", "seen"});
    m.frmFormatting.chosenDateFormat.setText(format);
    EXPECT_EQ(generatePages(run, installedWriters(), nullptr), DriverOutcome::Completed);
  }
};

// The lines of the page that read one date box: from "name = nameold" to
// the end of the If that follows it.
std::string readerOf(const std::string& page, const std::string& name) {
  std::istringstream lines(page);
  std::string line, block;
  int depth = -1;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (depth < 0) {
      if (line == name + " = " + name + "old") depth = 0;
      continue;
    }
    const auto first = line.find_first_not_of(' ');
    const std::string s = first == std::string::npos ? "" : line.substr(first);
    if (s.rfind("If ", 0) == 0 && s.size() > 5 && s.compare(s.size() - 5, 5, " Then") == 0) ++depth;
    if (s == "End If") --depth;
    block += line + "\n";
    if (depth == 0) break;
  }
  return block;
}

struct DateCase {
  const char* typed;
  const char* stored;  // the statement's value, or "refused"
};

struct FormatCases {
  const char* format;
  std::vector<DateCase> born;  // a DATE
  std::vector<DateCase> seen;  // a DATETIME
};

// As the PHP page answers: a DATE takes no time; a DATETIME without one is
// that day (its midnight to the database).
const FormatCases kCases[] = {
    {"MM/DD/YYYY",
     {{"01/02/2024", "'2024-01-02'"}, {"1-2-2024", "'2024-01-02'"}, {"02/29/2024", "'2024-02-29'"},
      {"02/29/2023", "refused"}, {"13/01/2024", "refused"}, {"04/31/2024", "refused"}, {"2024/01/02", "refused"},
      {"10:30", "refused"}, {"Jan 2 2024", "refused"}, {"01/02/24", "refused"}, {"01/02/2024 10:30", "refused"},
      {"02/29/0004", "'0004-02-29'"}, {"01/01/0050", "'0050-01-01'"}, {"", "NULL"}},
     {{"01/02/2024 9:05", "'2024-01-02 09:05:00'"}, {"01/02/2024", "'2024-01-02'"},
      {"01/02/2024 23:59:59", "'2024-01-02 23:59:59'"}, {"01/02/2024 24:00", "refused"}, {"01/02/2024 9:60", "refused"}}},
    {"DD/MM/YYYY",
     {{"01/02/2024", "'2024-02-01'"}, {"13/01/2024", "'2024-01-13'"}, {"31.12.1999", "'1999-12-31'"},
      {"29/02/2100", "refused"}, {"29/02/2000", "'2000-02-29'"}, {"01/13/2024", "refused"}, {"00/01/2024", "refused"},
      {"2024-01-13", "refused"}, {"", "NULL"}},
     {{"13/01/2024 10:30", "'2024-01-13 10:30:00'"}, {"13/01/2024  7:05:09", "'2024-01-13 07:05:09'"},
      {"13/01/2024 10:30 PM", "refused"}}},
    {"YYYY/MM/DD",
     {{"2024/01/02", "'2024-01-02'"}, {"2024-1-2", "'2024-01-02'"}, {"0000/01/02", "refused"},
      {"2023/02/29", "refused"}, {"01/02/2024", "refused"}, {"2024/02/30", "refused"}},
     {{"2024/01/02 00:00", "'2024-01-02 00:00:00'"}, {"2024/01/02T10:30", "refused"}}},
};

// A VBScript program: the site's value rules the connection include
// includes (keloDate, keloMoment, and keloTrim, which keloMoment calls),
// a column fit that refuses nothing,
// each box's reader as a function of the typed text,
// then one line per case, then "done".
std::string program(const std::string& page, const FormatCases& cases) {
  std::string vbs = aspSiteScript(aspIncludeFile(AspInclude::ValueRules)) + aspSiteScript(aspIncludeFile(AspInclude::Trim)) +
                    "Dim keloWhenAt, keloWhenDay, keloValid, keloRefused, insertfield, born, bornold, seen, seenold\n" +
                    // The column's fit (a fraction finer than it keeps), the
                    // table of cases' (ValueRulesTableTest): here every value fits.
                    "Function keloUnfit(name, value, number)\nkeloUnfit = \"\"\nEnd Function\n";
  for (const std::string name : {"born", "seen"}) {
    vbs += "Function read_" + name + "(typed)\n" + name + "old = typed\nkeloValid = True\nkeloRefused = \"\"\ninsertfield = \"\"\n" +
           name + " = " + name + "old\n" + readerOf(page, name) +
           "If keloValid Then read_" + name + " = Left(insertfield, Len(insertfield) - 1) Else read_" + name +
           " = \"refused\"\nEnd Function\n";
  }
  for (const auto& c : cases.born) vbs += "WScript.Echo read_born(\"" + std::string(c.typed) + "\")\n";
  for (const auto& c : cases.seen) vbs += "WScript.Echo read_seen(\"" + std::string(c.typed) + "\")\n";
  return vbs + "WScript.Echo \"done\"\n";
}

TEST(AspDateReaderTest, TheAddPageReadsADateByTheProjectsFormatAsPhpDoes) {
  for (const auto& cases : kCases) {
    SCOPED_TRACE(cases.format);
    DatesRun run(cases.format);
    const std::string page = run.output("visits_add.asp");
    // No date is read by the server's locale.
    EXPECT_EQ(page.find("IsDate("), std::string::npos);
    EXPECT_EQ(page.find("mysql_date(\"%Y/%M/%D"), std::string::npos);
    ASSERT_NE(readerOf(page, "born"), "");
    ASSERT_NE(readerOf(page, "seen"), "");
  }
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript date reader is not run");
  for (const auto& cases : kCases) {
    SCOPED_TRACE(cases.format);
    DatesRun run(cases.format);
    const auto output = runVbscript(program(run.output("visits_add.asp"), cases));
    ASSERT_TRUE(output.has_value());
    std::string expected;
    for (const auto& c : cases.born) expected += std::string(c.stored) + "\n";
    for (const auto& c : cases.seen) expected += std::string(c.stored) + "\n";
    EXPECT_EQ(*output, expected + "done\n") << program(run.output("visits_add.asp"), cases);
  }
}

}  // namespace
}  // namespace kelo::testing
