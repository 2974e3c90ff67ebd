// The ASP results page, detail page and edit form show a stored value as the
// PHP pages show it, whatever the server's locale: a date, a date and time
// and a time of day in the project's format (PHP's date_format, MySQL's own
// TIME), a number as the database writes it (PHP prints MySQL's text:
// "12.50"). Each page's expression of each column is taken out of the
// generated page and run by Wine's cscript over a stand-in record, in the
// United States' locale (where VBScript writes a time "10:30:00 AM") and a
// comma-decimal one (de_DE: 12.5 is "12,5", a date "05.03.2024"); the value the edit form shows must pass the
// update page's own number test.
//
// Wine 8 gives an object with a default property (ADO's Field) VarType 9
// where Windows gives its value's type, so the stand-in record hands a
// date over as the value itself and a number as a Field-like object, the
// one keloShownNumber reads (its default Value, Type, NumericScale), each
// member declared alone (Wine 8 refuses "Public a, b" in a class).

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "generate/line_sink.h"
#include "generate/printer.h"
#include "run/driver.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/support/asp_site_scripts.h"

namespace kelo::testing {
namespace {

// A MySQL table with a DATE, a DATETIME, a TIME, a DECIMAL(6,2) and a
// DOUBLE, every page ticked, in an MM/DD/YYYY project.
struct ShownRun : GenerationFixture {
  ShownRun() {
    auto& m = model;
    m.frmLoad.mySqlOption.select();
    m.frmDatabase.dbName.setText("vets");
    m.frmTables.tableName.setText("visits");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    const std::vector<std::string> columns = {"id", "seen", "at", "clock", "price", "weight"};
    m.frmFields.chooseSearchColumns.setItems(columns);
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "date", "date", "date", "numeric", "numeric"});
    m.frmFields.columnSqlTypes.setItems({"int", "date", "datetime", "time", "decimal(6,2)", "double"});
    m.frmFields.NullableList.setItems({"Required", "Nullable", "Nullable", "Nullable", "Nullable", "Nullable"});
    m.frmFields.searchColumnsList.setItems({"seen"});
    m.frmFields.reportColumnsList.setItems({"seen", "at", "clock", "price", "weight"});
    setDetailFields(columns);
    m.frmFormatting.chosenDateFormat.setText("MM/DD/YYYY");
    EXPECT_EQ(generatePages(run, installedWriters(), nullptr), DriverOutcome::Completed);
  }
};

// The row (2024-03-05, 2024-03-05 10:30:00, 10:30:00, 12.50, 0.25) as the
// PHP pages show it.
struct Column {
  const char* name;
  const char* php;
};
const Column kColumns[] = {
    {"seen", "03/05/2024"}, {"at", "03/05/2024 10:30:00"}, {"clock", "10:30:00"}, {"price", "12.50"}, {"weight", "0.25"},
};

std::string withoutCr(const std::string& text) {
  std::string clean;
  for (char c : text)
    if (c != '\r') clean += c;
  return clean;
}

// The script of an include, without its script block's marks; Wine 8 has
// no DatePart: a stand-in for the day of the year, the one part mysql_date
// asks of it.
std::string includeScript(const std::string& file) {
  std::string text = withoutCr(file);
  for (const char* mark : {"<%", "%>"})
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, 2);
  for (std::size_t at = 0; (at = text.find("DatePart(", at)) != std::string::npos; at += 17) text.replace(at, 9, "keloTestDatePart(");
  return text;
}

constexpr const char* kStandIns = R"(
Function keloTestDatePart(interval, value)
     keloTestDatePart = Int(value - DateSerial(Year(value), 1, 0))
End Function
Class KeloTestField
     Public Stored
     Public Type
     Public NumericScale
     Public Default Property Get Value()
          Value = Stored
     End Property
End Class
Class KeloTestServer
     Public Function HTMLEncode(text)
          HTMLEncode = text
     End Function
End Class
Dim Server
Set Server = New KeloTestServer
Function keloTestNumber(value, kind, places)
     Dim field
     Set field = New KeloTestField
     field.Stored = value
     field.Type = kind
     field.NumericScale = places
     Set keloTestNumber = field
End Function
Function recordset(name)
     Select Case name
     Case "seen"
          recordset = DateSerial(2024, 3, 5)
     Case "at"
          recordset = DateSerial(2024, 3, 5) + TimeSerial(10, 30, 0)
     Case "clock"
          recordset = TimeSerial(10, 30, 0)
     Case "price"
          Set recordset = keloTestNumber(CDbl(12.5), 131, 2)
     Case "weight"
          Set recordset = keloTestNumber(CDbl(0.25), 5, 0)
     End Select
