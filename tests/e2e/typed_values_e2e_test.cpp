// Every value lands as typed or is refused with its reason, on a real stack
// (PHP 8.2, MariaDB): one small table with a whole number, a decimal, a
// date, a yes/no that may be unset and a required text. Odd values change
// no row and each gets its own message naming the field; keys that are not
// an optional sign and digits name no record on any page; the
// administration pages name each refusal and keep the typed name.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

// Keys 1, 16 and 1000: what " 1e3", "1.0" and "0x10" would turn into.
// The database alone refuses a FLOAT out of its range and a sign beyond
// utf8mb3; notes is rich text.
constexpr const char* kKitSql = R"(
CREATE TABLE kit (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, qty INT NULL, price DECIMAL(8,2) NULL,
  bought DATE NULL, sealed TINYINT(1) NULL, title TEXT NOT NULL, weight FLOAT NULL,
  remark VARCHAR(20) CHARACTER SET utf8mb3 NULL, notes TEXT NULL, rate DECIMAL(4,1) NULL,
  whole DECIMAL(4,0) NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO kit (id, qty, price, bought, sealed, title) VALUES
  (1, 3, 2.50, '2020-05-17', NULL, 'Tent'), (16, 1000, 1.00, NULL, 1, 'Lamp'),
  (1000, NULL, NULL, NULL, 0, 'Rope');
)";

constexpr const char* kNotUpdated = "<b>ERROR:</b>";
constexpr const char* kNotAdded = "ERROR:  Record was not successfully added!";

struct TypedValuesE2eTest : ::testing::Test {
  void SetUp() override {
    KELO_REQUIRE_E2E();
    SiteOptions options;
    options.table = "kit";
    options.extraSql = kKitSql;
    options.adjust = [](ProjectModel& m) {
      m.frmMySQL.checkboxFieldsList.setItems({"sealed"});
      m.frmFormatting.chosenDateFormat.setText("MM/DD/YYYY");
      m.frmMySQL.memoFieldsList.setItems({"notes"});
      m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
    };
    site = generateSite(options);
    ASSERT_TRUE(site);
    base = site->pageBaseName();
  }

  // Every stored byte, NULLs as "-".
  std::string table() const {
    return site->query(
        "SELECT id, IFNULL(qty, '-'), IFNULL(price, '-'), IFNULL(bought, '-'), IFNULL(sealed, '-'), HEX(title), "
        "IFNULL(weight, '-'), IFNULL(HEX(remark), '-'), IFNULL(HEX(notes), '-'), IFNULL(rate, '-'), "
        "IFNULL(whole, '-') FROM kit ORDER BY id");
  }

  std::string url(const std::string& page) const { return site->url(base + page); }

  // A search from the form (posted) or from an address: the results, or the
  // search form a refused search is sent back to.
  Response search(HttpClient& visitor, bool posted, Form criteria) const {
    Response r;
    if (posted) {
      criteria.emplace_back("begin_search", "1");
      criteria.emplace_back("submit", "SEARCH");
      r = visitor.post(url("_search_results.php"), criteria);
    } else {
      r = visitor.get(url("_search_results.php?begin_search=1&" + HttpClient::encode(criteria)));
    }
    if (r.status != 302) return r;
    EXPECT_EQ(r.location, base + "_search_form.php");
    return visitor.get(url("_search_form.php"));
  }

  std::unique_ptr<Site> site;
  std::string base;
};

