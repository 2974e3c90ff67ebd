#include "writers/support/logout_page.h"

#include <gtest/gtest.h>

#include "generate/compat_include.h"
#include "php_check.h"
#include "support/generation_fixture.h"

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
// is gone afterwards. header() does nothing on the command line, so the
// probe reads the target from the page's variable.
TEST(LogoutPageTest, PhpEndsTheSessionAndRefusesRootsThatAreNotBarePageNames) {
  if (!phpInstalled()) GTEST_SKIP() << "PHP is not installed";
  GenerationFixture f;
  f.usePhp(true);
  writeCompatIncludeFile(f.run);
  writeLogoutPage(f.run);
  writeFile(f.dir / "probe.php", R"(<?php
ob_start();
parse_str($argv[1], $_GET);
session_save_path(__DIR__);
session_id('probe');
session_start();
$_SESSION['SSS_privilege'] = 5;
session_write_close();
include __DIR__ . '/logout.php';
session_id('probe');
session_start();
echo 'target=', $rooturl, ' privilege=', isset($_SESSION['SSS_privilege']) ? $_SESSION['SSS_privilege'] : 'none';
)");
  const struct {
    const char* query;
    const char* target;
  } cases[] = {
      {"root=cats", "cats_menu.php"},
      {"root=my-site_2", "my-site_2_menu.php"},
      {"", "dogs_menu.php"},
      {"root=", "dogs_menu.php"},
      {"root=https://example.org/", "dogs_menu.php"},
      {"root=//example.org", "dogs_menu.php"},
      {"root=../cats", "dogs_menu.php"},
      {"root=cats%0A", "dogs_menu.php"},
      {"root[]=cats", "dogs_menu.php"},
  };
  for (const auto& c : cases) {
    const std::string args = "-d display_errors=stderr -d error_reporting=-1 " +
                             shellQuoted((f.dir / "probe.php").string()) + " " + shellQuoted(c.query);
    EXPECT_EQ(runPhp(args, f.dir.path()), std::string("target=") + c.target + " privilege=none") << c.query;
  }
}

}  // namespace
}  // namespace kelo::testing
