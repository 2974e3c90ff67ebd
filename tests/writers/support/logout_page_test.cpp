#include "writers/support/logout_page.h"

#include <gtest/gtest.h>

#include "generate/login_keys.h"
#include "php_check.h"
#include "support/generation_fixture.h"
#include "writers/scripts/include_files.h"

namespace kelo::testing {
namespace {

struct LogoutCase {
  bool php;
  const char* returnAddress;
  bool menu;
  const char* expectedFile;
};

TEST(LogoutPageTest, RedirectsToAddressOrCheckedMenuPage) {
  const LogoutCase cases[] = {
      {false, "", true, "logout_asp.asp"},
      // The address's quotes stay text; without a menu page a refused root
      // leads to the search form.
      {false, "http://www.example.com/?a=\"b\"", false, "logout_asp_address.asp"},
      {true, "", true, "logout_php.php"},
      {true, "http://www.example.com/$x\"y\\", false, "logout_php_address.php"},
  };
  for (const auto& c : cases) {
    GenerationFixture f;
    f.usePhp(c.php);
    f.model.frmDesign.returnWebAddress.setText(c.returnAddress);
    f.model.frmGenerate.GenMenuCheck.setValue(c.menu ? 1 : 0);
    writeLogoutPage(f.run);
    const std::string file = c.php ? "logout.php" : "logout.asp";
    EXPECT_EQ(f.output(file), expectedText(std::string(KELO_EXPECTED_DIR) + "/" + c.expectedFile)) << c.expectedFile;
    if (c.php && phpInstalled()) {
      EXPECT_EQ(phpSyntaxError(f.dir / file), "") << c.expectedFile;
    }
  }
}

// The page run by PHP: where a request's root leads, and that the session
// is gone afterwards when the request posts the session's login token. header() does nothing on the command line, so the
// probe reads the target from the page's variable. A root leads only to a
// menu page the folder holds; otherwise the visitor goes to a page the run
// wrote: the menu page, else the search form, else the login form.
TEST(LogoutPageTest, PhpEndsTheSessionAndLeadsOnlyToMenuPagesTheFolderHolds) {
  KELO_REQUIRE_PHP();
  const struct {
    bool menu;
    bool searchForm;
    const char* fallback;
  } runs[] = {
      {true, true, "dogs_menu.php"},
      {false, true, "dogs_search_form.php"},
      {false, false, "login_form.php"},
  };
  for (const auto& r : runs) {
    GenerationFixture f;
    f.usePhp(true);
    f.model.frmGenerate.GenMenuCheck.setValue(r.menu ? 1 : 0);
    f.model.frmGenerate.GenSearchFormCheck.setValue(r.searchForm ? 1 : 0);
    writeEveryPageIncludeFiles(f.run);
    writeLogoutPage(f.run);
    // Menu pages of other projects in the same folder.
    writeFile(f.dir / "cats_menu.php", "");
    writeFile(f.dir / "my-site_2_menu.php", "");
    const std::string tokenKey = loginKeys(f.run.options()).loginToken;
    writeFile(f.dir / "probe.php", R"(<?php
ob_start();
parse_str($argv[1], $_GET);
parse_str($argv[2], $_POST);
session_save_path(__DIR__);
session_id('probe');
session_start();
$_SESSION['SSS_privilege'] = 5;
$_SESSION[')" + tokenKey + R"('] = 'tok3n';
session_write_close();
include __DIR__ . '/logout.php';
session_id('probe');
session_start();
echo 'target=', $rooturl, ' privilege=', isset($_SESSION['SSS_privilege']) ? $_SESSION['SSS_privilege'] : 'none';
)");
    const std::string fallback = r.fallback;
    const struct {
      const char* query;
      std::string target;
    } cases[] = {
        {"root=cats", "cats_menu.php"},
        {"root=my-site_2", "my-site_2_menu.php"},
        // This run's own name when it wrote no menu page, and a project
        // that is not in the folder.
        {"root=dogs", fallback},
        {"root=birds", fallback},
        {"", fallback},
        {"root=", fallback},
        {"root=https://example.org/", fallback},
        {"root=//example.org", fallback},
        {"root=../cats", fallback},
        {"root=cats%0A", fallback},
        {"root=cats_menu.php%00", fallback},
        {"root[]=cats", fallback},
    };
    const auto run = [&](const std::string& query, const std::string& posted) {
      const std::string args = "-d display_errors=stderr -d error_reporting=-1 " +
                               shellQuoted((f.dir / "probe.php").string()) + " " + shellQuoted(query) + " " +
                               shellQuoted(posted);
      return runPhp(args, f.dir.path());
    };
    for (const auto& c : cases) {
      EXPECT_EQ(run(c.query, "keloLogin=tok3n"), "target=" + c.target + " privilege=none") << c.query << " " << r.fallback;
    }
    // Without the session's token (a plain link, a link or form of another
    // site) the session stays, and the logged-in visitor gets the one
    // button that posts the token, to the root it was given.
    for (const char* posted : {"", "keloLogin=", "keloLogin=tok3", "keloLogin[]=tok3n"}) {
      const std::string page = run("root=cats", posted);
      const std::string tail = "target=cats_menu.php privilege=5";
      EXPECT_TRUE(page.ends_with(tail)) << posted << page;
      EXPECT_NE(page.find("<form name=\"keloLogout\" method=\"post\" action=\"logout.php?root=cats\""), std::string::npos) << page;
      EXPECT_NE(page.find("<input type=\"hidden\" name=\"keloLogin\" value=\"tok3n\">"), std::string::npos) << page;
    }
    // A root that is not a page-name prefix stays out of the form.
    EXPECT_NE(run("root=%22%3E%3Cb%3E", "").find("action=\"logout.php\""), std::string::npos);
  }
}

}  // namespace
}  // namespace kelo::testing