// Each odd value, sent through the edit form of the first record and
// through the add form, leaves the table as it was and shows its own
// message naming the field.
TEST_F(TypedValuesE2eTest, EachOddValueIsRefusedWithItsOwnMessage) {
  struct Case {
    std::string field;
    std::string typed;
    std::string reason;
  };
  std::string e;
  for (int i = 0; i < 40000; ++i) e += "\xC3\xA9";
  const std::vector<Case> cases = {
      {"qty", "1.5", "qty: not a whole number"},
      {"qty", "1e3", "qty: not a whole number"},
      // Blanks around a number are dropped; within it they are not.
      {"qty", "7 7", "qty: not a whole number"},
      {"qty", "0x10", "qty: not a whole number"},
      {"price", "1.005", "price: at most 2 decimals (3 typed)"},
      {"price", "1e3", "price: not a number"},
      {"sealed", "yes", "sealed: not a yes/no value"},
      {"sealed", "2", "sealed: not a yes/no value"},
      {"bought", "2020-05-17", "bought: not a date in the form MM/DD/YYYY"},
      {"title", e, "title: too long, at most 65535 bytes (80000 typed"},
      {"title", "caf\xC3\x28 latin1 \xE9", "title: holds bytes that are not text (not UTF-8)"},
      {"title", std::string("nul\0byte", 8), "title: holds a control character"},
      {"title", " ", "title: required"},
      // Any white space is blank, a non-breaking space among it.
      {"title", "\xC2\xA0", "title: required"},
      {"title", " \xC2\xA0\t\xE3\x80\x80", "title: required"},
      // Out of the column's range, before any SQL.
      {"qty", "99999999999999", "qty: too large or too small for its field, which takes -2147483648 to 2147483647."},
      {"qty", "-2147483649", "qty: too large or too small for its field, which takes -2147483648 to 2147483647."},
      {"price", "99999999999999", "price: too large for its field, at most 6 digits before the point (14 typed)."},
      {"price", "-0001000000", "price: too large for its field, at most 6 digits before the point (7 typed)."},
      // Refused by the database, named by its error.
      {"weight", "1" + std::string(40, '0'), "weight: too large or too small for its field."},
      {"remark", "\xF0\x9F\x98\x80", "remark: holds characters its field cannot store."},
  };
  const std::string before = table();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field + " \"" + c.typed.substr(0, 12) + "\"");
    HttpClient visitor;
    const auto edit = visitor.get(url("_edit_detail.php?key=1&itemNumber=0"));
    ASSERT_EQ(edit.status, 200);
    std::string action;
    Form form = postedFields(edit.body, "edit", action);
    set(form, c.field, c.typed);
    auto refused = visitor.post(site->url(action), form);
    EXPECT_EQ(refused.status, 200);
    EXPECT_TRUE(contains(refused.body, kNotUpdated)) << refused.body.substr(0, 2000);
    EXPECT_TRUE(contains(refused.body, c.reason)) << refused.body.substr(0, 2000);
    EXPECT_EQ(table(), before);
    // The typed values go back to the form.
    std::string back;
    const Form kept = postedFields(refused.body, "keloBack", back);
    EXPECT_EQ(posted(kept, c.field), c.typed);

    const auto addForm = visitor.get(url("_add_form.php"));
    form = postedFields(addForm.body, "add", action);
    set(form, "title", "New");
    set(form, c.field, c.typed);
    refused = visitor.post(site->url(action), form);
    EXPECT_TRUE(contains(refused.body, kNotAdded)) << refused.body.substr(0, 2000);
    EXPECT_TRUE(contains(refused.body, c.reason)) << refused.body.substr(0, 2000);
    EXPECT_EQ(table(), before);
  }
  expectCleanServerLog(*site);
}

