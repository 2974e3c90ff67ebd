// The ASP detail page and edit form show a MySQL date in the project's
// format, as PHP's pages do (date_format), never in the server's locale:
// the pages read the stored value through keloShownDate, which Wine's
// cscript runs here on a table of dates in each format the pages know.
// The pages' expressions run in other locales in asp_shown_values_test.cpp.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/common/value_patterns.h"
#include "writers/asp_pages/every_page_runs.h"

namespace kelo::testing {
namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(AspShownDatesTest, TheRecordPagesShowAMysqlDateInTheProjectsFormat) {
  // The runs' project writes DD/MM/YYYY.
  const std::string detail = runs().mysql.output("dogs_detail.asp");
  EXPECT_TRUE(contains(detail, R"(born = keloShownDate("%D/%M/%Y", recordset1("born")))"));
  EXPECT_TRUE(contains(detail, R"(born = keloShownDate("%D/%M/%Y", recordset("born")))"));
  const std::string edit = runs().mysql.output("dogs_edit_detail.asp");
  EXPECT_TRUE(contains(edit, R"(born = keloShownDate("%D/%M/%Y", recordset("born")))"));
  for (const std::string* page : {&detail, &edit}) {
    EXPECT_TRUE(contains(*page, R"(<!--#include file="mysql_date.asp" -->)"));
    EXPECT_FALSE(contains(*page, R"(born = recordset("born"))"));
  }
}

// The script of mysql_date.asp, without its script block's marks.
std::string dateFunctions() {
  std::string text = runs().mysql.output("mysql_date.asp");
  for (const char* mark : {"<%", "%>"}) {
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, 2);
  }
  std::string lines;
  for (char c : text)
    if (c != '\r') lines += c;
  // Wine 8's VBScript has no DatePart: a stand-in for the day of the year,
  // the one part mysql_date asks of it.
  for (std::size_t at = 0; (at = lines.find("DatePart(", at)) != std::string::npos; at += 17) lines.replace(at, 9, "keloTestDatePart(");
  return lines + R"(Function keloTestDatePart(interval, value)
     keloTestDatePart = Int(value - DateSerial(Year(value), 1, 0))
End Function
)";
}

struct ShownDateCase {
  const char* value;  // as VBScript makes it
  const char* form;   // the pattern the pages pass for the project's format
  const char* shown;
};
constexpr ShownDateCase kShownDateCases[] = {
      {"DateSerial(2024, 1, 2)", "%M/%D/%Y", "01/02/2024"},
      {"DateSerial(2024, 1, 2)", "%D/%M/%Y", "02/01/2024"},
      {"DateSerial(2024, 1, 2)", "%Y/%M/%D", "2024/01/02"},
      {"DateSerial(1999, 12, 31)", "%D/%M/%Y", "31/12/1999"},
      {"DateSerial(2024, 2, 29) + TimeSerial(9, 5, 7)", "%D/%M/%Y %H:%t:%T", "29/02/2024 09:05:07"},
      {"DateSerial(2024, 2, 29) + TimeSerial(23, 59, 0)", "%M/%D/%Y %H:%t:%T", "02/29/2024 23:59:00"},
      // MySQL's text of a date (the pages read a date so), spelled from its
      // digits as PHP's date_format spells it: a fraction of a second as
      // stored, a year below 100 as that year, a date alone at midnight.
      {"\"2024-01-02\"", "%D/%M/%Y", "02/01/2024"},
      {"\"2024-03-05 13:45:07.123456\"", "%M/%D/%Y %H:%t:%T", "03/05/2024 13:45:07.123456"},
      {"\"2024-03-05 13:45:07.120\"", "%Y/%M/%D %H:%t:%T", "2024/03/05 13:45:07.120"},
      {"\"2024-03-05 13:45:07\"", "%D/%M/%Y %H:%t:%T", "05/03/2024 13:45:07"},
      {"\"0050-01-01\"", "%M/%D/%Y", "01/01/0050"},
      {"\"0050-01-01\"", "%M/%D/%Y %H:%t:%T", "01/01/0050 00:00:00"},
      // Any other text (a text column the project calls a date): as it
      // stands.
      {"\"13/01/2024\"", "%M/%D/%Y", "13/01/2024"},
      {"\"2024-01-02x\"", "%M/%D/%Y", "2024-01-02x"},
};

// Each case's line as keloShownDate in functions answers it, and Null's.
std::optional<std::string> shownDates(const std::string& functions) {
  std::string script = functions;
  for (const ShownDateCase& c : kShownDateCases)
    script += "WScript.Echo \"[\" & keloShownDate(\"" + std::string(c.form) + "\", " + c.value + ") & \"]\"\n";
  script += "If IsNull(keloShownDate(\"%D/%M/%Y\", Null)) Then WScript.Echo \"Null\"\n";
  return runVbscript(script + "WScript.Echo \"done\"\n");
}

TEST(AspShownDatesTest, KeloShownDateWritesTheProjectsFormatWhateverTheLocale) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript date writer is not run");
  std::string expected;
  for (const ShownDateCase& c : kShownDateCases) expected += "[" + std::string(c.shown) + "]\n";
  const auto output = shownDates(dateFunctions());
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected + "Null\ndone\n");
}

// A fault planted in the stored moment's pattern (the table's): a fraction
// of a second read to three digits. The cases catch it on the moment of
// six, which is shown as it stands.
TEST(AspShownDatesTest, APlantedFaultInTheStoredMomentFails) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript date writer is not run");
  std::string functions = dateFunctions();
  const std::string sound = valuePatternBody(ValueForm::StoredMoment);
  const auto at = functions.find(sound);
  ASSERT_NE(at, std::string::npos) << "keloShownDate reads no stored moment by the table's pattern";
  std::string planted = sound;
  planted.replace(planted.find("[0-9]+)?)?"), 10, "[0-9]{1,3})?)?");
  functions.replace(at, sound.size(), planted);
  const auto output = shownDates(functions);
  ASSERT_TRUE(output.has_value());
  EXPECT_NE(output->find("[2024-03-05 13:45:07.123456]"), std::string::npos) << *output;
}

}  // namespace
}  // namespace kelo::testing
