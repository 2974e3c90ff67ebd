// What an update takes as unchanged, on a real stack (MariaDB, PHP 8.2's
// server, headless Chromium): the value the form showed, by one rule in the
// browser's check and on the server. A required drop-down, text box or text
// area holding '' does not stop a save; emptying one that held text, or a
// NOT NULL column with a default, is refused naming it. A form posted
// without what it showed is compared with the stored record, so '' stays
// '', NULL stays NULL and the ON UPDATE stamp moves with the one change; a
// number typed in another spelling of the stored one (5 for 5.0000, blanks
// around it) is no change and runs no UPDATE.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

// district is a drop-down of districts (one of them ''), remarks a text area; city is NOT
// NULL with a default, as is open, a check box (which the form's check
// leaves alone: it always posts 0 or 1). Rows 1 and 2 hold '' in the three required boxes,
// rows 3 to 6 text; rows 7 and 8 are twins. Every UPDATE, even one that
// changes nothing, counts in touches.
constexpr const char* kPlaces = R"(
CREATE TABLE districts (name VARCHAR(20) NOT NULL PRIMARY KEY);
INSERT INTO districts VALUES (''), ('Alberta'), ('QLD'), ('Texas');
CREATE TABLE places (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, district VARCHAR(20) NOT NULL,
  phone VARCHAR(20) NOT NULL, remarks LONGTEXT NOT NULL, city VARCHAR(20) NOT NULL DEFAULT 'Nowhere',
  address2 VARCHAR(50) NULL, note VARCHAR(50) NULL, fee DECIMAL(19,4) NULL, seen DATETIME NULL,
  last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  open TINYINT(1) NOT NULL DEFAULT 0) DEFAULT CHARSET=utf8mb4;
INSERT INTO places (id, district, phone, remarks, city, address2, note, fee, seen, last_update) VALUES
  (1, '', '', '', 'Oslo', '', NULL, 5.0000, '2004-12-18 10:11:12', '2006-02-15 05:03:42'),
  (2, '', '', '', 'Oslo', '', NULL, 5.0000, '2004-12-18 10:11:12', '2006-02-15 05:03:42'),
  (3, 'QLD', '6172235589', 'two\nlines', 'Perth', '', NULL, 5.0000, NULL, '2006-02-15 05:03:42'),
  (4, 'QLD', '6172235589', 'two\nlines', 'Perth', '', NULL, 5.0000, NULL, '2006-02-15 05:03:42'),
  (5, 'QLD', '6172235589', 'two\nlines', 'Perth', '', NULL, 5.0000, NULL, '2006-02-15 05:03:42'),
  (6, 'QLD', '6172235589', 'two\nlines', 'Perth', '', NULL, 5.0000, NULL, '2006-02-15 05:03:42'),
  (7, '', '', '', 'Oslo', '', NULL, 5.0000, '2004-12-18 10:11:12', '2006-02-15 05:03:42'),
  (8, '', '', '', 'Oslo', '', NULL, 5.0000, '2004-12-18 10:11:12', '2006-02-15 05:03:42');
CREATE TABLE touches (n INT NOT NULL);
INSERT INTO touches VALUES (0);
CREATE TRIGGER places_touched BEFORE UPDATE ON places FOR EACH ROW UPDATE touches SET n = n + 1;
)";

constexpr const char* kStamp = "2006-02-15 05:03:42";

// Every byte of the row but its key and its stamp, NULL told from ''.
std::string rowOf(const Site& site, int id) {
  return site.query("SELECT HEX(district), HEX(phone), HEX(remarks), city, HEX(address2), address2 IS NULL, "
                    "note IS NULL, note, fee, seen FROM places WHERE id = " + std::to_string(id));
}

std::string stampOf(const Site& site, int id) {
  return site.query("SELECT last_update FROM places WHERE id = " + std::to_string(id));
}

class UnchangedValuesE2eTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (missingService()) return;
    SiteOptions options;
    options.table = "places";
    options.extraSql = kPlaces;
    options.adjust = [](ProjectModel& m) {
      m.frmDropDown.selectedDropDownList.setItems({"district,districts,name,name"});
      m.frmMySQL.memoFieldsList.setItems({"remarks"});
      m.frmMySQL.checkboxFieldsList.setItems({"open"});
    };
    site_ = generateSite(options).release();
  }
  static void TearDownTestSuite() {
    delete site_;
    site_ = nullptr;
  }
  void SetUp() override {
    KELO_REQUIRE_E2E();
    ASSERT_NE(site_, nullptr);
  }
  std::string editUrl(int id) const {
    return site_->url(site_->pageBaseName() + "_edit_detail.php?key=" + std::to_string(id) + "&itemNumber=0");
  }
  int touches() const { return std::stoi(site_->query("SELECT n FROM touches")); }
  static Site* site_;
};

