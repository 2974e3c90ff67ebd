// The order in which the generated PHP update page looks at a post, on a
// real stack (MariaDB, PHP 8.2's server): the log-in, the change token and
// the record come first, so a post with an expired token or for a record
// no longer there is answered with that cause alone; no field of it is
// checked, and its rich text is never cleaned.
#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

constexpr const char* kTables = R"~(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('editor', 'pw2', 3);
CREATE TABLE pieces (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NOT NULL,
  notes MEDIUMTEXT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO pieces (title, notes) VALUES ('First', '<p>plain</p>'), ('Second', '<p>plain</p>');
)~";

constexpr const char* kRequired = "title: required, it may not be left empty.";
constexpr const char* kExpired = "The form has expired or did not come from this site";
constexpr const char* kGone = "The record was not found: it may have been deleted meanwhile.";

// Each post empties the required title and sends rich text the cleaner
// would change; what the page answers says which check came first.
TEST(PostedValuesOrderE2eTest, AnExpiredTokenOrAMissingRecordIsAnsweredBeforeAnyField) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "pieces";
  options.extraSql = kTables;
  options.adjust = [](ProjectModel& m) {
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  HttpClient editor;
  ASSERT_EQ(logInWithForm(editor, site->url("login.php"), "editor", "pw2").status, 302);

  struct Case {
    const char* what;
    int id;
    bool staleToken;
    bool deleteFirst;
    const char* answer;
  };
  const Case cases[] = {
      {"a record found, a valid token: the field is checked", 1, false, false, kRequired},
      {"an expired token", 1, true, false, kExpired},
      {"a record deleted since the form was opened", 2, false, true, kGone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string action;
    Form form = postedFields(
        editor.get(site->url(site->pageBaseName() + "_edit_detail.php?key=" + std::to_string(c.id) + "&itemNumber=0")).body,
        "edit", action);
    ASSERT_FALSE(action.empty());
    setColumn(form, "title", "");
    setColumn(form, "notes", "<p onclick='x()'>new <script>words</script></p>");
    if (c.staleToken) set(form, "keloToken", std::string(32, 'a'));
    if (c.deleteFirst) {
      ASSERT_EQ(site->query("DELETE FROM pieces WHERE id = " + std::to_string(c.id)), "");
    }
    const std::string before = site->query("SELECT id, title, notes FROM pieces ORDER BY id");
    const Response r = editor.post(site->url(action), form);
    expectNoFault(r);
    EXPECT_EQ(r.status, 200) << r.body.substr(0, 3000);
    const std::string shown = htmlDecoded(r.body);
    EXPECT_TRUE(contains(shown, c.answer)) << shown.substr(0, 4000);
    for (const char* other : {kRequired, kExpired, kGone})
      if (std::string(other) != c.answer) {
        EXPECT_FALSE(contains(shown, other)) << other;
      }
    EXPECT_EQ(site->query("SELECT id, title, notes FROM pieces ORDER BY id"), before);
  }
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
