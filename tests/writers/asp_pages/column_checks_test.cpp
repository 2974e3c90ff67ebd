// The add page's checks of a value against its column, PHP's keloUnfit run
// by PHP and ASP's keloUnfit and keloOutside run by Wine's VBScript, on one
// table of cases each, both languages to the same answers: a decimal judged
// by its value (zeros past its scale lose nothing); an ENUM's or SET's
// member that the catalogue spells with "?" (its text is utf8mb3, so a
// character past it reads so in a utf8mb4 column) neither shown nor
// matched, a value the other members do not take left to the database
// until it refuses it, a genuine "?" of a narrower column taken as listed.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../support/php_check.h"
#include "run/driver.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/scripts/site_files.h"
#include "writers/support/asp_site_scripts.h"

namespace kelo::testing {
namespace {

struct RecordRun : GenerationFixture {
  explicit RecordRun(bool php) {
    auto& m = model;
    m.frmDatabase.MySQLCheck.setValue(1);
    m.frmGenerate.PHP.setValue(php ? 1 : 0);
    m.frmDatabase.dbName.setText("dogs");
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    m.frmFields.chooseSearchColumns.setItems({"id", "name"});
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "text"});
    m.frmFields.NullableList.setItems({"Required", "Nullable"});
    m.frmFields.searchColumnsList.setItems({"name"});
    m.frmFields.reportColumnsList.setItems({"name"});
    setDetailFields({"id", "name"});
    EXPECT_EQ(generatePages(run, installedWriters(), nullptr), DriverOutcome::Completed);
  }
};

// A column as the catalogue describes it: ADO's type number and scale
// stand beside, for the ASP recordset.
struct Column {
  std::string name;
  std::string dataType;
  std::string columnType;
  std::string charset;
  int adoType;
  int precision;
  int scale;
};

const std::vector<Column>& columns() {
  static const std::vector<Column> list = {
      {"rate", "decimal", "decimal(4,1)", "", 131, 4, 1},
      {"whole", "decimal", "decimal(4,0)", "", 131, 4, 0},
      {"qty", "int", "int(11)", "", 3, 10, 0},
      {"region", "enum", "enum('n','s','?')", "utf8mb4", 200, 0, 0},
      {"tags", "set", "set('a','?','x')", "utf8mb4", 200, 0, 0},
      {"astral", "enum", "enum('?')", "utf8mb4", 200, 0, 0},
      {"mark", "enum", "enum('?','!')", "latin1", 200, 0, 0},
  };
  return list;
}

struct Check {
  std::string column;
  std::string value;
  // The database refused it, naming the column.
  bool refused;
  std::string reason;
};

const std::string kCannotSpell = "that the database's catalogue cannot spell";

const std::vector<Check>& checks() {
  static const std::vector<Check> list = {
      {"rate", "93.60", false, ""},
      {"rate", "93.600000", false, ""},
      {"rate", "-0.50", false, ""},
      {"rate", "93.65", false, "at most 1 decimal (2 typed)."},
      {"rate", "93.650", false, "at most 1 decimal (3 typed)."},
      {"rate", "1000.0", false, "too large for its field, at most 3 digits before the point (4 typed)."},
      {"whole", "93.0", false, ""},
      {"whole", "93.", false, ""},
      {"whole", "93.5", false, "not a whole number (digits only, without a point: 12)."},
      {"qty", "12.0", false, "not a whole number (digits only, without a point: 12)."},
      {"region", "n", false, ""},
      {"region", "S", false, ""},
      {"region", "3", false, ""},
      {"region", "?", false, ""},
      {"region", "Z", false, ""},
      {"region", "?", true, "not one of the values its field takes: n, s and 1 more " + kCannotSpell + "."},
      {"region", "Z", true, "not one of the values its field takes: n, s and 1 more " + kCannotSpell + "."},
      {"tags", "a,x", false, ""},
      {"tags", "a,?", false, ""},
      {"tags", "a,?", true,
       "not made of the values its field takes: a, x and 1 more " + kCannotSpell + " (any of them, joined by commas)."},
      {"astral", "z", true, "not one of the values its field takes: 1 value " + kCannotSpell + "."},
      {"mark", "?", false, ""},
      {"mark", "x", false, "not one of the values its field takes: ?, !."},
  };
  return list;
}

std::string expected() {
  std::string text;
  for (const Check& c : checks()) text += c.column + " " + c.value + (c.refused ? " refused" : "") + ": " + c.reason + "\n";
  return text;
}

std::string phpQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  return quoted + "'";
}

std::string vbQuoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// A page's function from its first line to the line that closes it.
std::string functionOf(const std::string& page, const std::string& opening, const std::string& closing) {
  const auto start = page.find(opening);
  if (start == std::string::npos) return "";
  const auto end = page.find(closing, start);
  if (end == std::string::npos) return "";
  return page.substr(start, end + closing.size() - start);
}

