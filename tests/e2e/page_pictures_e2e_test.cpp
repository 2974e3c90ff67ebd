// Every picture a generated page names is in its folder: projects of every
// table of a schema generated into one folder (a currency column's results
// page and totals, log-in and administration pages, rich text), PHP and
// ASP, each file's <img src>, background and url() read as a browser reads
// them, and the PHP pages asked for over HTTP, as a browser fetches what
// they name.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/required_part.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

// Customers with an amount shown as currency and totalled, their payments
// (also an amount), and the login table the pages log in on.
constexpr const char* kShopSql = R"(
CREATE TABLE customers (customerNumber INT NOT NULL PRIMARY KEY, customerName VARCHAR(50) NOT NULL,
  creditLimit DECIMAL(10,2) NULL, notes TEXT NULL);
INSERT INTO customers VALUES (103, 'Atelier graphique', 21000.00, '<b>good</b>'), (112, 'Signal Gift Stores', 71800.00, NULL);
CREATE TABLE payments (customerNumber INT NOT NULL, checkNumber VARCHAR(20) NOT NULL, amount DECIMAL(10,2) NOT NULL,
  PRIMARY KEY (customerNumber, checkNumber));
INSERT INTO payments VALUES (103, 'HQ336336', 6066.78), (112, 'BO864823', 14191.12);
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('boss', 'Secret5', 5);
)";

std::string fileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The pictures a page's markup or stylesheet names beside it: relative
// addresses only, none a script writes (the designer's pictures of a
// column's values are named from the data).
std::set<std::string> picturesNamed(const std::string& text) {
  static const std::regex named(
      R"re((?:<img\b[^>]*?\bsrc|\bbackground)\s*=\s*["']([^"'<>]+)["']|url\(\s*["']?([^"')<>]+)["']?\s*\))re",
      std::regex::icase);
  std::set<std::string> pictures;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it) {
    std::string address = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
    if (address.find("://") != std::string::npos || address.starts_with("data:") || address.starts_with("/") ||
        address.find('$') != std::string::npos || address.find('&') != std::string::npos)
      continue;
    pictures.insert(address.substr(0, address.find_first_of("?#")));
  }
  return pictures;
}

SiteOptions shopProject(const std::string& table, bool php) {
  SiteOptions options;
  options.table = table;
  options.php = php;
  options.adjust = [table](ProjectModel& m) {
    if (table == "payments") m.frmTables.uniqueKey.setText("checkNumber");
    m.frmFields.chosenCurrencyList.setItems({table == "customers" ? "creditLimit" : "amount"});
    m.frmAdvanced.chosenColumnTotals.setItems({table == "customers" ? "creditLimit" : "amount"});
    if (table == "customers") {
      m.frmMySQL.memoFieldsList.setItems({"notes"});
      m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
    }
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
  };
  return options;
}

TEST(PagePicturesE2eTest, EveryPictureAGeneratedPageNamesIsInItsFolder) {
  KELO_REQUIRE_E2E();
  for (const bool php : {true, false}) {
    SCOPED_TRACE(php ? "PHP" : "ASP");
    SiteOptions customers = shopProject("customers", php);
    customers.extraSql = kShopSql;
    const auto first = generateSite(customers);
    ASSERT_TRUE(first);
    SiteOptions payments = shopProject("payments", php);
    payments.database = first->database();
    payments.outputDir = first->dir();
    const auto second = generateSite(payments);
    ASSERT_TRUE(second);
    std::set<std::string> spacerNamedBy;
    for (const auto& entry : fs::recursive_directory_iterator(first->dir())) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || !std::set<std::string>{".php", ".asp", ".inc", ".htm", ".html", ".css"}.count(extension))
        continue;
      for (const std::string& picture : picturesNamed(fileText(entry.path()))) {
        if (picture == "transparent.gif") spacerNamedBy.insert(entry.path().filename().string());
        EXPECT_TRUE(fs::exists(entry.path().parent_path() / picture))
            << fs::relative(entry.path(), first->dir()).string() << " names " << picture;
      }
    }
    // The results pages of both currency columns name the spacer, as the
    // administration forms do.
    const std::string ext = php ? ".php" : ".asp";
    for (const std::string& page : {first->pageBaseName() + "_search_results" + ext,
                                   second->pageBaseName() + "_search_results" + ext, "admin_edit_detail" + ext})
      EXPECT_TRUE(spacerNamedBy.count(page)) << page;
    if (!php) continue;
    // Served: each results page and what it names.
    HttpClient visitor;
    for (const Site* site : {first.get(), second.get()}) {
      const auto results = visitor.get(site->url(site->pageBaseName() + "_search_results.php"));
      ASSERT_EQ(results.status, 200) << results.body.substr(0, 2000);
      const auto pictures = picturesNamed(results.body);
      EXPECT_TRUE(pictures.count("transparent.gif")) << results.body.substr(0, 3000);
      for (const std::string& picture : pictures) {
        const auto got = visitor.get(site->url(picture));
        EXPECT_EQ(got.status, 200) << picture;
        EXPECT_TRUE(got.body.starts_with("GIF8") || got.body.starts_with("\x89PNG") || got.body.starts_with("\xFF\xD8"))
            << picture;
      }
    }
    // As a browser shows it: every picture of the results page loaded.
    if (std::string(KELO_NODE).empty()) KELO_MISSING_PART("no node (scripts/install-deps installs nodejs)");
    const std::string expr =
        "(function () { var images = Array.prototype.slice.call(document.images);"
        " return [images.length, images.filter(function (i) { return i.complete && i.naturalWidth > 0; }).length]; })()";
    std::string command = std::string(KELO_NODE) + " " + std::string(KELO_E2E_DIR) + "/page_in_chromium.js --url '" +
                          first->url(first->pageBaseName() + "_search_results.php") + "' --expr \"" + expr + "\"";
    if (const char* shot = std::getenv("KELO_E2E_SCREENSHOT")) command += std::string(" --screenshot '") + shot + "'";
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == 77) GTEST_SKIP() << output;
    EXPECT_EQ(code, 0) << output;
    // The heading's, two rows' and the totals' spacers, each loaded.
    EXPECT_NE(output.find("RESULT [4,4]"), std::string::npos) << output;
    // Nothing the pages name was missing (a browser asks for the site's
    // icon of its own accord).
    const std::string log = first->serverLog();
    for (std::size_t at = log.find("[404]"); at != std::string::npos; at = log.find("[404]", at + 1))
      EXPECT_EQ(log.compare(at, 23, "[404]: GET /favicon.ico"), 0) << log.substr(at, 120);
    expectCleanServerLog(*first);
  }
}

}  // namespace
}  // namespace kelo::e2e