// The values a column takes as the number they mean, and the box's own
// values, are stored.
TEST_F(TypedValuesE2eTest, NumbersAndBoxesTheColumnTakesAreStored) {
  struct Case {
    std::string field;
    std::string typed;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {"qty", "007", "7"},      {"qty", "-0", "0"},       {"qty", "+12", "12"},   {"price", "1.5", "1.50"},
      {"price", "-.25", "-0.25"}, {"price", "12.", "12.00"}, {"sealed", "1", "1"}, {"sealed", "0", "0"},
      // The ends of the columns' ranges.
      {"qty", "2147483647", "2147483647"}, {"qty", "-2147483648", "-2147483648"},
      {"price", "999999.99", "999999.99"}, {"price", "-000999999.5", "-999999.50"},
      // A FLOAT typed as its pages show it, an exponent included.
      {"weight", "3.4e38", "3.4e38"}, {"weight", "-1e-30", "-1e-30"}, {"weight", "6.02e23", "6.02e23"},
      {"weight", "1.5E+3", "1500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field + " " + c.typed);
    HttpClient visitor;
    const auto edit = visitor.get(url("_edit_detail.php?key=1000&itemNumber=2"));
    std::string action;
    Form form = postedFields(edit.body, "edit", action);
    // One value for the field (a box sends its hidden 0 before it).
    std::erase_if(form, [&](const auto& f) { return f.first == c.field; });
    form.emplace_back(c.field, c.typed);
    const auto done = visitor.post(site->url(action), form);
    EXPECT_EQ(done.status, 302) << done.body.substr(0, 2000);
    EXPECT_EQ(site->query("SELECT " + c.field + " FROM kit WHERE id = 1000"), c.stored + "\n");
  }
  expectCleanServerLog(*site);
}

// A decimal is judged by its value: zeros past its column's scale lose
// nothing and are stored (as the number they write), a real digit past it
// is refused, on the edit form and the add form alike.
TEST_F(TypedValuesE2eTest, ADecimalIsJudgedByItsValue) {
  struct Case {
    std::string field;
    std::string typed;
    // The stored value, or the refusal.
    std::string stored;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"rate", " 93.60 ", "93.6", ""},
      {"rate", "93.600000", "93.6", ""},
      {"rate", "-0.50", "-0.5", ""},
      {"rate", "999.90", "999.9", ""},
      {"whole", "93.0", "93", ""},
      {"whole", "+93.", "93", ""},
      {"price", "12.3400", "12.34", ""},
      {"rate", "93.65", "", "rate: at most 1 decimal (2 typed)."},
      {"rate", "93.650", "", "rate: at most 1 decimal (3 typed)."},
      {"rate", "93.06", "", "rate: at most 1 decimal (2 typed)."},
      {"rate", "1000.0", "", "rate: too large for its field, at most 3 digits before the point (4 typed)."},
      {"whole", "93.5", "", "whole: not a whole number"},
      {"price", "1.0050", "", "price: at most 2 decimals (4 typed)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field + " \"" + c.typed + "\"");
    const std::string before = table();
    HttpClient visitor;
    const auto edit = visitor.get(url("_edit_detail.php?key=16&itemNumber=1"));
    std::string action;
    Form form = postedFields(edit.body, "edit", action);
    set(form, c.field, c.typed);
    const auto updated = visitor.post(site->url(action), form);
    const auto addForm = visitor.get(url("_add_form.php"));
    Form added = postedFields(addForm.body, "add", action);
    set(added, "title", "Decimal");
    set(added, c.field, c.typed);
    const auto add = visitor.post(site->url(action), added);
    const std::string newest = "SELECT " + c.field + " FROM kit WHERE title = 'Decimal'";
    if (c.reason.empty()) {
      EXPECT_EQ(updated.status, 302) << updated.body.substr(0, 2000);
      EXPECT_EQ(site->query("SELECT " + c.field + " FROM kit WHERE id = 16"), c.stored + "\n");
      EXPECT_FALSE(contains(add.body, kNotAdded)) << add.body.substr(0, 2000);
      EXPECT_EQ(site->query(newest), c.stored + "\n");
    } else {
      EXPECT_TRUE(contains(updated.body, kNotUpdated)) << updated.body.substr(0, 2000);
      EXPECT_TRUE(contains(updated.body, c.reason)) << updated.body.substr(0, 2000);
      EXPECT_TRUE(contains(add.body, kNotAdded)) << add.body.substr(0, 2000);
      EXPECT_TRUE(contains(add.body, c.reason)) << add.body.substr(0, 2000);
      EXPECT_EQ(table(), before);
    }
    ASSERT_EQ(site->query("DELETE FROM kit WHERE title = 'Decimal'"), "");
  }
  expectCleanServerLog(*site);
}

// A value far too long for its field goes back to the form cut, and the
// note says to what: its first 64 KB (its field's limit, 20 characters,
// being less), at a character's start, of what was typed.
TEST_F(TypedValuesE2eTest, ACutValueIsSaidToComeBackAsItDoes) {
  struct Case {
    std::string sign;
    std::size_t kept;  // characters
  };
  for (const Case& c : {Case{"x", 65536}, Case{"\xC3\xA9", 32768}}) {
    SCOPED_TRACE(c.sign);
    std::string typed;
    for (int i = 0; i < 100000; ++i) typed += c.sign;
    HttpClient visitor;
    const auto edit = visitor.get(url("_edit_detail.php?key=1&itemNumber=0"));
    std::string action;
    Form form = postedFields(edit.body, "edit", action);
    set(form, "remark", typed);
    const auto refused = visitor.post(site->url(action), form);
    EXPECT_TRUE(contains(refused.body, "remark: too long, at most 20 characters (100000 typed).")) << refused.body.substr(0, 2000);
    std::string back;
    const Form carried = postedFields(refused.body, "keloBack", back);
    EXPECT_EQ(posted(carried, "remark"), typed.substr(0, c.kept * c.sign.size()));
    EXPECT_TRUE(contains(refused.body, "A value far too long for its field goes back to the form cut to its first " +
                                           std::to_string(c.kept) + " characters (100000 typed): the rest was not kept."))
        << refused.body.substr(0, 3000);
  }
  expectCleanServerLog(*site);
}

