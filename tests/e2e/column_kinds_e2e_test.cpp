// Columns a text box cannot carry keep what they hold, on a real stack
// (PHP 8.2, MariaDB): a date and time keeps its time through every save, a
// time alone its value; bytes (GEOMETRY, BLOB) are never shown nor written
// and an add that would need them is refused by name; a date-and-time
// search covers whole days, or the moment a time names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "model/projectfile/project_writer.h"
#include "page_forms.h"
#include "schema/field_reader.h"
#include "schema/table_list.h"
#include "schema/wizard_connection.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

// seen is updated by the server whenever a statement leaves it out, as a
// real schema's last_update is.
constexpr const char* kStampsSql = R"(
CREATE TABLE stamps (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, note VARCHAR(20) NULL, paid DATETIME NULL,
  seen TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP, opens TIME NULL, day DATE NULL);
INSERT INTO stamps VALUES (1, 'first', '2005-05-25 11:30:37', '2006-02-15 04:34:33', '09:15:07', '2005-05-25');
)";

struct Stamps {
  std::unique_ptr<Site> site;
  std::string base;

  // seen, which the database keeps (ON UPDATE CURRENT_TIMESTAMP): "kept"
  // while it holds its first value, "moved" once a save changed the row.
  std::string row() const {
    return site->query("SELECT note, IFNULL(paid, '-'), IF(seen = '2006-02-15 04:34:33', 'kept', 'moved'), "
                       "IFNULL(opens, '-'), IFNULL(day, '-') FROM stamps");
  }
};

Stamps stampsSite() {
  SiteOptions options;
  options.table = "stamps";
  options.extraSql = kStampsSql;
  options.adjust = [](ProjectModel& m) { m.frmFormatting.chosenDateFormat.setText("MM/DD/YYYY"); };
  Stamps s;
  s.site = generateSite(options);
  if (s.site) s.base = s.site->pageBaseName();
  return s;
}

// Each save goes through the edit form as a browser posts it, with one
// field typed (none: unchanged); the row is then as expected, or the save
// is refused naming the field and the row stays.
TEST(ColumnKindsE2eTest, DatesAndTimesKeepTheirTimeThroughEverySave) {
  KELO_REQUIRE_E2E();
  const Stamps s = stampsSite();
  ASSERT_TRUE(s.site);
  const std::string original = "first\t2005-05-25 11:30:37\tkept\t09:15:07\t2005-05-25\n";
  ASSERT_EQ(s.row(), original);

  HttpClient visitor;
  const auto edit = visitor.get(s.site->url(s.base + "_edit_detail.php?key=1&itemNumber=0"));
  ASSERT_EQ(edit.status, 200);
  std::string action;
  const Form shown = postedFields(edit.body, "edit", action);
  // The form shows what it stores: the time after the date, in the
  // project's format; a time alone as it is; a date alone as before.
  EXPECT_EQ(posted(shown, "paid"), "05/25/2005 11:30:37");
  EXPECT_EQ(posted(shown, "seen"), "02/15/2006 04:34:33");
  EXPECT_EQ(posted(shown, "opens"), "09:15:07");
  EXPECT_EQ(posted(shown, "day"), "05/25/2005");

  struct Case {
    const char* what;
    std::string field;
    std::string typed;
    // The row after the save, or empty: refused with `refusal`.
    std::string row;
    std::string refusal = "";
  };
  const std::vector<Case> cases = {
      {"unchanged", "", "", original},
      // The form's time stamp is not written back: the database moves it.
      {"another field", "note", "second", "second\t2005-05-25 11:30:37\tmoved\t09:15:07\t2005-05-25\n"},
      {"a new time", "paid", "05/25/2005 17:45:01",
       "second\t2005-05-25 17:45:01\tmoved\t09:15:07\t2005-05-25\n"},
      {"a date alone", "paid", "05/26/2005", "second\t2005-05-26 00:00:00\tmoved\t09:15:07\t2005-05-25\n"},
      {"a time without seconds", "opens", "23:05",
       "second\t2005-05-26 00:00:00\tmoved\t23:05:00\t2005-05-25\n"},
      {"a time that cannot be read", "opens", "25:99", "", "opens: not a time"},
      {"a date with such a time", "paid", "05/26/2005 25:99", "", "paid: not a date and time"},
      {"a timestamp with such a time", "seen", "02/15/2006 12:60", "", "seen: not a date and time"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = s.row();
    const auto page = visitor.get(s.site->url(s.base + "_edit_detail.php?key=1&itemNumber=0"));
    Form form = postedFields(page.body, "edit", action);
    if (!c.field.empty()) set(form, c.field, c.typed);
    const auto done = visitor.post(s.site->url(action), form);
    if (c.row.empty()) {
      EXPECT_TRUE(contains(done.body, c.refusal)) << done.body.substr(0, 3000);
      EXPECT_EQ(s.row(), before);
    } else {
      EXPECT_EQ(done.status, 302) << done.body.substr(0, 3000);
      EXPECT_EQ(s.row(), c.row);
    }
  }

  // The results and detail pages show the time after the date too.
  const auto detail = visitor.get(s.site->url(s.base + "_detail.php?key=1&itemNumber=0"));
  EXPECT_TRUE(contains(detail.body, "05/26/2005 00:00:00")) << detail.body;
  EXPECT_TRUE(contains(detail.body, "23:05:00")) << detail.body;
  const auto results = visitor.get(s.site->url(s.base + "_search_results.php"));
  const std::string seen = s.site->query("SELECT DATE_FORMAT(seen, '%m/%d/%Y %H:%i:%s') FROM stamps");
  EXPECT_TRUE(contains(results.body, seen.substr(0, seen.size() - 1))) << results.body;
  EXPECT_TRUE(contains(results.body, "05/25/2005")) << results.body;
  expectCleanServerLog(*s.site);
}

// A point (its stored form holds NUL bytes), a BLOB with bytes that are no
// text and a VARBINARY holding a latin1 "é".
constexpr const char* kPlacesSql = R"(
CREATE TABLE places (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(20) NOT NULL,
  location GEOMETRY NOT NULL, picture BLOB NULL, code VARBINARY(8) NULL);
INSERT INTO places VALUES (1, 'Home', ST_GeomFromText('POINT(1 2)'), 0x4B454C4F00FF3C623E00, 0x43E9);
)";

