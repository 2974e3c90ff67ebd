// A generated PHP application's log-in under attack: a flood of made-up
// names and addresses that fills the failed-log-in store, and guesses sent
// all at once. The store is shrunk for the test by the server's setting
// (KELO_LOGIN_SLOTS), not by editing a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"

namespace kelo::e2e {
namespace {

constexpr const char* kLoginTable = R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
INSERT INTO login (ID, username, password, privilege) VALUES (1, 'victim1', 'right1', 3), (2, 'admin', 'Right5', 5);
)";

std::unique_ptr<Site> floodSite(int slots, int workers) {
  SiteOptions options;
  options.extraSql = kLoginTable;
  options.phpWorkers = workers;
  if (slots > 0) options.serverEnv.emplace_back("KELO_LOGIN_SLOTS", std::to_string(slots));
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
  };
  return generateSite(options);
}

// How a log-in was answered: let in, refused after its password was looked
// at (the plain invalid page), or refused before (told to wait).
enum class Answer { In, WrongPassword, Wait, Other };

Answer answerOf(const Response& r, const std::string& invalid) {
  if (r.status != 302) return Answer::Other;
  if (r.location == invalid) return Answer::WrongPassword;
  if (r.location.rfind(invalid + "?wait=", 0) == 0) return Answer::Wait;
  if (r.location.find("invalid") == std::string::npos) return Answer::In;
  return Answer::Other;
}

Answer logIn(const Site& site, HttpClient& browser, const std::string& address, const std::string& page,
             const std::string& user, const std::string& password) {
  browser.fromAddress(address);
  const std::string invalid = page.substr(0, page.size() - 4) + "_invalid.php";
  return answerOf(logInWithForm(browser, site.url(page), user, password), invalid);
}

Answer newBrowserLogIn(const Site& site, const std::string& address, const std::string& page,
                       const std::string& user, const std::string& password) {
  HttpClient browser;
  return logIn(site, browser, address, page, user, password);
}

// A store of 16 slots filled with made-up names from several addresses:
// the keys anyone can make up find no slot and are refused (not let
// through uncounted), so a guesser from a fresh address gets no guess at
// an account; the administrator's browser that logged in before (its
// device token) still gets in, its counts kept in the account's own part
// of the store. Whatever the store, a right password costs its address
// nothing: ten log-ins in a row are all let in.
TEST(LoginFloodE2eTest, AFullStoreLetsNoGuesserPastALimitAndKeepsTheOwnersBrowserIn) {
  KELO_REQUIRE_E2E();
  const auto site = floodSite(16, 0);
  ASSERT_TRUE(site);
  HttpClient administrator;
  ASSERT_EQ(logIn(*site, administrator, "127.0.30.1", "admin_login.php", "admin", "Right5"), Answer::In);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(newBrowserLogIn(*site, "127.0.30.2", "login.php", "victim1", "right1"), Answer::In) << i;

  // The flood: unknown names from four addresses, until they are refused.
  int refused = 0;
  for (int address = 1; address <= 4; ++address)
    for (int i = 0; i < 8; ++i)
      if (newBrowserLogIn(*site, "127.0.31." + std::to_string(address), "login.php",
                          "junk" + std::to_string(address) + "x" + std::to_string(i), "nothing") == Answer::Wait)
        ++refused;
  EXPECT_GT(refused, 0);
  EXPECT_EQ(newBrowserLogIn(*site, "127.0.31.99", "login.php", "another", "nothing"), Answer::Wait);

  // Twenty guesses at the account from a fresh address.
  int checked = 0;
  for (int i = 0; i < 20; ++i) {
    const Answer a = newBrowserLogIn(*site, "127.0.32.7", "login.php", "victim1", "guess" + std::to_string(i));
    EXPECT_TRUE(a == Answer::WrongPassword || a == Answer::Wait) << i;
    if (a == Answer::WrongPassword) ++checked;
  }
  EXPECT_LE(checked, 5);

  // The administrator's browser, from anywhere.
  EXPECT_EQ(logIn(*site, administrator, "127.0.32.8", "admin_login.php", "admin", "Right5"), Answer::In);
  EXPECT_EQ(logIn(*site, administrator, "127.0.32.7", "login.php", "admin", "Right5"), Answer::In);
  expectCleanServerLog(*site);
}

// Forty wrong passwords for one name sent at once from forty addresses, to
// a server answering eight at a time: each is counted before its password
// is looked at, so at most the name's limit (20) reach the password and
// the others are told to wait; for an account and for a name no account
// has alike.
TEST(LoginFloodE2eTest, SimultaneousGuessesAreEachCounted) {
  KELO_REQUIRE_E2E();
  const auto site = floodSite(0, 8);
  ASSERT_TRUE(site);
  for (const std::string name : {"victim1", "ghost"}) {
    SCOPED_TRACE(name);
    const std::string net = name == "ghost" ? "127.0.41." : "127.0.40.";
    constexpr int kGuessers = 40;
    std::vector<std::unique_ptr<HttpClient>> browsers;
    std::vector<std::string> tokens;
    for (int i = 0; i < kGuessers; ++i) {
      browsers.push_back(std::make_unique<HttpClient>());
      browsers.back()->fromAddress(net + std::to_string(i + 1));
      tokens.push_back(loginTokenOf(browsers.back()->get(site->url("login_form.php")).body));
      ASSERT_FALSE(tokens.back().empty());
    }
    std::vector<Answer> answers(kGuessers, Answer::Other);
    std::latch ready(kGuessers);
    {
      std::vector<std::jthread> threads;
      for (int i = 0; i < kGuessers; ++i) {
        threads.emplace_back([&, i] {
          ready.arrive_and_wait();
          const Response r = browsers[static_cast<std::size_t>(i)]->post(
              site->url("login.php"), {{"username", name}, {"password", "guess" + std::to_string(i)},
                                       {"login", "Log In"}, {"keloLogin", tokens[static_cast<std::size_t>(i)]}});
          answers[static_cast<std::size_t>(i)] = answerOf(r, "login_invalid.php");
        });
      }
    }
    const auto checked = std::count(answers.begin(), answers.end(), Answer::WrongPassword);
    const auto waiting = std::count(answers.begin(), answers.end(), Answer::Wait);
    EXPECT_LE(checked, 20);
    EXPECT_GE(checked, 1);
    EXPECT_EQ(checked + waiting, kGuessers);
  }
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