// Posted back unchanged, each record's edit form leaves every column byte
// for byte, the unset yes/no among them; the form shows it unset.
TEST_F(TypedValuesE2eTest, AnUnchangedEditLeavesEveryColumnNullsIncluded) {
  const std::string before = table();
  HttpClient visitor;
  for (const std::string key : {"1", "16", "1000"}) {
    SCOPED_TRACE("key " + key);
    const auto edit = visitor.get(url("_edit_detail.php?key=" + key + "&itemNumber=0"));
    ASSERT_EQ(edit.status, 200);
    if (key == "1") {
      EXPECT_TRUE(contains(edit.body, "(not set)")) << edit.body;
    }
    std::string action;
    const Form form = postedFields(edit.body, "edit", action);
    if (key == "1") {
      EXPECT_EQ(posted(form, "sealed"), "");
    }
    const auto done = visitor.post(site->url(action), form);
    EXPECT_EQ(done.status, 302) << done.body.substr(0, 2000);
    EXPECT_EQ(table(), before);
  }
  // Ticked, the unset yes/no is set.
  const auto edit = visitor.get(url("_edit_detail.php?key=1&itemNumber=0"));
  std::string action;
  Form form = postedFields(edit.body, "edit", action);
  form.emplace_back("sealed", "1");
  EXPECT_EQ(visitor.post(site->url(action), form).status, 302);
  EXPECT_EQ(site->query("SELECT sealed FROM kit WHERE id = 1"), "1\n");
  expectCleanServerLog(*site);
}

// A key that is not an optional sign and digits names no record: nothing
// is shown, nothing changes, on the detail, edit, update and delete pages.
TEST_F(TypedValuesE2eTest, KeysOfAnotherFormNameNoRecord) {
  HttpClient visitor;
  const auto edit = visitor.get(url("_edit_detail.php?key=1&itemNumber=0"));
  std::string action;
  const Form form = postedFields(edit.body, "edit", action);
  const std::string token = hiddenToken(edit.body);
  ASSERT_EQ(token.size(), 32u);
  const std::string before = table();
  // Each key as it stands in a query string.
  for (const std::string key : {"key=%201e3", "key=1e3", "key=1.0", "key=0x10", "key%5B%5D=5", "key=1%0A"}) {
    SCOPED_TRACE(key);
    const auto detail = visitor.get(url("_detail.php?" + key + "&itemNumber=0"));
    EXPECT_FALSE(contains(detail.body, "Tent") || contains(detail.body, "Lamp") || contains(detail.body, "Rope"))
        << detail.body.substr(0, 2000);
    const auto shown = visitor.get(url("_edit_detail.php?" + key + "&itemNumber=0"));
    EXPECT_FALSE(contains(shown.body, "name=\"edit\"")) << shown.body.substr(0, 2000);
    EXPECT_TRUE(contains(shown.body, "Record not found")) << shown.body.substr(0, 2000);
    Form changed = form;
    set(changed, "title", "Changed");
    const auto updated = visitor.post(url("_edit_update.php?" + key + "&itemNumber=0"), changed);
    // A key posted as a list is refused as the search pages refuse one.
    const bool listed = key.starts_with("key%5B%5D");
    EXPECT_TRUE(contains(updated.body, listed ? "a value in it came as a list" : "The record was not found"))
        << updated.body.substr(0, 2000);
    EXPECT_EQ(table(), before);
  }
  for (const Form& removal : {Form{{"key", " 1e3"}}, Form{{"key", "1.0"}}, Form{{"key", "0x10"}},
                              Form{{"key[]", "1000"}}, Form{{"key", "16 "}}}) {
    SCOPED_TRACE(removal.front().first + "=" + removal.front().second);
    // Posted as the delete button posts it, the key changed.
    const auto button = deleteFormOf(edit.body);
    ASSERT_TRUE(button) << edit.body.substr(0, 2000);
    Form posted = removal;
    for (const auto& [name, value] : button->fields)
      if (name != "key") posted.emplace_back(name, value);
    const auto r = visitor.post(url("_delete.php"), posted);
    // A value that is not a single string refuses the whole request, its
    // token with it.
    const bool wholeRequest = removal.front().first == "key[]";
    EXPECT_TRUE(contains(r.body, wholeRequest ? "The form has expired" : "The record was not found"))
        << r.body.substr(0, 2000);
    EXPECT_FALSE(contains(r.body, "Record successfully deleted!")) << r.body.substr(0, 2000);
    EXPECT_EQ(table(), before);
  }
  expectCleanServerLog(*site);
}