TEST(ColumnKindsE2eTest, BytesAreNeverShownNorWrittenAndAnAddNeedingThemIsRefused) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "places";
  options.extraSql = kPlacesSql;
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  const auto stored = [&] {
    return site->query("SELECT id, name, HEX(location), HEX(picture), HEX(code) FROM places ORDER BY id");
  };
  const std::string before = stored();

  HttpClient visitor;
  // Every page that shows the record: a note of the bytes, never the bytes.
  for (const std::string page : {"_search_results.php", "_detail.php?key=1&itemNumber=0",
                                 "_edit_detail.php?key=1&itemNumber=0", "_add_form.php"}) {
    SCOPED_TRACE(page);
    const auto r = visitor.get(site->url(base + page));
    expectNoFault(r);
    EXPECT_EQ(r.body.find('\0'), std::string::npos);
    EXPECT_FALSE(contains(r.body, "KELO")) << r.body;
    EXPECT_FALSE(contains(r.body, "name=\"location\"")) << r.body;
    EXPECT_FALSE(contains(r.body, "name=\"picture\"")) << r.body;
    EXPECT_FALSE(contains(r.body, "name=\"code\"")) << r.body;
    if (page.starts_with("_search") || page.starts_with("_detail")) {
      EXPECT_TRUE(contains(r.body, "(GEOMETRY, 25 bytes)")) << r.body;
      EXPECT_TRUE(contains(r.body, "(BLOB, 10 bytes)")) << r.body;
    }
  }

  // No search reads bytes: the search form gives them no box (a box the
  // results page would ignore), and the run says so.
  const auto searchForm = visitor.get(site->url(base + "_search_form.php"));
  expectNoFault(searchForm);
  EXPECT_TRUE(contains(searchForm.body, "name=\"name\"")) << searchForm.body;
  for (const std::string bytes : {"location", "picture", "code"}) {
    EXPECT_FALSE(contains(searchForm.body, "name=\"" + bytes + "\"")) << searchForm.body;
    EXPECT_TRUE(contains(site->runMessages(), "The search field \"" + bytes + "\" holds bytes, which no search reads; "
                                              "the search form gives it no box."))
        << site->runMessages();
  }

  // Another field changed: stored, and the byte values stay as they were.
  const auto edit = visitor.get(site->url(base + "_edit_detail.php?key=1&itemNumber=0"));
  std::string action;
  Form form = postedFields(edit.body, "edit", action);
  set(form, "name", "Away");
  const auto done = visitor.post(site->url(action), form);
  EXPECT_EQ(done.status, 302) << done.body.substr(0, 3000);
  std::string after = before;
  after.replace(after.find("Home"), 4, "Away");
  EXPECT_EQ(stored(), after);

  // An add cannot give the required point: refused, naming it, nothing
  // added.
  const auto addForm = visitor.get(site->url(base + "_add_form.php"));
  form = postedFields(addForm.body, "add", action);
  set(form, "name", "Shed");
  const auto refused = visitor.post(site->url(action), form);
  EXPECT_TRUE(contains(refused.body, "Record was not successfully added")) << refused.body.substr(0, 3000);
  EXPECT_TRUE(contains(refused.body, "location: required")) << refused.body.substr(0, 3000);
  EXPECT_FALSE(contains(refused.body, "picture:")) << refused.body.substr(0, 3000);
  EXPECT_EQ(stored(), after);
  expectCleanServerLog(*site);
}

