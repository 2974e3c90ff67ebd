// The twins on a table keyed by three columns (a INT, b CHAR(3), c DATE), a
// DD/MM/YYYY project with log-in, administration and a related frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"
#include "generate/privilege.h"
#include "model/project_model.h"
#include "twins.h"

namespace kelo::e2e {
namespace {

using namespace twins;

// A table keyed by three columns, with a number, a decimal, a text and a
// memo, one name holding every markup character (a cell written without
// escaping shows other text); a login table with an administrator and a
// user of each level below.
constexpr const char* kKeyedByThree = R"(
CREATE TABLE k3 (a INT NOT NULL, b CHAR(3) NOT NULL, c DATE NOT NULL, name VARCHAR(40) NOT NULL,
  qty INT NULL, price DECIMAL(8,2) NULL, note TEXT NULL, PRIMARY KEY (a, b, c)) DEFAULT CHARSET=utf8mb4;
INSERT INTO k3 VALUES (1, 'abc', '2024-03-05', 'Anchor', 13, 7.75, 'first line'),
  (1, 'abc', '2024-03-06', 'Anchor twin', 14, 12.50, NULL),
  (1, 'xyz', '2024-03-05', 'Crème brûlée', 2, 0.10, 'sweet'),
  (2, 'abc', '2023-12-31', 'Boat <b>"Sea''s"</b> &amp; A&B', NULL, NULL, 'blue'),
  (3, 'pqr', '2022-01-01', 'Ångström 😀', 7, 99.99, 'far');
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('boss', 'Secret5', 5), ('reader', 'Secret1', 1),
  ('modifier', 'Secret2', 2), ('adder', 'Secret3', 3), ('deleter', 'Secret4', 4);
)";

// Builds one twin's options; both twins call this with only php differing, so the same table,
// login rows and project adjustments reach each language. The project's key field is set to "a"
// while the table's primary key spans a, b and c.
SiteOptions keyedOptions(bool php) {
  SiteOptions options;
  options.table = "k3";
  options.php = php;
  options.extraSql = kKeyedByThree;
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("a");
    m.frmFormatting.chosenDateFormat.setText("DD/MM/YYYY");
    // Two records a page: the five k3 rows fall on pages of 2, 2 and 1, so the NEXT step after
    // "every record" has a second page to reach.
    m.frmDesign.recordsPerPage.setText("2");
    m.frmRelations.relatedTablesFieldsList.setItems({"a,k3,a"});
    m.frmRelations.Iframe.select();
    // Log-in pages are generated, with search/modify, add and delete each guarded, and the
    // administration pages beside them; the login table of kKeyedByThree supplies the users those
    // pages check.
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
  };
  return options;
}

