// The login table made in a real MariaDB database (scripts/mariadb-start),
// checked with the mariadb client.
#include <gtest/gtest.h>

#include <unistd.h>

#include "model/project_model.h"
#include "schema/login_table.h"
#include "support/scripted_dialogs.h"
#include "test_services.h"

namespace kelo::schema {
namespace {

class LoginTableOnMariaDb : public ::testing::Test {
 protected:
  void SetUp() override {
    env_ = test::serviceEnv();
    KELO_REQUIRE_MARIADB(env_);
    database_ = "kelo_login_" + std::to_string(getpid());
    auto admin = openBackend(ConnectionRecipe::forSchema(
        test::mysqlSettings(*env_, env_->at("KELO_TEST_MYSQL_DATABASE"))));
    admin->execute("DROP DATABASE IF EXISTS `" + database_ + "`");
    admin->execute("CREATE DATABASE `" + database_ + "` CHARACTER SET utf8mb4");
    const ConnectionSettings s = test::mysqlSettings(*env_, database_);
    model.frmLoad.mySqlOption.select();
    model.frmDatabase.dsnCheck.setValue(0);
    model.frmDatabase.dbserverName.setText(s.mysqlServer);
    model.frmDatabase.dbName.setText(database_);
    model.frmDatabase.userID.setText(s.userId);
    model.frmDatabase.password.setText(s.password);
  }
  void TearDown() override {
    if (env_) query("DROP DATABASE IF EXISTS `" + database_ + "`");
  }

  std::string query(const std::string& sql) { return test::mysqlQuery(*env_, database_, sql); }
  void provide(const std::string& user, const std::string& password) {
    LoginTable({model, dialogs, realBackendOpener(), {}}).provide(user, password);
  }
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const auto& box : dialogs.shown) out.push_back(box.prompt);
    return out;
  }

  std::optional<test::ServiceEnv> env_;
  std::string database_;
  ProjectModel model;
  kelo::testing::ScriptedDialogs dialogs;
};

TEST_F(LoginTableOnMariaDb, MakesTheTableWithTheAdministratorStoredExactlyAndOnlyOnce) {
  provide("o'brien\\", "p'w\\;x");
  EXPECT_EQ(prompts(), std::vector<std::string>{kLoginCreatedText});
  EXPECT_EQ(query("SELECT COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, EXTRA FROM information_schema.COLUMNS "
                  "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'login' ORDER BY ORDINAL_POSITION"),
            "ID\tint(10) unsigned\tNO\tauto_increment\n"
            "username\tvarchar(40)\tNO\t\n"
            "password\tvarchar(15)\tNO\t\n"
            "privilege\tint(11)\tNO\t\n"
            "indusr\tint(11)\tYES\t\n"
            "indtable\tvarchar(50)\tYES\t\n"
            "indcap\tint(11)\tYES\t\n");
  // Compared as bytes: the client would escape the backslash.
  EXPECT_EQ(query("SELECT HEX(username), HEX(password), privilege, indusr IS NULL, indtable IS NULL, indcap IS NULL "
                  "FROM login"),
            "6F27627269656E5C\t7027775C3B78\t5\t1\t1\t1\n");

  // Next again: the table is found, nothing is added, and the user is told.
  dialogs.shown.clear();
  provide("second", "secret");
  EXPECT_EQ(prompts(), std::vector<std::string>{kLoginExistsText});
  EXPECT_EQ(query("SELECT COUNT(*) FROM login"), "1\n");
}

TEST_F(LoginTableOnMariaDb, ARowTheServerRefusesLeavesNoTableBehind) {
  // Longer than the column: strict mode refuses the row after the CREATE.
  provide("admin", "nineteen-chars-pw!!");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt.rfind(kLoginRowFailedText, 0), 0u) << dialogs.shown[0].prompt;
  EXPECT_EQ(dialogs.shown[0].prompt.find("nineteen"), std::string::npos);
  EXPECT_EQ(query("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                  "AND TABLE_NAME = 'login'"),
            "0\n");

  // A later attempt with a fitting password makes it.
  dialogs.shown.clear();
  provide("admin", "fits");
  EXPECT_EQ(prompts(), std::vector<std::string>{kLoginCreatedText});
}

// A database user that may read and write but not create tables: the user is
// told the database's own reason, not asked to check the connection; and the
// user's password, which holds a comma, connects.
TEST_F(LoginTableOnMariaDb, ADatabaseUserWithoutCreateIsToldTheDatabasesReason) {
  const std::string user = "kelo_nocreate_" + std::to_string(getpid());
  const std::string password = "Wp4ss,x, password";
  for (const char* host : {"%", "localhost"}) {
    const std::string account = "'" + user + "'@'" + host + "'";
    ASSERT_EQ(query("DROP USER IF EXISTS " + account + "; CREATE USER " + account + " IDENTIFIED BY '" + password +
                    "'; GRANT SELECT, INSERT, UPDATE, DELETE ON `" + database_ + "`.* TO " + account),
              "");
  }
  struct DropUser {
    const test::ServiceEnv& env;
    std::string user;
    ~DropUser() {
      test::mysqlQuery(env, "", "DROP USER IF EXISTS '" + user + "'@'%'; DROP USER IF EXISTS '" + user + "'@'localhost'");
    }
  } drop{*env_, user};
  model.frmDatabase.userID.setText(user);
  model.frmDatabase.password.setText(password);
  provide("admin", "secret");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  const std::string& said = dialogs.shown[0].prompt;
  EXPECT_EQ(said.rfind(kLoginCreateFailedText, 0), 0u) << said;
  EXPECT_NE(said.find("CREATE command denied"), std::string::npos) << said;
  EXPECT_EQ(said.find("DSN"), std::string::npos) << said;
  EXPECT_EQ(said.find(password), std::string::npos) << said;
}

}  // namespace
}  // namespace kelo::schema
