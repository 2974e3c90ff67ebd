// A generated PHP application's log-in under attack: a flood of made-up
// names and addresses that fills the failed-log-in store, and guesses sent
// all at once. The store is shrunk for the test by the server's setting
// (KELO_LOGIN_SLOTS), not by editing a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <latch>
#include <string>
#include <thread>
#include <tuple>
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

// A site of the log-in pages and the administration's; its store shrunk
// to `slots` (0: the store as sites have it); the address a request names
// with asPeer taken as the client's.
std::unique_ptr<Site> floodSite(int slots, int workers) {
  SiteOptions options;
  options.extraSql = kLoginTable;
  options.phpWorkers = workers;
  if (slots > 0) options.serverEnv.emplace_back("KELO_LOGIN_SLOTS", std::to_string(slots));
  options.serverEnv.emplace_back("KELO_PHP_PREPEND", peerAddressPrepend());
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

// A new browser's log-in from an IPv6 peer.
Answer peerLogIn(const Site& site, const std::string& peer, const std::string& page, const std::string& user,
                 const std::string& password) {
  HttpClient browser;
  browser.asPeer(peer);
  const std::string invalid = page.substr(0, page.size() - 4) + "_invalid.php";
  return answerOf(logInWithForm(browser, site.url(page), user, password), invalid);
}

std::string hex(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", value);
  return text;
}

// Made-up names from addresses of one IPv6 block: how many log-ins reach
// the password within the minute before one is held (-1: none is).
int reachingThePassword(const Site& site, const std::function<std::string(int)>& address, const std::string& tag) {
  for (int i = 0; i < 200; ++i) {
    const Answer a = peerLogIn(site, address(i), "login.php", "ghost" + tag + "x" + std::to_string(i), "nothing");
    if (a == Answer::Wait) return i;
    if (a != Answer::WrongPassword) return -1;
  }
  return -1;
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

// An IPv6 address is counted by its /64 (20 failures a minute), its /56
// (40) and its /48 (80): made-up names from new addresses of one /64, from
// a /64 each of one /56, and from a /56 each of one /48 reach the password
// that many times, then are held.
TEST(LoginFloodE2eTest, AnIpv6BlockIsHeldAtTheLimitOfEachOfItsNets) {
  KELO_REQUIRE_E2E();
  const auto site = floodSite(0, 0);
  ASSERT_TRUE(site);
  const struct {
    const char* net;
    std::function<std::string(int)> address;
    int reaching;
  } cases[] = {{"64", [](int i) { return "2001:db8:64:1::" + hex(i + 1); }, 20},
               {"56", [](int i) { return "2001:db8:56:" + hex(i) + "::1"; }, 40},
               {"48", [](int i) { return "2001:db8:48:" + hex(i * 256) + "::1"; }, 80}};
  for (const auto& c : cases) EXPECT_EQ(reachingThePassword(*site, c.address, c.net), c.reaching) << "/" << c.net;
  expectCleanServerLog(*site);
}

// A store shrunk to 8 slots (one region, each key looking at every slot),
// filled with one made-up name from addresses of one IPv6 /48, a /56 each,
// until the flood is held: a made-up name from anywhere is then refused,
// no slot left for its keys; but the administrator and a real account are
// counted on their own keys (five wrong passwords from one address hold
// the sixth there) and let in with the right password from elsewhere.
TEST(LoginFloodE2eTest, AStoreFilledFromOneIpv6BlockStillCountsAndLetsInItsAccounts) {
  KELO_REQUIRE_E2E();
  const auto site = floodSite(8, 0);
  ASSERT_TRUE(site);
  int flood = 0;
  while (flood < 10 &&
         peerLogIn(*site, "2001:db8:77:" + hex(flood * 256) + "::1", "login.php", "junk", "nothing") == Answer::WrongPassword)
    ++flood;
  ASSERT_GE(flood, 1);
  ASSERT_LT(flood, 10) << "the flood never filled the store";
  EXPECT_EQ(peerLogIn(*site, "2001:db8:99::5", "login.php", "another", "nothing"), Answer::Wait);
  EXPECT_EQ(newBrowserLogIn(*site, "127.0.50.1", "login.php", "another", "nothing"), Answer::Wait);

  for (const auto& [page, user, right] : {std::tuple{"admin_login.php", "admin", "Right5"},
                                          std::tuple{"login.php", "victim1", "right1"}}) {
    SCOPED_TRACE(user);
    const std::string guesser = std::string("2001:db8:99:") + (std::string(user) == "admin" ? "1" : "2") + "::7";
    for (int i = 1; i <= 5; ++i)
      EXPECT_EQ(peerLogIn(*site, guesser, page, user, "wrong" + std::to_string(i)), Answer::WrongPassword) << i;
    EXPECT_EQ(peerLogIn(*site, guesser, page, user, right), Answer::Wait);
    EXPECT_EQ(peerLogIn(*site, std::string("2001:db8:99:") + (std::string(user) == "admin" ? "3" : "4") + "::8", page,
                        user, right),
              Answer::In);
    EXPECT_EQ(newBrowserLogIn(*site, std::string("127.0.50.") + (std::string(user) == "admin" ? "2" : "3"), page, user,
                              right),
              Answer::In);
  }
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
