// The site's secret ($KeloSiteKey) is one for each login table: the folders
// a user generates for one login table are one site as far as the log-in
// goes. They share the log-in, an account's failed log-ins are one count
// through every folder's pages, and a browser's device token for an account
// is its owner's in each of them. A folder for another login table has a
// key of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLoginTable = R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('keeper', 'kept1', 3);
)";

SiteOptions keyOptions(const std::string& database, const fs::path& dataHome) {
  SiteOptions options;
  options.database = database;
  if (database.empty()) options.extraSql = kLoginTable;
  options.dataHome = dataHome;
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchView.setValue(1);
  };
  return options;
}

std::string siteKeyOf(const fs::path& include) {
  std::smatch found;
  const std::string text = testing::readFile(include);
  return std::regex_search(text, found, std::regex(R"~(\$KeloSiteKey = '([0-9a-f]{64})')~")) ? found[1].str() : "";
}

Response logInFrom(const Site& site, HttpClient& browser, const std::string& address, const std::string& page,
                   const std::string& user, const std::string& password) {
  browser.fromAddress(address);
  return logInWithForm(browser, site.url(page), user, password);
}

bool loggedIn(const Response& r) { return r.status == 302 && r.location.find("invalid") == std::string::npos; }
bool toldToWait(const Response& r) { return r.location.rfind("login_invalid.php?wait=", 0) == 0; }

TEST(SiteKeyE2eTest, TheFoldersOfOneLoginTableAreOneSiteForTheLogIn) {
  KELO_REQUIRE_E2E();
  // One user generates all three: "twin/" is the same table of the same
  // database in a folder of its own, "other/" another database's.
  const testing::TempDir dataHome;
  const auto first = generateSite(keyOptions("", dataHome.path()));
  ASSERT_TRUE(first);
  const auto twin = generateSite(keyOptions(first->database(), dataHome.path()));
  const auto other = generateSite(keyOptions("", dataHome.path()));
  ASSERT_TRUE(twin && other);
  fs::copy(twin->dir(), first->dir() / "twin", fs::copy_options::recursive);
  fs::copy(other->dir(), first->dir() / "other", fs::copy_options::recursive);
  const std::string base = first->pageBaseName();
  const std::string key = siteKeyOf(first->dir() / (base + "_connect.php"));
  ASSERT_EQ(key.size(), 64u);
  EXPECT_EQ(siteKeyOf(first->dir() / "twin" / (base + "_connect.php")), key);
  EXPECT_NE(siteKeyOf(first->dir() / "other" / (other->pageBaseName() + "_connect.php")), key);

  // The owner's browser logs in through the first folder's pages.
  HttpClient owner;
  ASSERT_TRUE(loggedIn(logInFrom(*first, owner, "127.0.60.1", "login.php", "keeper", "kept1")));
  // Guesses through the twin's pages from four addresses count against the
  // account in the first's too ...
  for (int address = 10; address < 14; ++address)
    for (int i = 1; i <= 5; ++i) {
      HttpClient guesser;
      logInFrom(*first, guesser, "127.0.60." + std::to_string(address), "twin/login.php", "keeper",
                "guess" + std::to_string(i));
    }
  HttpClient newcomer;
  EXPECT_TRUE(toldToWait(logInFrom(*first, newcomer, "127.0.60.20", "login.php", "keeper", "kept1")));
  // ... and the owner's browser, its device token issued by the first
  // folder, is the owner's in the twin too.
  EXPECT_TRUE(loggedIn(logInFrom(*first, owner, "127.0.60.1", "twin/login.php", "keeper", "kept1")));
  EXPECT_EQ(owner.get(first->url("twin/" + base + "_search_form.php")).status, 200);
  EXPECT_EQ(owner.get(first->url(base + "_search_form.php")).status, 200);
  expectCleanServerLog(*first);
}

}  // namespace
}  // namespace kelo::e2e