// Rows at the start, middle and very end of the range's last day, and one
// on each side of the range; the DATE column holds the same days.
constexpr const char* kRentsSql = R"(
CREATE TABLE rents (id INT NOT NULL PRIMARY KEY, mark VARCHAR(10) NOT NULL, rented DATETIME NOT NULL,
  stamped DATETIME NOT NULL, day DATE NOT NULL);
INSERT INTO rents VALUES
  (1, 'mk-early', '2005-05-24 23:59:59', '2005-05-24 23:59:59', '2005-05-24'),
  (2, 'mk-first', '2005-05-25 00:00:00', '2005-05-25 00:00:00', '2005-05-25'),
  (3, 'mk-dawn', '2005-05-31 00:00:00', '2005-05-31 00:00:00', '2005-05-31'),
  (4, 'mk-noon', '2005-05-31 11:30:00', '2005-05-31 11:30:00', '2005-05-31'),
  (5, 'mk-night', '2005-05-31 23:59:59', '2005-05-31 23:59:59', '2005-05-31'),
  (6, 'mk-late', '2005-06-01 00:00:00', '2005-06-01 00:00:00', '2005-06-01');
)";

TEST(ColumnKindsE2eTest, ADateAndTimeSearchCoversWholeDays) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "rents";
  options.extraSql = kRentsSql;
  options.adjust = [](ProjectModel& m) {
    m.frmFormatting.chosenDateFormat.setText("MM/DD/YYYY");
    m.frmAdvanced.chosenSearchRangesList.setItems({"rented", "day"});
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  HttpClient visitor;
  const SearchForm search = openSearchForm(*site, visitor);
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> typed;
    std::vector<std::string> found;
  };
  const std::vector<std::string> marks = {"mk-early", "mk-first", "mk-dawn", "mk-noon", "mk-night", "mk-late"};
  const std::vector<Case> cases = {
      {"a date-and-time range", {{"rented", "05/25/2005"}, {"rented_range2", "05/31/2005"}},
       {"mk-first", "mk-dawn", "mk-noon", "mk-night"}},
      {"a one-day date-and-time range", {{"rented", "05/31/2005"}, {"rented_range2", "05/31/2005"}},
       {"mk-dawn", "mk-noon", "mk-night"}},
      {"an exact date on a date and time", {{"stamped", "05/31/2005"}}, {"mk-dawn", "mk-noon", "mk-night"}},
      {"a DATE range", {{"day", "05/25/2005"}, {"day_range2", "05/31/2005"}},
       {"mk-first", "mk-dawn", "mk-noon", "mk-night"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Form form = search.blank;
    for (const auto& [field, value] : c.typed) set(form, field, value);
    form.emplace_back("submit", "Search");
    const auto found = visitor.post(search.results, form);
    expectNoFault(found);
    EXPECT_TRUE(contains(found.body, "Records =&nbsp;" + std::to_string(c.found.size()))) << found.body;
    for (const auto& mark : marks) {
      const bool wanted = std::find(c.found.begin(), c.found.end(), mark) != c.found.end();
      EXPECT_EQ(contains(found.body, mark + "<"), wanted) << mark;
    }
  }
  expectCleanServerLog(*site);
}

// A date search box takes what its hint shows: a date with a time is that
// moment (from it, up to and including it, or exactly it), a date alone
// its whole day, in the project's order of day and month; a TIME box takes
// a time of day. Each search finds what the same SQL finds on the server.
struct MomentCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> typed;
  std::string where;
};

