// A run and the files of its folder, through `kelogen --generate` on MariaDB:
// every address a written page names is a file of the folder; a table name
// is refused only where its pages would take a file the run writes; a run
// never replaces another table's page. And the log-in that costs the
// guesser, not the server (PHP 8.2 with several workers).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "e2e_support.h"
#include "model/project_model.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string textOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Orders and their lines, the lines' table named with a blank as Access
// databases name it.
constexpr const char* kOrdersSql = R"(
CREATE TABLE Orders (OrderID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, Customer VARCHAR(40) NOT NULL);
CREATE TABLE `Order Details` (DetailID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, OrderID INT NOT NULL,
  Quantity INT NOT NULL);
INSERT INTO Orders (OrderID, Customer) VALUES (1, 'Alfreds');
INSERT INTO `Order Details` (OrderID, Quantity) VALUES (1, 3), (1, 4);
)";

void everyPageAndLogin(ProjectModel& m) {
  for (CheckBox* box : {&m.frmGenerate.GenMenuCheck, &m.frmGenerate.GenSearchFormCheck,
                        &m.frmGenerate.GenSearchResultsCheck, &m.frmGenerate.GenDetailCheck,
                        &m.frmGenerate.GenEditDetailCheck, &m.frmGenerate.GenAddFormCheck,
                        &m.frmGenerate.GenDeleteCheck, &m.frmOptions.loginGenerateLoginPages,
                        &m.frmOptions.loginAdd, &m.frmGenerate.generateAdminCheck})
    box->setValue(1);
}

// The addresses a page names: link, frame, image, script and form targets,
// redirects (header Location, Response.Redirect), includes, and every
// string that names a page or include of the site. Addresses made only when
// the page runs (an expression from its start) are left out; a query or
// fragment is cut off and %XX decoded, as a server reads the address.
std::set<std::string> targetsOf(const std::string& text) {
  static const std::regex patterns[] = {
      std::regex(R"~((?:href|src|action)\s*=\s*["']([^"'<>]*))~", std::regex::icase),
      std::regex(R"~(header\s*\(\s*["']Location:\s*([^"'$]*))~", std::regex::icase),
      std::regex(R"~(Response\.Redirect\s*\(?\s*"([^"]*))~", std::regex::icase),
      std::regex(R"~(#include file="([^"]*)")~"),
      std::regex(R"~((?:require|require_once|include)\s*\(\s*["']([^"']*))~"),
      // A whole file name; "_menu.php" after a base name made when the page
      // runs is no address of its own.
      std::regex(R"~(["']([A-Za-z0-9%][A-Za-z0-9_%.\-]*\.(?:php|asp|inc|css|js))[?"'])~"),
  };
  std::set<std::string> targets;
  for (const auto& pattern : patterns) {
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
      std::string target = (*it)[1].str();
      target = target.substr(0, target.find_first_of("?#"));
      if (target.empty() || target.find(':') != std::string::npos || target.find("://") != std::string::npos) continue;
      std::string decoded;
      for (std::size_t i = 0; i < target.size(); ++i) {
        if (target[i] == '%' && i + 2 < target.size() && std::isxdigit(static_cast<unsigned char>(target[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(target[i + 2]))) {
          decoded += static_cast<char>(std::stoi(target.substr(i + 1, 2), nullptr, 16));
          i += 2;
        } else {
          decoded += target[i];
        }
      }
      targets.insert(decoded);
    }
  }
  return targets;
}

// A project on "Order Details" and one on Orders whose detail page leads to
// its lines, both into one folder, in PHP and ASP (read as text), with links
// and with frames: every address of every written page is a file there.
TEST(RunFilesE2eTest, EveryAddressOfEveryWrittenPageIsAFileOfTheRun) {
  KELO_REQUIRE_E2E();
  struct Case {
    bool php;
    bool frames;
  } cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.php ? "php" : "asp") + (c.frames ? ", frames" : ", links"));
    SiteOptions lines;
    lines.table = "Order Details";
    lines.php = c.php;
    lines.extraSql = kOrdersSql;
    lines.adjust = everyPageAndLogin;
    const auto linesSite = generateSite(lines);
    ASSERT_TRUE(linesSite);
    ASSERT_EQ(linesSite->pageBaseName(), "Order_Details");

    SiteOptions orders;
    orders.table = "Orders";
    orders.php = c.php;
    orders.database = linesSite->database();
    orders.outputDir = linesSite->dir();
    orders.adjust = [frames = c.frames](ProjectModel& m) {
      everyPageAndLogin(m);
      m.frmRelations.relatedTablesFieldsList.setItems({"OrderID,Order Details,OrderID"});
      if (frames) {
        m.frmRelations.Iframe.select();
      } else {
        m.frmRelations.Link.select();
      }
    };
    const auto ordersSite = generateSite(orders);
    ASSERT_TRUE(ordersSite);

    const fs::path& dir = linesSite->dir();
    const std::string detail = textOf(dir / (std::string("Orders_detail") + (c.php ? ".php" : ".asp")));
    EXPECT_TRUE(contains(detail, std::string("Order_Details_search_results") + (c.php ? ".php" : ".asp") + "?"))
        << "the related table's pages are reached by the name they were written with";
    int pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".php" && ext != ".asp" && ext != ".inc" && ext != ".htm" && ext != ".html") continue;
      if (entry.path().filename() == "kelo_session_probe.php") continue;
      ++pages;
      const fs::path from = entry.path().parent_path();
      for (const std::string& target : targetsOf(textOf(entry.path()))) {
        // The editor's own files name theirs relative to its folder; the
        // pages name theirs relative to the site.
        EXPECT_TRUE(fs::exists(from / target) || fs::exists(dir / target))
            << fs::relative(entry.path(), dir).string() << " names " << target << ", which the run did not write";
      }
    }
    EXPECT_GE(pages, 30);
  }
}