End Function
Function recordset1(name)
     If IsObject(recordset(name)) Then Set recordset1 = recordset(name) Else recordset1 = recordset(name)
End Function
)";

// The results page's cell of the column: the expression inside "<%=...%>".
std::string cellOf(const std::string& page, const std::string& column) {
  std::smatch m;
  const std::regex cell("<%=(Server\\.HTMLEncode\\([^\\n]*recordset\\(\"" + column + "\"\\)[^\\n]*?)%>");
  return std::regex_search(page, m, cell) ? m[1].str() : std::string();
}

// The detail page's or edit form's assignment of the column's variable.
std::string assignmentOf(const std::string& page, const std::string& column) {
  std::smatch m;
  const std::regex line("\\n" + column + " = ([^\\n]*recordset1?\\(\"" + column + "\"\\)[^\\n]*)\\n");
  return std::regex_search(page, m, line) ? m[1].str() : std::string();
}

TEST(AspShownValuesTest, TheResultsDetailAndEditPagesShowValuesAsPhpDoesWhateverTheLocale) {
  const ShownRun run;
  const std::string results = withoutCr(run.output("visits_search_results.asp"));
  const std::string detail = withoutCr(run.output("visits_detail.asp"));
  const std::string edit = withoutCr(run.output("visits_edit_detail.asp"));
  const std::string update = withoutCr(run.output("visits_edit_update.asp"));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(update, m, std::regex("ElseIf Not keloTypedNumber\\(price, (\"[a-z]+\")\\) Then\\n")));
  const std::string numberForm = m[1].str();
  std::string script = includeScript(run.output("mysql_date.asp")) + aspConnectionProcedures() + kStandIns;
  std::string expected;
  for (const Column& c : kColumns) {
    SCOPED_TRACE(c.name);
    for (const auto& [page, expression] : {std::pair{"results", cellOf(results, c.name)},
                                           std::pair{"detail", assignmentOf(detail, c.name)},
                                           std::pair{"edit", assignmentOf(edit, c.name)}}) {
      ASSERT_NE(expression, "") << page;
      script += "WScript.Echo \"" + std::string(page) + " " + c.name + " [\" & (" + expression + ") & \"]\"\n";
      expected += std::string(page) + " " + c.name + " [" + c.php + "]\n";
    }
  }
  // The edit form's number, posted back unchanged, is one the update takes.
  script += "If keloTypedNumber(" + assignmentOf(edit, "price") + " & \"\", " + numberForm +
            ") Then WScript.Echo \"the update takes it\"\n";
  expected += "the update takes it\n";
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the shown values are not run");
  for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8"}) {
    const auto output = runVbscript(script + "WScript.Echo \"done\"\n", locale);
    ASSERT_TRUE(output.has_value());
    EXPECT_EQ(*output, expected + "done\n") << locale;
  }
}

// A DOUBLE column's value as the database writes it (and PHP prints): the
// fewest digits that read back as the same double, in decimals from 1e-15
// to 1e16, else with an exponent; CStr's 15 digits are not enough.
TEST(AspShownValuesTest, ADoubleIsShownAsTheDatabaseWritesIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"3.141592653589793", "3.141592653589793"}, {"0.30000000000000004", "0.30000000000000004"},
      {"1e300", "1e300"}, {"0.00000000025", "0.00000000025"}, {"-2.5e-16", "-2.5e-16"}, {"1e15", "1e15"},
      {"100000000000000", "100000000000000"}, {"1234567890123456.5", "1234567890123456.5"}, {"9007199254740992", "9.007199254740992e15"},
      {"12345678901234567", "1.2345678901234568e16"}, {"0.1", "0.1"}, {"-1.5", "-1.5"}, {"100", "100"},
      {"0.000012345678901234568", "0.000012345678901234568"},
      {"1e-300", "1e-300"}, {"0", "0"}, {"1/3", "0.3333333333333333"},
      {"0.00000012345678901234566", "0.00000012345678901234566"},
  };
  std::string script = aspConnectionProcedures() + kStandIns;
  std::string expected;
  for (const auto& [stored, shown] : cases) {
    script += "WScript.Echo \"[\" & keloShownNumber(keloTestNumber(CDbl(" + std::string(stored) + "), 5, 0)) & \"]\"\n";
    expected += "[" + std::string(shown) + "]\n";
  }
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the shown values are not run");
  for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8"}) {
    const auto output = runVbscript("Dim keloNumber\n" + script + "WScript.Echo \"done\"\n", locale);
    ASSERT_TRUE(output.has_value());
    EXPECT_EQ(*output, expected + "done\n") << locale;
  }
}

}  // namespace
}  // namespace kelo::testing

