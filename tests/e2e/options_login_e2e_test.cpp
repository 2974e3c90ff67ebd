// From the Additional options page to a served login: the administrator typed
// on the page is stored by Next in the project's MariaDB database, and the
// generated PHP administration admits exactly that account.
#include <gtest/gtest.h>

#include "e2e_support.h"
#include "model/project_model.h"
#include "pages/options/options_page_logic.h"
#include "pages/wizard/exit_wizard.h"
#include "schema/login_table.h"
#include "support/wizard_fakes.h"

namespace kelo::e2e {
namespace {

TEST(OptionsLoginE2e, TheAdministratorTypedOnTheOptionsPageLogsIntoTheGeneratedAdministration) {
  KELO_REQUIRE_E2E();
  const std::string user = "o'brien\\";
  const std::string password = "S3cr;e't";
  std::vector<std::string> told;
  bool left = false;
  SiteOptions options;
  options.adjust = [&](ProjectModel& m) {
    testing::FakeWizardServices fakes;
    ExitWizard exit(m, fakes.services);
    OptionsPageLogic page(m, fakes.services, exit, schema::realBackendOpener());
    fakes.windows.show(PageId::Options);
    m.frmOptions.loginSearchView.setValue(1);
    m.frmOptions.loginAdminUserName.setText(user);
    m.frmOptions.loginAdminPassword.setText(password);
    left = page.next();
    for (const auto& box : fakes.dialogs.shown) told.push_back(box.prompt);
  };
  auto site = generateSite(options);
  ASSERT_TRUE(site);
  EXPECT_TRUE(left);
  EXPECT_EQ(told, std::vector<std::string>{schema::kLoginCreatedText});

  HttpClient admin;
  EXPECT_EQ(admin.get(site->url("admin_edit_search_form.php")).location, "admin_login_form.php");
  EXPECT_EQ(logInWithForm(admin, site->url("admin_login.php"), user, "S3cr;e'T").location, "admin_login_invalid.php");
  const auto in = logInWithForm(admin, site->url("admin_login.php"), user, password);
  EXPECT_EQ(in.status, 302);
  EXPECT_EQ(in.location, "admin_edit_search_form.php");
  EXPECT_EQ(admin.get(site->url("admin_edit_search_form.php")).status, 200);

  // The same account passes the guard of the pages that need a login.
  HttpClient visitor;
  const auto login = logInWithForm(visitor, site->url("login.php"), user, password);
  EXPECT_EQ(login.status, 302);
  EXPECT_NE(login.location, "login_invalid.php");
  EXPECT_EQ(visitor.get(site->url(site->pageBaseName() + "_search_form.php")).status, 200);
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
