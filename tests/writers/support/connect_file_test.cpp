#include "writers/support/connect_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "php_check.h"
#include "support/generation_fixture.h"
#include "writers/support/literals.h"

namespace kelo::testing {
namespace {

kelo::testing::ExpectedFile expected(const std::string& name) { return expectedText(std::string(KELO_EXPECTED_DIR) + "/" + name); }

struct ConnectCase {
  const char* name;
  std::function<void(ProjectModel&)> choose;
  const char* projectFile;
  const char* adminFile;
};

TEST(ConnectFileTest, AspLineFollowsDatabaseKind) {
  const ConnectCase cases[] = {
      {"mysql, data source name typed",
       [](ProjectModel& m) {
         m.frmLoad.mySqlOption.select();
         m.frmDatabase.dsnCheck.setValue(1);
         m.frmDatabase.databaseName.setText("shopdsn");
         m.frmDatabase.dbserverName.setText("dbhost");
         m.frmDatabase.dbName.setText("shop");
         m.frmDatabase.userID.setText("web");
         m.frmDatabase.password.setText("a$b\"c;d");
       },
       "connect_mysql.asp", "connect_mysql.asp"},
      {"sql server dsn-less",
       [](ProjectModel& m) {
         m.frmLoad.sqlServerOption.select();
         m.frmDatabase.sqlDSNlessCheck.setValue(1);
         m.frmDatabase.sqlDBServer.setText("sql1");
         m.frmDatabase.dbName.setText("shop");
         m.frmDatabase.userID.setText("sa");
       },
       "connect_sqlserver_dsnless.asp", "connect_sqlserver_dsnless.asp"},
      {"sql server dsn",
       [](ProjectModel& m) {
         m.frmLoad.sqlServerOption.select();
         m.frmDatabase.databaseName.setText("shopdsn");
         m.frmDatabase.userID.setText("sa");
         m.frmDatabase.password.setText("pa;ss\"w{rd}");
       },
       "connect_sqlserver_dsn.asp", "connect_sqlserver_dsn.asp"},
      // Without the DSN box the administration include falls through to
      // the Access line: first rule that applies.
      {"sql server dsn, box unticked",
       [](ProjectModel& m) {
         m.frmLoad.sqlServerOption.select();
         m.frmDatabase.dsnCheck.setValue(0);
         m.frmDatabase.databaseName.setText("shopdsn");
         m.frmDatabase.dbName.setText("shop");
         m.frmDatabase.userID.setText("sa");
         m.frmDatabase.password.setText("pa;ss\"w{rd}");
       },
       "connect_sqlserver_dsn.asp", "connect_admin_access_fallback.asp"},
      {"access dsn",
       [](ProjectModel& m) {
         m.frmLoad.accessOption.select();
         m.frmDatabase.dsnCheck.setValue(1);
         m.frmDatabase.databaseName.setText("dogsdsn");
         m.frmDatabase.userID.setText("web");
       },
       "connect_access_dsn.asp", "connect_access_dsn.asp"},
      {"access dsn-less",
       [](ProjectModel& m) {
         m.frmLoad.accessOption.select();
         m.frmDatabase.dbPath.setText("/db/");
         m.frmDatabase.dbName.setText("dogs97");
       },
       "connect_access_dsnless.asp", "connect_access_dsnless.asp"},
  };
  for (const auto& c : cases) {
    GenerationFixture f;
    c.choose(f.model);
    writeConnectFile(f.run);
    writeAdminConnectFile(f.run);
    EXPECT_EQ(f.output("dogs_connect.asp"), expected(c.projectFile)) << c.name;
    EXPECT_EQ(f.output("admin_connect.asp"), expected(c.adminFile)) << c.name;
  }
}

TEST(ConnectFileTest, PhpIncludesHoldTheValuesExactly) {
  GenerationFixture f;
  f.usePhp(true);
  f.model.frmLoad.accessOption.select();  // the PHP text does not depend on it
  f.model.frmDatabase.dbserverName.setText("127.0.0.1");
  f.model.frmDatabase.dbName.setText("shop");
  f.model.frmDatabase.userID.setText("web");
  const std::string password = "a$b\"c;d'e\\f";
  f.model.frmDatabase.password.setText(password);
  writeConnectFile(f.run);
  writeAdminConnectFile(f.run);
  EXPECT_EQ(f.output("dogs_connect.php"), expected("connect.php"));
  EXPECT_EQ(f.output("admin_connect.php"), expected("connect.php"));
  if (!phpInstalled()) return;
  EXPECT_EQ(phpSyntaxError(f.dir / "dogs_connect.php"), "");
  const std::string read = runPhp(
      "-d error_reporting=-1 -r " +
          shellQuoted("include '" + (f.dir / "dogs_connect.php").string() + "'; echo $Host, '|', $User, '|', $Password, '|', $DBName;"),
      f.dir.path());
  EXPECT_EQ(read, "127.0.0.1|web|" + password + "|shop");
}

TEST(ConnectFileTest, OdbcValuesAreBracedOnlyWhereTheyCouldSplit) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"plain$\"'", "plain$\"'"},
      {"a;b", "{a;b}"},
      {"a=b", "{a=b}"},
      {"{x}", "{{x}}}"},
      {" lead", "{ lead}"},
      {"trail ", "{trail }"},
  };
  for (const auto& [value, written] : cases) EXPECT_EQ(odbcValue(value), written) << value;
}

}  // namespace
}  // namespace kelo::testing
