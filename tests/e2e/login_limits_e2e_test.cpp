// Failed log-ins of a generated PHP application, from browsers on several
// loopback addresses (the server sees each client's own): counted per
// account and address, never against the owner elsewhere, and kept in a
// bounded store of small files only the server's user reads.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The collation matches other spellings ("öwner", "ádmin") to an account.
constexpr const char* kLoginTable = R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
INSERT INTO login (ID, username, password, privilege) VALUES (1, 'owner', 'right1', 3), (2, 'admin', 'Right5', 5);
)";

std::unique_ptr<Site> limitsSite() {
  SiteOptions options;
  options.extraSql = kLoginTable;
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
  };
  return generateSite(options);
}

// A log-in posted from a loopback address by the browser given.
Response logInFrom(const Site& site, HttpClient& browser, const std::string& address, const std::string& page,
                   const std::string& user, const std::string& password) {
  browser.fromAddress(address);
  return logInWithForm(browser, site.url(page), user, password);
}

// A new browser's log-in from a loopback address.
Response newBrowserLogIn(const Site& site, const std::string& address, const std::string& page,
                         const std::string& user, const std::string& password) {
  HttpClient browser;
  return logInFrom(site, browser, address, page, user, password);
}

bool refusedWithWait(const Response& r, const std::string& invalid) {
  return r.location.rfind(invalid + "?wait=", 0) == 0;
}

bool loggedIn(const Response& r) { return r.status == 302 && r.location.find("invalid") == std::string::npos; }

// What a PHP script run in the site's folder printed (the site's files the
// log-in check loads and its connection include read first), or "" on
// failure.
std::string phpInSite(const Site& site, const std::string& script) {
  const fs::path file = site.dir() / "kelo_test_store.php";
  {
    FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) return "";
    const std::string text = "<?php\nrequire 'kelo_page.php';\nrequire 'kelo_login_store.php';\nrequire 'kelo_device.php';\n"
                             "require '" + site.pageBaseName() + "_connect.php';\n" + script + "\n";
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }
  const std::string command = "cd '" + site.dir().string() + "' && php kelo_test_store.php 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "";
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  fs::remove(file);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "php: " << output;
    return "";
  }
  return output;
}

unsigned modeOf(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0u;
}

double medianSeconds(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}

class LoginLimitsE2eTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!missingService()) site_ = limitsSite().release();
  }
  static void TearDownTestSuite() {
    if (site_) {  // the store goes with the site
      const fs::path slot = phpInSite(*site_, "$slot = keloLoginFile($KeloSiteKey, 'any'); echo $slot[0];");
      std::error_code ignored;
      if (!slot.empty()) fs::remove_all(slot.parent_path().parent_path(), ignored);
    }
    delete site_;
    site_ = nullptr;
  }
  void SetUp() override {
    KELO_REQUIRE_E2E();
    ASSERT_TRUE(site_);
  }
  static Site* site_;
};
Site* LoginLimitsE2eTest::site_ = nullptr;

