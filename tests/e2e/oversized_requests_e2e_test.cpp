// Requests larger than the pages take, on a generated PHP application with
// rich text, log-in and administration pages, served by PHP 8.2 (stock
// post_max_size, 8 MB) on MariaDB: a post over the server's limit is named
// as such on every page that takes a post and stores nothing; a search
// value its column cannot hold, or that is not text, is refused by its
// field's name before it is searched for; a rich text far over its column
// is refused by its field's name.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2e_support.h"
#include "model/project_model.h"

namespace kelo::e2e {
namespace {

constexpr const char* kTables = R"~(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('boss', 'Secret5', 5);
CREATE TABLE pieces (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NOT NULL,
  notes TEXT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO pieces (title, notes) VALUES ('First', '<p>plain</p>'), ('Second', '<p><b>bold</b></p>');
)~";

constexpr const char* kTooLarge = "The form was larger than this server accepts (8 MB at most); nothing was stored.";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string tokenOf(const std::string& body) {
  std::smatch m;
  return std::regex_search(body, m, std::regex(R"~(name="keloToken" value="([0-9a-f]+)")~")) ? m[1].str() : "";
}

// The PHP log but for the line PHP itself writes for a post over its limit.
void expectNoOtherProblem(const Site& site) {
  for (const auto& line : phpProblems(site.serverLog()))
    if (!contains(line, "exceeds the limit")) ADD_FAILURE() << "PHP said: " << line;
}

class OversizedRequestsE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    SiteOptions options;
    options.table = "pieces";
    options.extraSql = kTables;
    options.adjust = [](ProjectModel& m) {
      m.frmMySQL.memoFieldsList.setItems({"notes"});
      m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
      m.frmOptions.loginGenerateLoginPages.setValue(1);
      m.frmOptions.loginSearchModify.setValue(1);
      m.frmOptions.loginAdd.setValue(1);
      m.frmOptions.loginDelete.setValue(1);
      m.frmGenerate.generateAdminCheck.setValue(1);
    };
    site = generateSite(options);
    ASSERT_TRUE(site);
    base = site->pageBaseName();
  }

  std::string url(const std::string& page) const { return site->url(base + page); }
  std::string tables() const { return site->query("CHECKSUM TABLE pieces, login"); }

  std::unique_ptr<Site> site;
  std::string base;
};

// A 9 MB post, logged in with a valid token, to every page that takes one:
// named as too large, never as an empty field or an expired form, and
// nothing changes.
TEST_F(OversizedRequestsE2eTest, APostOverTheServersLimitIsNamedAndStoresNothing) {
  HttpClient boss;
  ASSERT_EQ(logInWithForm(boss, site->url("login.php"), "boss", "Secret5").status, 302);
  ASSERT_EQ(logInWithForm(boss, site->url("admin_login.php"), "boss", "Secret5").status, 302);
  const std::string token = tokenOf(boss.get(url("_add_form.php")).body);
  ASSERT_FALSE(token.empty());
  const std::string before = tables();
  const std::string nine(9 * 1024 * 1024, 'n');
  for (const std::string& page : {base + "_add.php", base + "_edit_update.php?key=1&itemNumber=0", base + "_search_results.php",
                                  std::string("admin_add.php"), std::string("admin_edit_update.php?ID=1"), std::string("login.php")}) {
    SCOPED_TRACE(page);
    const auto r = boss.post(site->url(page), {{"title", nine}, {"notes", "short"}, {"username", "new"}, {"keloToken", token}});
    EXPECT_EQ(r.status, 413) << r.body.substr(0, 2000);
    EXPECT_TRUE(contains(r.body, kTooLarge)) << r.body.substr(0, 2000);
    for (const char* wrong : {"required", "expired", "successfully"}) EXPECT_FALSE(contains(r.body, wrong)) << r.body.substr(0, 2000);
  }
  EXPECT_EQ(tables(), before);
  // A post under the limit is the page's as before.
  const auto saved = boss.post(url("_add.php"), {{"title", "Third"}, {"notes", "<b>short</b>"}, {"keloToken", token}});
  EXPECT_TRUE(contains(saved.body, "Record successfully added!")) << saved.body.substr(0, 2000);
  EXPECT_EQ(site->query("SELECT notes FROM pieces WHERE title = 'Third'"), "<b>short</b>\n");
  expectNoOtherProblem(*site);
}

// A search value that can find nothing is sent back to the search form
// with its field named; the search finds nothing and stores no search.
TEST_F(OversizedRequestsE2eTest, ASearchValueItsColumnCannotHoldIsRefusedByItsField) {
  HttpClient visitor;
  struct Case {
    std::string value;
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {std::string(41, 't'), "title: too long, at most 40 characters (41 typed)"},
      {std::string(7 * 1000 * 1000, 't'), "title: too long, at most 40 characters (7000000 typed)"},
      {std::string("Fir\0st", 6), "title: holds a control character"},
      {"Fir\xff\xfe", "title: holds bytes that are not text (not UTF-8)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    const auto r = visitor.post(url("_search_results.php"), {{"title", c.value}, {"notes", ""}});
    ASSERT_EQ(r.status, 302) << r.body.substr(0, 2000);
    EXPECT_TRUE(contains(r.location, "_search_form.php")) << r.location;
    const auto form = visitor.get(url("_search_form.php"));
    EXPECT_TRUE(contains(form.body, c.refusal)) << form.body.substr(0, 4000);
  }
  // The address's value (a related table's link) is refused alike.
  const auto linked = visitor.get(url("_search_results.php?title=" + std::string(50, 'l')));
  EXPECT_EQ(linked.status, 302);
  EXPECT_TRUE(contains(visitor.get(url("_search_form.php")).body, "title: too long, at most 40 characters (50 typed)"));
  // An ordinary search still finds its record.
  const auto found = visitor.post(url("_search_results.php"), {{"title", "Sec"}, {"notes", ""}});
  EXPECT_EQ(found.status, 200);
  EXPECT_TRUE(contains(found.body, "Second")) << found.body.substr(0, 4000);
  expectCleanServerLog(*site);
}

// Rich text far over its column is refused by its field before it is
// cleaned; the record is unchanged.
TEST_F(OversizedRequestsE2eTest, RichTextFarOverItsColumnIsRefusedByItsField) {
  HttpClient boss;
  ASSERT_EQ(logInWithForm(boss, site->url("login.php"), "boss", "Secret5").status, 302);
  const std::string token = tokenOf(boss.get(url("_add_form.php")).body);
  ASSERT_FALSE(token.empty());
  const std::string before = tables();
  // 7 MB of words in a paragraph: under the server's limit once encoded.
  const std::string markup = "<p><b>Bold</b> " + std::string(7 * 1000 * 1000, 'w') + "</p>";
  const auto r = boss.post(url("_add.php"), {{"title", "Long"}, {"notes", markup}, {"keloToken", token}});
  EXPECT_TRUE(contains(r.body, "notes: too long, at most 65535 characters (" + std::to_string(markup.size()) + " typed).")) << r.body.substr(0, 2000);
  EXPECT_EQ(tables(), before);
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