void expectMomentSearches(const std::string& dateFormat, const std::vector<MomentCase>& cases) {
  SiteOptions options;
  options.table = "rents";
  options.extraSql = std::string(kRentsSql) + "ALTER TABLE rents ADD COLUMN at TIME NULL; UPDATE rents SET at = TIME(rented);";
  options.adjust = [&dateFormat](ProjectModel& m) {
    m.frmFormatting.chosenDateFormat.setText(dateFormat);
    m.frmAdvanced.chosenSearchRangesList.setItems({"rented", "day"});
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  HttpClient visitor;
  const SearchForm search = openSearchForm(*site, visitor);
  const std::vector<std::string> marks = {"mk-early", "mk-first", "mk-dawn", "mk-noon", "mk-night", "mk-late"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Form form = search.blank;
    for (const auto& [field, value] : c.typed) set(form, field, value);
    form.emplace_back("submit", "Search");
    const auto found = visitor.post(search.results, form);
    expectNoFault(found);
    const std::string rows = site->query("SELECT mark FROM rents WHERE " + c.where + " ORDER BY id");
    EXPECT_TRUE(contains(rows, "mk-")) << "the SQL finds rows";
    EXPECT_TRUE(contains(found.body, "Records =&nbsp;" + std::to_string(std::count(rows.begin(), rows.end(), '-'))))
        << found.body.substr(0, 3000);
    const std::string want = "\n" + rows + "\n";
    for (const auto& mark : marks) EXPECT_EQ(contains(found.body, mark + "<"), contains(want, "\n" + mark + "\n")) << mark;
  }
  expectCleanServerLog(*site);
}

TEST(ColumnKindsE2eTest, ADateSearchTakesAMomentOrADay) {
  KELO_REQUIRE_E2E();
  expectMomentSearches(
      "MM/DD/YYYY",
      {
          {"times at both ends", {{"rented", "05/25/2005 00:00:00"}, {"rented_range2", "05/31/2005 11:30:00"}},
           "rented BETWEEN '2005-05-25 00:00:00' AND '2005-05-31 11:30:00'"},
          {"a lower moment alone", {{"rented", "05/31/2005 11:30"}}, "rented >= '2005-05-31 11:30:00'"},
          {"an upper moment alone", {{"rented_range2", "5/31/2005 11:29:59"}}, "rented <= '2005-05-31 11:29:59'"},
          {"a moment, then a day", {{"rented", "05/24/2005 23:59:59"}, {"rented_range2", "05/25/2005"}},
           "rented >= '2005-05-24 23:59:59' AND rented < '2005-05-26'"},
          {"a day, then a moment", {{"rented", "05/31/2005"}, {"rented_range2", "05/31/2005 23:59:58"}},
           "rented >= '2005-05-31' AND rented <= '2005-05-31 23:59:58'"},
          {"an upper day alone", {{"rented_range2", "05/25/2005"}}, "rented < '2005-05-26'"},
          {"exactly a moment", {{"stamped", "05/31/2005 11:30:00"}}, "stamped = '2005-05-31 11:30:00'"},
          {"a whole day", {{"stamped", "05/31/2005"}}, "DATE(stamped) = '2005-05-31'"},
          {"a time of day", {{"at", "23:59:59"}}, "at = '23:59:59'"},
          {"a time without seconds", {{"at", "0:00"}}, "at = '00:00:00'"},
      });
}

// The day comes first in the project's format; the month first is then
// another day, or none.
TEST(ColumnKindsE2eTest, ADateSearchReadsTheProjectsDayAndMonthOrder) {
  KELO_REQUIRE_E2E();
  expectMomentSearches("DD/MM/YYYY",
                       {
                           {"a lower moment alone", {{"rented", "31/05/2005 11:30"}}, "rented >= '2005-05-31 11:30:00'"},
                           {"times at both ends",
                            {{"rented", "25/05/2005 00:00:01"}, {"rented_range2", "31/05/2005 11:30:00"}},
                            "rented BETWEEN '2005-05-25 00:00:01' AND '2005-05-31 11:30:00'"},
                           {"exactly a moment", {{"stamped", "24/05/2005 23:59:59"}}, "stamped = '2005-05-24 23:59:59'"},
                       });
}

// The hint shows what the box takes; what it does not take is refused,
// naming the field and the form.
TEST(ColumnKindsE2eTest, ADateSearchBoxRefusesWhatItsHintDoesNotShow) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "rents";
  options.extraSql = std::string(kRentsSql) + "ALTER TABLE rents ADD COLUMN at TIME NULL;";
  options.adjust = [](ProjectModel& m) { m.frmFormatting.chosenDateFormat.setText("DD/MM/YYYY"); };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  HttpClient visitor;
  const SearchForm search = openSearchForm(*site, visitor);
  const std::string formUrl = site->url(site->pageBaseName() + "_search_form.php");
  const auto form = visitor.get(formUrl);
  EXPECT_TRUE(contains(form.body, "<span class='data3'>(dd/mm/yyyy hh:mm:ss)</span>")) << form.body;
  EXPECT_TRUE(contains(form.body, "<span class='data3'>(dd/mm/yyyy)</span>"));
  EXPECT_TRUE(contains(form.body, "<span class='data3'>(hh:mm:ss)</span>"));
  const std::string dateTime = "not a date and time in the form DD/MM/YYYY HH:MM:SS (or a date alone, the whole day).";
  struct Case {
    std::string field;
    std::string typed;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"rented", "31/05/2005 24:00", dateTime},
      {"rented", "05/31/2005 11:30", dateTime},
      {"rented", "31/05/2005 11:30 pm", dateTime},
      {"rented", "31/05/2005T11:30", dateTime},
      {"day", "31/05/2005 11:30", "not a date in the form DD/MM/YYYY."},
      {"at", "31/05/2005", "not a time in the form HH:MM:SS."},
      {"at", "12:60", "not a time in the form HH:MM:SS."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field + "=" + c.typed);
    Form typed = search.blank;
    set(typed, c.field, c.typed);
    typed.emplace_back("submit", "Search");
    const auto sent = visitor.post(search.results, typed);
    ASSERT_EQ(sent.status, 302) << sent.body.substr(0, 3000);
    const auto page = visitor.get(formUrl);
    EXPECT_TRUE(contains(page.body, c.field + ": " + c.reason)) << page.body.substr(0, 4000);
  }
  expectCleanServerLog(*site);
}

