#include "writers/support/connect_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "php_check.h"
#include "support/generation_fixture.h"
#include "support/temp_dir.h"
#include "generate/site_key.h"
#include "generate/literals.h"

namespace kelo::testing {
namespace {

kelo::testing::ExpectedFile expected(const std::string& name) { return expectedText(std::string(KELO_EXPECTED_DIR) + "/" + name); }

// The secret a folder's earlier run left in its connection include: the
// includes keep it, so their expected copies hold this one.
constexpr const char* kKnownSiteKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
void seedSiteKey(const GenerationFixture& f, const std::string& include) {
  writeFile(f.dir / include, std::string(include.ends_with(".php") ? "$KeloSiteKey = '" : "keloSiteKey = \"") +
                                 kKnownSiteKey + (include.ends_with(".php") ? "';\n" : "\"\n"));
}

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
      // The driver takes the host and the port apart: "host:port" is split.
      {"mysql, server with its port",
       [](ProjectModel& m) {
         m.frmLoad.mySqlOption.select();
         m.frmDatabase.dbserverName.setText("db.example:3307");
         m.frmDatabase.dbName.setText("shop");
         m.frmDatabase.userID.setText("web");
         m.frmDatabase.password.setText("p}w=1 ");
       },
       "connect_mysql_port.asp", "connect_mysql_port.asp"},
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
      // Both includes connect by the one rule: a SQL Server project
      // without its DSN-less box opens by the data source name, whatever
      // the DSN box says.
      {"sql server dsn, box unticked",
       [](ProjectModel& m) {
         m.frmLoad.sqlServerOption.select();
         m.frmDatabase.dsnCheck.setValue(0);
         m.frmDatabase.databaseName.setText("shopdsn");
         m.frmDatabase.dbName.setText("shop");
         m.frmDatabase.userID.setText("sa");
         m.frmDatabase.password.setText("pa;ss\"w{rd}");
       },
       "connect_sqlserver_dsn.asp", "connect_sqlserver_dsn.asp"},
      // A MySQL project whose MySQL box was unticked and whose DSN box is
      // ticked, named or not: the server line in both includes.
      {"mysql, box unticked, data source name typed",
       [](ProjectModel& m) {
         m.frmLoad.mySqlOption.select();
         m.frmDatabase.databaseName.setText("shopdsn");
         m.frmDatabase.dsnCheck.setValue(1);
         m.frmDatabase.dbserverName.setText("dbhost");
         m.frmDatabase.dbName.setText("shop");
         m.frmDatabase.userID.setText("web");
         m.frmDatabase.password.setText("a$b\"c;d");
         m.frmDatabase.MySQLCheck.setValue(0);  // after the server's name, which ticks it
       },
       "connect_mysql.asp", "connect_mysql.asp"},
      {"mysql, box unticked, DSN box ticked without a name",
       [](ProjectModel& m) {
         m.frmLoad.mySqlOption.select();
         m.frmDatabase.dsnCheck.setValue(1);
         m.frmDatabase.dbserverName.setText("dbhost");
         m.frmDatabase.dbName.setText("shop");
         m.frmDatabase.userID.setText("web");
         m.frmDatabase.password.setText("a$b\"c;d");
         m.frmDatabase.MySQLCheck.setValue(0);  // after the server's name, which ticks it
       },
       "connect_mysql.asp", "connect_mysql.asp"},
      // An Access project whose DSN box stayed ticked with no name (SQL
      // Server chosen first): "dsn=;" opens nothing, the file does.
      {"access, DSN box ticked without a name",
       [](ProjectModel& m) {
         m.frmLoad.sqlServerOption.select();
         m.frmLoad.accessOption.select();
         m.frmDatabase.dsnCheck.setValue(1);
         m.frmDatabase.dbPath.setText("/db/");
         m.frmDatabase.dbName.setText("dogs97");
       },
       "connect_access_dsnless.asp", "connect_access_dsnless.asp"},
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
      // An .accdb file opens only with the newer driver, named in full; an
      // .mdb file keeps the line above.
      {"access dsn-less, .accdb file",
       [](ProjectModel& m) {
         m.frmLoad.accessOption.select();
         m.frmDatabase.dbPath.setText("/db/");
         m.frmDatabase.dbName.setText("orders");
         m.frmDatabase.fileText.setText("orders.ACCDB");
         m.frmDatabase.chosenDBFile.setText("orders.accdb");
       },
       "connect_access_accdb.asp", "connect_access_accdb.asp"},
      {"access dsn-less, .mdb file",
       [](ProjectModel& m) {
         m.frmLoad.accessOption.select();
         m.frmDatabase.dbPath.setText("/db/");
         m.frmDatabase.dbName.setText("dogs97");
         m.frmDatabase.fileText.setText("dogs97.mdb");
       },
       "connect_access_dsnless.asp", "connect_access_dsnless.asp"},
  };
  for (const auto& c : cases) {
    GenerationFixture f;
    c.choose(f.model);
    seedSiteKey(f, "dogs_connect.asp");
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
  seedSiteKey(f, "dogs_connect.php");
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

// The site's secret: 64 hex digits from the random source in a new folder,
// the same in the project's and the administration's includes, kept by a
// later run into the folder (also one whose own include is gone: another
// include of the folder still holds it), and another in another folder.
// A folder keeps its secret across runs; another folder on the same
// database (so on the same login table) gets the one the user's data folder
// keeps for that database, another database a new one.
TEST(ConnectFileTest, EachFolderKeepsASecretAcrossRunsSharedOnOneLoginTable) {
  TempDir dataHome;
  const char* oldHome = std::getenv("XDG_DATA_HOME");
  const std::string kept = oldHome ? oldHome : "";
  setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);
  for (const bool php : {true, false}) {
    SCOPED_TRACE(php ? "php" : "asp");
    const std::string ext = php ? ".php" : ".asp";
    GenerationFixture f;
    f.usePhp(php);
    f.model.frmLoad.mySqlOption.select();
    writeConnectFile(f.run);
    writeAdminConnectFile(f.run);
    const auto key = siteKeyIn(f.output("dogs_connect" + ext));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(siteKeyIn(f.output("admin_connect" + ext)), key);
    writeConnectFile(f.run);
    EXPECT_EQ(siteKeyIn(f.output("dogs_connect" + ext)), key);
    std::filesystem::remove(f.dir / ("dogs_connect" + ext));
    writeConnectFile(f.run);
    EXPECT_EQ(siteKeyIn(f.output("dogs_connect" + ext)), key);

    GenerationFixture same;
    same.usePhp(php);
    same.model.frmLoad.mySqlOption.select();
    writeConnectFile(same.run);
    EXPECT_EQ(siteKeyIn(same.output("dogs_connect" + ext)), key);

    GenerationFixture other;
    other.usePhp(php);
    other.model.frmLoad.mySqlOption.select();
    other.model.frmDatabase.dbName.setText("another_shop");
    writeConnectFile(other.run);
    EXPECT_NE(siteKeyIn(other.output("dogs_connect" + ext)), key);
  }
  if (oldHome)
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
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