// "admin" and "admin_edit" name pages of their own unless the run writes the
// administration pages, whose files theirs would take: then the run is
// refused, naming the table and the way out, and a project name frees them.
TEST(RunFilesE2eTest, AnAdminTableIsRefusedOnlyBesideTheAdministrationPages) {
  KELO_REQUIRE_E2E();
  struct Case {
    std::string table;
    bool adminPages;
    std::string project;
    std::string refusal;  // empty: generates
  } cases[] = {
      {"admin", false, "", ""},
      {"admin", true, "", "The table name \"admin\" would name the generated pages \"admin_...\""},
      {"admin", true, "", "give the project a name of its own"},
      {"admin", true, "stock", ""},
      {"admin_edit", false, "", ""},
      {"admin_edit", true, "", "\"admin_edit_search_form\" among them"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table + (c.adminPages ? " with administration pages" : "") + (c.project.empty() ? "" : " as " + c.project));
    SiteOptions options;
    options.table = c.table;
    options.extraSql = "CREATE TABLE `" + c.table + "` (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(20));";
    options.adjust = [&c](ProjectModel& m) {
      m.frmOptions.loginGenerateLoginPages.setValue(1);
      m.frmOptions.loginSearchView.setValue(c.adminPages ? 1 : 0);
      m.frmGenerate.generateAdminCheck.setValue(c.adminPages ? 1 : 0);
      m.frmLoad.projectFile.setText(c.project);
    };
    std::string refusal;
    std::vector<std::string> left;
    options.refusal = &refusal;
    options.refusedRunFiles = &left;
    const auto site = generateSite(options);
    if (c.refusal.empty()) {
      ASSERT_TRUE(site) << refusal;
      const std::string base = c.project.empty() ? c.table : c.project;
      EXPECT_TRUE(fs::exists(site->dir() / (base + "_search_results.php"))) << base;
      EXPECT_EQ(fs::exists(site->dir() / "admin_login_form.php"), c.adminPages);
      continue;
    }
    EXPECT_FALSE(site);
    EXPECT_TRUE(contains(refusal, c.refusal)) << refusal;
    EXPECT_TRUE(left.empty()) << left.front();
  }
}

std::map<std::string, std::string> folderText(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = textOf(entry.path());
  return files;
}

// "t_edit"'s detail page is "t"'s edit form: generated into "t"'s folder,
// "t_edit" is refused naming both tables, and no file of the folder changes.
TEST(RunFilesE2eTest, ARunIsRefusedWhereItWouldReplaceAnotherTablesPage) {
  KELO_REQUIRE_E2E();
  SiteOptions first;
  first.table = "t";
  first.extraSql = "CREATE TABLE t (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(20));"
                   "CREATE TABLE t_edit (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, note VARCHAR(20));";
  const auto site = generateSite(first);
  ASSERT_TRUE(site);
  ASSERT_TRUE(fs::exists(site->dir() / "t_edit_detail.php"));
  const auto before = folderText(site->dir());

  SiteOptions second;
  second.table = "t_edit";
  second.database = site->database();
  second.outputDir = site->dir();
  std::string refusal;
  second.refusal = &refusal;
  EXPECT_FALSE(generateSite(second));
  for (const std::string& said : {std::string("\"t_edit_detail.php\""), std::string("the table \"t\""),
                                  std::string("the table \"t_edit\""), std::string("Nothing was written")})
    EXPECT_TRUE(contains(refusal, said)) << refusal;
  EXPECT_EQ(folderText(site->dir()), before);

  // The table's own run replaces its pages as before.
  SiteOptions again = first;
  again.extraSql.clear();
  again.database = site->database();
  again.outputDir = site->dir();
  EXPECT_TRUE(generateSite(again));
}