// The ASP pages of Northwind's Categories (Picture is an OLE Object), read
// as text: the results and detail pages write a note of the bytes, the
// forms have no input for them and no page reads a posted value for them.
namespace fs = std::filesystem;

// Generates the ASP pages of one table of Northwind into `site`, every
// field chosen, under the project name "cats"; ranges: the range fields.
void generateNorthwindAsp(const std::string& table, const std::vector<std::string>& ranges, const fs::path& root) {
  ProjectModel m;
  m.frmLoad.newProjectCheck.setValue(1);
  m.frmLoad.accessOption.select();
  m.frmDatabase.dirText.setText(KELO_TESTDATA_DIR);
  m.frmDatabase.fileText.setText("nwind.mdb");
  m.frmDatabase.dbName.setText("nwind");
  testing::ScriptedDialogs quiet;
  schema::SchemaReaderContext context{m, quiet, schema::realBackendOpener(), {}};
  ASSERT_TRUE(schema::loadTableList(context).listed);
  const auto& tables = m.frmTables.tables.items();
  const auto it = std::find(tables.begin(), tables.end(), table);
  ASSERT_NE(it, tables.end());
  m.frmTables.tables.setListIndex(static_cast<int>(it - tables.begin()));
  ASSERT_TRUE(schema::loadTableFields(context, true).ok);
  for (CheckList* list : {&m.frmFields.SearchColumnsCheckList, &m.frmFields.ReportColumnsCheckList,
                          &m.frmFields.DetailColumnsCheckList}) {
    for (std::size_t i = 0; i < list->size(); ++i) list->setChecked(i, true);
    list->syncMirror();
  }
  for (CheckBox* page : {&m.frmGenerate.GenSearchFormCheck, &m.frmGenerate.GenSearchResultsCheck,
                         &m.frmGenerate.GenDetailCheck, &m.frmGenerate.GenEditDetailCheck,
                         &m.frmGenerate.GenAddFormCheck, &m.frmGenerate.GenDeleteCheck})
    page->setValue(1);
  m.frmAdvanced.chosenSearchRangesList.setItems(ranges);
  m.frmLoad.projectFile.setText("cats");
  const fs::path site = root / "site";
  fs::create_directories(site);
  m.frmGenerate.generateDir.setPath(site.string());
  m.frmSave.saveDir.setPath(root.string());
  m.frmSave.projectName.setText("nwind_cats");
  ASSERT_TRUE(saveProject(m, quiet));
  const std::string command = "XDG_DATA_HOME='" + (root / "data").string() + "' '" + KELO_KELOGEN +
                              "' --generate '" + (root / "nwind_cats.sss").string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
}