// Generates a PHP and an ASP site from the same options and hands both, with one list of steps and
// the tables k3 and login, to runTwins, which drives the steps on each side.
TEST(AspTwinsE2eTest, AThreeColumnKeyDdMmSiteAnswersAsItsPhpTwin) {
  KELO_REQUIRE_ASP_E2E();
  Side php{generateSite(keyedOptions(true))};
  Side asp{generateSite(keyedOptions(false))};
  // Either site failing to generate stops the test here, since every step dereferences s.site.
  ASSERT_TRUE(php.site && asp.site);
  // Order matters: most steps act on the previous answer held in s.last (follow, followText,
  // followRedirect, postForm without a kept name), and keep stores an answer under a name so a
  // later step can post that exact form again, e.g. "the stale form saved again" reposts the
  // "edit" form kept before the first save.
  const std::vector<Step> steps = {
      // A log-in gives back the failure it was counted as: the next one
      // from the same address is let in too.
      {"a log-in", [](Side& s) { return logIn(s, "login.page", "boss", "Secret5"); }},
      {"the search form", [](Side& s) { return get(s, "_search_form"); }},
      {"the log-out", [](Side& s) { return postFields(s, "keloLogout", {}); }},
      {"a second log-in from the same address", [](Side& s) { return logIn(s, "login.page", "boss", "Secret5"); }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"the log-out after it", [](Side& s) { return postFields(s, "keloLogout", {}); }},
      {"the administration's log-in then", [](Side& s) { return logIn(s, "admin_login.page", "boss", "Secret5"); }},
      {"its menu", [](Side& s) { return getFile(s, "admin_menu.page"); }},
      {"its log-out", [](Side& s) { return getFile(s, "logout.page?root=admin"); }},
      {"the log-out's form posted", [](Side& s) { return postFields(s, "keloLogout", {}); }},
      {"the search form", [](Side& s) { return get(s, "_search_form"); }},
      {"a search by name", [](Side& s) { return postForm(s, "search", {{"name", "Anchor"}}); }},
      {"the search form again", [](Side& s) { return get(s, "_search_form"); }},
      {"every record, two a page", [](Side& s) { return keep(s, "results", postForm(s, "search", {})); }},
      {"the next page of results", [](Side& s) { return followText(s, "NEXT"); }},
      {"sorted by name, down", [](Side& s) { return get(s, "_search_results", "?keloOrder=name&keloDesc=1"); }},
      {"the detail of a record the results link", [](Side& s) { return follow(s, "_detail.page", 1); }},
      {"its related records, in their frame", [](Side& s) { return follow(s, "_search_results.page?"); }},
      {"the detail again", [](Side& s) { return get(s, "_detail", "?itemNumber=2"); }},
      {"NEXT", [](Side& s) { return followText(s, "NEXT"); }},
      {"PREVIOUS", [](Side& s) { return followText(s, "PREVIOUS"); }},
      // The detail's own edit link (the record by its key): ASP's log-in
      // keeps no search of the session before it, PHP's does.
      {"its edit link, anonymous: the log-in", [](Side& s) { return keep(s, "guarded", follow(s, "_edit_detail.page")); }},
      {"the log-in form", [](Side& s) { return getFile(s, "login_form.page"); }},
      {"a wrong password", [](Side& s) { return postForm(s, "login", {{"username", "boss"}, {"password", "wrong"}}); }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"the log-in form again", [](Side& s) { return getFile(s, "login_form.page"); }},
      {"the log-in, back to the edit form", [](Side& s) { return postForm(s, "login", {{"username", "boss"}, {"password", "Secret5"}}); }},
      {"the edit form it returns to", [](Side& s) { return keep(s, "edit", s.visitor.get(s.site->url(s.last.location))); }},
      {"a saved change", [](Side& s) { return postForm(s, "edit", {{"qty", "15"}}); }},
      {"the stale form saved again", [](Side& s) { return postForm(s, "edit", {{"qty", "16"}}, "edit"); }},
      {"the edit form anew", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=2")); }},
      {"a number refused", [](Side& s) { return postForm(s, "edit", {{"qty", "abc"}}, "edit"); }},
      {"a decimal too large", [](Side& s) { return postForm(s, "edit", {{"price", "1234567.5"}}, "edit"); }},
      {"a date refused", [](Side& s) { return postForm(s, "edit", {{"note", "x"}, {"c", "30/02/2024"}}, "edit"); }},
      // A sign past U+FFFF is one character, as MySQL counts it: ASP's
      // two UTF-16 halves are not two.
      {"a name one character too long, its last outside the BMP", [](Side& s) {
         // Forty 'n' plus one four-byte UTF-8 sign is 41 characters for a VARCHAR(40) column;
         // counted as UTF-16 it would be 42 units, and either way the value is one past the limit.
         return postForm(s, "edit", {{"name", std::string(40, 'n') + "\xF0\x9F\x98\x80"}}, "edit");
       }},
      {"accents and a sign outside the BMP saved", [](Side& s) { return postForm(s, "edit", {{"name", "Zoë 🎻 Ünal"}}, "edit"); }},
      {"the add form", [](Side& s) { return keep(s, "add form", get(s, "_add_form")); }},
      {"a record added", [](Side& s) { return postForm(s, "add", {{"a", "4"}, {"b", "new"}, {"c", "02/04/2024"}, {"name", "Added"}, {"price", "3.5"}}); }},
      {"the add form again", [](Side& s) { return get(s, "_add_form"); }},
      {"the same key refused", [](Side& s) { return postForm(s, "add", {{"a", "4"}, {"b", "new"}, {"c", "02/04/2024"}, {"name", "Again"}}); }},
      {"the edit form of a record to delete", [](Side& s) { return keep(s, "doomed", get(s, "_edit_detail", "?itemNumber=3")); }},
      {"the record changed meanwhile", [](Side& s) { return postForm(s, "edit", {{"note", "changed"}}); }},
      {"the stale delete refused", [](Side& s) { return postDelete(s, "doomed"); }},
      {"its edit form anew", [](Side& s) { return keep(s, "doomed", get(s, "_edit_detail", "?itemNumber=3")); }},
      {"the delete", [](Side& s) { return postDelete(s, "doomed"); }},
      {"every record after", [](Side& s) { return get(s, "_search_results"); }},
      {"the log-out", [](Side& s) { return postFields(s, "keloLogout", {}); }},
      {"a guarded page after it", [](Side& s) { return get(s, "_add_form"); }},
      {"six wrong passwords: the last one held back", [](Side& s) {
         // Six failed log-ins in a row; only the sixth answer is returned, so that is the one the
         // twins compare, while the five before only count as failures.
         Response r;
         for (int i = 0; i < 6; ++i) r = logIn(s, "login.page", "reader", "wrong");
         return r;
       }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"an add posted anonymously: the log-in", [](Side& s) { return postForm(s, "add", {{"a", "5"}, {"b", "anon"}, {"c", "01/01/2020"}, {"name", "Anonymous"}}, "add form"); }},
      {"the log-in form for it", [](Side& s) { return getFile(s, "login_form.page"); }},
      {"logged in: back to the add form", [](Side& s) { return postForm(s, "login", {{"username", "boss"}, {"password", "Secret5"}}); }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"the log-out again", [](Side& s) { return postFields(s, "keloLogout", {}); }},
      {"the search form at last", [](Side& s) { return get(s, "_search_form"); }},
      {"a search by name, then", [](Side& s) { return postForm(s, "search", {{"name", "Anchor"}}); }},
      // The search form shown leaves the search as it was.
      {"the search form after it", [](Side& s) { return get(s, "_search_form"); }},
      {"the results page: the search kept", [](Side& s) { return get(s, "_search_results"); }},
      {"the search form once more", [](Side& s) { return get(s, "_search_form"); }},
      // A refused search stores nothing: the search by name stays.
      {"a search refused: no such date", [](Side& s) { return postForm(s, "search", {{"c", "31/02/2024"}}); }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"the results page after it", [](Side& s) { return get(s, "_search_results"); }},
      // The administration of the login table.
      {"the administration's log-in", [](Side& s) { return getFile(s, "admin_login_form.page"); }},
      {"a wrong password for it", [](Side& s) { return postFields(s, "login", {{"username", "boss"}, {"password", "wrong"}}); }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"the administration's log-in again", [](Side& s) { return getFile(s, "admin_login_form.page"); }},
      {"logged in as the administrator", [](Side& s) { return postFields(s, "login", {{"username", "boss"}, {"password", "Secret5"}}); }},
      {"its search form", [](Side& s) { return getFile(s, "admin_edit_search_form.page"); }},
      {"its menu", [](Side& s) { return getFile(s, "admin_menu.page"); }},
      {"every user", [](Side& s) {
         // Posts the administration's search straight to its results page with empty username and
         // password and begin_search set, rather than through a fetched form.
         return s.visitor.post(s.site->url(neutral(s, "admin_edit_search_results.page")), {{"username", ""}, {"password", ""}, {"begin_search", "1"}});
       }},
      {"the add form", [](Side& s) { return getFile(s, "admin_add_form.page"); }},
      {"a user added", [](Side& s) { return postFields(s, "add", {{"username", "newbie"}, {"password", "Pw9"}, {"privilege", "2"}}); }},
      {"the add form again", [](Side& s) { return getFile(s, "admin_add_form.page"); }},
      {"a level refused", [](Side& s) { return postFields(s, "add", {{"username", "other"}, {"password", "Pw9"}, {"privilege", "9"}}); }},
      {"the add form once more", [](Side& s) { return getFile(s, "admin_add_form.page"); }},
      {"a name taken refused", [](Side& s) { return postFields(s, "add", {{"username", "newbie"}, {"password", "Pw8"}, {"privilege", "2"}}); }},
      {"the new user's edit form", [](Side& s) {
         // query's text ends in a newline, as the "1\n" compared elsewhere shows, so it is cut at
         // the first '\n' before it goes into the URL; with no such user, find gives npos and the
         // whole text is kept.
         const std::string id = s.site->query("SELECT ID FROM login WHERE username = 'newbie'");
         return keep(s, "user", getFile(s, "admin_edit_detail.page?ID=" + id.substr(0, id.find('\n')) + "&itemNumber=2"));
       }},
      {"its level changed", [](Side& s) { return postFields(s, "main", {{"privilege", "3"}}); }},
      {"the user deleted", [](Side& s) { return postDelete(s, "user"); }},
  };
  // The same two tables named for the first test are named here, as both are written to: k3 by
  // edits, adds and deletes, login by the administration's steps.
  runTwins(php, asp, steps, {"k3", "login"});
}

// A table keyed by a DATE, with a SET of forty members: the date key's form
// and the SET's member numbers are each one rule printed into both
// languages, so a key of one-digit month and day, and a SET searched by a
// number past 32 members (17179869185: the 1st and the 35th), are answered
// alike.
constexpr const char* kDateKeyedWithWideSet = R"(
CREATE TABLE days (day DATE NOT NULL PRIMARY KEY, tags SET('m1','m2','m3','m4','m5','m6','m7','m8','m9','m10','m11','m12','m13','m14','m15','m16','m17','m18','m19','m20','m21','m22','m23','m24','m25','m26','m27','m28','m29','m30','m31','m32','m33','m34','m35','m36','m37','m38','m39','m40') NOT NULL, name VARCHAR(20) NOT NULL)
  DEFAULT CHARSET=utf8mb4;
INSERT INTO days VALUES ('2024-01-05', 'm1,m35', 'fifth'), ('2024-01-06', 'm2', 'sixth'), ('2024-11-05', 'm40', 'late');
)";