// Five wrong passwords from one address refuse that address the account
// (the right password too) and leave its owner logging in from another; a
// spelling the database matches to the account shares its count; guessers
// on many addresses refuse the account to new browsers, but never to one
// that has logged in to it before (its device token), wherever it is. On
// both log-in pages.
TEST_F(LoginLimitsE2eTest, FailuresCountPerAccountAndAddressAndNeverKeepTheOwnerOut) {
  const Site& site = *site_;
  const struct {
    std::string page;
    std::string invalid;
    std::string user;
    std::string spelling;
    std::string right;
    std::string net;  // the first three parts of the case's addresses
  } cases[] = {{"login.php", "login_invalid.php", "owner", "\xC3\xB6wner", "right1", "127.0.1."},
               {"admin_login.php", "admin_login_invalid.php", "admin", "\xC3\xA1" "dmin", "Right5", "127.0.2."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const std::string guesser = c.net + "2";
    for (int i = 1; i <= 5; ++i)
      EXPECT_EQ(newBrowserLogIn(site, guesser, c.page, c.user, "wrong" + std::to_string(i)).location, c.invalid) << i;
    EXPECT_TRUE(refusedWithWait(newBrowserLogIn(site, guesser, c.page, c.user, c.right), c.invalid));

    // The owner, from another address, logs in and keeps a device token.
    HttpClient owner;
    const Response in = logInFrom(site, owner, c.net + "3", c.page, c.user, c.right);
    EXPECT_TRUE(loggedIn(in)) << in.location;
    const auto device = std::find_if(in.setCookies.begin(), in.setCookies.end(),
                                     [](const std::string& cookie) { return cookie.rfind("keloDevice_", 0) == 0; });
    ASSERT_NE(device, in.setCookies.end());
    EXPECT_NE(device->find("HttpOnly"), std::string::npos) << *device;

    // The spelling the database matches counts as the account.
    const std::string other = c.net + "4";
    for (int i = 1; i <= 5; ++i)
      newBrowserLogIn(site, other, c.page, i <= 3 ? c.user : c.spelling, "wrong" + std::to_string(i));
    EXPECT_TRUE(refusedWithWait(newBrowserLogIn(site, other, c.page, c.user, c.right), c.invalid));
    EXPECT_TRUE(refusedWithWait(newBrowserLogIn(site, other, c.page, c.spelling, c.right), c.invalid));
    EXPECT_TRUE(loggedIn(newBrowserLogIn(site, c.net + "5", c.page, c.spelling, c.right)));

    // Guessers on many addresses: a new browser waits, the owner's does not,
    // even from the guesser's address.
    for (int address = 10; address < 16; ++address)
      for (int i = 1; i <= 5; ++i)
        newBrowserLogIn(site, c.net + std::to_string(address), c.page, c.user, "guess" + std::to_string(i));
    EXPECT_TRUE(refusedWithWait(newBrowserLogIn(site, c.net + "20", c.page, c.user, c.right), c.invalid));
    EXPECT_TRUE(loggedIn(logInFrom(site, owner, c.net + "3", c.page, c.user, c.right)));
    EXPECT_TRUE(loggedIn(logInFrom(site, owner, guesser, c.page, c.user, c.right)));
    // A forged token is no device token.
    HttpClient forger;
    forger.fromAddress(c.net + "21");
    for (const std::string& line : owner.cookies()) {
      if (line.find("keloDevice_") == std::string::npos) continue;
      std::string forged = line.substr(0, line.rfind('\t') + 1) + std::string(32, 'a') + "." + std::string(64, 'b');
      forger.setCookieLine(forged);
    }
    EXPECT_TRUE(refusedWithWait(logInFrom(site, forger, c.net + "21", c.page, c.user, c.right), c.invalid));
  }
  expectCleanServerLog(site);
}

// A device token ends with the password: after the password changes, the
// browser that held one counts as a new browser (kept out while guessers
// keep the account's new browsers out), as does one whose token is older
// than its age. Failures made through a device token count against the
// account from anywhere too.
TEST_F(LoginLimitsE2eTest, AnOldDeviceTokenCountsAsANewBrowser) {
  const Site& site = *site_;
  site.query("INSERT INTO login (ID, username, password, privilege) VALUES (10, 'keeper', 'old1', 3), "
             "(11, 'elder', 'aged1', 3)");
  HttpClient owner;
  ASSERT_TRUE(loggedIn(logInFrom(site, owner, "127.0.5.3", "login.php", "keeper", "old1")));
  // Its own failures weigh on the account's count too.
  for (int i = 1; i <= 2; ++i)
    EXPECT_EQ(logInFrom(site, owner, "127.0.5.3", "login.php", "keeper", "typo" + std::to_string(i)).location,
              "login_invalid.php");
  EXPECT_EQ(phpInSite(site, "echo count(keloLoginTimes($KeloSiteKey, 'c10', 20, $KeloLoginWindow, false));"), "2");

  // Guessers on many addresses keep new browsers out, not the owner's.
  for (int address = 10; address < 14; ++address)
    for (int i = 1; i <= 5; ++i)
      newBrowserLogIn(site, "127.0.5." + std::to_string(address), "login.php", "keeper", "guess" + std::to_string(i));
  EXPECT_TRUE(refusedWithWait(newBrowserLogIn(site, "127.0.5.20", "login.php", "keeper", "old1"), "login_invalid.php"));
  EXPECT_TRUE(loggedIn(logInFrom(site, owner, "127.0.5.3", "login.php", "keeper", "old1")));

  // The password changes: the old token is a new browser's, kept out too.
  site.query("UPDATE login SET password = 'new2' WHERE ID = 10");
  EXPECT_TRUE(refusedWithWait(logInFrom(site, owner, "127.0.5.3", "login.php", "keeper", "new2"), "login_invalid.php"));

  // A token signed over the current password but issued past its age.
  const std::string aged = phpInSite(site, R"(
    $row = array('ID' => 11, 'username' => 'elder', 'password' => 'aged1');
    $nonce = str_repeat('a', 32);
    $issued = time() - keloDeviceAge() - 10;
    echo $nonce . '.' . $issued . '.' . keloDeviceMac($KeloSiteKey, $row, $nonce, $issued);
  )");
  ASSERT_FALSE(aged.empty());
  for (int address = 10; address < 14; ++address)
    for (int i = 1; i <= 5; ++i)
      newBrowserLogIn(site, "127.0.7." + std::to_string(address), "login.php", "elder", "guess" + std::to_string(i));
  HttpClient old;
  for (const std::string& line : owner.cookies()) {
    if (line.find("keloDevice_") == std::string::npos) continue;
    std::string cookie = line.substr(0, line.rfind('\t') + 1) + aged;
    const std::size_t name = cookie.rfind("_10\t");
    ASSERT_NE(name, std::string::npos) << cookie;
    cookie.replace(name, 4, "_11\t");
    old.setCookieLine(cookie);
  }
  EXPECT_TRUE(refusedWithWait(logInFrom(site, old, "127.0.7.3", "login.php", "elder", "aged1"), "login_invalid.php"));
  expectCleanServerLog(site);
}

// After failures from four addresses an unknown name is refused with the
// same wait as an account's name: the lock-out does not tell them apart.
TEST_F(LoginLimitsE2eTest, UnknownNamesAnswerAsAccountsDo) {
  const Site& site = *site_;
  site.query("INSERT INTO login (ID, username, password, privilege) VALUES (12, 'present', 'here1', 3)");
  for (const std::string name : {"present", "absent"}) {
    SCOPED_TRACE(name);
    const std::string net = name == "present" ? "127.0.8." : "127.0.9.";
    for (int address = 1; address <= 4; ++address)
      for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(newBrowserLogIn(site, net + std::to_string(address), "login.php", name, "guess" + std::to_string(i)).location,
                  "login_invalid.php");
    EXPECT_TRUE(refusedWithWait(newBrowserLogIn(site, net + "9", "login.php", name, "guess9"), "login_invalid.php"));
  }
  expectCleanServerLog(site);
}

// A key whose slot another key holds with recent failures goes on to the
// next slot: the holder keeps its count.
TEST_F(LoginLimitsE2eTest, ASlotWithRecentFailuresIsNeverTakenOver) {
  const Site& site = *site_;
  EXPECT_EQ(phpInSite(site, R"(
    $window = $KeloLoginWindow;
    for ($i = 0; $i < 3; $i++)
        keloLoginTimes($KeloSiteKey, 'a192.0.2.99', 20, $window, true);
    $home = keloLoginFile($KeloSiteKey, 'a192.0.2.99');
    for ($n = 0; ; $n++) {
        $other = keloLoginFile($KeloSiteKey, 'junk' . $n);
        if ($other[0] === $home[0]) break;
    }
    $junk = count(keloLoginTimes($KeloSiteKey, 'junk' . $n, 20, $window, true));
    echo count(keloLoginTimes($KeloSiteKey, 'a192.0.2.99', 20, $window, false)) . ' ' . $junk . ' '
        . count(keloLoginTimes($KeloSiteKey, 'junk' . $n, 20, $window, false));
  )"), "3 1 1");
}

// The store: a folder of the owner's only (0700), a file per key (0600);
// with every slot of the table taken, a log-in whose keys find no slot is
// refused (told to wait) and costs at most three plain pages (medians of
// one run, generous), and the table stays within its bound.
TEST_F(LoginLimitsE2eTest, AFailedLogInWithTheStoreFullCostsAtMostThreePlainPages) {
  const Site& site = *site_;
  EXPECT_EQ(newBrowserLogIn(site, "127.0.3.1", "login.php", "nobody", "wrong").location, "login_invalid.php");
  const std::string file = phpInSite(site, "$slot = keloLoginFile($KeloSiteKey, 'a127.0.3.1'); echo $slot[0];");
  ASSERT_FALSE(file.empty());
  const fs::path keyFile = file;
  const fs::path store = keyFile.parent_path().parent_path();
  EXPECT_EQ(modeOf(store), 0700u) << store;
  EXPECT_EQ(modeOf(keyFile.parent_path()), 0700u);
  EXPECT_EQ(modeOf(keyFile), 0600u) << keyFile;

  // Every slot of every shard taken, the failures recent.
  ASSERT_EQ(phpInSite(site, R"(
    $slot = keloLoginFile($KeloSiteKey, 'any');
    $store = dirname(dirname($slot[0]));
    for ($shard = 0; $shard < 256; $shard++) {
        $folder = $store . '/' . sprintf('%02x', $shard);
        @mkdir($folder, 0700);
        for ($i = 0; $i < 80; $i++)
            if (!is_file("$folder/$i"))
                file_put_contents("$folder/$i", 'fill' . $i . ' ' . time());
    }
    echo 'full';
  )"), "full");

  const auto plainPage = [&] {
    HttpClient reader;
    const auto start = Clock::now();
    EXPECT_EQ(reader.get(site.url(site.pageBaseName() + "_search_form.php")).status, 200);
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  const auto failedLogIn = [&](int n) {
    HttpClient guesser;
    guesser.fromAddress("127.0.4." + std::to_string(n));
    const std::string token = loginTokenOf(guesser.get(site.url("login_form.php")).body);
    const auto start = Clock::now();
    const Response r = guesser.post(site.url("login.php"), {{"username", "nobody" + std::to_string(n)},
                                                           {"password", "wrong"}, {"login", "Log In"},
                                                           {"keloLogin", token}});
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_TRUE(refusedWithWait(r, "login_invalid.php")) << n << " " << r.location;
    return seconds;
  };
  plainPage();
  failedLogIn(200);  // warmed up
  std::vector<double> plain, failed;
  for (int n = 1; n <= 21; ++n) {
    plain.push_back(plainPage());
    failed.push_back(failedLogIn(n));
  }
  const double page = medianSeconds(plain), login = medianSeconds(failed);
  std::printf("median: plain page %.4f s, failed log-in with the store full %.4f s\n", page, login);
  EXPECT_LE(login, 3 * page + 0.002) << "plain page " << page << " s, failed log-in " << login << " s";

  std::size_t files = 0;
  for (const auto& shard : fs::directory_iterator(store)) {
    if (shard.path().filename().string().size() != 2) continue;  // an account's own folder
    const auto count = static_cast<std::size_t>(std::distance(fs::directory_iterator(shard), fs::directory_iterator()));
    EXPECT_LE(count, 80u) << shard.path();
    files += count;
  }
  EXPECT_EQ(files, 256u * 80u);
  expectCleanServerLog(site);
}

}  // namespace
}  // namespace kelo::e2e
