// The twin matrix: every column kind MySQL has (tests/fixtures/column_matrix/)
// asked of a PHP and an ASP site of the same project, on an English host and
// on a German one (the ASP server under de_DE, where VBScript writes 1.5 as
// "1,5" and True as "Wahr"), each answer compared with the other language's
// and with what SQL says. One row of cases per column: a new kind is a
// column in the fixture and a row here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "generate/form_names.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "support/temp_dir.h"
#include "twins.h"

namespace kelo::e2e {
namespace {

using namespace twins;

// A file of tests/fixtures/column_matrix.
std::string fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(KELO_GOLDEN_DIR).parent_path() / "column_matrix" / name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What a column of `every_kind` is used as, besides a field of every page.
enum Use : unsigned {
  Plain = 0,
  Total = 1,     // a column total on the results page
  DropDown = 2,  // a drop-down whose values and labels are its own
  Sort = 4,      // a sort column, its records walked with NEXT and PREVIOUS
  Box = 8,       // a box to tick on the forms, posted only when ticked
};

struct Kind {
  const char* column;
  unsigned uses;
  // Typed into its search box, and the SQL condition of the records that
  // search finds; "": no box.
  const char* search;
  const char* found;
  // Typed into the edit form of the record "tenths", and SQL's text of the
  // column after that save; a drop-down's, a value its list offers (the
  // values it does not offer are kMoreRefusals').
  const char* change;
  const char* stored;
  // Record "tenths" (its box not ticked) holds a value that can be typed in another spelling of
  // itself (one the column's own check would refuse as typed: more places
  // than it keeps, a sign it has none of): saved alone, nothing is stored;
  // saved with the name changed, then the same form posted again (a
  // browser's back and resend), the value is the same number, neither
  // written nor checked. "": none.
  const char* respelled;
  // A value the column cannot hold, refused naming the field; "": none.
  const char* refused;
  // SQL's text of the value as the pages show it (the project's date
  // format, MySQL's own spelling of a number); "": not shown as text.
  const char* shown;
};

// MM/DD/YYYY throughout.
const std::vector<Kind> kKinds = {
    {"ti", Total | Sort, "-128", "ti = -128", "-5", "-5", "01", "128", "ti"},
    {"tiu", Total | Sort, "255", "tiu = 255", "255", "255", "01", "-1", "tiu"},
    // A drop-down labelled by another column of another kind
    // (kLabelledDropDowns): the detail page shows the label.
    {"si", Total | Sort, "-32768", "si = -32768", "-32768", "-32768", "+1", "32768", "si"},
    {"siu", Total | Sort, "65535", "siu = 65535", "65000", "65000", "1.0", "65536", "siu"},
    {"mi", Total | Sort, "8388607", "mi = 8388607", "-8000000", "-8000000", "001", "8388608", "mi"},
    {"miu", Total | Sort, "16777215", "miu = 16777215", "16000000", "16000000", "1", "-2", "miu"},
    {"i", Total | Sort | DropDown, "-2147483648", "i = -2147483648", "-2147483648", "-2147483648", "1.00", "2147483648", "i"},
    {"iu", Total | Sort, "4294967295", "iu = 4294967295", "4294967000", "4294967000", "01", "4294967296", "iu"},
    {"bi", Total | Sort, "-9223372036854775808", "bi = -9223372036854775808", "-9223372036854775807",
     "-9223372036854775807", "01", "9223372036854775808", "bi"},
    {"biu", Total | Sort, "18446744073709551615", "biu = 18446744073709551615", "18446744073709551614", "18446744073709551614",
     "01", "18446744073709551616", "biu"},
    {"d52", Total | Sort | DropDown, "1.1", "d52 = 1.10", "12.5", "12.50", "1.100", "1000", "d52"},
    {"d206", Total | Sort, "0.12345", "d206 = 0.123450", "0.000001", "0.000001", "1234.5000000", "1e20", "d206"},
    {"d300", Total | Sort, "12345678901234567890", "d300 = 12345678901234567890", "-1", "-1", "1.0",
     "1000000000000000000000000000000", "d300"},
    {"d83u", Total | Sort, "0", "d83u = 0", "0.5", "0.500", "-0.000", "-1", "d83u"},
    {"f", Total | Sort, "1.5", "f = 1.5", "2.5", "2.5", "", "1e39", "f"},
    {"dbl", Total | Sort, "0.0000001", "dbl = 1e-7", "0.1", "0.1", "", "1e400", "dbl"},
    // A BIT(1) is a box to tick: SQL's text of it is the bit's byte.
    {"b1", Sort | Box, "1", "b1 = 1", "1", "\x01", "", "2", "b1+0"},
    // A BIT of more than one bit holds bytes: shown as a note of them.
    {"b8", Sort, "", "", "", "", "", "", ""},
    {"yn", Total | Sort, "1", "yn = 1", "1", "1", "", "", "yn"},
    {"dt", Sort | DropDown, "03/05/2024", "dt = '2024-03-05'", "12/31/9999", "9999-12-31", "3/5/2024", "02/30/2024",
     "DATE_FORMAT(dt, '%m/%d/%Y')"},
    // A time of day and a TIME past a day or below zero, as MySQL holds them
    // (a TIME of a day's times still takes 24:00:01: past 838:59:59 it is
    // refused).
    {"tm", Sort, "13:45:07", "tm = '13:45:07'", "100:00:01", "100:00:01", "", "25:99", "tm"},
    {"tday", Sort | DropDown, "23:59:59", "tday = '23:59:59'", "13:45:07", "13:45:07", "", "839:00:00", "tday"},
    {"dtm", Sort, "03/05/2024 13:45:07", "dtm = '2024-03-05 13:45:07'", "12/31/1999 23:59:59", "1999-12-31 23:59:59", "",
     "12/32/1999", "DATE_FORMAT(dtm, '%m/%d/%Y %H:%i:%s')"},
    {"ts", Sort, "03/05/2024 13:45:07", "ts = '2024-03-05 13:45:07'", "01/01/2030 10:00:00", "2030-01-01 10:00:00", "",
     "02/30/2024 10:00:00", "DATE_FORMAT(ts, '%m/%d/%Y %H:%i:%s')"},
    {"yr", Sort, "2024", "yr = 2024", "1999", "1999", "", "1800", "yr"},
    {"ch", Sort | DropDown, "Øabcdef Ú", "ch = 'Øabcdef Ú'", "Øabcdef Ú", "Øabcdef Ú", "", "ABCDEFGHIJKLMN", "ch"},
    {"vc", Sort | DropDown, "A Última Guerra Ù Û", "vc = 'A Última Guerra Ù Û'", "A Última Guerra Ù Û", "A Última Guerra Ù Û", "", "", "vc"},
    {"tt", Sort, "ט י ך כ end", "tt LIKE '%ט י ך כ end%'", "Øl og Ú ט end", "Øl og Ú ט end", "", "", "tt"},
    {"tx", Sort, "Ә ә", "tx LIKE '%Ә ә%'", "Ә", "Ә", "", "", "tx"},
    {"mt", Sort, "日本語", "mt LIKE '%日本語%'", "Û", "Û", "", "", "mt"},
    {"lt", Sort, "ไทย", "lt LIKE '%ไทย%'", "ך", "ך", "", "", "lt"},
    {"tb", Plain, "", "", "", "", "", "", ""},
    {"bl", Plain, "", "", "", "", "", "", ""},
    {"mb", Plain, "", "", "", "", "", "", ""},
    {"lb", Plain, "", "", "", "", "", "", ""},
    {"bn", Plain, "", "", "", "", "", "", ""},
    {"vb", Plain, "", "", "", "", "", "", ""},
    {"en", Sort | DropDown, "Ø", "en = 'Ø'", "😀", "😀", "", "blue", "en"},
    {"st", Sort, "Ú", "FIND_IN_SET('Ú', st)", "a,ך", "a,ך", "", "c", "st"},
    {"js", Sort, "Ә ә", "js LIKE '%Ә ә%'", "[1, \"Ø\"]", "[1, \"Ø\"]", "", "{", "js"},
    {"geo", Plain, "", "", "", "", "", "", ""},
    // Fractional seconds: shown, edited and searched with their fraction.
    {"dt6", Sort, "03/05/2024 13:45:07.123456", "dt6 = '2024-03-05 13:45:07.123456'", "12/31/1999 23:59:59.5",
     "1999-12-31 23:59:59.500000", "02/29/2000 12:00:00.1", "12/32/1999 00:00:00.5",
     "CONCAT(DATE_FORMAT(dt6, '%m/%d/%Y'), SUBSTRING(dt6, 11))"},
    {"ts3", Sort, "03/05/2024 13:45:07.123", "ts3 = '2024-03-05 13:45:07.123'", "01/01/2030 10:00:00.25",
     "2030-01-01 10:00:00.250", "", "02/30/2024 10:00:00.5", "CONCAT(DATE_FORMAT(ts3, '%m/%d/%Y'), SUBSTRING(ts3, 11))"},
    // What its drop-down offers (838:59:59.000), its search takes.
    {"tm3", Sort | DropDown, "838:59:59.000", "tm3 = '838:59:59'", "13:45:07.5", "13:45:07.500", "", "839:00:00", "tm3"},
    // MariaDB sizes a derived text of a FLOAT(7,3) by its display width:
    // -1234.567 and 9999.999 are its ends.
    {"f73", Total | Sort | DropDown, "", "", "0.125", "0.125", "1.50", "10000", "f73"},
    {"d6530", Total | Sort, "0.000000000000000000000000000001", "d6530 = 0.000000000000000000000000000001",
     "-12345678901234567890123456789012345.123456789012345678901234567891",
     "-12345678901234567890123456789012345.123456789012345678901234567891", "1.5000000000000000000000000000000", "1e35", "d6530"},
    {"b16", Sort, "", "", "", "", "", "", ""},
    // Binary collation: Øab and øab are two values.
    {"cbn", Sort | DropDown, "Øab", "cbn = 'Øab'", "Øab", "Øab", "", "ABCDEFGHIJK", "cbn"},
    // An ENUM whose '' is a member of its own.
    {"ene", Sort | DropDown, "x", "ene = 'x'", "Ø", "Ø", "", "y", "ene"},
    // Sixteen digits: a Double holds them, VBScript writes 1.23456789012346E+15.
    {"bis", Total | Sort, "1234567890123456", "bis = 1234567890123456", "-9007199254740991", "-9007199254740991", "",
     "", "bis"},
    // A year below 100 (VBScript's DateSerial reads 50 as 1950).
    {"da", Sort, "01/01/0050", "da = '0050-01-01'", "02/28/0050", "0050-02-28", "", "02/30/0050",
     "DATE_FORMAT(da, '%m/%d/%Y')"},
};

// Drop-downs of a column whose labels are another column, of another kind:
// a DATETIME(6) and a FLOAT(7,3) of every_kind itself, an integer, a
// negative DECIMAL(20,6) and a DATE of another table (kind_labels, keyed by
// the values it labels). Each label is distinct, so a label names one value.
struct LabelledDropDown {
  const char* column;
  const char* table;
  const char* value;  // the list's column of values
  const char* label;
};
const std::vector<LabelledDropDown> kLabelledDropDowns = {{"si", "every_kind", "si", "dt6"},
                                                          {"tiu", "every_kind", "tiu", "f73"},
                                                          {"mi", "kind_labels", "v", "n"},
                                                          {"miu", "kind_labels", "v", "amount"},
                                                          {"iu", "kind_labels", "v", "day"}};

// SQL's text of a labelled drop-down's label of a record of every_kind.
std::string labelOf(const LabelledDropDown& d) {
  if (std::string(d.table) == "every_kind") return d.label;
  return std::string("(SELECT l.") + d.label + " FROM " + d.table + " l WHERE l." + d.value + " = every_kind." + d.column + ")";
}

// Searches besides each row's own: a FLOAT and a DOUBLE typed with an
// exponent, as their pages show them.
struct MoreSearch {
  const char* column;
  const char* search;
  const char* found;
};
const std::vector<MoreSearch> kMoreSearches = {{"f", "15e-1", "f = 1.5"},
                                               {"dbl", "1e-7", "dbl = 1e-7"},
                                               {"dbl", "-1.7976931348623157e308", "dbl = -1.7976931348623157e308"},
                                               {"dbl", "1E+300", "dbl = 1e300"}};

// Values refused besides each row's own: a fraction of a second finer than
// its column keeps, and a value its drop-down does not offer (each a value
// its column holds, of every script and kind).
const std::vector<std::pair<const char*, const char*>> kMoreRefusals = {
    {"dtm", "12/31/1999 23:59:59.5"},
    {"ts3", "01/01/2030 10:00:00.1234"},
    {"tm", "10:30:00.9"},
    {"tm3", "-12:30:00.2505"},
    {"dt6", "12/31/1999 23:59:59.1234567"},
    {"tiu", "200"},
    {"si", "-300"},
    {"mi", "2"},
    {"i", "2147483000"},
    {"d52", "3.5"},
    {"dt", "02/28/2001"},
    {"tday", "07:05:00"},
    {"ch", "Ә ә ך"},
    {"vc", "ט י ך כ 😀"},
    {"tm3", "-12:30:00.25"},
    {"f73", "12.345"},
    {"cbn", "Ab"},
    {"iu", "4294967001"}};

// The related frames of a record's detail page: every_kind's records of the
// same DATETIME(6), DECIMAL(20,6) or TIME(3), each value carried in the
// frame's link as the page shows it.
const std::vector<const char*> kRelatedBy = {"dt6", "d206", "tm3"};

// The two hosts the ASP pages run on.
enum class Host { English, German };

std::string hostName(Host host) { return host == Host::German ? "GermanHost" : "EnglishHost"; }

// One generated site of a fixture table: PHP, or ASP on the host.
SiteOptions matrixOptions(const std::string& table, bool php, Host host,
                          const std::function<void(ProjectModel&)>& more) {
  SiteOptions options;
  options.table = table;
  options.php = php;
  options.extraSql = fixture("every_kind.sql") + fixture("keys.sql") + fixture("login.sql");
  if (!php && host == Host::German) options.serverEnv = {{"KELO_ASP_LOCALE", "de_DE"}};
  options.adjust = [more](ProjectModel& m) {
    m.frmFormatting.chosenDateFormat.setText("MM/DD/YYYY");
    m.frmDesign.recordsPerPage.setText("10");
    if (more) more(m);
  };
  return options;
}

std::string one(const Site& site, const std::string& sql) {
  std::string row = site.query(sql);
  if (!row.empty() && row.back() == '\n') row.pop_back();
  return row;
}

struct Twins {
  Side php;
  Side asp;
};

// With `logIn`, every page that changes a record asks a log-in: adding the
// third level, deleting the fourth.
void makeKindsTwins(Twins& t, Host host, bool logIn) {
  const auto more = [logIn](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("id");
    if (logIn) {
      m.frmOptions.loginGenerateLoginPages.setValue(1);
      m.frmOptions.loginSearchModify.setValue(1);
      m.frmOptions.loginAdd.setValue(1);
      m.frmOptions.loginDelete.setValue(1);
    }
    std::vector<std::string> totals, dropDowns;
    for (const Kind& k : kKinds) {
      if (k.uses & Total) totals.push_back(k.column);
      if (k.uses & DropDown) dropDowns.push_back(std::string(k.column) + ",every_kind," + k.column + "," + k.column);
    }
    for (const LabelledDropDown& d : kLabelledDropDowns)
      dropDowns.push_back(std::string(d.column) + "," + d.table + "," + d.value + "," + d.label);
    std::vector<std::string> related;
    for (const char* column : kRelatedBy) related.push_back(std::string(column) + ",every_kind," + column);
    m.frmRelations.relatedTablesFieldsList.setItems(related);
    m.frmRelations.Iframe.select();
    // Five records, four a page: a second results page.
    m.frmDesign.recordsPerPage.setText("4");
    m.frmAdvanced.chosenColumnTotals.setItems(totals);
    m.frmDropDown.selectedDropDownList.setItems(dropDowns);
  };
  t.php.site = generateSite(matrixOptions("every_kind", true, host, more));
  t.asp.site = generateSite(matrixOptions("every_kind", false, host, more));
}

// The records of every_kind, by their names.
const std::vector<std::string> kRecords = {"low", "high", "nulls", "letters Øabcdef", "tenths"};

// The parts of the matrix on `every_kind`, each a test of its own so that ctest
// runs them side by side.
enum class Part { Show, Search, Walk, SaveUnchanged, SaveChanges, SaveRefusals };

struct MatrixCase {
  Part part;
  Host host;
};

std::string caseName(const ::testing::TestParamInfo<MatrixCase>& info) {
  static const char* parts[] = {"Show", "Search", "Walk", "SaveUnchanged", "SaveChanges", "SaveRefusals"};
  return std::string(parts[static_cast<int>(info.param.part)]) + "On" + hostName(info.param.host);
}

class ColumnMatrixE2eTest : public ::testing::TestWithParam<MatrixCase> {};

// The German host is what a German Windows' regional settings make of
// VBScript: a page's own text of a number, a currency and a boolean follow
// them, as they do on such a host.
TEST(ColumnMatrixHostTest, TheGermanHostWritesNumbersAsAGermanWindows) {
  KELO_REQUIRE_ASP_E2E();
  kelo::testing::TempDir dir;
  std::filesystem::create_directories(dir / "site");
  kelo::testing::writeFile(dir / "site" / "locale.asp",
                           "<%@ Language=VBScript %><% Response.Write CStr(1.5) & \"|\" & CStr(CCur(12.5)) & \"|\" & "
                           "CStr(True) & \"|\" & FormatNumber(1234.5, 2) %>");
  const std::vector<std::pair<Host, std::string>> hosts = {{Host::English, "1.5|12.5|True|1,234.50"},
                                                           {Host::German, "1,5|12,5|Wahr|1.234,50"}};
  for (const auto& [host, written] : hosts) {
    SCOPED_TRACE(hostName(host));
    const std::filesystem::path state = dir / hostName(host);
    const std::string scripts = KELO_SCRIPTS_DIR;
    const std::string start = std::string(host == Host::German ? "KELO_ASP_LOCALE=de_DE " : "") + "'" + scripts +
                              "/asp-start' '" + (dir / "site").string() + "' '" + state.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(start.c_str()), 0);
    const std::string env = kelo::testing::readFile(state / "asp.env");
    static const std::regex url("KELO_ASP_URL=(\\S+)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(env, m, url)) << env;
    HttpClient visitor;
    const Response page = visitor.get(m[1].str() + "/locale.asp");
    std::system(("'" + scripts + "/asp-stop' '" + state.string() + "' >/dev/null 2>&1").c_str());
    EXPECT_EQ(page.body, written);
  }
}

// Every fixture column has its row of cases, and every row its column.
TEST(ColumnMatrixFixtureTest, EveryColumnOfTheFixtureHasItsRow) {
  const std::string sql = fixture("every_kind.sql");
  const auto start = sql.find("CREATE TABLE every_kind (");
  ASSERT_NE(start, std::string::npos);
  const std::string body = sql.substr(start, sql.find(") DEFAULT CHARSET", start) - start);
  static const std::regex column(R"([(,]\s*([a-z0-9]+) [A-Z])");
  std::vector<std::string> columns;
  for (std::sregex_iterator it(body.begin(), body.end(), column), end; it != end; ++it) columns.push_back((*it)[1]);
  std::vector<std::string> rows = {"id", "name"};
  for (const Kind& k : kKinds) rows.push_back(k.column);
  std::sort(columns.begin(), columns.end());
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(columns, rows);
}

// SQL's text of a value, its bytes as they are (the query's client may not
// carry every letter: it is read as hexadecimal).
std::string sqlText(const Site& site, const std::string& expression, const std::string& where) {
  const std::string hex = one(site, "SELECT HEX(CONVERT(IFNULL(" + expression + ", '') USING utf8mb4)) FROM every_kind WHERE " + where);
  std::string text;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return text;
}

// The text a reader sees of a page holds each value as SQL spells it; with
// `labels` (the detail page) a drop-down labelled by another column shows
// that column's value as MySQL writes it.
void expectShownAsSqlSpellsThem(Side& s, const std::string& record, bool labels = false) {
  const std::string text = seen(s.last.body);
  for (const Kind& k : kKinds) {
    if (!*k.shown) continue;
    std::string shown = k.shown;
    for (const LabelledDropDown& d : kLabelledDropDowns)
      if (labels && shown == d.column) shown = labelOf(d);
    const std::string value = sqlText(*s.site, shown, "name = '" + record + "'");
    if (value.empty()) continue;
    EXPECT_NE(text.find(" " + std::string(value) + " "), std::string::npos)
        << s.site->ext() << " " << record << ": " << k.column << " = " << value << " is not shown:\n" << text;
  }
}

std::vector<Step> showSteps() {
  std::vector<Step> steps = {
      {"the search form", [](Side& s) { return get(s, "_search_form"); }},
      {"every record, with the totals", [](Side& s) { return postForm(s, "search", {}); }},
      {"the second results page", [](Side& s) { return followText(s, "NEXT"); }},
      {"the first results page again", [](Side& s) { return followText(s, "PREVIOUS"); }},
      // The records inside a day's TIME alone: their results cells, markup
      // among them, and totals.
      {"the search form", [](Side& s) { return get(s, "_search_form"); }},
      {"the records of one day's times", [](Side& s) {
         s.last = postForm(s, "search", {{"yr", "2024"}});
         expectShownAsSqlSpellsThem(s, "letters Øabcdef");
         return s.last;
       }},
      {"the search form", [](Side& s) { return get(s, "_search_form"); }},
      {"a record with markup", [](Side& s) {
         s.last = postForm(s, "search", {{"yr", "2000"}});
         expectShownAsSqlSpellsThem(s, "tenths");
         return s.last;
       }},
  };
  // An item number counts the records of the session's last search: every
  // record again, so item n is record n.
  steps.push_back({"every record", [](Side& s) { return get(s, "_search_results", "?begin_search=1"); }});
  for (std::size_t n = 0; n < kRecords.size(); ++n) {
    const std::string item = std::to_string(n);  // counted from 0
    const std::string record = kRecords[n];
    steps.push_back({"a record's detail", [item, record](Side& s) {
                       Response r = get(s, "_detail", "?itemNumber=" + item);
                       s.last = r;
                       expectShownAsSqlSpellsThem(s, record, true);
                       return r;
                     }});
    steps.push_back({"its edit form", [item, record](Side& s) {
                       Response r = get(s, "_edit_detail", "?itemNumber=" + item);
                       return r;
                     }});
  }
  steps.push_back({"the add form", [](Side& s) { return get(s, "_add_form"); }});
  // Each record's related frames, opened as a browser opens them: each
  // lists the records SQL finds of the value its link carries (every record
  // again before each detail: a frame's list is a search of its own).
  for (std::size_t n = 0; n < kRecords.size(); ++n) {
    const std::string item = std::to_string(n);
    const std::string record = kRecords[n];
    for (std::size_t f = 0; f < kRelatedBy.size(); ++f) {
      const std::string column = kRelatedBy[f];
      steps.push_back({"every record", [](Side& s) { return get(s, "_search_results", "?begin_search=1"); }});
      steps.push_back({"a record's detail", [item](Side& s) { return get(s, "_detail", "?itemNumber=" + item); }});
      steps.push_back({"its related frame", [f, column, record](Side& s) {
                         static const std::regex frame("<iframe class='links' src='([^']*)'");
                         std::vector<std::string> frames;
                         for (std::sregex_iterator it(s.last.body.begin(), s.last.body.end(), frame), end; it != end; ++it)
                           frames.push_back(htmlDecoded((*it)[1].str()));
                         EXPECT_EQ(frames.size(), kRelatedBy.size()) << s.site->ext() << " " << record << "'s frames";
                         if (frames.size() <= f) return s.last;
                         Response r = s.visitor.get(s.site->url(frames[f]));
                         const std::string count = one(*s.site, "SELECT COUNT(*) FROM every_kind a JOIN every_kind b ON b.name = '" +
                                                                    record + "' AND a." + column + " = b." + column);
                         if (count != "0") {
                           EXPECT_NE(r.body.find("Records =&nbsp;" + count), std::string::npos)
                               << s.site->ext() << " " << record << "'s frame by " << column << " lists what SQL finds (" << count
                               << "): " << frames[f] << "\n" << seen(r.body);
                         }
                         return r;
                       }});
    }
  }
  return steps;
}

std::vector<Step> searchSteps() {
  std::vector<Step> steps;
  for (const Kind& k : kKinds) {
    if (!*k.search) continue;
    const std::string column = k.column;
    const std::string typed = k.search;
    const std::string found = k.found;
    steps.push_back({"the search form", [](Side& s) { return get(s, "_search_form"); }});
    steps.push_back({"a search by one column", [column, typed, found](Side& s) {
                       Response r = postForm(s, "search", {{column, typed}});
                       if (r.status / 100 == 3) r = s.visitor.get(s.site->url(r.location));
                       const std::string count = one(*s.site, "SELECT COUNT(*) FROM every_kind WHERE " + found);
                       EXPECT_NE(r.body.find("Records =&nbsp;" + count), std::string::npos)
                           << s.site->ext() << " " << column << "=" << typed << " finds what SQL finds (" << count
                           << "):\n" << seen(r.body);
                       return r;
                     }});
  }
  for (const MoreSearch& m : kMoreSearches) {
    const std::string column = m.column;
    const std::string typed = m.search;
    const std::string found = m.found;
    steps.push_back({"the search form", [](Side& s) { return get(s, "_search_form"); }});
    steps.push_back({"a search by a number with an exponent", [column, typed, found](Side& s) {
                       Response r = postForm(s, "search", {{column, typed}});
                       if (r.status / 100 == 3) r = s.visitor.get(s.site->url(r.location));
                       const std::string count = one(*s.site, "SELECT COUNT(*) FROM every_kind WHERE " + found);
                       EXPECT_NE(count, "0") << found;
                       EXPECT_NE(r.body.find("Records =&nbsp;" + count), std::string::npos)
                           << s.site->ext() << " " << column << "=" << typed << " finds what SQL finds (" << count
                           << "):\n" << seen(r.body);
                       return r;
                     }});
  }
  return steps;
}

// Each record is on one page of a sort, once: a sort whose values tie
// across the page boundary (yn, b1 and d83u up; others down) still
// parts the records between its pages.
void expectEachRecordOnOnePage(const Side& s, const std::string& column, const std::string& first, const std::string& second) {
  for (const std::string& record : kRecords) {
    const std::string needle = " " + record + " ";
    const int times = (first.find(needle) != std::string::npos) + (second.find(needle) != std::string::npos);
    EXPECT_EQ(times, 1) << s.site->ext() << " sorted by " << column << ", " << record << " is on " << times
                        << " pages:\n" << first << "\n---\n" << second;
  }
}

std::vector<Step> walkSteps() {
  std::vector<Step> steps;
  for (const Kind& k : kKinds) {
    if (!(k.uses & Sort)) continue;
    const std::string column = k.column;
    steps.push_back({"sorted down", [column](Side& s) { return get(s, "_search_results", "?keloOrder=" + column + "&keloDesc=1"); }});
    steps.push_back({"sorted up", [column](Side& s) { return get(s, "_search_results", "?keloOrder=" + column); }});
    steps.push_back({"the first record's detail", [](Side& s) { return follow(s, "_detail.page", 0); }});
    for (std::size_t n = 1; n < kRecords.size(); ++n)
      steps.push_back({"NEXT", [](Side& s) { return followText(s, "NEXT"); }});
    for (std::size_t n = 1; n < kRecords.size(); ++n)
      steps.push_back({"PREVIOUS", [](Side& s) { return followText(s, "PREVIOUS"); }});
    // Both ways walked to the second page.
    for (const char* desc : {"", "&keloDesc=1"}) {
      const std::string order = column + desc;
      steps.push_back({"sorted, its first page", [column, desc](Side& s) {
                         return keep(s, "page 1", get(s, "_search_results", "?keloOrder=" + column + desc));
                       }});
      steps.push_back({"its second page", [order](Side& s) {
                         Response r = followText(s, "NEXT");
                         expectEachRecordOnOnePage(s, order, seen(s.kept["page 1"].body), seen(r.body));
                         return r;
                       }});
    }
  }
  return steps;
}

// The record "tenths" is item 4, "letters" item 3, in the key's order (from
// 0). Saves of a part of the matrix: records unchanged, added and deleted;
// each kind changed (then a stale form); each kind respelled and refused.
enum class Saves { Unchanged, Changes, Refusals };

std::vector<Step> saveSteps(Saves saves) {
  std::vector<Step> steps;
  steps.push_back({"the log-in", [](Side& s) { return logIn(s, "login.page", "boss", "Secret5"); }});
  steps.push_back({"every record", [](Side& s) { return get(s, "_search_results", "?begin_search=1"); }});
  // Each record saved as its form shows it: nothing written.
  for (std::size_t n = 0; saves == Saves::Unchanged && n < kRecords.size(); ++n) {
    const std::string item = std::to_string(n);
    steps.push_back({"an edit form", [item](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=" + item)); }});
    steps.push_back({"saved unchanged", [](Side& s) {
                       const std::string before = one(*s.site, "CHECKSUM TABLE every_kind");
                       Response r = postForm(s, "edit", {});
                       EXPECT_EQ(one(*s.site, "CHECKSUM TABLE every_kind"), before) << s.site->ext() << " an unchanged save wrote";
                       return r;
                     }});
    // Where it leads says nothing was stored: a value written again as it
    // was (a ticked box's 1) leaves the table's checksum alone.
    steps.push_back({"where it leads", [](Side& s) { return s.last.status / 100 == 3 ? followRedirect(s) : s.last; }});
  }
  for (const Kind& k : kKinds) {
    const std::string column = k.column;
    if (saves == Saves::Changes && *k.change) {
      // A form kept from before the change is stale after it: its save is
      // refused, whichever column changed.
      const std::string typed = k.change;
      const std::string stored = k.stored;
      steps.push_back({"the edit form of tenths, kept", [](Side& s) { return keep(s, "stale", get(s, "_edit_detail", "?itemNumber=4")); }});
      steps.push_back({"the edit form of tenths", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=4")); }});
      steps.push_back({"one column changed", [column, typed, stored](Side& s) {
                         Response r = postForm(s, "edit", {{column, typed}});
                         EXPECT_EQ(sqlText(*s.site, column, "id = 5"), stored)
                             << s.site->ext() << " " << column << " typed " << typed;
                         return r;
                       }});
      steps.push_back({"where it leads", [](Side& s) { return followRedirect(s); }});
      steps.push_back({"the form kept from before, saved", [column](Side& s) {
                         const std::string before = one(*s.site, "CHECKSUM TABLE every_kind");
                         Response r = postForm(s, "edit", {{"name", "tenths from a stale form"}}, "stale");
                         EXPECT_EQ(one(*s.site, "CHECKSUM TABLE every_kind"), before)
                             << s.site->ext() << " a form older than the change to " << column << " was saved";
                         return r;
                       }});
    }
    if (saves == Saves::Refusals && *k.respelled) {
      const std::string typed = k.respelled;
      // Respelled alone: a value the same number as the stored one is left
      // as it was, and the detail page the save leads to says nothing was
      // stored (a refused value answers on the form's page).
      steps.push_back({"the edit form of tenths", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=4")); }});
      steps.push_back({"its value respelled alone", [column, typed](Side& s) {
                         return postForm(s, "edit", {{column, typed}}, "edit");
                       }});
      steps.push_back({"where it leads", [](Side& s) { return s.last.status / 100 == 3 ? followRedirect(s) : s.last; }});
      steps.push_back({"the edit form of tenths", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=4")); }});
      steps.push_back({"its value respelled, the name changed", [column, typed](Side& s) {
                         return postForm(s, "edit", {{column, typed}, {"name", "tenths respelled"}}, "edit");
                       }});
      steps.push_back({"the same form posted again", [column, typed](Side& s) {
                         return postForm(s, "edit", {{column, typed}, {"name", "tenths respelled"}}, "edit");
                       }});
      steps.push_back({"the edit form again", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=4")); }});
      steps.push_back({"its name back, the value respelled", [column, typed](Side& s) {
                         return postForm(s, "edit", {{column, typed}, {"name", "tenths"}}, "edit");
                       }});
    }
    std::vector<std::string> refused;
    if (*k.refused) refused.push_back(k.refused);
    for (const auto& [other, typed] : kMoreRefusals)
      if (column == other) refused.push_back(typed);
    for (const std::string& typed : refused) {
      if (saves != Saves::Refusals) break;
      steps.push_back({"the edit form of tenths", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=4")); }});
      steps.push_back({"a value refused", [column, typed](Side& s) {
                         const std::string before = one(*s.site, "CHECKSUM TABLE every_kind");
                         Response r = postForm(s, "edit", {{column, typed}});
                         EXPECT_EQ(one(*s.site, "CHECKSUM TABLE every_kind"), before)
                             << s.site->ext() << " " << column << " refused " << typed << " stored";
                         EXPECT_NE(seen(r.body).find(column + ": "), std::string::npos)
                             << s.site->ext() << " " << column << " refused " << typed << " not by name:\n" << seen(r.body);
                         return r;
                       }});
    }
  }
  if (saves == Saves::Changes) {
    // Boxes emptied: NULL stored, neither an empty text nor a zero.
    steps.push_back({"the edit form of tenths", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=4")); }});
    steps.push_back({"boxes emptied", [](Side& s) {
                       Response r = postForm(s, "edit", {{"d6530", ""}, {"dt6", ""}, {"bis", ""}, {"da", ""}});
                       EXPECT_EQ(one(*s.site, "SELECT CONCAT_WS(',', d6530 IS NULL, dt6 IS NULL, bis IS NULL, da IS NULL) "
                                              "FROM every_kind WHERE id = 5"),
                                 "1,1,1,1")
                           << s.site->ext() << " emptied boxes stored a value";
                       return r;
                     }});
    // The ticked box of "letters" unticked: the box is not posted, its
    // hidden 0 is.
    steps.push_back({"the edit form of letters", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=3")); }});
    steps.push_back({"its box unticked", [](Side& s) {
                       std::string action;
                       Form form = postedFields(s.kept["edit"].body, "edit", action);
                       const std::string box = postedFieldName("b1");
                       std::erase_if(form, [&box](const auto& field) { return field.first == box && field.second == "1"; });
                       Response r = s.visitor.post(s.site->url(action), form);
                       EXPECT_EQ(one(*s.site, "SELECT b1 + 0 FROM every_kind WHERE id = 4"), "0")
                           << s.site->ext() << " the unticked box stayed ticked";
                       return r;
                     }});
  }
  if (saves != Saves::Unchanged) return steps;
  // A record added with every column typed, and one deleted.
  steps.push_back({"the add form", [](Side& s) { return keep(s, "add", get(s, "_add_form")); }});
  steps.push_back({"a record added", [](Side& s) {
                     std::vector<std::pair<std::string, std::string>> typed = {{"name", "added Ø"}};
                     for (const Kind& k : kKinds)
                       if (*k.change && !(k.uses & Box)) typed.emplace_back(k.column, k.change);
                     Response r = postForm(s, "add", typed, "add");
                     for (const Kind& k : kKinds)
                       if (*k.change && !(k.uses & Box)) {
                         EXPECT_EQ(sqlText(*s.site, k.column, "name = 'added Ø'"), k.stored)
                             << s.site->ext() << " " << k.column;
                       }
                     return r;
                   }});
  steps.push_back({"the edit form of low", [](Side& s) { return keep(s, "doomed", get(s, "_edit_detail", "?itemNumber=0")); }});
  steps.push_back({"low deleted", [](Side& s) {
                     Response r = postDelete(s, "doomed");
                     EXPECT_EQ(one(*s.site, "SELECT COUNT(*) FROM every_kind WHERE name = 'low'"), "0") << s.site->ext();
                     return r;
                   }});
  steps.push_back({"every record after", [](Side& s) { return get(s, "_search_results", "?begin_search=1"); }});
  // A user below the delete's level: the delete refused, nothing deleted.
  // (by its key: an item number counts the records deleted before)
  steps.push_back({"the edit form of tenths, kept", [](Side& s) { return keep(s, "doomed", get(s, "_edit_detail", "?key=5&itemNumber=0")); }});
  steps.push_back({"the log-out", [](Side& s) { return postFields(s, "keloLogout", {}); }});
  steps.push_back({"a log-in of the third level", [](Side& s) { return logIn(s, "login.page", "adder", "Secret3"); }});
  steps.push_back({"its delete refused", [](Side& s) {
                     Response r = postDelete(s, "doomed");
                     EXPECT_EQ(one(*s.site, "SELECT COUNT(*) FROM every_kind WHERE name = 'tenths'"), "1")
                         << s.site->ext() << " a user below the delete's level deleted";
                     return r;
                   }});
  return steps;
}

TEST_P(ColumnMatrixE2eTest, EveryKindAnswersAsItsTwinAndAsSql) {
  KELO_REQUIRE_ASP_E2E();
  Twins t;
  makeKindsTwins(t, GetParam().host, GetParam().part >= Part::SaveUnchanged);
  ASSERT_TRUE(t.php.site && t.asp.site);
  switch (GetParam().part) {
    case Part::Show: runTwins(t.php, t.asp, showSteps(), {"every_kind"}); break;
    case Part::Search: runTwins(t.php, t.asp, searchSteps(), {"every_kind"}); break;
    case Part::Walk: runTwins(t.php, t.asp, walkSteps(), {"every_kind"}); break;
    case Part::SaveUnchanged: runTwins(t.php, t.asp, saveSteps(Saves::Unchanged), {"every_kind"}); break;
    case Part::SaveChanges: runTwins(t.php, t.asp, saveSteps(Saves::Changes), {"every_kind"}); break;
    case Part::SaveRefusals: runTwins(t.php, t.asp, saveSteps(Saves::Refusals), {"every_kind"}); break;
  }
}

std::vector<MatrixCase> matrixCases() {
  std::vector<MatrixCase> cases;
  for (Host host : {Host::English, Host::German})
    for (Part part : {Part::Show, Part::Search, Part::Walk, Part::SaveUnchanged, Part::SaveChanges, Part::SaveRefusals})
      cases.push_back({part, host});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColumnMatrixE2eTest,
                         ::testing::ValuesIn(matrixCases()),
                         caseName);

// --- Keys of other kinds -------------------------------------------------

struct KeyTable {
  const char* table;
  const char* key;  // the project's key column; the rest of the table's key follows it
};

const std::vector<KeyTable> kKeyTables = {
    {"alone_dec", "price"}, {"alone_text", "tag"}, {"keys2", "bin"}, {"keys3", "x"}, {"keyswide", "n"},
};

struct KeyCase {
  KeyTable table;
  Host host;
};

class ColumnMatrixKeysE2eTest : public ::testing::TestWithParam<KeyCase> {};

// Each record opened by the results page's own link: its detail and its
// edit form, saved unchanged and with its name changed; NEXT and PREVIOUS
// over all; a record added with the key of one deleted.
TEST_P(ColumnMatrixKeysE2eTest, RecordsKeyedByEveryKindOpenSaveAndDeleteAsTheirTwins) {
  KELO_REQUIRE_ASP_E2E();
  const KeyTable table = GetParam().table;
  const auto more = [table](ProjectModel& m) { m.frmTables.uniqueKey.setText(table.key); };
  Side php{generateSite(matrixOptions(table.table, true, GetParam().host, more))};
  Side asp{generateSite(matrixOptions(table.table, false, GetParam().host, more))};
  ASSERT_TRUE(php.site && asp.site);
  const std::string name = table.table;
  const std::size_t records = std::stoul(one(*php.site, "SELECT COUNT(*) FROM " + name));
  std::vector<Step> steps = {{"every record", [](Side& s) { return keep(s, "results", get(s, "_search_results", "?begin_search=1")); }}};
  for (std::size_t n = 0; n < records; ++n) {
    steps.push_back({"a record by its link", [n, name](Side& s) {
                       s.last = s.kept["results"];
                       Response r = keep(s, "detail", follow(s, "_detail.page", n));
                       EXPECT_EQ(r.status, 200) << s.site->ext() << " link " << n << " of " << name;
                       return r;
                     }});
    steps.push_back({"its edit form by its link", [](Side& s) { return keep(s, "edit", follow(s, "_edit_detail.page")); }});
    steps.push_back({"saved unchanged", [name](Side& s) {
                       const std::string before = one(*s.site, "CHECKSUM TABLE " + name);
                       Response r = postForm(s, "edit", {}, "edit");
                       EXPECT_EQ(one(*s.site, "CHECKSUM TABLE " + name), before) << s.site->ext() << " an unchanged save wrote";
                       return r;
                     }});
    steps.push_back({"its edit form again", [](Side& s) {
                       s.last = s.kept["detail"];
                       return keep(s, "edit", follow(s, "_edit_detail.page"));
                     }});
    steps.push_back({"its name changed", [n, name](Side& s) {
                       const std::string was = one(*s.site, "SELECT COUNT(*) FROM " + name + " WHERE name LIKE '% changed'");
                       Response r = postForm(s, "edit", {{"name", "record " + std::to_string(n) + " changed"}}, "edit");
                       EXPECT_EQ(one(*s.site, "SELECT COUNT(*) FROM " + name + " WHERE name = 'record " + std::to_string(n) + " changed'"), "1")
                           << s.site->ext() << " the change reached its record";
                       return r;
                     }});
  }
  steps.push_back({"the first record", [](Side& s) { return get(s, "_detail", "?itemNumber=0"); }});
  for (std::size_t n = 1; n < records; ++n) steps.push_back({"NEXT", [](Side& s) { return followText(s, "NEXT"); }});
  for (std::size_t n = 1; n < records; ++n) steps.push_back({"PREVIOUS", [](Side& s) { return followText(s, "PREVIOUS"); }});
  steps.push_back({"every record", [](Side& s) { return keep(s, "results", get(s, "_search_results", "?begin_search=1")); }});
  steps.push_back({"the last record by its link", [records](Side& s) { return follow(s, "_detail.page", records - 1); }});
  steps.push_back({"its edit form", [](Side& s) { return keep(s, "doomed", follow(s, "_edit_detail.page")); }});
  steps.push_back({"deleted", [name, records](Side& s) {
                     Response r = postDelete(s, "doomed");
                     EXPECT_EQ(one(*s.site, "SELECT COUNT(*) FROM " + name), std::to_string(records - 1)) << s.site->ext();
                     return r;
                   }});
  runTwins(php, asp, steps, {name});
}

std::vector<KeyCase> keyCases() {
  std::vector<KeyCase> cases;
  for (Host host : {Host::English, Host::German})
    for (const KeyTable& t : kKeyTables) cases.push_back({t, host});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Keys, ColumnMatrixKeysE2eTest, ::testing::ValuesIn(keyCases()),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                           std::string table = info.param.table.table;
                           table.erase(std::remove(table.begin(), table.end(), '_'), table.end());
                           return table + "On" + hostName(info.param.host);
                         });

}  // namespace
}  // namespace kelo::e2e