Site* UnchangedValuesE2eTest::site_ = nullptr;

// The form's own check in Chromium, then the server: what each box held
// and what the visitor did to it.
TEST_F(UnchangedValuesE2eTest, TheBrowserChecksOnlyWhatTheVisitorChanged) {
  if (std::string(KELO_NODE).empty()) GTEST_SKIP() << "no node";
  HttpClient visitor;
  const std::string shown = visitor.get(editUrl(1)).body;
  ASSERT_TRUE(contains(shown, "<select name=\"district\">")) << shown;
  ASSERT_TRUE(contains(shown, "<textarea class=\"fields\" name=\"remarks\"")) << shown;
  // The empty value is offered once, as the record's own ("unknown"),
  // though the districts hold one too.
  const auto empty = shown.find("<option value=\"\"");
  ASSERT_NE(empty, std::string::npos) << shown;
  EXPECT_EQ(shown.find("<option value=\"\"", empty + 1), std::string::npos) << shown;
  const struct {
    const char* what;
    int id;
    std::vector<std::string> sets;
    // The check's alert; none: the form is sent.
    const char* alert;
    bool nothing;
  } cases[] = {
      {"'' held everywhere, nothing changed", 1, {}, "", true},
      {"'' held everywhere, another field changed", 2, {"note=side door"}, "", false},
      {"a drop-down that held text emptied", 3, {"district="}, "Field district is required.", false},
      {"a text box that held text emptied", 4, {"phone="}, "Field phone is required.", false},
      {"a text box that held text given blanks only", 4, {"phone= \u00a0 "}, "Field phone is required.", false},
      {"a text area that held text emptied", 5, {"remarks="}, "Field remarks is required.", false},
      {"a NOT NULL column with a default emptied", 6, {"city="}, "Field city is required.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = rowOf(*site_, c.id);
    std::string command = std::string(KELO_NODE) + " " + KELO_E2E_DIR + "/save_in_chromium.js --url '" + editUrl(c.id) + "'";
    for (const auto& set : c.sets) command += " --set '" + set + "'";
    if (const char* shot = std::getenv("KELO_E2E_SCREENSHOT"); shot && c.id == 6)
      command += std::string(" --screenshot '") + shot + "'";
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << output;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    const bool sent = !*c.alert;
    if (sent) {
      EXPECT_TRUE(contains(output, "\"dialogs\":[]")) << output;
    } else {
      EXPECT_TRUE(contains(output, c.alert)) << output;
    }
    EXPECT_EQ(contains(output, "_detail.php?edit=1&key=" + std::to_string(c.id)), sent) << output;
    EXPECT_EQ(contains(output, "Nothing was stored: no field was changed."), c.nothing) << output;
    const std::string after = rowOf(*site_, c.id);
    if (!sent || c.nothing) {
      EXPECT_EQ(after, before);
      EXPECT_EQ(stampOf(*site_, c.id), std::string(kStamp) + "\n");
    } else {
      EXPECT_EQ(after, "\t\t\tOslo\t\t0\t0\tside door\t5.0000\t2004-12-18 10:11:12\n");
      EXPECT_NE(stampOf(*site_, c.id), std::string(kStamp) + "\n");
    }
  }
  expectCleanServerLog(*site_);
}

// Emptying a NOT NULL box is refused by the server too, naming the field,
// whatever its default: the visitor never gets a value they did not type.
TEST_F(UnchangedValuesE2eTest, EmptyingANotNullBoxIsRefusedWhateverItsDefault) {
  for (const char* column : {"city", "phone"}) {
    SCOPED_TRACE(column);
    const std::string before = rowOf(*site_, 5);
    HttpClient visitor;
    std::string action;
    Form form = postedFields(visitor.get(editUrl(5)).body, "edit", action);
    setColumn(form, column, "");
    const Response saved = visitor.post(site_->url(action), form);
    EXPECT_EQ(saved.status, 200) << saved.body;
    EXPECT_TRUE(contains(saved.body, std::string(column) + ": required, it may not be left empty.")) << saved.body;
    EXPECT_EQ(rowOf(*site_, 5), before);
  }
  expectCleanServerLog(*site_);
}

// A form posted without any of the hidden fields that say what it showed,
// one box changed: the row is what a plain UPDATE of that one column makes
// of its twin, and the stamp moves.
TEST_F(UnchangedValuesE2eTest, AFormWithoutWhatItShowedWritesOnlyTheChangedColumn) {
  HttpClient visitor;
  std::string action;
  const Form shown = postedFields(visitor.get(editUrl(7)).body, "edit", action);
  Form form;
  for (const auto& field : shown)
    if (field.first.rfind("keloWas_", 0) != 0) form.push_back(field);
  ASSERT_LT(form.size(), shown.size());
  ASSERT_EQ(posted(form, "seen"), "12/18/2004 10:11:12");
  setColumn(form, "phone", "555");
  const Response saved = visitor.post(site_->url(action), form);
  ASSERT_EQ(saved.status, 302) << saved.body;
  ASSERT_EQ(site_->query("UPDATE places SET phone = '555' WHERE id = 8"), "");
  EXPECT_EQ(rowOf(*site_, 7), rowOf(*site_, 8));
  EXPECT_EQ(rowOf(*site_, 7), "\t353535\t\tOslo\t\t0\t1\tNULL\t5.0000\t2004-12-18 10:11:12\n");
  EXPECT_NE(stampOf(*site_, 7), std::string(kStamp) + "\n");
  expectCleanServerLog(*site_);
}

// A number in another spelling of the stored one is no change: no UPDATE
// runs (no trigger fires) and the page says nothing was stored; with or
// without the hidden field of what the form showed.
TEST_F(UnchangedValuesE2eTest, ANumberInAnotherSpellingIsNoChange) {
  const struct {
    const char* typed;
    bool carried;
    bool changes;
  } cases[] = {
      {"5", true, false},         {"5.00", true, false},  {" 5.0 ", true, false}, {"005", false, false},
      {" 5 ", false, false},      {"5.5", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.typed + (c.carried ? "' with" : "' without") + " what the form showed");
    const int touched = touches();
    HttpClient visitor;
    std::string action;
    Form form = postedFields(visitor.get(editUrl(4)).body, "edit", action);
    ASSERT_EQ(posted(form, "fee"), "5.0000");
    if (!c.carried) std::erase_if(form, [](const auto& f) { return f.first == "keloWas_fee"; });
    setColumn(form, "fee", c.typed);
    const Response saved = visitor.post(site_->url(action), form);
    ASSERT_EQ(saved.status, 302) << saved.body;
    const std::string page = visitor.get(site_->url(saved.location)).body;
    EXPECT_EQ(contains(page, "Nothing was stored: no field was changed."), !c.changes) << page;
    EXPECT_EQ(touches(), touched + (c.changes ? 1 : 0));
    if (c.changes) {
      EXPECT_EQ(site_->query("SELECT fee FROM places WHERE id = 4"), "5.5000\n");
      ASSERT_EQ(site_->query("UPDATE places SET fee = 5 WHERE id = 4"), "");
    }
  }
  expectCleanServerLog(*site_);
}

// The same form posted twice (a double click): the first post stores the
// change and moves the row's ON UPDATE stamp, so the record no longer holds
// what the form showed. The second post, every value it carries the one
// stored now, says nothing was stored and writes nothing; a change made by
// someone else between the two posts, to the visitor's field or to one the
// visitor left alone, still refuses it.
TEST_F(UnchangedValuesE2eTest, TheSameFormPostedTwiceStoresNothingTheSecondTime) {
  const struct {
    const char* what;
    // Run between the two posts; none: nothing else happens.
    const char* meanwhile;
    bool refused;
  } cases[] = {
      {"nothing else", "", false},
      {"someone else changes the visitor's field", "UPDATE places SET phone = '888' WHERE id = 10", true},
      {"someone else changes a field the visitor left alone", "UPDATE places SET note = 'x' WHERE id = 10", true},
  };
  // Every byte of the row, its stamp too, NULL told from ''.
  const auto bytes = [] {
    return site_->query("SELECT HEX(CONCAT_WS('|', district, phone, remarks, city, address2, IFNULL(note, 'NULL'), fee, "
                        "IFNULL(seen, 'NULL'), last_update, open)) FROM places WHERE id = 10");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(site_->query("DELETE FROM places WHERE id = 10"), "");
    ASSERT_EQ(site_->query("INSERT INTO places (id, district, phone, remarks, city, address2, note, fee, seen, last_update, open) "
                           "VALUES (10, 'QLD', '555', 'two\nlines', 'Perth', '', NULL, 5.0000, NULL, '" + std::string(kStamp) +
                           "', 1)"),
              "");
    HttpClient visitor;
    std::string action;
    Form form = postedFields(visitor.get(editUrl(10)).body, "edit", action);
    ASSERT_FALSE(posted(form, "keloShown").empty());
    setColumn(form, "phone", "777");
    const Response first = visitor.post(site_->url(action), form);
    ASSERT_EQ(first.status, 302) << first.body;
    EXPECT_FALSE(contains(visitor.get(site_->url(first.location)).body, "Nothing was stored"));
    EXPECT_NE(stampOf(*site_, 10), std::string(kStamp) + "\n");
    if (*c.meanwhile) {
      ASSERT_EQ(site_->query(c.meanwhile), "");
    }
    const std::string saved = bytes();
    const int touched = touches();
    const Response second = visitor.post(site_->url(action), form);
    expectNoFault(second);
    if (c.refused) {
      EXPECT_EQ(second.status, 200) << second.body;
      EXPECT_TRUE(contains(second.body, "This record was changed by someone else after you opened it.")) << second.body;
    } else {
      ASSERT_EQ(second.status, 302) << second.body;
      const std::string page = visitor.get(site_->url(second.location)).body;
      EXPECT_TRUE(contains(page, "Nothing was stored: no field was changed.")) << page;
    }
    // Either way the second post writes nothing: no UPDATE ran.
    EXPECT_EQ(touches(), touched);
    EXPECT_EQ(bytes(), saved);
  }
  ASSERT_EQ(site_->query("DELETE FROM places WHERE id = 10"), "");
  expectCleanServerLog(*site_);
}

// A text area holding 4.5 MB (more than half the 8 MB a post may hold
// here) is carried once, its digest in place of a second copy: the form's
// own fields, another one changed, fit the post and are stored, the long
// text byte for byte; left alone, nothing is written. (Over HTTP: headless
// Chromium takes minutes to lay out a text area of megabytes.)
TEST_F(UnchangedValuesE2eTest, ALongTextAreaIsCarriedOnceAndItsRecordSaved) {
  ASSERT_EQ(site_->query("INSERT INTO places (id, district, phone, remarks, city) VALUES "
                         "(9, 'QLD', '555', REPEAT('Some words\n', 413637), 'Perth')"),
            "");
  const std::string bytes = "SELECT note, LENGTH(remarks), MD5(remarks) FROM places WHERE id = 9";
  const std::string before = site_->query(bytes);
  ASSERT_EQ(before.substr(0, before.find('\t', 5)), "NULL\t4550007");
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change ? "another field changed" : "nothing changed");
    const std::string checksum = site_->query("CHECKSUM TABLE places");
    const int touched = touches();
    HttpClient visitor;
    const std::string shown = visitor.get(editUrl(9)).body;
    EXPECT_FALSE(contains(shown, "name=\"keloWas_remarks\"")) << shown.substr(0, 2000);
    EXPECT_TRUE(contains(shown, "name=\"keloSum_remarks\""));
    std::string action;
    Form form = postedFields(shown, "edit", action);
    // As a browser posts a text area: its line breaks as CR LF.
    for (auto& field : form)
      if (field.first == "remarks") field.second = std::regex_replace(field.second, std::regex("\n"), "\r\n");
    if (change) setColumn(form, "note", "Changed");
    EXPECT_LT(HttpClient::encode(form).size(), 8u * 1024 * 1024);
    const Response saved = visitor.post(site_->url(action), form);
    ASSERT_EQ(saved.status, 302) << saved.body.substr(0, 2000);
    const std::string page = visitor.get(site_->url(saved.location)).body;
    EXPECT_EQ(contains(page, "Nothing was stored: no field was changed."), !change);
    EXPECT_EQ(touches(), touched + (change ? 1 : 0));
    EXPECT_EQ(site_->query("CHECKSUM TABLE places") == checksum, !change);
    EXPECT_EQ(site_->query(bytes), (change ? "Changed" : "NULL") + before.substr(before.find('\t')));
  }
  ASSERT_EQ(site_->query("DELETE FROM places WHERE id = 9"), "");
  expectCleanServerLog(*site_);
}