// Only the key field is adjusted; every other project setting is left at the generator's own
// choice for both twins.
SiteOptions daysOptions(bool php) {
  SiteOptions options;
  options.table = "days";
  options.php = php;
  options.extraSql = kDateKeyedWithWideSet;
  options.adjust = [](ProjectModel& m) { m.frmTables.uniqueKey.setText("day"); };
  return options;
}

// Each step here is a single request on its own; none follows a link from the previous answer
// except the search posts, which use the search form fetched just before.
TEST(AspTwinsE2eTest, ADateKeyAndAWideSetsMemberNumbersAreReadAlike) {
  KELO_REQUIRE_ASP_E2E();
  Side php{generateSite(daysOptions(true))};
  Side asp{generateSite(daysOptions(false))};
  ASSERT_TRUE(php.site && asp.site);
  // 2024-1-5 and 2024-01-05 name the same row. 17179869185 is 2^34 + 1, bits 0 and 34, i.e.
  // members m1 and m35, the row 'fifth'; 1099511627776 is 2^40, bit 40, a 41st member the SET does
  // not have.
  const std::vector<Step> steps = {
      {"a key of one-digit month and day", [](Side& s) { return get(s, "_detail", "?key=2024-1-5"); }},
      {"the same key written whole", [](Side& s) { return get(s, "_detail", "?key=2024-01-05"); }},
      {"its edit form by the short key", [](Side& s) { return get(s, "_edit_detail", "?key=2024-1-5"); }},
      {"a key of another form", [](Side& s) { return get(s, "_detail", "?key=5/1/2024"); }},
      {"the search form", [](Side& s) { return get(s, "_search_form"); }},
      {"the SET searched by the number of its 1st and 35th members", [](Side& s) { return postForm(s, "search", {{"tags", "17179869185"}}); }},
      {"the search form again", [](Side& s) { return get(s, "_search_form"); }},
      {"the SET searched by a number past its 40 members", [](Side& s) { return postForm(s, "search", {{"tags", "1099511627776"}}); }},
      {"the search form once more", [](Side& s) { return get(s, "_search_form"); }},
      {"the SET searched by its members' names", [](Side& s) { return postForm(s, "search", {{"tags", "m1,m35"}}); }},
  };
  // Only the days table is named, since no step here writes anywhere else.
  runTwins(php, asp, steps, {"days"});
}

