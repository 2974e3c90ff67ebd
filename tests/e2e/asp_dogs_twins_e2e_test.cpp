// The twins on the dogs example with every page ticked (log-in and
// administration, a column total, rich text, a related frame, its
// kennel-group look-up), an MM/DD/YYYY project: a visitor's whole round,
// anonymous, logged in and in the administration.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "twins.h"

namespace kelo::e2e {
namespace {

using namespace twins;

// Returns the dogs example's SQL with the login table's SQL added after it, so both twins'
// databases start from the same rows. If dogs.sql cannot be opened, nothing is copied from it and
// only the login table's SQL comes back.
std::string exampleData() {
  // Binary mode keeps the file's bytes as written, with no newline translation, so each twin is
  // loaded from exactly the same text.
  std::ifstream in(std::filesystem::path(KELO_SOURCE_MEDIA) / "examples" / "dogs" / "dogs.sql", std::ios::binary);
  std::stringstream text;
  // Inserting the file's stream buffer copies the whole file in one step, without reading it line
  // by line.
  text << in.rdbuf();
  // The login table as the wizard makes it, an administrator and a reader.
  return text.str() + R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('boss', 'Secret5', 5), ('reader', 'Secret1', 1);
)";
}

// What scripts/run-example --all-pages ticks (log-in to change, add and
// delete, the administration, the key shown and totalled, the memo as rich
// text), and a frame of the dogs of the shown dog's kennel group.
SiteOptions dogsOptions(bool php) {
  // Built once per twin; the two calls differ only in the php flag, so any difference in their
  // answers comes from the generated language.
  SiteOptions options;
  // The pages are generated for the dogs table; the login table is only reached through the log-in
  // and administration pages.
  options.table = "dogs";
  options.php = php;
  options.example = "mysql-dogs";
  // The example rows plus the login table with its two users, boss at privilege 5 and reader at 1;
  // the steps log in with these exact names and passwords.
  options.extraSql = exampleData();
  // The lambda gets the project model and ticks the options that the menu's --all-pages would
  // tick, plus the related frame.
  options.adjust = [](ProjectModel& m) {
    // Login pages are generated, and searching to modify, adding and deleting each need a log-in.
    // That is why the anonymous edit and add steps are sent to the log-in form.
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
    // The administration pages for the login table are generated, which the admin_*.page steps
    // near the end of the walk fetch.
    m.frmGenerate.generateAdminCheck.setValue(1);
    m.frmFields.reportColumnsList.addItem("ID");
    m.frmAdvanced.chosenColumnTotals.setItems({"ID"});
    // The description column becomes a rich-text area; the pasted markup in kPastedMarkup and the
    // added dog's "<b>Rough</b> coat" are posted to it.
    m.frmFormatting.chosenHTMLareaList.setItems({"description"});
    // Relates the kcgroup column to the dogs table's own kcgroup column, so a dog's page links to
    // the other dogs of its kennel group.
    m.frmRelations.relatedTablesFieldsList.setItems({"kcgroup,dogs,kcgroup"});
    // The related records are shown in a frame; the step that follows "_search_results.page?" from
    // the dog's page opens that frame's page.
    m.frmRelations.Iframe.select();
  };
  return options;
}

// Markup a visitor pastes into the rich-text box: what the cleaner keeps
// is stored, byte for byte the same by both languages.
constexpr const char* kPastedMarkup =
    "<p onclick=\"steal()\">A <b>bold</b> <i>little</i> dog &amp; <a href=\"javascript:x()\">a link</a>"
    "<script>alert(1)</script> <a href=\"https://example.org/dogs\">the club</a></p><ul><li>Zoë 🎻</li></ul>";

// A single test walks every step on both twins in order, so the steps share each side's visitor
// session and kept responses.
TEST(AspTwinsE2eTest, TheDogsExampleWithEveryPageAnswersAsItsPhpTwin) {
  KELO_REQUIRE_ASP_E2E();
  // Each Side holds its own generated site and its own visitor, so log-ins and cookies on one twin
  // never reach the other.
  Side php{generateSite(dogsOptions(true))};
  Side asp{generateSite(dogsOptions(false))};
  // The test stops here if either site was not generated, so no step runs against a missing site.
  ASSERT_TRUE(php.site && asp.site);
  // The order carries meaning. keep() saves a response under a name, such as "edit", "doomed",
  // "user" or "boss". Later postForm and postDelete calls name it to post that saved form, which
  // is how stale forms are posted after the record has changed. Log-in steps rely on the page
  // visited just before them to know where the log-in returns.
  const std::vector<Step> steps = {
      // Anonymous: the searches, the results with their total, a dog's
      // page, its kennel group's frame, the walk.
      {"the menu", [](Side& s) { return get(s, "_menu"); }},
      {"the search form", [](Side& s) { return get(s, "_search_form"); }},
      {"a search by breed", [](Side& s) { return postForm(s, "search", {{"breed", "terrier"}}); }},
      {"the search form again", [](Side& s) { return get(s, "_search_form"); }},
      {"a search by kennel group, from its list", [](Side& s) { return postForm(s, "search", {{"kcgroup", "Hound"}}); }},
      {"the search form once more", [](Side& s) { return get(s, "_search_form"); }},
      {"every dog, ten a page, with the total", [](Side& s) { return keep(s, "results", postForm(s, "search", {})); }},
      {"the next page of results", [](Side& s) { return followText(s, "NEXT"); }},
      {"the page before it", [](Side& s) { return followText(s, "PREVIOUS"); }},
      {"sorted by breed, down", [](Side& s) { return get(s, "_search_results", "?keloOrder=breed&keloDesc=1"); }},
      {"a dog's page from the results", [](Side& s) { return keep(s, "detail", follow(s, "_detail.page", 2)); }},
      {"the dogs of its kennel group, in their frame", [](Side& s) { return keep(s, "frame", follow(s, "_search_results.page?")); }},
      {"the frame sorted by breed", [](Side& s) { return follow(s, "keloOrder=breed"); }},
      {"a dog's page from the frame, in its window", [](Side& s) { return followPopup(s, "_detail.page", 1); }},
      {"the dog's page again", [](Side& s) { return get(s, "_detail", "?itemNumber=3"); }},
      {"NEXT", [](Side& s) { return followText(s, "NEXT"); }},
      {"NEXT again", [](Side& s) { return followText(s, "NEXT"); }},
      {"PREVIOUS", [](Side& s) { return followText(s, "PREVIOUS"); }},
      {"back to the results", [](Side& s) { return follow(s, "_search_results.page"); }},
      {"a criterion refused: the search form says why", [](Side& s) {
         // Sent straight through the visitor rather than through get(). The breed criterion
         // carries a percent-encoded control byte, which the twins refuse; the next step follows
         // the redirect to the search form.
         return s.visitor.get(s.site->pageUrl("_search_results", "?breed=a%01b"));
       }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"the results: the search before it kept", [](Side& s) { return get(s, "_search_results"); }},
      // The log-in a change asks for, and the page it returns to.
      {"the edit form, anonymous: the log-in", [](Side& s) { return get(s, "_edit_detail", "?itemNumber=2"); }},
      {"the log-in form", [](Side& s) { return getFile(s, "login_form.page"); }},
      {"a wrong password", [](Side& s) { return postForm(s, "login", {{"username", "boss"}, {"password", "wrong"}}); }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"the log-in form again", [](Side& s) { return getFile(s, "login_form.page"); }},
      {"logged in: back to the edit form", [](Side& s) { return postForm(s, "login", {{"username", "boss"}, {"password", "Secret5"}}); }},
      {"the edit form it returns to", [](Side& s) { return keep(s, "edit", followRedirect(s)); }},
      {"a saved change", [](Side& s) { return postForm(s, "edit", {{"height", "30 - 35 cm"}}); }},
      {"where the save leads", [](Side& s) { return followRedirect(s); }},
      {"the stale form saved again", [](Side& s) { return postForm(s, "edit", {{"height", "31 - 36 cm"}}, "edit"); }},
      {"the edit form anew", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=2")); }},
      {"a breed left empty", [](Side& s) { return postForm(s, "edit", {{"breed", ""}}, "edit"); }},
      {"a height too long", [](Side& s) { return postForm(s, "edit", {{"height", std::string(41, 'x')}}, "edit"); }},
      {"pasted markup, cleaned and saved", [](Side& s) { return postForm(s, "edit", {{"description", kPastedMarkup}}, "edit"); }},
      {"the dog's page shows it", [](Side& s) { return followRedirect(s); }},
      {"its edit form holds it", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=2")); }},
      {"saved unchanged: nothing written", [](Side& s) { return postForm(s, "edit", {}, "edit"); }},
      {"where that leads", [](Side& s) { return followRedirect(s); }},
      {"a kennel group of another list", [](Side& s) {
         // Posts the kept edit form with a kennel group value from another list. The response is
         // left unfollowed and is only compared between the twins.
         return postForm(s, "edit", {{"kcgroup", "Herding"}}, "edit");
       }},
      // Adding, and a dog deleted from a stale form, then anew.
      {"the add form", [](Side& s) { return keep(s, "add form", get(s, "_add_form")); }},
      {"a dog added", [](Side& s) {
         // Adds a dog with plain fields and a rich-text description. Its breed, Otterhound, is
         // unique in the rows, and the later steps use it to find the dog's key.
         return postForm(s, "add", {{"breed", "Otterhound"}, {"height", "61 - 69 cm"}, {"kcgroup", "Hound"},
                                    {"description", "<b>Rough</b> coat"}});
       }},
      {"the add form again", [](Side& s) { return get(s, "_add_form"); }},
      {"a dog without a breed refused", [](Side& s) { return postForm(s, "add", {{"breed", ""}, {"kcgroup", "Toy"}}); }},
      {"the added dog's edit form", [](Side& s) {
         // query() returns rows as lines, so the key is the text before the first newline. For
         // example, "42\n" gives "42". With no newline, find() gives npos and substr keeps the
         // whole string.
         const std::string id = s.site->query("SELECT ID FROM dogs WHERE breed = 'Otterhound'");
         // Kept as "doomed" before the next step changes the dog. Deleting through this kept form
         // then posts a form older than the record.
         return keep(s, "doomed", get(s, "_edit_detail", "?key=" + id.substr(0, id.find('\n')) + "&itemNumber=1"));
       }},
      {"the dog changed meanwhile", [](Side& s) { return postForm(s, "edit", {{"color", "Grizzle"}}); }},
      {"the stale delete refused", [](Side& s) { return postDelete(s, "doomed"); }},
      {"its edit form anew", [](Side& s) {
         // The key is read again and a fresh form is kept under the same name, so this delete
         // posts a form that matches the record as it now stands.
         const std::string id = s.site->query("SELECT ID FROM dogs WHERE breed = 'Otterhound'");
         return keep(s, "doomed", get(s, "_edit_detail", "?key=" + id.substr(0, id.find('\n')) + "&itemNumber=1"));
       }},
      {"the delete", [](Side& s) { return postDelete(s, "doomed"); }},
      {"the same delete again", [](Side& s) { return postDelete(s, "doomed"); }},
      {"every dog after", [](Side& s) { return get(s, "_search_results"); }},
      {"the log-out", [](Side& s) { return postFields(s, "keloLogout", {}); }},
      {"a guarded page after it", [](Side& s) { return get(s, "_add_form"); }},
      // The add form posted anonymously asks for the log-in and comes back.
      {"an add posted anonymously: the log-in", [](Side& s) {
         // The log-out has ended the session, so posting the add form kept while logged in is sent
         // to the log-in, which afterwards returns to the add form.
         return postForm(s, "add", {{"breed", "Anonymous"}, {"kcgroup", "Toy"}}, "add form");
       }},
      {"the log-in form for it", [](Side& s) { return getFile(s, "login_form.page"); }},
      {"logged in: back to the add form", [](Side& s) { return postForm(s, "login", {{"username", "boss"}, {"password", "Secret5"}}); }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"the log-out again", [](Side& s) { return postFields(s, "keloLogout", {}); }},
      // Failed log-ins held back, and the wait page.
      {"six wrong passwords: the last one held back", [](Side& s) {
         // Only the sixth attempt's response is returned and compared; the first five are sent for
         // their effect on the count of failed log-ins for reader.
         Response r;
         // The loop always runs, so the default-constructed Response is always replaced before it
         // is returned.
         for (int i = 0; i < 6; ++i) r = logIn(s, "login.page", "reader", "wrong");
         return r;
       }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"the right password, still held back", [](Side& s) { return logIn(s, "login.page", "reader", "Secret1"); }},
      {"where that leads", [](Side& s) { return followRedirect(s); }},
      {"another user is let in", [](Side& s) { return logIn(s, "login.page", "boss", "Secret5"); }},
      {"where the log-in leads", [](Side& s) { return followRedirect(s); }},
      {"the log-out at last", [](Side& s) { return postFields(s, "keloLogout", {}); }},
      // The administration of the login table.
      {"the administration's log-in", [](Side& s) { return getFile(s, "admin_login_form.page"); }},
      {"a reader is no administrator", [](Side& s) { return postFields(s, "login", {{"username", "reader"}, {"password", "Secret1"}}); }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"the administration's log-in again", [](Side& s) { return getFile(s, "admin_login_form.page"); }},
      {"logged in as the administrator", [](Side& s) { return postFields(s, "login", {{"username", "boss"}, {"password", "Secret5"}}); }},
      {"its menu", [](Side& s) { return getFile(s, "admin_menu.page"); }},
      {"its search form", [](Side& s) { return getFile(s, "admin_edit_search_form.page"); }},
      {"every user", [](Side& s) {
         // Posted directly with empty username and password and begin_search set, so the search
         // has no criterion and lists every user of the login table.
         return s.visitor.post(s.site->url(neutral(s, "admin_edit_search_results.page")),
                               {{"username", ""}, {"password", ""}, {"begin_search", "1"}});
       }},
      {"the add form", [](Side& s) { return getFile(s, "admin_add_form.page"); }},
      {"a user added", [](Side& s) { return postFields(s, "add", {{"username", "newbie"}, {"password", "Pw9"}, {"privilege", "2"}}); }},
      {"the add form again", [](Side& s) { return getFile(s, "admin_add_form.page"); }},
      {"a user without a password refused", [](Side& s) { return postFields(s, "add", {{"username", "other"}, {"password", ""}, {"privilege", "2"}}); }},
      {"the add form once more", [](Side& s) { return getFile(s, "admin_add_form.page"); }},
      {"a level refused", [](Side& s) { return postFields(s, "add", {{"username", "other"}, {"password", "Pw9"}, {"privilege", "6"}}); }},
      {"the add form a last time", [](Side& s) { return getFile(s, "admin_add_form.page"); }},
      {"a name taken refused", [](Side& s) { return postFields(s, "add", {{"username", "newbie"}, {"password", "Pw8"}, {"privilege", "2"}}); }},
      {"the users found by name", [](Side& s) {
         // The same search narrowed to the name newbie. The two steps after it fetch the search
         // form and then the results without posting, which shows the form does not reset this
         // search.
         return s.visitor.post(s.site->url(neutral(s, "admin_edit_search_results.page")),
                               {{"username", "newbie"}, {"password", ""}, {"begin_search", "1"}});
       }},
      // The search form shown leaves the search as it was.
      {"the search form after it", [](Side& s) { return getFile(s, "admin_edit_search_form.page"); }},
      {"the users found, again", [](Side& s) { return getFile(s, "admin_edit_search_results.page"); }},
      {"the new user's edit form", [](Side& s) { return keep(s, "user", follow(s, "admin_edit_detail.page")); }},
      {"its level changed", [](Side& s) { return postFields(s, "main", {{"privilege", "3"}}); }},
      {"its name emptied, refused", [](Side& s) { return postForm(s, "main", {{"username", ""}}, "user"); }},
      {"the administrator's edit form", [](Side& s) { return keep(s, "boss", getFile(s, "admin_edit_detail.page?ID=1&itemNumber=1")); }},
      {"the last administrator kept: the level", [](Side& s) { return postForm(s, "main", {{"privilege", "1"}}, "boss"); }},
      {"the last administrator kept: the delete", [](Side& s) { return keep(s, "kept", postDelete(s, "boss")); }},
      {"the new user deleted", [](Side& s) { return postDelete(s, "user"); }},
      {"every user after", [](Side& s) { return getFile(s, "admin_edit_search_results.page"); }},
      {"the administration's log-out", [](Side& s) { return getFile(s, "logout.page?root=admin"); }},
      {"the log-out's form posted", [](Side& s) { return postFields(s, "keloLogout", {}); }},
  };
  // Runs the whole walk on both twins and compares them, naming the dogs and login tables as the
  // tables the walk changes.
  runTwins(php, asp, steps, {"dogs", "login"});
  // A refused delete is a page of the administration, with its menu.
  EXPECT_TRUE(contains(seen(php.kept["kept"].body), "Search/ Edit Individual Add Individual Logout ERROR:"))
      << php.kept["kept"].body;
}

}  // namespace
}  // namespace kelo::e2e