// A date searched in another form than the project's is refused with the
// form named; % and _ are taken literally; a well-formed date finds its row.
TEST_F(TypedValuesE2eTest, SearchDatesAreReadInTheProjectsForm) {
  HttpClient visitor;
  struct Case {
    std::string typed;
    bool refused;
    bool found;
  };
  const std::vector<Case> cases = {
      {"05/17/2020", false, true}, {"2020-05-17", true, false}, {"2020", true, false},
      {"%", true, false},          {"02/30/2020", true, false}, {"", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto r = search(visitor, true, {{"bought", c.typed}});
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(contains(r.body, "bought: not a date in the form MM/DD/YYYY."), c.refused) << r.body.substr(0, 3000);
    if (c.refused) {
      EXPECT_TRUE(contains(r.body, "name=\"bought\" value=\"" + c.typed + "\"")) << r.body.substr(0, 6000);
    }
    EXPECT_EQ(contains(r.body, "Tent"), c.found) << r.body.substr(0, 3000);
  }
  expectCleanServerLog(*site);
}

// A number, decimal or yes/no criterion that cannot be read is named and
// finds nothing; the form's own values find their rows.
TEST_F(TypedValuesE2eTest, SearchNumbersAndYesNoAreReadAsEntryValuesAre) {
  struct Case {
    std::string field;
    std::string typed;
    std::string refusal;  // empty: none
    std::vector<std::string> found;
  };
  const std::vector<Case> cases = {
      {"qty", "abc", "qty: not a whole number", {}},
      {"qty", "1.5", "qty: not a whole number", {}},
      {"qty", "3", "", {"Tent"}},
      {"price", "abc", "price: not a number", {}},
      {"price", "1e3", "price: not a number", {}},
      {"price", "2.5", "", {"Tent"}},
      {"sealed", "yes", "sealed: not a yes/no value (Any, Yes or No).", {}},
      {"sealed", "1", "", {"Lamp"}},
      {"sealed", "0", "", {"Rope"}},
      {"sealed", "", "", {"Tent", "Lamp", "Rope"}},
  };
  HttpClient visitor;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field + "=" + c.typed);
    for (const bool form : {true, false}) {
      const auto r = search(visitor, form, {{c.field, c.typed}});
      EXPECT_EQ(r.status, 200);
      EXPECT_EQ(contains(r.body, c.refusal.empty() ? c.field + ": not a" : c.refusal), !c.refusal.empty()) << r.body.substr(0, 3000);
      // Refused: the search form again, the box holding what was typed.
      EXPECT_EQ(contains(r.body, "<form name=\"search\""), !c.refusal.empty()) << r.body.substr(0, 3000);
      if (!c.refusal.empty() && c.field != "sealed") {
        EXPECT_TRUE(contains(r.body, "name=\"" + c.field + "\" value=\"" + c.typed + "\"")) << r.body.substr(0, 6000);
      }
      for (const std::string title : {"Tent", "Lamp", "Rope"}) {
        const bool wanted = std::find(c.found.begin(), c.found.end(), title) != c.found.end();
        EXPECT_EQ(contains(r.body, title), wanted) << title << r.body.substr(0, 3000);
      }
    }
  }
  expectCleanServerLog(*site);
}