TEST(ColumnKindsE2eTest, AspPagesShowAnOleObjectAsANoteAndNeverWriteIt) {
  const fs::path nwind = fs::path(KELO_TESTDATA_DIR) / "nwind.mdb";
  ASSERT_TRUE(fs::exists(nwind)) << nwind;
  testing::TempDir out;
  generateNorthwindAsp("Categories", {}, out.path());
  const fs::path site = out.path() / "site";
  const auto page = [&](const std::string& name) {
    std::ifstream in(site / ("cats" + name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  struct Case {
    std::string page;
    std::vector<std::string> holds;
    std::vector<std::string> lacks;
  };
  // Its size asked of the database, never its bytes read.
  const std::string note = R"X(If recordset("Picture").ActualSize > 0 Then Response.Write "(OLE OBJECT, " & )X"
                           R"X(recordset("Picture").ActualSize & " bytes)" Else If IsNull(recordset("Picture")) Then )X"
                           R"X(Response.Write "(OLE OBJECT, empty)" Else Response.Write "(OLE OBJECT, 0 bytes)")X";
  const std::vector<Case> cases = {
      {"_search_results.asp", {note}, {R"X(Server.HTMLEncode(recordset("Picture"))X"}},
      {"_detail.asp", {R"X(If IsNull(recordset("Picture")) Then)X", R"X(.ActualSize & " bytes)")X"},
       {R"X(= recordset("Picture"))X"}},
      {"_edit_detail.asp", {R"X(name="CategoryName")X"}, {R"X(name="Picture")X"}},
      {"_add_form.asp", {R"X(name="CategoryName")X"}, {R"X(name="Picture")X"}},
      {"_edit_update.asp", {R"X(Request.Form("CategoryName"))X"}, {R"X(Request.Form("Picture"))X"}},
      {"_add.asp", {R"X(Request.Form("CategoryName"))X"}, {R"X(Request.Form("Picture"))X"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const std::string text = page(c.page);
    ASSERT_FALSE(text.empty());
    for (const auto& held : c.holds) EXPECT_TRUE(contains(text, held)) << held;
    for (const auto& lacked : c.lacks) EXPECT_FALSE(contains(text, lacked)) << lacked;
  }
}

// Access's Date/Time holds a time of day: a search by one day or a range
// covers whole days, up to the next day's midnight.
TEST(ColumnKindsE2eTest, AspSearchesOnAnAccessDateTimeCoverWholeDays) {
  testing::TempDir out;
  generateNorthwindAsp("Orders", {"OrderDate"}, out.path());
  std::ifstream in(out.path() / "site" / "cats_search_results.asp", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(contains(text, R"X(whereclause = whereclause & "(Orders.OrderDate >= #" & sqlAccessDate(OrderDate) & "# AND Orders.OrderDate < DateAdd('d', 1, #" & sqlAccessDate(OrderDate_range2) & "#)) AND ")X"))
      << text;
  EXPECT_TRUE(contains(text, R"X(whereclause = whereclause & "(Orders.ShippedDate >= #" & sqlAccessDate(ShippedDate) & "# AND Orders.ShippedDate < DateAdd('d', 1, #" & sqlAccessDate(ShippedDate) & "#)) AND ")X"))
      << text;
  EXPECT_FALSE(contains(text, "OrderDate between")) << text;
}

// An Access Date/Time on the ASP pages: the results, detail and edit pages
// show it in the project's date format with its time after it (through
// mysql_date.asp, written with them); the add and update pages check a
// typed one as the PHP pages do and write it as a date; the search box
// takes a time after the date, a moment then being that moment.
TEST(ColumnKindsE2eTest, AspPagesShowAndCheckAnAccessDateTimeInTheProjectsForm) {
  testing::TempDir out;
  generateNorthwindAsp("Orders", {"OrderDate"}, out.path());
  const fs::path site = out.path() / "site";
  const auto page = [&](const std::string& name) {
    std::ifstream in(site / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  EXPECT_TRUE(contains(page("mysql_date.asp"), "Function mysql_date(ByVal StringStructure,ByVal Timestamp)"));
  const std::string include = R"(<!--#include file="mysql_date.asp" -->)";
  const std::string shown = R"X(mysql_date("%M/%D/%Y %H:%t:%T", recordset("OrderDate")))X";
  // The date and time read by the site's keloMoment, from the year 100 (as
  // Jet keeps dates).
  const std::string check = R"X(keloWhenDay = keloMoment(OrderDate, "mdy", 100))X";
  // Jet keeps no fraction of a second: one typed is refused.
  const std::string noFraction = R"X(ElseIf InStr(keloWhenDay, ".") > 0 Then)X";
  const std::string written = R"X(#" + keloWhenDay + "#,")X";
  const std::string refused = "not a date and time in the form MM/DD/YYYY HH:MM:SS (a date alone is midnight).";
  struct Case {
    std::string page;
    std::vector<std::string> holds;
  };
  const std::vector<Case> cases = {
      {"cats_search_results.asp",
       {include, R"X(<%=Server.HTMLEncode(mysql_date("%M/%D/%Y %H:%t:%T", recordset("OrderDate")) & "")%>)X",
        "If Not keloMomentForm(OrderDate) Then",
        R"X(If InStr(OrderDate_range2, ":") > 0 Then whereclause = whereclause & "(Orders.OrderDate >= #" & sqlAccessDate(OrderDate) & "# AND Orders.OrderDate <= #" & sqlAccessDate(OrderDate_range2) & "#) AND " Else )X",
        // Each box of the range is named as the search form names it.
        "OrderDate (Lower): not a date and time in the form MM/DD/YYYY HH:MM:SS (or a date alone, the whole day).",
        "OrderDate (Upper): not a date and time in the form MM/DD/YYYY HH:MM:SS (or a date alone, the whole day)."}},
      {"cats_detail.asp", {include, shown}},
      {"cats_edit_detail.asp", {include, shown}},
      {"cats_search_form.asp", {"<span class='data3'>(mm/dd/yyyy hh:mm:ss)</span>"}},
      {"cats_add.asp", {check, noFraction, written, refused}},
      {"cats_edit_update.asp", {check, noFraction, written, refused}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const std::string text = page(c.page);
    ASSERT_FALSE(text.empty());
    for (const auto& held : c.holds) EXPECT_TRUE(contains(text, held)) << held << "\n" << text.substr(0, 200);
  }
  // A column that is no Date/Time is shown as before.
  EXPECT_TRUE(contains(page("cats_search_results.asp"), R"X(Server.HTMLEncode(recordset("ShipName") & ""))X"));
}

}  // namespace
}  // namespace kelo::e2e