TEST(ColumnChecksTest, PhpJudgesEachValueByItsColumn) {
  if (!phpInstalled()) GTEST_SKIP() << "PHP is not installed";
  RecordRun run(true);
  // keloUnfit stands in the site's kelo_column_checks.php, which the page
  // includes, not in the page.
  const std::string page = run.output("dogs_add.php");
  EXPECT_NE(page.find("kelo_column_checks.php"), std::string::npos);
  EXPECT_TRUE(functionOf(page, "function keloUnfit(", "\r\n}\r\n").empty());
  std::string rows;
  for (const Column& c : columns()) {
    // name, type, length in characters and bytes, scale, character set,
    // precision, COLUMN_TYPE, collation.
    const bool number = c.adoType != 200;
    rows += phpQuoted(c.name) + " => array(" + phpQuoted(c.name) + ", " + phpQuoted(c.dataType) + ", " +
            (number ? "null, null, " + std::to_string(c.scale) + ", null, " + std::to_string(c.precision)
                    : "20, 80, null, " + phpQuoted(c.charset) + ", null") +
            ", " + phpQuoted(c.columnType) + ", null), ";
  }
  const TempDir scratch;
  // keloUnfit and keloOutside, as the pages load them, with the value
  // rules (keloTypedNumber) every page loads.
  std::string script = "<?php\nfunction mysql_query($sql) { return false; }\n";
  for (const char* name : {"kelo_value_rules.php", "kelo_column_checks.php"}) {
    const auto site = scratch.path() / name;
    std::ofstream(site, std::ios::binary) << siteFileAsWritten(name);
    script += "require_once(" + phpQuoted(site.string()) + ");\n";
  }
  script += "$keloColumns = array(" + rows + ");\n";
  for (const Check& c : checks()) {
    const bool number = c.column == "rate" || c.column == "whole" || c.column == "qty";
    script += "echo " + phpQuoted(c.column + " " + c.value + (c.refused ? " refused" : "") + ": ") +
              ", keloUnfit($keloColumns, " + phpQuoted(c.column) + ", " + phpQuoted(c.value) + ", " +
              (number ? "true" : "false") + ", null, " + (c.refused ? "true" : "false") + "), \"\\n\";\n";
  }
  const auto file = scratch.path() / "checks.php";
  std::ofstream(file, std::ios::binary) << script;
  EXPECT_EQ(runPhp(shellQuoted(file.string()), scratch.path()), expected());
}

TEST(ColumnChecksTest, AspJudgesEachValueAsPhpDoes) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP checks are not run");
  RecordRun run(false);
  const std::string page = run.output("dogs_add.asp");
  // keloUnfit and keloOutside stand in the site file the page includes.
  ASSERT_NE(page.find("<!--#include file=\"kelo_column_checks.asp\" -->"), std::string::npos);
  EXPECT_TRUE(functionOf(page, "Function keloUnfit(", "End Function").empty());
  // The ADO types' constants first and the value rules, as the connection
  // include has them.
  const std::string outside = aspSiteScript("kelo_ado_types.asp") + aspSiteScript("kelo_value_rules.asp") +
                              aspSiteScript("kelo_utf8_length.asp") +
                              aspSiteScript("kelo_column_checks.asp");
  std::string script = R"(
Class KeloFieldStandIn
     Public Type
     Public Precision
     Public NumericScale
     Public DefinedSize
End Class
Class KeloRecordsetStandIn
     Public Function Fields(name)
          Set Fields = keloKnown(name)
     End Function
End Class
Dim keloColumns, keloChoices, keloField, keloKnown
Set keloColumns = New KeloRecordsetStandIn
Set keloKnown = CreateObject("Scripting.Dictionary")
Set keloChoices = CreateObject("Scripting.Dictionary")
)";
  for (const Column& c : columns()) {
    script += "Set keloField = New KeloFieldStandIn\nkeloField.Type = " + std::to_string(c.adoType) +
              "\nkeloField.Precision = " + std::to_string(c.precision) + "\nkeloField.NumericScale = " +
              std::to_string(c.scale) + "\nkeloField.DefinedSize = " + (c.adoType == 200 ? "20" : "0") +
              "\nkeloKnown.Add " + vbQuoted(c.name) + ", keloField\n";
    if (c.adoType == 200)
      script += "keloChoices(" + vbQuoted(c.name) + ") = Array(" + vbQuoted(c.dataType) + ", " + vbQuoted(c.columnType) +
                ", " + vbQuoted(c.charset) + ")\n";
  }
  script += outside + "\n";
  for (const Check& c : checks()) {
    const bool number = c.column == "rate" || c.column == "whole" || c.column == "qty";
    const std::string call = number ? "keloUnfit(" + vbQuoted(c.column) + ", " + vbQuoted(c.value) + ", True)"
                                    : "keloOutside(" + vbQuoted(c.column) + ", " + vbQuoted(c.value) + ", " +
                                          (c.refused ? "True" : "False") + ")";
    script += "WScript.Echo " + vbQuoted(c.column + " " + c.value + (c.refused ? " refused" : "") + ": ") + " & " + call + "\n";
  }
  const auto output = runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected() + "done\n") << script;
}

}  // namespace
}  // namespace kelo::testing
