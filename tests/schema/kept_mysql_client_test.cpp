// The tests' kept mariadb client answers as a client started for each
// statement would, and takes only statements a session cannot colour.
#include "kept_mysql_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "test_services.h"

namespace kelo::schema::test {
namespace {

TEST(KeptMysqlClient, TakesOnlyStatementsThatLeaveNoTraceInTheSession) {
  const struct {
    const char* sql;
    bool kept;
  } cases[] = {
      {"SELECT a FROM t", true},
      {"  select a\nfrom t;  ", true},
      {"CHECKSUM TABLE `t`", true},
      {"SHOW CREATE TABLE t", true},
      {"SELECT @@lower_case_table_names", true},
      {"INSERT INTO t VALUES (1)", false},
      {"SET NAMES latin1", false},
      {"SELECT 1; DROP TABLE t", false},
      {"SELECT 1 -- and a comment", false},
      {"SELECT 1 # and a comment", false},
      {"SELECT /* hint */ 1", false},
      {"SELECT @x := 1", false},
      {"SELECT a INTO @x FROM t", false},
      {"SELECT GET_LOCK('k', 1)", false},
      {"SHOW WARNINGS", false},
      {"SELECT LAST_INSERT_ID()", false},
      {"SELECT FOUND_ROWS()", false},
      {"SELECT 'a\\'b'", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(KeptMysqlClient::leavesNoTrace(c.sql), c.kept) << c.sql;
}

// Through MariaDB (scripts/mariadb-start): the same bytes as a new client's,
// value by value, and a failing statement said in a new client's words.
TEST(KeptMysqlClient, AnswersAsAClientStartedForTheStatement) {
  const auto env = serviceEnv();
  if (!env) {
    if (servicesRequired()) FAIL() << missingServiceReason();
    GTEST_SKIP() << missingServiceReason();
  }
  const std::string database = "kelo_kept_" + std::to_string(::getpid());
  ASSERT_EQ(mysqlQuery(*env, "", "CREATE DATABASE `" + database + "` CHARACTER SET utf8mb4"), "");
  ASSERT_EQ(mysqlQuery(*env, database,
                       "CREATE TABLE t (id INT PRIMARY KEY, v TEXT NULL, d DECIMAL(8,3));"
                       "INSERT INTO t VALUES (1, 'tab\\there\\nline', 1.5), (2, NULL, -0.001), (3, 'Ø Ú ט', 0),"
                       "(4, 'kelo-answered-1', 2)"),
            "");
  KeptMysqlClient kept(*env, database);
  for (const char* sql : {"SELECT id, v, d FROM t ORDER BY id", "CHECKSUM TABLE t", "SELECT v FROM t WHERE id = 99",
                          "SHOW CREATE TABLE t", "SELECT 'kelo-answered-' "}) {
    const auto answer = kept.ask(sql);
    ASSERT_TRUE(answer.has_value()) << sql;
    // (A second statement keeps it from the kept client of mysqlQuery.)
    EXPECT_EQ(*answer, mysqlQuery(*env, database, std::string(sql) + "; SELECT 1 LIMIT 0")) << sql;
  }
  // A statement that fails ends the client; the caller's own client says why.
  EXPECT_FALSE(kept.ask("SELECT nothing FROM t").has_value());
  EXPECT_FALSE(kept.ask("SELECT id FROM t").has_value());
  const std::string failed = mysqlQuery(*env, database, "SELECT nothing FROM t");
  EXPECT_NE(failed.find("Unknown column 'nothing'"), std::string::npos) << failed;
  EXPECT_EQ(mysqlQuery(*env, database, "SELECT id FROM t WHERE id = 2"), "2\n");
  mysqlQuery(*env, "", "DROP DATABASE `" + database + "`");
}

}  // namespace
}  // namespace kelo::schema::test