// A record whose values the form would post in more than post_max_size
// (8 MB here) says so above the form, before the visitor types, naming its
// largest field: 4.5 MB of "é " is 10.5 MB URL-encoded, and a post of the
// form's own fields is indeed refused (413, nothing stored); 4.5 MB of
// plain words fits, has no note and is stored.
TEST_F(UnchangedValuesE2eTest, ARecordPastPostMaxSizeSaysSoBeforeTheVisitorTypes) {
  const struct {
    const char* what;
    int id;
    const char* remarks;
    bool tooLarge;
  } cases[] = {
      {"plain words", 12, "REPEAT('Some words\n', 413637)", false},
      {"accented letters", 13, "REPEAT(CONVERT(UNHEX('C3A920') USING utf8mb4), 1500000)", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string id = std::to_string(c.id);
    ASSERT_EQ(site_->query("DELETE FROM places WHERE id = " + id), "");
    ASSERT_EQ(site_->query("INSERT INTO places (id, district, phone, remarks, city) VALUES (" + id + ", 'QLD', '555', " +
                           c.remarks + ", 'Perth')"),
              "");
    const std::string checksum = site_->query("CHECKSUM TABLE places");
    HttpClient visitor;
    const std::string shown = visitor.get(editUrl(c.id)).body;
    const auto note = shown.find("This record cannot be saved from this form: it would post ");
    EXPECT_EQ(note != std::string::npos, c.tooLarge);
    if (c.tooLarge && note != std::string::npos) {
      const std::string line = shown.substr(note, shown.find('<', note) - note);
      EXPECT_TRUE(contains(line, "and the server takes at most 8388608 (post_max_size); its largest field, remarks, is ")) << line;
      // Above the form: seen before any box.
      EXPECT_LT(note, shown.find("<form onSubmit=")) << line;
    }
    std::string action;
    Form form = postedFields(shown, "edit", action);
    for (auto& field : form)
      if (field.first == "remarks") field.second = std::regex_replace(field.second, std::regex("\n"), "\r\n");
    setColumn(form, "note", "Changed");
    EXPECT_EQ(HttpClient::encode(form).size() > 8u * 1024 * 1024, c.tooLarge);
    const Response saved = visitor.post(site_->url(action), form);
    EXPECT_EQ(saved.status, c.tooLarge ? 413 : 302) << saved.body.substr(0, 2000);
    EXPECT_EQ(site_->query("CHECKSUM TABLE places") == checksum, c.tooLarge);
    ASSERT_EQ(site_->query("DELETE FROM places WHERE id = " + id), "");
  }
}

// As a visitor sees it, in Chromium with the form's script and editor, on
// a server that takes posts of 64 KB at most: a record of a 100 KB text
// area opens with the note above the form, in view before any box; a
// record that fits opens without it.
TEST(PostMaxSizeE2eTest, TheNoteStandsAboveTheFormInChromium) {
  KELO_REQUIRE_E2E();
  if (std::string(KELO_NODE).empty()) GTEST_SKIP() << "no node";
  SiteOptions options;
  options.table = "places";
  options.extraSql = kPlaces;
  options.serverEnv = {{"KELO_PHP_INI", "post_max_size=64K"}};
  options.adjust = [](ProjectModel& m) {
    m.frmDropDown.selectedDropDownList.setItems({"district,districts,name,name"});
    m.frmMySQL.memoFieldsList.setItems({"remarks"});
    m.frmMySQL.checkboxFieldsList.setItems({"open"});
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  ASSERT_EQ(site->query("UPDATE places SET remarks = REPEAT('Some words\n', 10000) WHERE id = 3"), "");
  const std::string expr =
      "(function () { var note = Array.prototype.find.call(document.querySelectorAll('p.pagetext'),"
      " function (p) { return p.textContent.indexOf('This record cannot be saved from this form') == 0; });"
      " var form = document.forms.edit;"
      " return note ? [note.getBoundingClientRect().bottom <= form.getBoundingClientRect().top,"
      " note.getBoundingClientRect().bottom <= window.innerHeight, /its largest field, remarks, is \\d+ bytes\\.$/.test(note.textContent)]"
      " : [!!form]; })()";
  for (const auto& [id, expected] : {std::pair<int, const char*>{3, "RESULT [true,true,true]"}, {4, "RESULT [true]"}}) {
    SCOPED_TRACE(id);
    std::string command = std::string(KELO_NODE) + " " + std::string(KELO_E2E_DIR) + "/page_in_chromium.js --url '" +
                          site->url(site->pageBaseName() + "_edit_detail.php?key=" + std::to_string(id) + "&itemNumber=0") +
                          "' --expr \"" + expr + "\"";
    // One picture a record: the screenshot's name and the record's key.
    if (const char* shot = std::getenv("KELO_E2E_SCREENSHOT"))
      command += std::string(" --screenshot '") + shot + "-" + std::to_string(id) + ".png'";
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == 77) GTEST_SKIP() << output;
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find(expected), std::string::npos) << output;
  }
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
