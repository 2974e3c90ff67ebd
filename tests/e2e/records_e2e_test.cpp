// The pages that change records, on a real stack (PHP 8.2, MariaDB): the add
// form and add page, the edit form's update page and the delete page. Values
// travel through the forms' real fields and come back byte for byte;
// hostile values and requests without the session's token or the page's
// privilege change nothing and get the failure view, never an SQL error.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "page_forms.h"
#include "model/project_model.h"
#include "support/temp_dir.h"
#include "support/required_part.h"
#include "generate/form_names.h"

namespace kelo::e2e {
namespace {

// What an edit form showed of its record (its hidden keloShown): an update
// changes the record only while it still holds that.
std::string shownRecord(const std::string& html) {
  std::smatch m;
  return std::regex_search(html, m, std::regex("name=\"keloShown\" value=\"([0-9a-f]{32})\"")) ? m[1].str() : std::string();
}

void drop(Form& form, const std::string& name) {
  std::erase_if(form, [&](const auto& field) { return field.first == name; });
}

// As a browser posts a check box the visitor unticked: without the box,
// with the hidden 0 the form sends before it.
void untick(Form& form, const std::string& name) {
  std::erase_if(form, [&](const auto& field) { return field.first == name && field.second == "1"; });
}

// A one-value answer of the database without its line end.
std::string trimmed(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// The page without the form that carries the visitor's values back to the
// record form after a refusal: it holds them on purpose, HTML-encoded.
std::string withoutTypedValues(const std::string& html) {
  const auto name = html.find("name=\"keloBack\">");
  if (name == std::string::npos) return html;
  const auto start = html.rfind("<form", name);
  return html.substr(0, start) + html.substr(html.find("</form>", start));
}

void expectNoLeak(const Response& r) {
  const std::string body = withoutTypedValues(r.body);
  EXPECT_FALSE(contains(r.body, "<?")) << "PHP source reached the browser";
  EXPECT_FALSE(contains(r.body, "SQL syntax")) << r.body;
  EXPECT_FALSE(contains(r.body, "Warning")) << r.body;
  EXPECT_FALSE(contains(body, "DROP")) << "the request was echoed";
  EXPECT_FALSE(contains(r.body, "' OR '")) << "a value was echoed unencoded";
}

constexpr const char* kAdded = "Record successfully added!";
constexpr const char* kNotAdded = "ERROR:  Record was not successfully added!";
constexpr const char* kDeleted = "Record successfully deleted!";
constexpr const char* kGone = "The record was not found: it may have been deleted meanwhile.";
constexpr const char* kExpired = "The form has expired or did not come from this site";
constexpr const char* kUpdateFailed = "<b>ERROR:</b>";

// A table with a value of every kind: required and optional text, optional
// and required numbers, an optional date, a check box, a memo and a look-up.
constexpr const char* kPetsSql = R"(
CREATE TABLE species (code VARCHAR(10) NOT NULL PRIMARY KEY, title VARCHAR(40) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO species VALUES ('cat', 'Cat'), ('d''og', 'Dog "the" <best>');
CREATE TABLE pets (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(80) NOT NULL, nick VARCHAR(80) NULL,
  age INT NULL, weight DECIMAL(8,2) NOT NULL, born DATE NULL, done TINYINT(1) NOT NULL DEFAULT 0, notes TEXT NULL,
  kind VARCHAR(10) NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO pets (name, nick, age, weight, born, done, notes, kind) VALUES
  ('O''Brien', 'It''s "quoted"', 0, 0, '1969-07-20', 1, 'back\\slash \\n and \\\\ two', 'd''og'),
  ('<b>bold</b> &amp; &lt;', NULL, NULL, 12.5, NULL, 0, '</textarea><script>alert(1)</script>', NULL),
  ('Zürich Łódź Ångström', 'NULL', 7, 3.25, '2069-12-31', 1, '\nstarts on a new line\r\nand ends with one\n', 'cat'),
  ('0', '0', -3, 999999.99, '1900-01-01', 0, '&nbsp;a&nbsp;b', NULL);
)";

struct RecordsE2eTest : ::testing::Test {
  void SetUp() override { KELO_REQUIRE_E2E(); }

  void serve(const std::function<void(ProjectModel&)>& more = {}, const std::string& format = "MM/DD/YYYY") {
    SiteOptions options;
    options.table = "pets";
    options.extraSql = kPetsSql;
    options.adjust = [&](ProjectModel& m) {
      m.frmMySQL.checkboxFieldsList.setItems({"done"});
      m.frmMySQL.memoFieldsList.setItems({"notes"});
      m.frmDropDown.selectedDropDownList.setItems({"kind,species,code,title"});
      m.frmFormatting.chosenDateFormat.setText(format);
      if (more) more(m);
    };
    site = generateSite(options);
    ASSERT_TRUE(site);
    base = site->pageBaseName();
    ASSERT_FALSE(base.empty());
    const std::regex name("whereclause_([A-Za-z0-9_]+)'");
    std::smatch m;
    const std::string text = testing::readFile(site->dir() / (base + "_edit_detail.php"));
    ASSERT_TRUE(std::regex_search(text, m, name));
    token = m[1].str();
  }

  // Every stored byte of the table, in key order.
  std::string table() const {
    return site->query(
        "SELECT id, HEX(name), HEX(nick), age, weight, born, done, HEX(notes), HEX(kind) FROM pets ORDER BY id");
  }

  void storeSearch(HttpClient& visitor) {
    const std::string count = site->query("SELECT COUNT(*) FROM pets");
    ASSERT_TRUE(setSessionValues(*site, visitor,
                                 {{"whereclause_" + token, ""},
                                  {"fullOrderBy_" + token, " ORDER BY pets.id"},
                                  {"keloOrder_" + token, storedOrderTerms(" ORDER BY pets.id")},
                                  {"total_results_" + token, std::to_string(std::stoi(count) - 1)}}));
  }

  std::string url(const std::string& page) const { return site->url(base + page); }

  // The add form's token for this visitor.
  std::string addToken(HttpClient& visitor) {
    const auto form = visitor.get(url("_add_form.php"));
    EXPECT_EQ(form.status, 200) << form.body;
    return hiddenToken(form.body);
  }

  std::unique_ptr<Site> site;
  std::string base;
  std::string token;
};

// The edit form of each awkward record, posted back through its own fields
// without a change, leaves every byte of the table as it was, and leads to
// the record's detail page.
TEST_F(RecordsE2eTest, TheEditFormPostedUnchangedLeavesEveryRowAsItWas) {
  serve();
  HttpClient visitor;
  storeSearch(visitor);
  const std::string before = table();
  const auto ids = site->query("SELECT id FROM pets ORDER BY id");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("position " + std::to_string(i));
    const auto page = visitor.get(url("_edit_detail.php?itemNumber=" + std::to_string(i)));
    ASSERT_EQ(page.status, 200) << page.body;
    std::string action;
    const Form form = postedFields(page.body, "edit", action);
    ASSERT_FALSE(action.empty());
    const auto done = visitor.post(site->url(action), form);
    EXPECT_EQ(done.status, 302) << done.body;
    EXPECT_EQ(done.location.rfind(base + "_detail.php?edit=1&key=", 0), 0u) << done.location;
    EXPECT_EQ(table(), before);
  }
  expectCleanServerLog(*site);
}

// Changed values are stored as typed: an emptied optional field is NULL,
// "0" and the text "NULL" are values, an unticked box is 0; the visitor
// lands on the detail page of the record, which shows the new value.
TEST_F(RecordsE2eTest, AnUpdateStoresTheNewValuesAndShowsTheRecord) {
  serve();
  HttpClient visitor;
  storeSearch(visitor);
  const auto page = visitor.get(url("_edit_detail.php?itemNumber=2"));
  std::string action;
  Form form = postedFields(page.body, "edit", action);
  set(form, "name", "Zoë's \\ \"new\" <name>");
  set(form, "nick", "");
  set(form, "age", "0");
  set(form, "notes", "NULL");
  set(form, "born", "");
  set(form, "kind", "d'og");
  untick(form, "done");
  const auto done = visitor.post(site->url(action), form);
  ASSERT_EQ(done.status, 302) << done.body;
  EXPECT_EQ(site->query("SELECT name, nick IS NULL, age, notes, born IS NULL, done, kind FROM pets WHERE id = 3"),
            "Zoë's \\\\ \"new\" <name>\t1\t0\tNULL\t1\t0\td'og\n");
  const auto detail = visitor.get(site->url(done.location));
  EXPECT_EQ(detail.status, 200);
  EXPECT_TRUE(contains(detail.body, "Zo&euml;&#039;s") || contains(detail.body, "Zoë&#039;s")) << detail.body;
  expectCleanServerLog(*site);
}

// The update is done even when counting the stored search afterwards fails
// (a search the table no longer answers): the visitor still goes on to the
// record, and the count it had is kept.
TEST_F(RecordsE2eTest, AnUpdateWhoseRecountFailsStillSucceeds) {
  serve();
  HttpClient visitor;
  storeSearch(visitor);
  const auto page = visitor.get(url("_edit_detail.php?itemNumber=1"));
  std::string action;
  Form form = postedFields(page.body, "edit", action);
  set(form, "nick", "recounted");
  ASSERT_TRUE(setSessionValues(*site, visitor, {{"whereclause_" + token, "WHERE no_such_column = 1"}}));
  const auto done = visitor.post(site->url(action), form);
  EXPECT_EQ(done.status, 302) << done.body;
  EXPECT_EQ(done.location.rfind(base + "_detail.php?edit=1&key=", 0), 0u) << done.location;
  EXPECT_EQ(site->query("SELECT nick FROM pets WHERE id = 2"), "recounted\n");
  expectCleanServerLog(*site);
}

// One post per row: each stores exactly the values the row names.
TEST_F(RecordsE2eTest, TheAddPageStoresEachValueAsPosted) {
  serve();
  HttpClient visitor;
  const std::string key = addToken(visitor);
  ASSERT_EQ(key.size(), 32u);
  struct Case {
    std::string what;
    Form form;
    // name, nick, age, weight, born, done, notes, kind as the client prints
    // them, "-" for NULL.
    std::string stored;
  };
  const Form plain = {{"name", "plain"}, {"nick", ""}, {"age", ""}, {"weight", "1"}, {"born", ""}, {"notes", ""},
                      {"kind", ""}};
  auto with = [&](std::vector<std::pair<std::string, std::string>> changes) {
    Form f = plain;
    for (const auto& [n, v] : changes) set(f, n, v);
    return f;
  };
  const std::vector<Case> cases = {
      {"optional fields empty", plain, "plain\t-\t-\t1.00\t-\t0\t-\t-"},
      {"zero is a value", with({{"age", "0"}, {"weight", "0"}, {"nick", "0"}}), "plain\t0\t0\t0.00\t-\t0\t-\t-"},
      {"the text NULL", with({{"nick", "NULL"}, {"notes", "NULL"}}), "plain\tNULL\t-\t1.00\t-\t0\tNULL\t-"},
      {"quotes and backslashes", with({{"name", "O'Brien \\ \"x\""}, {"notes", "a\\nb\\\\"}}),
       "O'Brien \\\\ \"x\"\t-\t-\t1.00\t-\t0\ta\\\\nb\\\\\\\\\t-"},
      {"ticked box", with({{"done", "1"}}), "plain\t-\t-\t1.00\t-\t1\t-\t-"},
      {"a date", with({{"born", "07/20/1969"}}), "plain\t-\t-\t1.00\t1969-07-20\t0\t-\t-"},
      {"a look-up value", with({{"kind", "d'og"}}), "plain\t-\t-\t1.00\t-\t0\t-\td'og"},
      {"the key is not taken", with({{"id", "500"}}), "plain\t-\t-\t1.00\t-\t0\t-\t-"},
      {"a text that looks like SQL", with({{"nick", "x' OR '1'='1"}}),
       "plain\tx' OR '1'='1\t-\t1.00\t-\t0\t-\t-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    site->query("DELETE FROM pets");
    Form form = c.form;
    form.emplace_back("keloToken", key);
    const auto r = visitor.post(url("_add.php"), form);
    EXPECT_EQ(r.status, 200);
    expectNoLeak(r);
    EXPECT_TRUE(contains(r.body, kAdded)) << r.body;
    // "-" stands for NULL.
    EXPECT_EQ(site->query("SELECT name, IFNULL(nick, '-'), IFNULL(age, '-'), weight, IFNULL(born, '-'), done, "
                          "IFNULL(notes, '-'), IFNULL(kind, '-') FROM pets"),
              c.stored + "\n");
  }
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM pets WHERE id = 500"), "0\n");
  // A box takes only its own values: a forged one adds nothing and is named.
  site->query("DELETE FROM pets");
  for (const std::string forged : {"2", "1), (9", "yes"}) {
    SCOPED_TRACE("forged box " + forged);
    Form form = with({{"done", forged}});
    form.emplace_back("keloToken", key);
    const auto r = visitor.post(url("_add.php"), form);
    expectNoLeak(r);
    EXPECT_TRUE(contains(r.body, kNotAdded)) << r.body;
    EXPECT_TRUE(contains(r.body, "done: not a yes/no value")) << r.body;
    EXPECT_EQ(site->query("SELECT COUNT(*) FROM pets"), "0\n");
  }
  expectCleanServerLog(*site);
}

// A date in each of the formats the design page offers.
TEST_F(RecordsE2eTest, TheAddPageReadsDatesInTheChosenFormat) {
  const std::vector<std::pair<std::string, std::string>> formats = {
      {"MM/DD/YYYY", "12/31/2069"}, {"DD/MM/YYYY", "31-12-2069"}, {"YYYY/MM/DD", "2069.12.31"}};
  for (const auto& [format, typed] : formats) {
    SCOPED_TRACE(format);
    serve({}, format);
    HttpClient visitor;
    const std::string key = addToken(visitor);
    const auto r = visitor.post(url("_add.php"), {{"name", "dated"}, {"weight", "1"}, {"born", typed}, {"keloToken", key}});
    EXPECT_TRUE(contains(r.body, kAdded)) << r.body;
    EXPECT_EQ(site->query("SELECT born FROM pets WHERE name = 'dated'"), "2069-12-31\n");
    // The edit form shows it in the same format, and posting it back keeps it.
    storeSearch(visitor);
    const auto edit = visitor.get(url("_edit_detail.php?itemNumber=4"));
    std::string action;
    const Form form = postedFields(edit.body, "edit", action);
    EXPECT_EQ(visitor.post(site->url(action), form).status, 302);
    EXPECT_EQ(site->query("SELECT born FROM pets WHERE name = 'dated'"), "2069-12-31\n");
    expectCleanServerLog(*site);
  }
}

// Numbers that are not numbers, keys that smuggle SQL and requests without
// the session's token change no row and show the failure view.
TEST_F(RecordsE2eTest, HostileRequestsChangeNothing) {
  serve();
  HttpClient visitor;
  storeSearch(visitor);
  const std::string key = addToken(visitor);
  const std::string before = site->query("CHECKSUM TABLE pets, species; SHOW TABLES");
  const std::vector<std::string> numbers = {"1); DROP TABLE pets; --", "1 OR 1=1", "x' OR '1'='1", "1),(2",
                                            "0x10", "1e", ""};
  for (const auto& n : numbers) {
    SCOPED_TRACE(n);
    const auto added = visitor.post(url("_add.php"), {{"name", "evil"}, {"weight", n}, {"age", "1"}, {"keloToken", key}});
    EXPECT_EQ(added.status, 200);
    expectNoLeak(added);
    EXPECT_TRUE(contains(added.body, kNotAdded)) << added.body;
    if (n.empty()) continue;
    const auto aged = visitor.post(url("_add.php"), {{"name", "evil"}, {"weight", "1"}, {"age", n}, {"keloToken", key}});
    EXPECT_TRUE(contains(aged.body, kNotAdded)) << aged.body;
  }
  const auto page = visitor.get(url("_edit_detail.php?itemNumber=0"));
  std::string action;
  const Form form = postedFields(page.body, "edit", action);
  const std::string id = site->query("SELECT MIN(id) FROM pets");
  for (const auto& n : numbers) {
    SCOPED_TRACE("update " + n);
    Form hostile = form;
    set(hostile, "weight", n);
    const auto r = visitor.post(site->url(action), hostile);
    EXPECT_EQ(r.status, 200);
    expectNoLeak(r);
    EXPECT_TRUE(contains(r.body, kUpdateFailed)) << r.body;
    EXPECT_TRUE(contains(r.body, n.empty() ? "weight: required" : "weight: not a number")) << r.body;
  }
  for (const std::string k : {"1 OR 1=1", "0 OR 1=1", "1; DROP TABLE pets", "x' OR '1'='1", "", "99999"}) {
    SCOPED_TRACE("key " + k);
    const auto updated = visitor.post(url("_edit_update.php?" + HttpClient::encode({{"key", k}, {"itemNumber", "0"}})), form);
    EXPECT_TRUE(contains(updated.body, kUpdateFailed)) << updated.body;
    expectNoLeak(updated);
    // As the delete button posts it, the key changed.
    const auto deleted =
        visitor.post(url("_delete.php"), {{"key", k}, {"keloShown", posted(form, "keloShown")}, {"keloToken", key}});
    EXPECT_TRUE(contains(deleted.body, kGone)) << deleted.body;
    expectNoLeak(deleted);
  }
  // Without the token, or with another one, nothing changes.
  for (const std::string& t : {std::string(), std::string(32, '0')}) {
    Form noToken = form;
    set(noToken, "name", "changed");
    if (t.empty()) drop(noToken, "keloToken"); else set(noToken, "keloToken", t);
    const auto refused = visitor.post(site->url(action), noToken);
    EXPECT_TRUE(contains(refused.body, kUpdateFailed));
    EXPECT_TRUE(contains(refused.body, "The form has expired")) << refused.body;
    Form add = {{"name", "added"}, {"weight", "1"}};
    if (!t.empty()) add.emplace_back("keloToken", t);
    EXPECT_TRUE(contains(visitor.post(url("_add.php"), add).body, kNotAdded));
    EXPECT_TRUE(contains(visitor
                             .post(url("_delete.php"), {{"key", id.substr(0, id.size() - 1)},
                                                        {"keloShown", posted(form, "keloShown")},
                                                        {"keloToken", t}})
                             .body,
                         kExpired));
  }
  // Another visitor's session has a token of its own.
  HttpClient other;
  EXPECT_TRUE(contains(other
                           .post(url("_delete.php"), {{"key", id.substr(0, id.size() - 1)},
                                                      {"keloShown", posted(form, "keloShown")},
                                                      {"keloToken", key}})
                           .body,
                       kExpired));
  EXPECT_EQ(site->query("CHECKSUM TABLE pets, species; SHOW TABLES"), before);
  expectCleanServerLog(*site);
}

// A delete as the edit form's button of the record at position 0 posts it,
// once the visitor may open the form; else the key and token alone.
Response deleteAsShown(HttpClient& visitor, const Site& site, const std::string& id, const std::string& token) {
  const auto edit = visitor.get(site.url(site.pageBaseName() + "_edit_detail.php?itemNumber=0"));
  if (const auto removal = deleteFormOf(edit.body)) return visitor.post(site.url(removal->action), removal->fields);
  return visitor.post(site.url(site.pageBaseName() + "_delete.php"), {{"key", id}, {"keloToken", token}});
}

// Each page keeps out a visitor below its privilege before it touches the
// database: 2 adds nothing, 1 updates nothing, 3 deletes nothing.
TEST_F(RecordsE2eTest, GuardsStopVisitorsBelowThePagesPrivilege) {
  serve([](ProjectModel& m) {
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
  });
  HttpClient visitor;
  ASSERT_TRUE(setSessionValues(*site, visitor, {{"SSS_privilege", "5"}}));
  storeSearch(visitor);
  const std::string key = addToken(visitor);
  const auto page = visitor.get(url("_edit_detail.php?itemNumber=0"));
  std::string action;
  Form form = postedFields(page.body, "edit", action);
  set(form, "name", "changed");
  const std::string id = site->query("SELECT MIN(id) FROM pets").substr(0, 1);
  const std::string before = site->query("CHECKSUM TABLE pets");
  struct Case {
    std::string privilege;
    std::string page;
    std::function<Response()> request;
  };
  const std::vector<Case> cases = {
      {"2", "add", [&] { return visitor.post(url("_add.php"), {{"name", "x"}, {"weight", "1"}, {"keloToken", key}}); }},
      {"1", "update", [&] { return visitor.post(site->url(action), form); }},
      {"3", "delete", [&] { return deleteAsShown(visitor, *site, id, key); }},
      {"abc", "delete", [&] { return deleteAsShown(visitor, *site, id, key); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page + " at privilege " + c.privilege);
    ASSERT_TRUE(setSessionValues(*site, visitor, {{"SSS_privilege", c.privilege}}));
    const auto r = c.request();
    EXPECT_EQ(r.status, 302);
    EXPECT_EQ(r.location, "login_form.php");
    EXPECT_FALSE(contains(r.body, "successfully")) << r.body;
    EXPECT_EQ(site->query("CHECKSUM TABLE pets"), before);
  }
  // The same requests at the page's privilege do their work.
  ASSERT_TRUE(setSessionValues(*site, visitor, {{"SSS_privilege", "3"}}));
  EXPECT_TRUE(contains(cases[0].request().body, kAdded));
  ASSERT_TRUE(setSessionValues(*site, visitor, {{"SSS_privilege", "2"}}));
  EXPECT_EQ(cases[1].request().status, 302);
  EXPECT_EQ(site->query("SELECT name FROM pets WHERE id = " + id), "changed\n");
  ASSERT_TRUE(setSessionValues(*site, visitor, {{"SSS_privilege", "4"}}));
  EXPECT_TRUE(contains(cases[2].request().body, kDeleted));
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM pets WHERE id = " + id), "0\n");
  expectCleanServerLog(*site);
}

// The edit form's delete button deletes by key and leads back to the
// results page before the record; a stale or missing key deletes nothing
// and says so.
TEST_F(RecordsE2eTest, DeleteByNumericKeyAndTheWayBack) {
  for (const std::string perPage : {"10", ""}) {
    SCOPED_TRACE("records per page \"" + perPage + "\"");
    serve([&](ProjectModel& m) { m.frmDesign.recordsPerPage.setText(perPage); });
    std::string more = "INSERT INTO pets (name, weight) VALUES ('more 1', 1)";
    for (int i = 2; i <= 20; ++i) more += ", ('more " + std::to_string(i) + "', " + std::to_string(i) + ")";
    site->query(more);
    HttpClient visitor;
    storeSearch(visitor);
    const auto page = visitor.get(url("_edit_detail.php?itemNumber=11"));
    const auto form = deleteFormOf(page.body);
    ASSERT_TRUE(form) << page.body;
    EXPECT_EQ(form->action, base + "_delete.php");
    const std::string id = site->query("SELECT id FROM pets ORDER BY id LIMIT 11, 1");
    const auto deleted = visitor.post(site->url(form->action), form->fields);
    EXPECT_TRUE(contains(deleted.body, kDeleted)) << deleted.body;
    // Position 11 of ten to a page: the record before it is on page 2;
    // without paging there is one page.
    const std::string screen = perPage.empty() ? "1" : "2";
    EXPECT_TRUE(contains(deleted.body, "href='" + base + "_search_results.php?screen=" + screen + "'")) << deleted.body;
    EXPECT_EQ(site->query("SELECT COUNT(*) FROM pets WHERE id = " + id), "0\n");
    // The same form again: the record is gone.
    const auto again = visitor.post(site->url(form->action), form->fields);
    EXPECT_TRUE(contains(again.body, kGone)) << again.body;
    // Without the key nothing is deleted, and without itemNumber there is no way back.
    const std::string count = site->query("SELECT COUNT(*) FROM pets");
    Form withoutKey;
    for (const auto& field : form->fields)
      if (field.first != "key") withoutKey.push_back(field);
    const auto noKey = visitor.post(site->url(form->action), withoutKey);
    EXPECT_TRUE(contains(noKey.body, kGone)) << noKey.body;
    EXPECT_EQ(site->query("SELECT COUNT(*) FROM pets"), count);
    expectCleanServerLog(*site);
  }
}

// A text key holding a quote is deleted by that key alone.
TEST_F(RecordsE2eTest, DeleteByTextKeyWithAQuote) {
  SiteOptions options;
  options.table = "tags";
  options.extraSql = R"(
CREATE TABLE tags (code VARCHAR(20) NOT NULL PRIMARY KEY, label VARCHAR(40) NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO tags VALUES ('O''Neil', 'quoted'), ('O', 'prefix'), ('x\\', 'backslash'), ('a', 'plain');
)";
  site = generateSite(options);
  ASSERT_TRUE(site);
  base = site->pageBaseName();
  HttpClient visitor;
  // The edit form makes the visitor's token.
  ASSERT_TRUE(setSessionValues(*site, visitor, {{"SSS_privilege", "5"}}));
  const auto edit = visitor.get(url("_edit_detail.php?itemNumber=0"));
  const std::string key = hiddenToken(edit.body);
  ASSERT_EQ(key.size(), 32u) << edit.body;
  for (const std::string code : {"O'Neil", "x\\"}) {
    SCOPED_TRACE(code);
    // The delete button of the record's edit form.
    std::optional<PostedForm> removal;
    for (int item = 0; item < 4 && !removal; ++item) {
      auto shown = deleteFormOf(visitor.get(url("_edit_detail.php?itemNumber=" + std::to_string(item))).body);
      if (shown && posted(shown->fields, "key") == code) removal = shown;
    }
    ASSERT_TRUE(removal);
    const auto r = visitor.post(url("_delete.php"), removal->fields);
    EXPECT_TRUE(contains(r.body, kDeleted)) << r.body;
    // The button posts the record's position: the way back is shown.
    EXPECT_TRUE(contains(r.body, "Back to Search Results"));
  }
  EXPECT_EQ(site->query("SELECT code FROM tags ORDER BY BINARY code"), "O\na\n");
  expectCleanServerLog(*site);
}

// A link names its record by key and by position. After the visitor's search
// was sorted again in another tab the position holds another record, and in
// a session without a search the position counts in the default search:
// either way the edit form shows, updates and deletes the record the link
// names. The position stays the link's own, as on the detail page: counting
// the record's place again would read the whole search on every view.
TEST_F(RecordsE2eTest, EditUpdateAndDeleteActOnTheRecordTheLinkNames) {
  // The default search sorts by name: the places are the same in every query.
  serve([](ProjectModel& m) { m.frmTables.orderby.setText("name"); });
  const std::string page = testing::readFile(site->dir() / (base + "_edit_detail.php"));
  // The default order's text, made from the terms the page writes.
  std::smatch terms;
  ASSERT_TRUE(std::regex_search(page, terms, std::regex(R"~(\$fullOrderBy = keloOrderBy\(\$keloOrderTerms = (.*)\);)~")));
  std::string defaultOrder;
  const std::string list = terms[1].str();
  static const std::regex term(R"~(array\("([^"]+)", (true|false),)~");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), term); it != std::sregex_iterator(); ++it)
    defaultOrder += (defaultOrder.empty() ? " ORDER BY " : ", ") + (*it)[1].str() + ((*it)[2] == "true" ? " DESC" : "");
  ASSERT_NE(defaultOrder.find("name"), std::string::npos) << list;
  const std::string inserts = std::string(kPetsSql).substr(std::string(kPetsSql).find("INSERT INTO pets"));
  struct Case {
    std::string what;
    bool search;
    // The search's order when the form opens: the stored one, sorted again
    // in another tab, or the default.
    std::string order;
  };
  const std::vector<Case> cases = {{"re-sorted in another tab", true, " ORDER BY pets.id DESC"},
                                   {"no stored search", false, defaultOrder}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    site->query("DELETE FROM pets; " + inserts);
    HttpClient visitor;
    const std::string key = trimmed(site->query("SELECT id FROM pets ORDER BY id LIMIT 1, 1"));
    if (c.search) {
      storeSearch(visitor);
      ASSERT_TRUE(setSessionValues(*site, visitor,
                                   {{"fullOrderBy_" + token, c.order}, {"keloOrder_" + token, storedOrderTerms(c.order)}}));
    }
    const std::string place = trimmed(site->query(
        "SELECT p FROM (SELECT id, ROW_NUMBER() OVER (" + c.order + ") - 1 AS p FROM pets) AS x WHERE id = " + key));
    // The link's position holds another record.
    const std::string linked = place == "3" ? "0" : "3";
    const auto form = visitor.get(url("_edit_detail.php?key=" + key + "&itemNumber=" + linked));
    ASSERT_EQ(form.status, 200) << form.body;
    std::string action;
    Form fields = postedFields(form.body, "edit", action);
    EXPECT_EQ(posted(fields, "name"), trimmed(site->query("SELECT name FROM pets WHERE id = " + key)));
    EXPECT_EQ(action, base + "_edit_update.php?key=" + key + "&itemNumber=" + linked);

    const std::string others = site->query("SELECT * FROM pets WHERE id <> " + key + " ORDER BY id");
    set(fields, "nick", "named");
    const auto updated = visitor.post(site->url(action), fields);
    EXPECT_EQ(updated.status, 302) << updated.body;
    EXPECT_EQ(site->query("SELECT nick FROM pets WHERE id = " + key), "named\n");
    EXPECT_EQ(site->query("SELECT * FROM pets WHERE id <> " + key + " ORDER BY id"), others);

    // The form as it is after the save: the delete carries what it shows.
    const auto reopened = visitor.get(url("_edit_detail.php?key=" + key + "&itemNumber=" + linked));
    const auto removal = deleteFormOf(reopened.body);
    ASSERT_TRUE(removal) << reopened.body;
    EXPECT_EQ(removal->fields, (Form{{"itemNumber", linked},
                                     {"key", key},
                                     {"keloShown", posted(postedFields(reopened.body, "edit", action), "keloShown")},
                                     {"keloToken", hiddenToken(form.body)}}));
    EXPECT_TRUE(contains(visitor.post(site->url(removal->action), removal->fields).body, kDeleted));
    EXPECT_EQ(site->query("SELECT * FROM pets ORDER BY id"), others);
  }
  // A key that names no record opens no form, whatever the position holds.
  HttpClient visitor;
  storeSearch(visitor);
  const auto gone = visitor.get(url("_edit_detail.php?key=99999&itemNumber=0"));
  EXPECT_EQ(gone.status, 404);
  EXPECT_TRUE(contains(gone.body, ">Record not found<")) << gone.body;
  EXPECT_FALSE(contains(gone.body, "name=\"edit\""));
  expectCleanServerLog(*site);
}

// An update changes only the columns the request sends: a post of one field
// leaves every other column byte for byte, an unticked box (its hidden 0)
// is stored as 0, and a required field sent empty is refused, by name,
// before any SQL.
TEST_F(RecordsE2eTest, AnUpdateChangesOnlyWhatTheFormSent) {
  serve();
  HttpClient visitor;
  storeSearch(visitor);
  const auto page = visitor.get(url("_edit_detail.php?itemNumber=0"));
  const std::string token = hiddenToken(page.body);
  ASSERT_EQ(token.size(), 32u) << page.body;
  // The form sends an unticked box as 0: a hidden field stands before it.
  EXPECT_TRUE(contains(page.body, "<input type=\"hidden\" name=\"done\" value=\"0\">\r\n<?php") ||
              contains(page.body, "<input type=\"hidden\" name=\"done\" value=\"0\">"))
      << page.body;
  const std::string id = trimmed(site->query("SELECT MIN(id) FROM pets"));
  const std::string update = url("_edit_update.php?key=" + id + "&itemNumber=0");
  auto columns = [&](const std::string& leftOut) {
    std::string list;
    for (const std::string c : {"HEX(name)", "HEX(nick)", "age", "weight", "born", "done", "HEX(notes)", "HEX(kind)"})
      if (c.find(leftOut) == std::string::npos) list += (list.empty() ? "" : ", ") + c;
    return site->query("SELECT " + list + " FROM pets ORDER BY id");
  };
  struct Case {
    std::string what;
    Form form;
    // The column the post changes, and its value after.
    std::string column;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {"one text", {{"nick", "partial"}}, "nick", "partial"},
      {"one number", {{"age", "41"}}, "age", "41"},
      {"an unticked box", {{"done", "0"}}, "done", "0"},
      {"a ticked box", {{"done", "0"}, {"done", "1"}}, "done", "1"},
      {"an emptied optional field", {{"notes", ""}}, "notes", "NULL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string others = columns(c.column);
    Form form = c.form;
    form.emplace_back("keloToken", token);
    // The form as it is opened now: each case saves over the one before.
    form.emplace_back("keloShown", shownRecord(visitor.get(url("_edit_detail.php?key=" + id + "&itemNumber=0")).body));
    const auto r = visitor.post(update, form);
    EXPECT_EQ(r.status, 302) << r.body;
    EXPECT_EQ(columns(c.column), others);
    EXPECT_EQ(site->query("SELECT " + c.column + " FROM pets WHERE id = " + id), c.stored + "\n");
  }
  // A required field sent empty changes nothing and is named.
  const std::string before = table();
  for (const std::string field : {"name", "weight"}) {
    SCOPED_TRACE(field);
    const auto r = visitor.post(update, {{field, ""}, {"nick", "not stored"}, {"keloToken", token}});
    EXPECT_EQ(r.status, 200);
    expectNoLeak(r);
    EXPECT_TRUE(contains(r.body, field + ": required")) << r.body;
    EXPECT_EQ(table(), before);
  }
  expectCleanServerLog(*site);
}

// The add page refuses a record whose required fields are empty, before any
// SQL, and names each; the add form's script no longer fills an empty text
// with a blank.
TEST_F(RecordsE2eTest, TheAddPageRefusesEmptyRequiredFields) {
  serve();
  HttpClient visitor;
  const auto addForm = visitor.get(url("_add_form.php"));
  EXPECT_FALSE(contains(addForm.body, ".value = \" \";")) << addForm.body;
  std::string action;
  const Form empty = postedFields(addForm.body, "add", action);
  const std::string token = hiddenToken(addForm.body);
  const std::string before = table();
  for (const Form& form : {empty, Form{{"keloToken", token}}}) {
    const auto r = visitor.post(url("_add.php"), form);
    EXPECT_EQ(r.status, 200);
    expectNoLeak(r);
    EXPECT_TRUE(contains(r.body, kNotAdded)) << r.body;
    EXPECT_TRUE(contains(r.body, "name: required")) << r.body;
    EXPECT_TRUE(contains(r.body, "weight: required")) << r.body;
    EXPECT_EQ(table(), before);
  }
  expectCleanServerLog(*site);
}

// A NOT NULL column with a declared default may be left empty: the add page
// stores the database's default, the update page sets it back to it; a NOT
// NULL column without one stays required, on the form and on the server.
TEST_F(RecordsE2eTest, ANotNullColumnWithADefaultMayBeLeftEmpty) {
  SiteOptions options;
  options.table = "parts";
  options.extraSql = R"(
CREATE TABLE parts (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(40) NOT NULL,
  colour VARCHAR(20) NOT NULL DEFAULT 'grey', stock INT NOT NULL DEFAULT 5, note VARCHAR(40) NULL)
  DEFAULT CHARSET=utf8mb4;
INSERT INTO parts (name, colour, stock) VALUES ('Gear', 'red', 9);
)";
  site = generateSite(options);
  ASSERT_TRUE(site);
  base = site->pageBaseName();
  HttpClient visitor;

  // The form's script asks for the name only.
  const auto addForm = visitor.get(url("_add_form.php"));
  EXPECT_TRUE(contains(addForm.body, "Field name is required.")) << addForm.body;
  EXPECT_FALSE(contains(addForm.body, "Field colour is required.")) << addForm.body;
  EXPECT_FALSE(contains(addForm.body, "Field stock is numeric.")) << addForm.body;
  const std::string token = hiddenToken(addForm.body);

  const auto added = visitor.post(url("_add.php"),
                                  {{"name", "Cog"}, {"colour", ""}, {"stock", ""}, {"note", ""}, {"keloToken", token}});
  EXPECT_TRUE(contains(added.body, kAdded)) << added.body;
  EXPECT_EQ(site->query("SELECT colour, stock, note FROM parts WHERE name = 'Cog'"), "grey\t5\tNULL\n");

  const auto refused = visitor.post(url("_add.php"),
                                    {{"name", ""}, {"colour", "blue"}, {"stock", "1"}, {"note", ""}, {"keloToken", token}});
  EXPECT_TRUE(contains(refused.body, kNotAdded)) << refused.body;
  EXPECT_TRUE(contains(refused.body, "name: required")) << refused.body;
  EXPECT_FALSE(contains(refused.body, "colour: required")) << refused.body;
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM parts"), "2\n");

  // Emptied on the edit form, they are refused, each named: a visitor who
  // empties a box never gets a value they did not type.
  const std::string gear = site->query("SELECT id FROM parts WHERE name = 'Gear'");
  const std::string id = gear.substr(0, gear.size() - 1);
  const auto edit = visitor.get(url("_edit_detail.php?key=" + id + "&itemNumber=0"));
  const auto updated = visitor.post(url("_edit_update.php?key=" + id + "&itemNumber=0"),
                                    {{"name", "Gear"}, {"colour", ""}, {"stock", ""}, {"note", ""},
                                     {"keloToken", hiddenToken(edit.body)}, {"keloShown", shownRecord(edit.body)}});
  EXPECT_LT(updated.status, 500);
  EXPECT_TRUE(contains(updated.body, kUpdateFailed)) << updated.body;
  EXPECT_TRUE(contains(updated.body, "colour: required, it may not be left empty.")) << updated.body;
  EXPECT_TRUE(contains(updated.body, "stock: required, it may not be left empty.")) << updated.body;
  EXPECT_EQ(site->query("SELECT name, colour, stock FROM parts WHERE id = " + id), "Gear\tred\t9\n");
  expectCleanServerLog(*site);
}

// Each refusal of the add and update pages names the field and the reason
// in the visitor's words, read from the checks and the database's error
// number (never its text); the page's button takes the typed values back to
// the form, which shows them again.
TEST_F(RecordsE2eTest, ARefusalNamesItsFieldAndReasonAndKeepsTheValues) {
  SiteOptions options;
  options.table = "breeds";
  options.extraSql = R"(
CREATE TABLE breeds (code VARCHAR(10) NOT NULL PRIMARY KEY, breed VARCHAR(60) NOT NULL, notes TEXT NULL,
  price DECIMAL(8,2) NULL, born DATE NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO breeds VALUES ('a', 'Beagle', 'Small', 12.50, '2020-02-29'), ('b', 'Boxer', NULL, NULL, NULL);
)";
  options.adjust = [](ProjectModel& m) { m.frmFormatting.chosenDateFormat.setText("MM/DD/YYYY"); };
  site = generateSite(options);
  ASSERT_TRUE(site);
  base = site->pageBaseName();
  const std::string whole = "SELECT code, HEX(breed), HEX(notes), price, born FROM breeds ORDER BY code";
  const std::string before = site->query(whole);
  struct Case {
    std::string field;
    std::string typed;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"breed", std::string(300, 'x'), "breed: too long, at most 60 characters"},
      {"notes", std::string(70000, 'y'), "notes: too long, at most 65535 characters"},
      {"price", "12,50", "price: not a number"},
      {"born", "tomorrow", "born: not a date in the form MM/DD/YYYY"},
      {"born", "13/45/2020", "born: not a date in the form MM/DD/YYYY"},
      {"born", "02/30/2020", "born: not a date in the form MM/DD/YYYY"},
      {"code", "b", "code: this value is already taken by another record"},
      {"breed", "", "breed: required"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field + " \"" + c.typed.substr(0, 20) + "\"");
    HttpClient visitor;
    // Added through the add form.
    const auto addForm = visitor.get(url("_add_form.php"));
    std::string action;
    Form form = postedFields(addForm.body, "add", action);
    set(form, "code", "c");
    set(form, "breed", "Collie");
    set(form, c.field, c.typed);
    auto refused = visitor.post(site->url(action), form);
    EXPECT_EQ(refused.status, 200);
    expectNoLeak(refused);
    EXPECT_TRUE(contains(refused.body, kNotAdded)) << refused.body.substr(0, 3000);
    EXPECT_TRUE(contains(refused.body, c.reason)) << refused.body.substr(0, 3000);
    EXPECT_EQ(site->query(whole), before);
    std::string back;
    Form kept = postedFields(refused.body, "keloBack", back);
    EXPECT_EQ(back, base + "_add_form.php");
    auto again = visitor.post(site->url(back), kept);
    EXPECT_EQ(again.status, 200);
    Form shown = postedFields(again.body, "add", action);
    EXPECT_EQ(posted(shown, c.field), c.typed);
    EXPECT_EQ(posted(shown, "breed"), c.field == "breed" ? c.typed : "Collie");

    // Changed through the edit form of the first record.
    const auto edit = visitor.get(url("_edit_detail.php?key=a&itemNumber=0"));
    form = postedFields(edit.body, "edit", action);
    set(form, c.field, c.typed);
    refused = visitor.post(site->url(action), form);
    EXPECT_EQ(refused.status, 200);
    expectNoLeak(refused);
    EXPECT_TRUE(contains(refused.body, c.reason)) << refused.body.substr(0, 3000);
    EXPECT_EQ(site->query(whole), before);
    kept = postedFields(refused.body, "keloBack", back);
    EXPECT_EQ(back, base + "_edit_detail.php?key=a&itemNumber=0");
    again = visitor.post(site->url(back), kept);
    EXPECT_EQ(again.status, 200);
    shown = postedFields(again.body, "edit", action);
    EXPECT_EQ(posted(shown, c.field), c.typed);
    EXPECT_EQ(posted(shown, "notes"), c.field == "notes" ? c.typed : "Small");
    // Opened again without the refusal, the form shows the record.
    const auto fresh = visitor.get(url("_edit_detail.php?key=a&itemNumber=0"));
    EXPECT_EQ(posted(postedFields(fresh.body, "edit", action), "breed"), "Beagle");
  }
  // A post without the key field (which the form may change) keeps the
  // key, and the visitor goes on to the record by it.
  HttpClient visitor;
  const auto edit = visitor.get(url("_edit_detail.php?key=a&itemNumber=0"));
  const auto changed = visitor.post(url("_edit_update.php?key=a&itemNumber=0"),
                                    {{"breed", "Basset"}, {"keloToken", hiddenToken(edit.body)}, {"keloShown", shownRecord(edit.body)}});
  EXPECT_EQ(changed.status, 302) << changed.body;
  EXPECT_TRUE(contains(changed.location, "key=a&")) << changed.location;
  EXPECT_EQ(site->query(whole), std::regex_replace(before, std::regex("426561676C65"), "426173736574"));
  expectCleanServerLog(*site);
}

// A run with Add, Edit Detail and Delete ticked writes all five pages, and a
// record is added, changed and deleted through the pages alone.
TEST_F(RecordsE2eTest, ARecordIsAddedChangedAndDeletedThroughThePages) {
  serve();
  for (const std::string page : {"_add_form.php", "_add.php", "_edit_detail.php", "_edit_update.php", "_delete.php"}) {
    const std::string name = base + page;
    bool listed = false;
    for (const auto& file : site->filesWritten())
      if (file.size() >= name.size() && file.compare(file.size() - name.size(), name.size(), name) == 0) listed = true;
    EXPECT_TRUE(listed) << name;
  }
  HttpClient visitor;
  const auto addForm = visitor.get(url("_add_form.php"));
  std::string action;
  Form form = postedFields(addForm.body, "add", action);
  EXPECT_EQ(action, base + "_add.php");
  set(form, "name", "Rex");
  set(form, "weight", "4.5");
  set(form, "kind", "cat");
  form.emplace_back("done", "1");
  const auto added = visitor.post(site->url(action), form);
  EXPECT_TRUE(contains(added.body, kAdded)) << added.body;
  EXPECT_EQ(site->query("SELECT name, nick, weight, done, kind FROM pets WHERE name = 'Rex'"),
            "Rex\tNULL\t4.50\t1\tcat\n");

  storeSearch(visitor);
  const auto edit = visitor.get(url("_edit_detail.php?itemNumber=4"));
  Form changes = postedFields(edit.body, "edit", action);
  set(changes, "nick", "Rexy");
  const auto updated = visitor.post(site->url(action), changes);
  ASSERT_EQ(updated.status, 302);
  const auto detail = visitor.get(site->url(updated.location));
  EXPECT_TRUE(contains(detail.body, "Rexy")) << detail.body;

  // The form as it is after the save: the delete carries what it shows.
  const auto reopened = visitor.get(url("_edit_detail.php?itemNumber=4"));
  const auto removal = deleteFormOf(reopened.body);
  ASSERT_TRUE(removal) << reopened.body;
  EXPECT_TRUE(contains(visitor.post(site->url(removal->action), removal->fields).body, kDeleted));
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM pets WHERE name = 'Rex'"), "0\n");
  expectCleanServerLog(*site);
}

// Columns named like the pages' variables, or with a blank (which PHP turns
// into "_" in a posted name), are read, stored and found like any other.
TEST_F(RecordsE2eTest, AwkwardColumnNamesRoundTrip) {
  SiteOptions options;
  options.table = "people";
  options.extraSql = R"(
CREATE TABLE people (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, `key` VARCHAR(20) NULL, `first name` VARCHAR(40) NOT NULL,
  `query` INT NULL, `Link` VARCHAR(20) NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO people (`key`, `first name`, `query`, `Link`) VALUES ('k1', 'Ann', 1, 'l1'), ('k2', 'Bob', 2, 'l2');
)";
  site = generateSite(options);
  ASSERT_TRUE(site);
  base = site->pageBaseName();
  HttpClient visitor;
  const auto addForm = visitor.get(url("_add_form.php"));
  std::string action;
  Form form = postedFields(addForm.body, "add", action);
  set(form, postedFieldName("key"), "k3");
  // A name with a blank is posted under one of the form's own.
  set(form, postedFieldName("first name"), "Cy O'Neil");
  set(form, "query", "0");
  set(form, "Link", "");
  const auto added = visitor.post(site->url(action), form);
  EXPECT_TRUE(contains(added.body, kAdded)) << added.body;
  EXPECT_EQ(site->query("SELECT `key`, `first name`, `query`, IFNULL(`Link`, '-') FROM people WHERE id = 3"),
            "k3\tCy O'Neil\t0\t-\n");

  // The edit form of the second record, changed: the record named by the
  // page's key changes, whatever the field "key" holds.
  const auto edit = visitor.get(url("_edit_detail.php?itemNumber=1"));
  ASSERT_EQ(edit.status, 200);
  Form changes = postedFields(edit.body, "edit", action);
  set(changes, postedFieldName("key"), "1");
  set(changes, postedFieldName("first name"), "Robert");
  const auto updated = visitor.post(site->url(action), changes);
  EXPECT_EQ(updated.status, 302) << updated.body;
  EXPECT_EQ(site->query("SELECT id, `key`, `first name`, `query`, `Link` FROM people ORDER BY id"),
            "1\tk1\tAnn\t1\tl1\n2\t1\tRobert\t2\tl2\n3\tk3\tCy O'Neil\t0\tNULL\n");
  expectCleanServerLog(*site);
}

// Search, detail, edit, update, delete and add, as a visitor does them in
// Chromium.
TEST_F(RecordsE2eTest, AVisitorKeepsRecordsInChromium) {
  if (std::string(KELO_NODE).empty()) KELO_MISSING_PART("no node (scripts/install-deps installs nodejs)");
  SiteOptions options;
  options.table = "boxes";
  options.extraSql = R"(
CREATE TABLE boxes (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NOT NULL, count INT NOT NULL)
  DEFAULT CHARSET=utf8mb4;
INSERT INTO boxes (title, count) VALUES ('First box', 1), ('Second box', 2);
)";
  site = generateSite(options);
  ASSERT_TRUE(site);
  base = site->pageBaseName();
  std::string command = std::string(KELO_NODE) + " " + std::string(KELO_E2E_DIR) + "/records_in_chromium.js --site '" +
                        site->url("").substr(0, site->url("").size() - 1) + "' --base '" + base + "'";
  if (const char* shot = std::getenv("KELO_E2E_SCREENSHOT")) command += std::string(" --screenshot '") + shot + "'";
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 77) GTEST_SKIP() << output;
  EXPECT_EQ(code, 0) << output;
  EXPECT_NE(output.find(" passed, 0 failed"), std::string::npos) << output;
  EXPECT_EQ(site->query("SELECT title, count FROM boxes ORDER BY id"),
            "Second box\t2\nAdded \"by\" Chromium\t12\n");
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