// The folder's record of which table wrote each page names the tables and
// login tables of the folder: no visitor gets it, under its name or its
// former one, and a record kept under the former name (which was served)
// is moved under the new one by the next run.
TEST(RunFilesE2eTest, TheFoldersRecordOfItsPagesIsNotServed) {
  KELO_REQUIRE_E2E();
  SiteOptions first;
  first.table = "t";
  first.extraSql = "CREATE TABLE t (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(20));";
  const auto site = generateSite(first);
  ASSERT_TRUE(site);
  const fs::path record = site->dir() / ".kelo_page_owners.php";
  ASSERT_TRUE(contains(textOf(record), "t_detail.php\tt")) << textOf(record);
  HttpClient visitor;
  const auto served = visitor.get(site->url(".kelo_page_owners.php"));
  EXPECT_EQ(served.status, 404);
  EXPECT_FALSE(contains(served.body, "t_detail.php")) << served.body;
  EXPECT_NE(visitor.get(site->url(".kelo_page_owners")).status, 200);
  // A record as a former run left it, under the name that was served.
  std::ofstream(site->dir() / ".kelo_page_owners", std::ios::binary) << "t_detail.php\tt\r\n";
  SiteOptions again = first;
  again.extraSql.clear();
  again.database = site->database();
  again.outputDir = site->dir();
  ASSERT_TRUE(generateSite(again));
  EXPECT_FALSE(fs::exists(site->dir() / ".kelo_page_owners"));
  EXPECT_TRUE(contains(textOf(record), "t_detail.php\tt")) << textOf(record);
  EXPECT_NE(visitor.get(site->url(".kelo_page_owners")).status, 200);
  EXPECT_NE(visitor.get(site->url(".kelo_page_owners.php")).status, 200);
}

// A site with a log-in on its add pages; the search pages stay open.
constexpr const char* kLoginSql = R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (ID, username, password, privilege) VALUES
  (1, 'target', 'right1', 3), (2, 'victim', 'right2', 3), (3, 'boss', 'right3', 5), (100, 'leaver', 'same', 5);
)";

std::unique_ptr<Site> loginSite(int workers) {
  SiteOptions options;
  options.extraSql = kLoginSql;
  options.phpWorkers = workers;
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
  };
  return generateSite(options);
}

// The failed log-ins' window of a site, shortened in its connection include
// so that a test need not wait a minute.
void setLoginWindow(const Site& site, int seconds) {
  const fs::path include = site.dir() / (site.pageBaseName() + "_connect.php");
  std::string text = textOf(include);
  text = std::regex_replace(text, std::regex(R"(\$KeloLoginWindow = \d+;)"),
                            "$$KeloLoginWindow = " + std::to_string(seconds) + ";");
  std::ofstream(include, std::ios::binary | std::ios::trunc) << text;
  const fs::path admin = site.dir() / "admin_connect.php";
  std::string adminText = std::regex_replace(textOf(admin), std::regex(R"(\$KeloLoginWindow = \d+;)"),
                                             "$$KeloLoginWindow = " + std::to_string(seconds) + ";");
  std::ofstream(admin, std::ios::binary | std::ios::trunc) << adminText;
}

double medianSeconds(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}

