// The administration pages of a generated PHP application never leave the
// site without an administrator: an update posted without one of its form's
// fields changes nothing, and the last level-5 account can be neither
// demoted nor deleted.
#include <gtest/gtest.h>

#include <latch>
#include <regex>
#include <string>
#include <thread>

#include "e2e_support.h"
#include "model/project_model.h"

namespace kelo::e2e {
namespace {

// Seeds exactly one level-5 account (boss) and one level-4 account (keeper), so boss starts as the
// last administrator; the passwords are the ones the tests log in with.
constexpr const char* kLoginTable = R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (ID, username, password, privilege) VALUES (1, 'boss', 'Boss5', 5), (2, 'keeper', 'Keep4', 4);
)";

// Generates a site with login pages, the add page and the administrator check switched on; workers
// goes to SiteOptions::phpWorkers and stays 0 except in the race test, which asks for 8.
std::unique_ptr<Site> adminSite(int workers = 0) {
  SiteOptions options;
  options.extraSql = kLoginTable;
  options.phpWorkers = workers;
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
  };
  return generateSite(options);
}

// Pulls the hex value of the first keloToken field out of a page; an empty result means no token
// was found, which each test asserts against before posting.
std::string tokenOf(const std::string& body) {
  std::smatch m;
  if (std::regex_search(body, m, std::regex(R"~(name="keloToken" value="([0-9a-f]+)")~"))) return m[1];
  return "";
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(AdminKeepsSiteE2eTest, AnIncompleteUpdateAndTheLastAdministratorsRemovalChangeNothing) {
  KELO_REQUIRE_E2E();
  const auto site = adminSite();
  ASSERT_TRUE(site);
  HttpClient admin;
  ASSERT_EQ(logInWithForm(admin, site->url("admin_login.php"), "boss", "Boss5").status, 302);
  // One token, read from keeper's edit page, is sent with every later update and delete in this
  // test.
  const std::string token = tokenOf(admin.get(site->url("admin_edit_detail.php?ID=2&itemNumber=1")).body);
  ASSERT_FALSE(token.empty());
  // The whole login table as text, compared before and after to show that a refused request
  // changed no row.
  const auto levels = [&] { return site->query("SELECT ID, username, privilege FROM login ORDER BY ID"); };
  // Posts an edit of one record; left names a field to drop from the form, and its default empty
  // string drops none because no field has an empty name; the password is always posted empty.
  const auto update = [&](const std::string& id, const std::string& name, const std::string& privilege,
                          const std::string& left = "") {
    Form form;
    for (const auto& [field, value] : Form{{"ID", id}, {"itemNumber", "1"}, {"username", name}, {"password", ""},
                                           {"privilege", privilege}, {"keloToken", token}})
      if (field != left) form.emplace_back(field, value);
    return admin.post(site->url("admin_edit_update.php"), form).body;
  };
  const auto remove = [&](const std::string& id) {
    return admin.post(site->url("admin_delete.php"), {{"ID", id}, {"keloToken", token}}).body;
  };

  // An update without one of its form's fields: refused as incomplete,
  // naming the field; nothing changes (a missing level is not level 1).
  const std::string before = levels();
  // Each field is paired with the label the refusal message is expected to name, e.g. itemNumber
  // as "Item number".
  const struct {
    const char* field;
    const char* label;
  } missing[] = {{"privilege", "Privilege"}, {"password", "Password"}, {"username", "Username"},
                 {"itemNumber", "Item number"}, {"ID", "ID"}};
  for (const auto& m : missing) {
    const std::string said = update("2", "keeper", "4", m.field);
    EXPECT_FALSE(contains(said, "Record successfully updated!")) << m.field;
    EXPECT_TRUE(contains(said, "The form is incomplete, so nothing was changed")) << m.field << "\n" << said;
    EXPECT_TRUE(contains(said, std::string("Missing: ") + m.label + ".")) << m.field;
    EXPECT_EQ(levels(), before) << m.field;
  }

  // The last administrator can neither demote nor delete itself.
  const std::string demoted = update("1", "boss", "4");
  EXPECT_FALSE(contains(demoted, "Record successfully updated!"));
  EXPECT_TRUE(contains(demoted, "Privilege: this user is the last administrator (level 5)")) << demoted;
  const std::string deleted = remove("1");
  EXPECT_FALSE(contains(deleted, "Record successfully deleted!"));
  EXPECT_TRUE(contains(deleted, "This user is the last administrator (level 5) and was not deleted")) << deleted;
  EXPECT_EQ(levels(), before);

  // With two administrators one can demote, or delete, the other.
  EXPECT_TRUE(contains(update("2", "keeper", "5"), "Record successfully updated!"));
  EXPECT_TRUE(contains(update("2", "keeper", "2"), "Record successfully updated!"));
  EXPECT_EQ(site->query("SELECT privilege FROM login WHERE ID = 2"), "2\n");
  // keeper is raised back to 5 before the delete, so the delete removes an administrator while
  // another remains.
  EXPECT_TRUE(contains(update("2", "keeper", "5"), "Record successfully updated!"));
  EXPECT_TRUE(contains(remove("2"), "Record successfully deleted!"));
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM login WHERE ID = 2"), "0\n");
  // Alone again, the administrator keeps its level and its account.
  EXPECT_FALSE(contains(update("1", "boss", "3"), "Record successfully updated!"));
  EXPECT_FALSE(contains(remove("1"), "Record successfully deleted!"));
  EXPECT_EQ(site->query("SELECT privilege FROM login WHERE ID = 1"), "5\n");
  expectCleanServerLog(*site);
}

// An add posted without one of its form's fields is refused as the update
// refuses it: a missing level is not level 1.
TEST(AdminKeepsSiteE2eTest, AnAddWithoutALevelStoresNothing) {
  KELO_REQUIRE_E2E();
  const auto site = adminSite();
  ASSERT_TRUE(site);
  HttpClient admin;
  ASSERT_EQ(logInWithForm(admin, site->url("admin_login.php"), "boss", "Boss5").status, 302);
  // The add form's token is reused for every add posted below.
  const std::string token = tokenOf(admin.get(site->url("admin_add_form.php")).body);
  ASSERT_FALSE(token.empty());
  // Each case leaves out one field, privilege or password, and gives the message expected for it.
  const struct {
    Form form;
    const char* missing;
  } cases[] = {
      {{{"username", "newbie"}, {"password", "New1"}, {"keloToken", token}}, "Missing: Privilege."},
      {{{"username", "newbie"}, {"privilege", "2"}, {"keloToken", token}}, "Missing: Password."},
  };
  for (const auto& c : cases) {
    const std::string said = admin.post(site->url("admin_add.php"), c.form).body;
    EXPECT_FALSE(contains(said, "Record successfully added!")) << said;
    EXPECT_TRUE(contains(said, "The form is incomplete, so nothing was changed")) << said;
    EXPECT_TRUE(contains(said, c.missing)) << said;
  }
  // None of the refused adds stored a row.
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM login WHERE username = 'newbie'"), "0\n");
  // The same add with every field present succeeds and stores level 2.
  EXPECT_TRUE(contains(admin.post(site->url("admin_add.php"),
                                  {{"username", "newbie"}, {"password", "New1"}, {"privilege", "2"}, {"keloToken", token}})
                           .body,
                       "Record successfully added!"));
  EXPECT_EQ(site->query("SELECT privilege FROM login WHERE username = 'newbie'"), "2\n");
  expectCleanServerLog(*site);
}

// Two administrators (boss and keeper, both level 5) who demote, or delete,
// each other at the same moment on a server answering several requests at
// once always leave one administrator.
TEST(AdminKeepsSiteE2eTest, AdministratorsRacingEachOtherAlwaysLeaveOne) {
  KELO_REQUIRE_E2E();
  // Eight workers let the two racing posts be handled at the same time.
  const auto site = adminSite(8);
  ASSERT_TRUE(site);
  struct Admin {
    const char* id;
    const char* name;
    const char* password;
  };
  const Admin admins[] = {{"1", "boss", "Boss5"}, {"2", "keeper", "Keep4"}};
  // Each mode runs 20 rounds, first demoting the other account to level 3 and then deleting it.
  for (const bool deleting : {false, true}) {
    for (int round = 0; round < 20; ++round) {
      // Every round starts from two level-5 accounts, with keeper raised from the seeded level 4.
      site->query("DELETE FROM login; INSERT INTO login (ID, username, password, privilege) VALUES "
                  "(1, 'boss', 'Boss5', 5), (2, 'keeper', 'Keep4', 5)");
      HttpClient clients[2];
      std::string tokens[2];
      for (int i = 0; i < 2; ++i) {
        // Each client posts from its own address.
        clients[i].fromAddress(i == 0 ? "127.0.0.1" : "127.0.0.2");
        ASSERT_EQ(logInWithForm(clients[i], site->url("admin_login.php"), admins[i].name, admins[i].password).status, 302);
        // Each client reads its token from record 1's edit page within its own logged-in client.
        tokens[i] = tokenOf(clients[i].get(site->url("admin_edit_detail.php?ID=1&itemNumber=1")).body);
        ASSERT_FALSE(tokens[i].empty());
      }
      // The latch holds both threads until each has arrived, so the two posts go out together.
      std::latch start(2);
      std::string said[2];
      std::vector<std::jthread> racers;
      for (int i = 0; i < 2; ++i) {
        racers.emplace_back([&, i] {
          // Client 0 (boss) targets keeper and client 1 (keeper) targets boss.
          const Admin& other = admins[1 - i];
          start.arrive_and_wait();
          said[i] = deleting ? clients[i].post(site->url("admin_delete.php"), {{"ID", other.id}, {"keloToken", tokens[i]}}).body
                             : clients[i]
                                   .post(site->url("admin_edit_update.php"),
                                         {{"ID", other.id}, {"itemNumber", "1"}, {"username", other.name},
                                          {"password", ""}, {"privilege", "3"}, {"keloToken", tokens[i]}})
                                   .body;
        });
      }
      // Clearing the vector destroys the jthreads, which joins them, so both answers are in said
      // before the check.
      racers.clear();
      // Exactly one level-5 account must survive whichever request wins; on failure the mode, the
      // round and both answers are printed.
      EXPECT_EQ(site->query("SELECT COUNT(*) FROM login WHERE privilege = 5"), "1\n")
          << (deleting ? "deleting" : "demoting") << ", round " << round << "\n"
          << said[0] << "\n----\n"
          << said[1];
    }
  }
  // The server log is checked once, after all 40 rounds.
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