// A refused search comes back as the search form: the reasons name their
// fields, every box and list holds what was typed (as text, whatever it
// holds), and only once: the form opened again is empty.
TEST_F(TypedValuesE2eTest, TheSearchFormKeepsWhatWasTyped) {
  const std::string hostile = "\"><script>alert(1)</script>";
  const Form typed = {{"title", hostile}, {"qty", "1.5"}, {"price", "2.5"}, {"sealed", "yes"}, {"bought", "05/17/2020"}};
  for (const bool form : {true, false}) {
    SCOPED_TRACE(form ? "posted" : "in the address");
    HttpClient visitor;
    const auto r = search(visitor, form, typed);
    ASSERT_EQ(r.status, 200);
    EXPECT_TRUE(contains(r.body, "qty: not a whole number")) << r.body.substr(0, 6000);
    EXPECT_TRUE(contains(r.body, "sealed: not a yes/no value (Any, Yes or No).")) << r.body.substr(0, 6000);
    EXPECT_FALSE(contains(r.body, "price: not")) << r.body.substr(0, 6000);
    EXPECT_TRUE(contains(r.body, "name=\"title\" value=\"&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\"")) << r.body.substr(0, 6000);
    EXPECT_FALSE(contains(r.body, "<script>alert(1)")) << r.body.substr(0, 6000);
    for (const std::string box : {"name=\"qty\" value=\"1.5\"", "name=\"price\" value=\"2.5\"", "name=\"bought\" value=\"05/17/2020\""})
      EXPECT_TRUE(contains(r.body, box)) << box << r.body.substr(0, 6000);
    // "yes" is none of the list's values: it shows Any.
    EXPECT_TRUE(contains(r.body, "<option value=\"\" selected>Any</option>")) << r.body.substr(0, 6000);
    // A value the list has is chosen again.
    const auto again = search(visitor, form, {{"qty", "x"}, {"sealed", "0"}});
    EXPECT_TRUE(contains(again.body, "<option value=\"0\" selected>No</option>")) << again.body.substr(0, 6000);
    EXPECT_TRUE(contains(again.body, "<option value=\"\">Any</option>")) << again.body.substr(0, 6000);
    const auto fresh = visitor.get(url("_search_form.php"));
    EXPECT_FALSE(contains(fresh.body, "not a whole number")) << fresh.body.substr(0, 6000);
    EXPECT_TRUE(contains(fresh.body, "name=\"qty\" value=\"\"")) << fresh.body.substr(0, 6000);
  }
  expectCleanServerLog(*site);
}

// Rich text longer than its column is refused as posted, before the cleaner
// reads it: about as fast as an ordinary save, the row unchanged.
TEST_F(TypedValuesE2eTest, RichTextTooLongIsRefusedBeforeItIsCleaned) {
  using Clock = std::chrono::steady_clock;
  HttpClient visitor;
  const auto save = [&](const std::string& notes, bool add) {
    std::string action;
    const auto page = visitor.get(url(add ? "_add_form.php" : "_edit_detail.php?key=16&itemNumber=1"));
    Form form = postedFields(page.body, add ? "add" : "edit", action);
    if (add) set(form, "title", "New");
    set(form, "notes", notes);
    const auto start = Clock::now();
    const auto r = visitor.post(site->url(action), form);
    return std::make_pair(r, std::chrono::duration<double>(Clock::now() - start).count());
  };
  // An ordinary save, for the time it takes.
  const auto [saved, ordinary] = save("<b>Bold</b> and <a href=\"https://example.com/\">a link</a>", false);
  ASSERT_EQ(saved.status, 302) << saved.body.substr(0, 2000);
  const std::string before = table();
  std::string flood;
  while (flood.size() < 1024 * 1024) flood += "<a ";
  for (const bool add : {false, true}) {
    SCOPED_TRACE(add ? "add" : "update");
    const auto [refused, seconds] = save(flood, add);
    EXPECT_TRUE(contains(refused.body, add ? kNotAdded : kNotUpdated)) << refused.body.substr(0, 2000);
    EXPECT_TRUE(contains(refused.body, "notes: too long, at most 65535 characters (" + std::to_string(flood.size()) + " typed).")) << refused.body.substr(0, 2000);
    // The cleaner would take minutes over this text; the post itself moves
    // 2 MB each way on a shared machine.
    EXPECT_LT(seconds, std::max(4.0, ordinary * 8)) << "an ordinary save took " << ordinary << " s";
    EXPECT_EQ(table(), before);
  }
  expectCleanServerLog(*site);
}

