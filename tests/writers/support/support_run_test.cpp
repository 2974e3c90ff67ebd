// The support files in a whole run: which of them a project's choices
// bring, with the driver calling the writers of this family.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "run/driver.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"
#include "writers/support/connect_file.h"
#include "writers/support/header_include.h"
#include "writers/support/logout_page.h"
#include "writers/support/menu_page.h"
#include "writers/support/mysql_date_file.h"
#include "writers/support/personal_includes.h"
#include "writers/support/readme_file.h"

namespace kelo::testing {
namespace {

// Installs only the support writers, so every file the run records comes from this family.
WriterTable supportWriters() {
  WriterTable table;
  table.install(WriterId::HeaderInclude, writeHeaderInclude);
  table.install(WriterId::MenuPage, writeMenuPage);
  table.install(WriterId::PersonalHeader, writePersonalHeader);
  table.install(WriterId::PersonalFooter, writePersonalFooter);
  table.install(WriterId::ReadmeFile, writeReadmeFile);
  table.install(WriterId::ConnectFile, writeConnectFile);
  table.install(WriterId::MysqlDateFile, writeMysqlDateFile);
  table.install(WriterId::LogoutPage, writeLogoutPage);
  table.install(WriterId::AdminConnectFile, writeAdminConnectFile);
  return table;
}

// One project's choices and the file names the run should record, in order, since the lists are
// compared whole.
struct RunCase {
  const char* name;
  bool mysql;
  bool php;
  bool login;
  bool admin;
  bool menu;
  std::vector<std::string> written;
};

// Across the cases, the header and readme appear in each, the menu page only with the menu on,
// logout only with login, admin_connect only with admin, and mysql_date only in the MySQL ASP
// case; ASP runs bring the kelo_*.asp includes and the PHP run the kelo_*.php ones.
TEST(SupportRunTest, ChoicesDecideWhichSupportFilesAreWritten) {
  const RunCase cases[] = {
      {"access asp, plain", false, false, false, false, true,
       {"dogs_header.inc", "dogs_menu.asp", "dogs_readme.txt", "dogs_connect.asp", "kelo_ado_types.asp",
        "kelo_close.asp", "kelo_read.asp", "kelo_trim.asp", "kelo_shown_numbers.asp", "kelo_request_value.asp",
        "kelo_count_query.asp", "kelo_blank.asp", "kelo_utf8_length.asp", "kelo_value_rules.asp"}},
      {"mysql asp, login and admin, no menu", true, false, true, true, false,
       {"dogs_header.inc", "dogs_readme.txt", "dogs_connect.asp", "kelo_ado_types.asp", "kelo_close.asp",
        "kelo_read.asp", "kelo_trim.asp", "kelo_shown_numbers.asp", "kelo_request_value.asp",
        "kelo_count_query.asp", "kelo_blank.asp", "kelo_utf8_length.asp", "kelo_value_rules.asp", "mysql_date.asp", "logout.asp",
        "admin_connect.asp"}},
      {"mysql php, login without admin", true, true, true, false, true,
       {"kelo_page.php", "kelo_cookies.php", "kelo_request.php", "kelo_session.php", "kelo_post_limit.php",
        "kelo_compat.php", "kelo_value_rules.php", "dogs_header.inc", "dogs_menu.php", "dogs_readme.txt", "dogs_connect.php",
        "logout.php"}},
  };
  // A fresh fixture per case keeps one case's files and choices out of the next.
  for (const auto& c : cases) {
    GenerationFixture f;
    auto& m = f.model;
    // The database type is set by selecting one option button: Access whenever MySQL is off.
    if (c.mysql) {
      m.frmLoad.mySqlOption.select();
    } else {
      m.frmLoad.accessOption.select();
    }
    // Database, table and key names are the same in every case, so only the flags below vary; the
    // dogs_ names expected match them.
    m.frmDatabase.dbName.setText("dogs");
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("id");
    f.setDetailFields({"id", "name"});
    m.frmGenerate.PHP.setValue(c.php ? 1 : 0);
    m.frmOptions.loginGenerateLoginPages.setValue(c.login ? 1 : 0);
    m.frmGenerate.generateAdminCheck.setValue(c.admin ? 1 : 0);
    m.frmGenerate.GenMenuCheck.setValue(c.menu ? 1 : 0);
    // ASSERT ends the test at the first run that does not complete, before its written list is
    // compared.
    ASSERT_EQ(generatePages(f.run, supportWriters(), nullptr), DriverOutcome::Completed) << c.name;
    EXPECT_EQ(f.run.written(), c.written) << c.name;
  }
}

// Checks that the full writer table holds each writer supportWriters installs, so the run above
// exercises writers the table really has.
TEST(SupportRunTest, InstalledWritersIncludeThisFamily) {
  const auto table = installedWriters();
  for (auto id : {WriterId::HeaderInclude, WriterId::MenuPage, WriterId::PersonalHeader, WriterId::PersonalFooter,
                  WriterId::ReadmeFile, WriterId::ConnectFile, WriterId::MysqlDateFile, WriterId::LogoutPage,
                  WriterId::AdminConnectFile}) {
    EXPECT_NE(table.find(id), nullptr) << writerName(id);
  }
}

}  // namespace
}  // namespace kelo::testing