std::vector<double> plainPageTimes(const Site& site, int count) {
  HttpClient reader;
  std::vector<double> times;
  for (int i = 0; i < count; ++i) {
    const auto start = Clock::now();
    EXPECT_EQ(reader.get(site.url(site.pageBaseName() + "_search_form.php")).status, 200);
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  return times;
}

// The seconds of a "?wait=" redirect, or 0.
int waitOf(const Response& r, const std::string& invalidPage) {
  std::smatch m;
  if (!std::regex_match(r.location, m, std::regex(invalidPage + R"(\?wait=(\d+))"))) return 0;
  return std::stoi(m[1]);
}

// Wrong passwords hold no worker: against four workers, twenty guessers in
// parallel leave a plain page's median within twice its idle one. Past five
// failures of a name within the window its log-in is refused at once with
// the wait (the right password too), on both log-in pages; after the wait
// the right password logs in.
TEST(RunFilesE2eTest, FailedLogInsCostTheGuesserNotTheServer) {
  KELO_REQUIRE_E2E();
  const auto site = loginSite(4);
  ASSERT_TRUE(site);
  constexpr int kWindow = 3;
  setLoginWindow(*site, kWindow);
  for (const char* page : {"login.php", "admin_login.php"})
    EXPECT_FALSE(contains(textOf(site->dir() / page), "sleep(")) << page;

  plainPageTimes(*site, 3);  // warmed up
  const double idle = medianSeconds(plainPageTimes(*site, 15));

  struct Check {
    std::string page;
    std::string invalid;
    std::string user;
    std::string right;
  } checks[] = {{"login.php", "login_invalid.php", "target", "right1"},
                {"admin_login.php", "admin_login_invalid.php", "boss", "right3"}};
  for (const auto& c : checks) {
    SCOPED_TRACE(c.page);
    for (int i = 1; i <= 5; ++i) {
      HttpClient guesser;
      EXPECT_EQ(logInWithForm(guesser, site->url(c.page), c.user, "wrong" + std::to_string(i)).location, c.invalid)
          << "failure " << i;
    }
    HttpClient sixth;
    const auto start = Clock::now();
    const Response refused = logInWithForm(sixth, site->url(c.page), c.user, "wrong6");
    EXPECT_LT(Clock::now() - start, 500ms) << "refused at once";
    const int wait = waitOf(refused, c.invalid);
    EXPECT_GE(wait, 1) << refused.location;
    EXPECT_LE(wait, kWindow) << refused.location;
    const std::string said = sixth.get(site->url(refused.location)).body;
    EXPECT_TRUE(contains(said, "Please try again in " + std::to_string(wait) + " seconds.")) << said;
    // The right password waits as well: nothing is tried until then.
    HttpClient early;
    EXPECT_GE(waitOf(logInWithForm(early, site->url(c.page), c.user, c.right), c.invalid), 1);
    std::this_thread::sleep_for(std::chrono::seconds(kWindow + 1));
    HttpClient owner;
    const Response in = logInWithForm(owner, site->url(c.page), c.user, c.right);
    EXPECT_EQ(in.status, 302);
    EXPECT_EQ(in.location.find(c.invalid), std::string::npos) << in.location;
  }

  // Twenty guessers at once, each trying again as soon as it is answered,
  // while a reader opens a plain page.
  std::atomic<bool> done{false};
  std::atomic<int> guesses{0};
  std::vector<std::thread> guessers;
  for (int i = 0; i < 20; ++i) {
    guessers.emplace_back([&, i] {
      while (!done) {
        HttpClient guesser;
        logInWithForm(guesser, site->url("login.php"), "victim", "guess" + std::to_string(i));
        ++guesses;
      }
    });
  }
  std::this_thread::sleep_for(200ms);
  const double loaded = medianSeconds(plainPageTimes(*site, 15));
  done = true;
  for (auto& g : guessers) g.join();
  EXPECT_GE(guesses.load(), 20);
  // Twice the idle median, and a little for a machine that is busy with
  // other work (the old one-second pause took it to a second).
  EXPECT_LE(loaded, 2 * idle + 0.05) << "idle " << idle << " s, with guessers " << loaded << " s";
  std::this_thread::sleep_for(std::chrono::seconds(kWindow + 1));
  HttpClient owner;
  EXPECT_EQ(logInWithForm(owner, site->url("login.php"), "victim", "right2").location.find("login_invalid"),
            std::string::npos);
  expectCleanServerLog(*site);
}

// The session keeps a fingerprint of its user (ID, name and password, keyed
// with the site's secret): a user deleted and another inserted under the
// same ID with the same password ends the session, on the project's pages
// and the administration's.
TEST(RunFilesE2eTest, AUserReplacedUnderTheSameIdAndPasswordIsLoggedOut) {
  KELO_REQUIRE_E2E();
  const auto site = loginSite(0);
  ASSERT_TRUE(site);
  const std::string addForm = site->pageBaseName() + "_add_form.php";
  struct Case {
    std::string page;
    std::string form;
  } cases[] = {{addForm, "login_form.php"}, {"admin_edit_search_form.php", "admin_login_form.php"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    site->query("DELETE FROM login WHERE ID = 100");
    site->query("INSERT INTO login (ID, username, password, privilege) VALUES (100, 'leaver', 'same', 5)");
    HttpClient visitor;
    const std::string check = c.form == "login_form.php" ? "login.php" : "admin_login.php";
    ASSERT_EQ(logInWithForm(visitor, site->url(check), "leaver", "same").status, 302);
    EXPECT_EQ(visitor.get(site->url(c.page)).status, 200);
    // The same user again (a row written anew) keeps the session.
    site->query("DELETE FROM login WHERE ID = 100");
    site->query("INSERT INTO login (ID, username, password, privilege) VALUES (100, 'leaver', 'same', 5)");
    EXPECT_EQ(visitor.get(site->url(c.page)).status, 200);
    // Another user under the ID and password: logged out, and stays so.
    site->query("DELETE FROM login WHERE ID = 100");
    site->query("INSERT INTO login (ID, username, password, privilege) VALUES (100, 'newcomer', 'same', 5)");
    EXPECT_EQ(visitor.get(site->url(c.page)).location, c.form);
    site->query("UPDATE login SET username = 'leaver' WHERE ID = 100");
    EXPECT_EQ(visitor.get(site->url(c.page)).location, c.form);
  }
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