// The administration pages refuse as the record pages do: each reason names
// its field, and the way back keeps the typed name (never the password).
TEST_F(TypedValuesE2eTest, TheAdministrationPagesNameEachRefusal) {
  SiteOptions options;
  options.extraSql = R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('boss', 'Secret5', 5), ('taken', 'pw', 1);
)";
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchView.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
  };
  auto admin = generateSite(options);
  ASSERT_TRUE(admin);
  HttpClient visitor;
  const auto in = logInWithForm(visitor, admin->url("admin_login.php"), "boss", "Secret5");
  ASSERT_EQ(in.location, "admin_menu.php");
  const std::string users = "SELECT ID, username, password, privilege FROM login ORDER BY ID";
  const std::string before = admin->query(users);
  const std::string secret = "S3cr3tPassw0rd!";
  struct Case {
    std::string name;
    std::string password;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"taken", secret, "Username: this name is already taken by another user."},
      {std::string(41, 'n'), secret, "Username: too long, at most 40 characters (41 typed)."},
      {"newcomer", std::string(16, 'p'), "Password: too long, at most 15 characters (16 typed)."},
      {"newcomer", "  ", "Password: required"},
      {" ", secret, "Username: required"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // Added through the add form.
    const auto addForm = visitor.get(admin->url("admin_add_form.php"));
    std::string action;
    Form form = postedFields(addForm.body, "add", action);
    set(form, "username", c.name);
    set(form, "password", c.password);
    set(form, "privilege", "2");
    const auto refused = visitor.post(admin->url(action), form);
    EXPECT_TRUE(contains(refused.body, c.reason)) << refused.body;
    EXPECT_FALSE(contains(refused.body, "Chances are")) << refused.body;
    EXPECT_FALSE(contains(refused.body, secret));
    EXPECT_EQ(admin->query(users), before);
    std::string back;
    const Form kept = postedFields(refused.body, "keloBack", back);
    EXPECT_EQ(back, "admin_add_form.php");
    EXPECT_EQ(posted(kept, "password"), "");
    const auto again = visitor.post(admin->url(back), kept);
    const Form shown = postedFields(again.body, "add", action);
    EXPECT_EQ(posted(shown, "username"), c.name == " " ? "" : c.name);
    EXPECT_EQ(posted(shown, "password"), "");
    // The level chosen is ticked again, and only it.
    EXPECT_EQ(posted(shown, "privilege"), "2");
    EXPECT_EQ(contains(again.body, " checked"), true);

    // Changed through the edit form of the first user (an update may leave
    // the password empty).
    if (c.password == "  ") continue;
    const auto edit = visitor.get(admin->url("admin_edit_detail.php?ID=1&itemNumber=0"));
    Form changes = postedFields(edit.body, "main", action);
    set(changes, "username", c.name);
    set(changes, "password", c.password);
    const auto notUpdated = visitor.post(admin->url(action), changes);
    EXPECT_TRUE(contains(notUpdated.body, c.reason)) << notUpdated.body;
    EXPECT_FALSE(contains(notUpdated.body, secret));
    EXPECT_EQ(admin->query(users), before);
    const Form keptEdit = postedFields(notUpdated.body, "keloBack", back);
    EXPECT_EQ(back, "admin_edit_detail.php?ID=1&itemNumber=0");
    const auto editAgain = visitor.post(admin->url(back), keptEdit);
    EXPECT_EQ(posted(postedFields(editAgain.body, "main", action), "username"), c.name == " " ? "" : c.name);
  }
  // Keys of another form name no user.
  const auto edit = visitor.get(admin->url("admin_edit_detail.php?ID=1&itemNumber=0"));
  const std::string token = hiddenToken(edit.body);
  for (const std::string key : {" 1e3", "1.0", "0x1", "1 "}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(contains(visitor.get(admin->url("admin_edit_detail.php?" + HttpClient::encode({{"ID", key}}))).body,
                         "Sorry, this individual could not be found."));
    EXPECT_TRUE(contains(visitor.post(admin->url("admin_delete.php"), {{"ID", key}, {"keloToken", token}}).body,
                         "Record not successfully deleted."));
    EXPECT_EQ(admin->query(users), before);
  }
  expectCleanServerLog(*admin);
}

}  // namespace
}  // namespace kelo::e2e
