// The login and administration files in a whole run: written and listed for
// upload only under the choices that bring them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/page_file_name.h"
#include "run/driver.h"
#include "run/upload_list.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"
#include "support/temp_dir.h"

namespace kelo::testing {
namespace {

bool listed(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(LoginAdminRunTest, LoginAndAdministrationFilesAreWrittenAndListedUnderTheirChoices) {
  for (bool login : {false, true}) {
    for (bool admin : {false, true}) {
      GenerationFixture f;
      auto& m = f.model;
      m.frmLoad.accessOption.select();
      m.frmDatabase.dbName.setText("dogs");
      m.frmTables.tableName.setText("dogs");
      m.frmTables.uniqueKey.setText("id");
      f.setDetailFields({"id", "name"});
      m.frmOptions.loginGenerateLoginPages.setValue(login ? 1 : 0);
      m.frmGenerate.generateAdminCheck.setValue(admin ? 1 : 0);
      ASSERT_EQ(generatePages(f.run, installedWriters(), nullptr), DriverOutcome::Completed);
      const auto list = uploadListFor(f.run);
      const std::string when = std::string("login ") + (login ? "on" : "off") + ", admin " + (admin ? "on" : "off");
      EXPECT_TRUE(listed(list, "dogs_styles.css")) << when;
      EXPECT_TRUE(f.run.produced("dogs_styles.css")) << when;
      // The log-in checks' store include comes with them.
      for (const char* name : {"login_form.asp", "login.asp", "login_invalid.asp", "logout.asp", "kelo_login_store.asp"}) {
        EXPECT_EQ(listed(list, name), login) << name << ", " << when;
        EXPECT_EQ(f.run.produced(name), login) << name << ", " << when;
      }
      for (const char* name : {"admin_login_form.asp", "admin_login.asp", "admin_login_invalid.asp", "admin_menu.asp",
                               "admin_header.inc", "admin_add_form.asp", "admin_add.asp", "admin_edit_search_form.asp",
                               "admin_edit_search_results.asp", "admin_edit_detail.asp", "admin_edit_update.asp",
                               "admin_delete.asp", "admin_styles.css", "admin_connect.asp", "transparent.gif"}) {
        EXPECT_EQ(listed(list, name), login && admin) << name << ", " << when;
        EXPECT_EQ(f.run.produced(name), login && admin) << name << ", " << when;
      }
    }
  }
}

// The base-name rule refuses a name only when one of the project's pages
// would take a fixed page's file: it must know every file a run writes
// under the base name.
TEST(LoginAdminRunTest, EveryFileARunWritesUnderTheBaseNameHasASuffixTheRuleKnows) {
  for (bool php : {false, true}) {
    GenerationFixture f;
    auto& m = f.model;
    m.frmGenerate.PHP.setValue(php ? 1 : 0);
    m.frmDatabase.MySQLCheck.setValue(1);
    m.frmDatabase.dbName.setText("dogs");
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("id");
    f.setDetailFields({"id", "name"});
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
    const TempDir own;
    std::ofstream(own.path() / "header.html") << "<p>Our header</p>\n";
    std::ofstream(own.path() / "footer.html") << "<p>Our footer</p>\n";
    m.frmDesign.personalheader.setText((own.path() / "header.html").string());
    m.frmDesign.personalfooter.setText((own.path() / "footer.html").string());
    ASSERT_EQ(generatePages(f.run, installedWriters(), nullptr), DriverOutcome::Completed);

    const std::string ext = php ? ".php" : ".asp";
    const auto suffixes = projectPageSuffixes();
    int underBase = 0;
    for (const auto& entry : std::filesystem::directory_iterator(f.dir.path())) {
      std::string name = entry.path().filename().string();
      if (name.rfind("dogs_", 0) != 0) continue;
      ++underBase;
      std::string suffix = name.substr(4);
      if (suffix.size() > ext.size() && suffix.compare(suffix.size() - ext.size(), ext.size(), ext) == 0)
        suffix.resize(suffix.size() - ext.size());
      EXPECT_NE(std::find(suffixes.begin(), suffixes.end(), suffix), suffixes.end()) << name;
    }
    EXPECT_GE(underBase, 12) << (php ? "PHP" : "ASP");
    EXPECT_TRUE(f.run.produced("dogs_personal_header.inc"));
    EXPECT_TRUE(f.run.produced("dogs_readme.txt"));
  }
}

}  // namespace
}  // namespace kelo::testing