// Each guarded page asked by a logged-in user of every level below the one
// it asks: refused as the PHP twin refuses, nothing written. The forms
// posted are the administrator's, kept from before.
TEST(AspTwinsE2eTest, AUserBelowAPagesLevelIsRefusedAsByThePhpTwin) {
  // Uses the same site options as the three-column test, so the same four lower-level users exist
  // in both twins.
  KELO_REQUIRE_ASP_E2E();
  Side php{generateSite(keyedOptions(true))};
  Side asp{generateSite(keyedOptions(false))};
  ASSERT_TRUE(php.site && asp.site);
  // One guarded request: page names the guard whose level it needs, what labels the step, and
  // request performs it on a side.
  struct Asked {
    GuardedPage page;
    const char* what;
    std::function<Response(Side&)> request;
  };
  // Update, Add and Delete post forms the administrator kept under "edit", "add form" and "doomed"
  // before logging out, so the lower user sends a well-formed form it could not have fetched
  // itself.
  const std::vector<Asked> pages = {
      {GuardedPage::EditForm, "the edit form", [](Side& s) { return get(s, "_edit_detail", "?itemNumber=1"); }},
      {GuardedPage::Update, "a change saved", [](Side& s) { return postForm(s, "edit", {{"qty", "99"}}, "edit"); }},
      {GuardedPage::AddForm, "the add form", [](Side& s) { return get(s, "_add_form"); }},
      {GuardedPage::Add, "a record added", [](Side& s) {
         return postForm(s, "add", {{"a", "9"}, {"b", "low"}, {"c", "01/01/2020"}, {"name", "Refused"}}, "add form");
       }},
      {GuardedPage::Delete, "a record deleted", [](Side& s) { return postDelete(s, "doomed"); }},
      {GuardedPage::Administration, "the administration's menu", [](Side& s) { return getFile(s, "admin_menu.page"); }},
      {GuardedPage::Administration, "its search form", [](Side& s) { return getFile(s, "admin_edit_search_form.page"); }},
      {GuardedPage::Administration, "its users", [](Side& s) {
         return s.visitor.post(s.site->url(neutral(s, "admin_edit_search_results.page")),
                               {{"username", ""}, {"password", ""}, {"begin_search", "1"}});
       }},
      {GuardedPage::Administration, "its add form", [](Side& s) { return getFile(s, "admin_add_form.page"); }},
      {GuardedPage::Administration, "a user added", [](Side& s) {
         // postFields is given no kept name in these calls, so s.last is set to the
         // administrator's kept user add form first and the post is built from it.
         s.last = s.kept["user add"];
         return postFields(s, "add", {{"username", "intruder"}, {"password", "Pw9"}, {"privilege", "5"}});
       }},
      {GuardedPage::Administration, "a user's edit form", [](Side& s) { return getFile(s, "admin_edit_detail.page?ID=2&itemNumber=2"); }},
      {GuardedPage::Administration, "a user's level raised", [](Side& s) {
         // Likewise the user's edit form kept by the administrator becomes s.last before its level
         // is posted as 5.
         s.last = s.kept["user"];
         return postFields(s, "main", {{"privilege", "5"}});
       }},
      {GuardedPage::Administration, "a user deleted", [](Side& s) { return postDelete(s, "user"); }},
  };
  // The administrator logs in once, keeps every form the guarded requests will post, and logs out;
  // these steps run before any lower user's.
  std::vector<Step> steps = {
      {"the administrator's log-in", [](Side& s) { return logIn(s, "login.page", "boss", "Secret5"); }},
      {"an edit form kept", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=1")); }},
      {"a record's edit form kept for its delete", [](Side& s) { return keep(s, "doomed", get(s, "_edit_detail", "?itemNumber=3")); }},
      {"the add form kept", [](Side& s) { return keep(s, "add form", get(s, "_add_form")); }},
      {"the administration's user add form kept", [](Side& s) { return keep(s, "user add", getFile(s, "admin_add_form.page")); }},
      {"a user's edit form kept", [](Side& s) { return keep(s, "user", getFile(s, "admin_edit_detail.page?ID=2&itemNumber=2")); }},
      {"the log-out", [](Side& s) { return postFields(s, "keloLogout", {}); }},
  };
  // Listed in level order: index i holds the user whose privilege in kKeyedByThree is i + 1
  // (reader 1 up to deleter 4).
  const std::vector<std::pair<const char*, const char*>> users = {
      {"reader", "Secret1"}, {"modifier", "Secret2"}, {"adder", "Secret3"}, {"deleter", "Secret4"}};
  for (std::size_t i = 0; i < users.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    const auto [user, password] = users[i];
    // Init-captures copy the two pointers, as structured bindings cannot be named in a lambda's
    // capture list before C++20.
    steps.push_back({user, [user = user, password = password](Side& s) { return logIn(s, "login.page", user, password); }});
    // Only pages whose required level, by levelOf(thresholdOf(page)), is above this user's are
    // asked, so every request made is one the page should refuse; for example the deleter (4) asks
    // only those above 4.
    for (const auto& asked : pages)
      if (levelOf(thresholdOf(asked.page)) > level) steps.push_back({asked.what, asked.request});
    // Logs the user out through the log-out page and then posts its form, so the next user's
    // log-in starts from no session.
    steps.push_back({"the user's log-out", [](Side& s) { return getFile(s, "logout.page"); }});
    steps.push_back({"the log-out's form posted", [](Side& s) { return postFields(s, "keloLogout", {}); }});
  }
  // Snapshots taken from the PHP site before any step runs, ordered by key and by ID so the text
  // compares row for row; both sites were filled from the same SQL.
  const std::string rowsBefore = php.site->query("SELECT * FROM k3 ORDER BY a, b, c");
  const std::string usersBefore = php.site->query("SELECT * FROM login ORDER BY ID");
  runTwins(php, asp, steps, {"k3", "login"});
  // After the run both sides must hold exactly the snapshot: a refused request that still wrote a
  // row, a change or a user shows here even if its page looked like a refusal.
  for (const Side* side : {&php, &asp}) {
    EXPECT_EQ(side->site->query("SELECT * FROM k3 ORDER BY a, b, c"), rowsBefore) << side->site->ext();
    EXPECT_EQ(side->site->query("SELECT * FROM login ORDER BY ID"), usersBefore) << side->site->ext();
  }
}

}  // namespace
}  // namespace kelo::e2e
