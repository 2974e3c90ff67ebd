// The ODBC backend against a real MariaDB server (scripts/mariadb-start).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>

#include "schema/key_detection.h"
#include "schema/mysql_reserved_words.h"
#include "schema/schema_backend.h"
#include "schema/side_tables.h"
#include "schema/sql_script.h"
#include "schema/type_mapping.h"
#include "test_services.h"

namespace kelo::schema {
namespace {

bool hasTable(const std::vector<TableRow>& rows, const std::string& name) {
  return std::any_of(rows.begin(), rows.end(), [&](const TableRow& r) { return r.name == name; });
}

class MariaDb : public testing::Test {
 protected:
  // One scratch database per run, filled from the fixtures by the script
  // import itself.
  static void SetUpTestSuite() {
    env_ = test::serviceEnv();
    if (!env_) return;
    database_ = "kelo_schema_" + std::to_string(getpid());
    try {
      auto admin = openBackend(ConnectionRecipe::forSchema(
          test::mysqlSettings(*env_, env_->at("KELO_TEST_MYSQL_DATABASE"))));
      admin->execute("DROP DATABASE IF EXISTS `" + database_ + "`");
      admin->execute("CREATE DATABASE `" + database_ + "` CHARACTER SET utf8mb4");
      // A table of another database, which no table list of ours may show.
      admin->execute("CREATE TABLE IF NOT EXISTS elsewhere_only (id INT)");
      auto db = openBackend(ConnectionRecipe::forSchema(test::mysqlSettings(*env_, database_)));
      for (const char* fixture : {"mysql_types.sql", "mysql_keys.sql"}) {
        const auto result = runSqlScript(*db, readSqlScript(test::fixtureFile(fixture)));
        if (!result.ok()) {
          setupError_ = std::string(fixture) + " statement " +
                        std::to_string(result.failedStatement) + ": " + result.serverMessage;
          return;
        }
      }
    } catch (const std::exception& e) {
      setupError_ = std::string("cannot prepare the test database: ") + e.what();
    }
  }

  static void TearDownTestSuite() {
    if (!env_) return;
    try {
      openBackend(ConnectionRecipe::forSchema(
                      test::mysqlSettings(*env_, env_->at("KELO_TEST_MYSQL_DATABASE"))))
          ->execute("DROP DATABASE IF EXISTS `" + database_ + "`");
    } catch (const std::exception&) {
    }
  }

  void SetUp() override {
    KELO_REQUIRE_MARIADB(env_);
    ASSERT_EQ(setupError_, "");
    db = openBackend(ConnectionRecipe::forSchema(test::mysqlSettings(*env_, database_)));
  }

  std::unique_ptr<SchemaBackend> open(const std::string& database) {
    return openBackend(ConnectionRecipe::forSchema(test::mysqlSettings(*env_, database)));
  }

  static std::optional<test::ServiceEnv> env_;
  static std::string database_;
  static std::string setupError_;
  std::unique_ptr<SchemaBackend> db;
};

std::optional<test::ServiceEnv> MariaDb::env_;
std::string MariaDb::database_;
std::string MariaDb::setupError_;

TEST_F(MariaDb, PasswordWithSemicolonAndBraceLogsIn) {
  // The test user's password holds ";", "}" and "="; every connection of this
  // suite depends on brace quoting, this one says so.
  EXPECT_NE(env_->at("KELO_TEST_MYSQL_PASSWORD").find_first_of(";}"), std::string::npos);
  EXPECT_FALSE(db->tables().empty());
}

TEST_F(MariaDb, WrongPasswordFailsWithoutShowingIt) {
  auto s = test::mysqlSettings(*env_, database_);
  s.password = "wrong;pw}secret";
  try {
    openBackend(ConnectionRecipe::forSchema(s));
    FAIL() << "connected with a wrong password";
  } catch (const SchemaError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("Access denied"), std::string::npos) << what;
    EXPECT_EQ(what.find("wrong;pw}secret"), std::string::npos) << what;
    EXPECT_EQ(what.find("PWD"), std::string::npos) << what;
  }
}

TEST_F(MariaDb, TableListShowsOnlyTheConnectedDatabase) {
  const auto rows = db->tables();
  for (const char* name : {"all_types", "auto_key", "text_key", "composite_key", "no_key", "victim"}) {
    EXPECT_TRUE(hasTable(rows, name)) << name;
  }
  for (const char* name : {"elsewhere_only", "global_status", "user", "db"}) {
    EXPECT_FALSE(hasTable(rows, name)) << name;
  }
  const auto view = std::find_if(rows.begin(), rows.end(),
                                 [](const TableRow& r) { return r.name == "auto_key_view"; });
  ASSERT_NE(view, rows.end());
  EXPECT_EQ(view->type, "VIEW");
  EXPECT_FALSE(isListedUserTable(*view));
  EXPECT_TRUE(isListedUserTable(rows.front()));

  // Without a database there is nothing to list.
  EXPECT_TRUE(open("")->tables().empty());
}

TEST_F(MariaDb, TypeWordsOfEveryCommonColumnType) {
  const struct {
    const char* column;
    int ado;
    const char* word;
  } cases[] = {
      {"c_tinyint", 16, "numeric"},    {"c_utinyint", 17, "numeric"},
      {"c_bool", 16, "numeric"},       {"c_smallint", 2, "numeric"},
      {"c_usmallint", 18, "numeric"},  {"c_mediumint", 3, "numeric"},
      {"c_int", 3, "numeric"},         {"c_uint", 19, "numeric"},
      {"c_bigint", 20, "numeric"},     {"c_ubigint", 21, "numeric"},
      {"c_decimal", 131, "numeric"},   {"c_float", 4, "numeric"},
      {"c_double", 5, "numeric"},      {"c_bit", 11, "boolean"},
      {"c_date", 133, "date"},         {"c_time", 134, "date"},
      {"c_datetime", 135, "date"},     {"c_timestamp", 135, "date"},
      {"c_year", 18, "numeric"},        {"c_char", 129, "text"},
      {"c_varchar", 200, "text"},      {"c_text", 201, "text"},
      {"c_mediumtext", 201, "text"},   {"c_longtext", 201, "text"},
      {"c_enum", 129, "text"},         {"c_set", 129, "text"},
      {"c_binary", 128, "numeric"},    {"c_varbinary", 204, "memo"},
      {"c_blob", 205, "text"},         {"c_json", 201, "text"},
      {"Größe", 200, "text"},
  };
  const auto cols = db->columns("all_types");
  ASSERT_EQ(cols.size(), std::size(cases));
  for (std::size_t i = 0; i < cols.size(); ++i) {
    EXPECT_EQ(cols[i].name, cases[i].column);
    EXPECT_EQ(cols[i].adoType, cases[i].ado) << cases[i].column;
    EXPECT_EQ(adoTypeCategory(cols[i].adoType), cases[i].word) << cases[i].column;
  }
}

TEST_F(MariaDb, NullabilityWords) {
  const std::map<std::string, std::string> expected = {
      {"c_int", "Required"}, {"c_varchar", "Required"}, {"c_tinyint", "Nullable"},
      {"c_text", "Nullable"}, {"c_timestamp", "Nullable"}};
  for (const auto& c : db->columns("all_types")) {
    if (expected.count(c.name)) {
      EXPECT_EQ(nullabilityWord(c.attributes), expected.at(c.name)) << c.name;
    }
  }
  // The driver reports an AUTO_INCREMENT column as nullable, NOT NULL or not.
  const auto id = db->column("auto_key", "id");
  ASSERT_EQ(id.size(), 1u);
  EXPECT_EQ(nullabilityWord(id[0].attributes), "Nullable");
  EXPECT_EQ(nullabilityWord(db->column("auto_key", "name")[0].attributes), "Required");
}

// A NOT NULL column with a declared default may be left empty: the database
// fills it in. One without stays required. The default itself is read: a
// literal's value, or an expression the database works out.
TEST_F(MariaDb, ADeclaredDefaultIsReadAndMakesANotNullColumnDefaulted) {
  using Kind = ColumnDefault::Kind;
  const struct {
    bool hasDefault;
    const char* word;
    ColumnDefault value;
  } none{false, "Required", {}};
  const std::map<std::string, decltype(none)> expected = {
      {"id", none},
      {"d_text", {true, "Defaulted", {Kind::Literal, "x"}}},
      {"d_null", {true, "Defaulted", {Kind::Literal, "NULL"}}},
      {"d_number", {true, "Defaulted", {Kind::Literal, "0"}}},
      {"no_default", none},
      {"n_default", {true, "Nullable", {Kind::Literal, "y"}}},
      {"n_plain", {false, "Nullable", {}}},
      // The driver calls a TIMESTAMP nullable: NULL stores the time.
      {"stamped", {true, "Nullable", {Kind::Expression, "current_timestamp()"}}},
      {"quoted", {true, "Nullable", {Kind::Literal, "it's"}}}};
  const auto columns = db->columns("with_defaults");
  ASSERT_EQ(columns.size(), expected.size());
  for (const auto& c : columns) {
    const auto& want = expected.at(c.name);
    ASSERT_TRUE(c.hasDefault.has_value()) << c.name;
    EXPECT_EQ(*c.hasDefault, want.hasDefault) << c.name;
    EXPECT_EQ(nullabilityWord(c.attributes, *c.hasDefault), want.word) << c.name;
    EXPECT_EQ(c.columnDefault.kind, want.value.kind) << c.name;
    EXPECT_EQ(c.columnDefault.text, want.value.text) << c.name;
  }
}

TEST_F(MariaDb, KeyShapes) {
  const struct {
    const char* table;
    std::optional<std::string> key;
    std::optional<bool> numeric;
    bool autoNumber;
    const char* autonumberField;
    bool composite;
  } cases[] = {
      {"auto_key", "id", true, true, "id", false},
      {"text_key", "code", std::nullopt, false, "", false},
      {"composite_key", std::nullopt, std::nullopt, false, "", true},
      {"no_key", std::nullopt, std::nullopt, false, "", false},
      // The key column comes first, the auto-increment column last: last write wins.
      {"auto_not_key", "n", true, true, "n", false},
      // A primary key of numbers the database does not number, in a table
      // named with a dash: numeric all the same.
      {"dog-list", "id", true, false, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const auto cols = db->columns(c.table);
    const TypeLookup lookup = [&cols](const std::string& f) {
      for (const auto& col : cols) {
        if (col.name == f) return adoTypeCategory(col.adoType);
      }
      return std::string("unknown");
    };
    const auto d = detectKeyFields(cols, true, lookup);
    EXPECT_EQ(d.uniqueKey, c.key);
    EXPECT_EQ(d.keyNumeric, c.numeric);
    EXPECT_EQ(d.tickAutoNumber, c.autoNumber);
    EXPECT_EQ(d.autonumberField, c.autonumberField);
    EXPECT_EQ(d.compositeKey, c.composite);
    EXPECT_FALSE(db->catalog(c.table));  // the catalog pass is for Access only
  }
}

// What identifies a row: the primary key and the unique indexes, each its
// columns in order; a plain index is none of them.
TEST_F(MariaDb, KeysAreThePrimaryKeyAndTheUniqueIndexes) {
  using Columns = std::vector<std::string>;
  const struct {
    const char* table;
    Columns primary;
    std::vector<Columns> unique;
  } cases[] = {
      {"auto_key", {"id"}, {}},
      {"composite_key", {"order_id", "product_id"}, {}},
      {"no_key", {}, {}},
      {"auto_not_key", {"code"}, {{"n"}}},
      {"dog-list", {"id"}, {}},
      {"unique_indexes", {"id"}, {{"code"}, {"b", "a"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const auto keys = db->keys(c.table);
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ(keys->primaryKey, c.primary);
    EXPECT_EQ(keys->uniqueIndexes, c.unique);
  }
}

TEST_F(MariaDb, CraftedNamesCannotRunSql) {
  for (const std::string crafted :
       {"x; DROP TABLE victim --", "victim; DROP TABLE victim", "victim`; DROP TABLE victim; --",
        "all_types WHERE 1=1; DROP TABLE victim"}) {
    EXPECT_THROW(db->columns(crafted), SchemaError) << crafted;
    EXPECT_THROW(readSideTableFields(*db, crafted), SchemaError) << crafted;
  }
  // A drop-down entry whose value field is SQL.
  EXPECT_EQ(linkedFieldType(*db, "auto_key", "id FROM victim; DROP TABLE victim; --"), std::nullopt);
  EXPECT_EQ(linkedFieldType(*db, "auto_key", "name"), "text");

  // Real names that look like SQL are quoted and read like any other.
  const auto evil = db->columns("evil`; DROP TABLE victim; --");
  ASSERT_EQ(evil.size(), 2u);
  EXPECT_EQ(evil[1].name, "x; DROP TABLE victim");
  EXPECT_EQ(linkedFieldType(*db, "evil`; DROP TABLE victim; --", "x; DROP TABLE victim"), "numeric");

  EXPECT_TRUE(hasTable(db->tables(), "victim"));
  EXPECT_EQ(test::mysqlQuery(*env_, database_, "SELECT COUNT(*) FROM victim"), "0\n");
}

// A table is found by its exact spelling, else by the one name equal to it
// ignoring letter case; "_" and "%" in a name are letters, not patterns.
TEST_F(MariaDb, TableNamesResolveExactlyThenIgnoringCase) {
  db->execute("CREATE TABLE IF NOT EXISTS ab_c (only_in_ab_c INT)");
  db->execute("CREATE TABLE IF NOT EXISTS abxc (only_in_abxc INT)");
  db->execute("CREATE TABLE IF NOT EXISTS `50%off` (only_in_percent INT)");
  const struct {
    std::string asked;
    std::string firstColumn;
  } cases[] = {{"ab_c", "only_in_ab_c"},   {"abxc", "only_in_abxc"},     {"AB_C", "only_in_ab_c"},
               {"50%off", "only_in_percent"}, {"Auto_Key", "id"}};
  for (const auto& c : cases) {
    const auto columns = db->columns(c.asked);
    ASSERT_FALSE(columns.empty()) << c.asked;
    EXPECT_EQ(columns[0].name, c.firstColumn) << c.asked;
  }
  for (const std::string missing : {"ab%", "a_xc", "nowhere"}) EXPECT_THROW(db->columns(missing), SchemaError) << missing;
  // The list: every table and view once, in the server's name order.
  std::string listed;
  for (const auto& row : db->tables()) listed += row.name + "\n";
  EXPECT_EQ(listed, test::mysqlQuery(*env_, database_,
                                     "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                     "ORDER BY TABLE_NAME"));
}

TEST_F(MariaDb, ScriptImportRunsEveryStatement) {
  const auto statements = readSqlScript(test::fixtureFile("import_ok.sql"));
  const auto result = runSqlScript(*db, statements);
  ASSERT_TRUE(result.ok()) << "statement " << result.failedStatement << ": " << result.serverMessage;
  EXPECT_EQ(result.executed, statements.size());
  EXPECT_EQ(test::mysqlQuery(*env_, database_, "SELECT id, note FROM import_notes ORDER BY id"),
            "1\ta;b\n"
            "2\tit's; -- not a comment\n"
            "3\tdouble \"quoted\"; text\n"
            "4\tback\\\\slash'; /* kept */\n"  // the client escapes the backslash
            "5\t# not a comment either\n");
  EXPECT_FALSE(hasTable(db->tables(), "never_created"));
}

TEST_F(MariaDb, ScriptImportStopsAtTheBadStatement) {
  const auto result = runSqlScript(*db, readSqlScript(test::fixtureFile("import_bad.sql")));
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.failedStatement, 3u);
  EXPECT_EQ(result.failedLine, 3);
  EXPECT_EQ(result.executed, 2u);
  EXPECT_NE(result.serverMessage.find("SQL syntax"), std::string::npos) << result.serverMessage;
  // What ran before stays; what follows never ran.
  EXPECT_EQ(test::mysqlQuery(*env_, database_, "SELECT id FROM import_partial"), "1\n");
  EXPECT_FALSE(hasTable(db->tables(), "import_never"));
}

TEST(MariaDbDriver, ConfiguredDriverMustBeInstalled) {
  ConnectionSettings s;
  s.kind = DatabaseKind::MySql;
  s.mysqlServer = "127.0.0.1:1";
  BackendOptions options;
  options.mysqlDriver = "MySQL ODBC 3.51 Driver";  // the Windows name; no such driver here
  try {
    openBackend(ConnectionRecipe::forSchema(s), options);
    FAIL() << "opened with a driver that is not installed";
  } catch (const SchemaError& e) {
    EXPECT_NE(std::string(e.what()).find("not installed"), std::string::npos) << e.what();
  }
}

TEST(MariaDbDriver, DeadServerTimesOut) {
  // A listener that accepts and never answers, like a hung server.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(listener, 4), 0);
  socklen_t len = sizeof addr;
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len), 0);

  ConnectionSettings s;
  s.kind = DatabaseKind::MySql;
  s.mysqlServer = "127.0.0.1:" + std::to_string(ntohs(addr.sin_port));
  s.userId = "nobody";
  BackendOptions options;
  options.loginTimeoutSeconds = 2;
  options.queryTimeoutSeconds = 2;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(openBackend(ConnectionRecipe::forSchema(s), options), SchemaError);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  close(listener);
}

// The reserved words the field reader names on a MySQL project are the
// server's own: each fails as an unquoted column name, while the names the
// program's older list flagged (`name`, `state` ...) are plain names here.
TEST_F(MariaDb, TheReservedWordsAreThoseTheServerRefusesAsColumnNames) {
  auto columnNamed = [this](std::string_view word) {
    try {
      db->execute("CREATE TEMPORARY TABLE kelo_word_probe (" + std::string(word) + " INT)");
    } catch (const std::exception&) {
      return false;
    }
    db->execute("DROP TEMPORARY TABLE kelo_word_probe");
    return true;
  };
  for (std::string_view word : kMariaDbReservedWords) EXPECT_FALSE(columnNamed(word)) << word;
  for (std::string_view word : {"name", "state", "list", "field", "class", "location", "date", "text", "value"}) {
    EXPECT_TRUE(columnNamed(word)) << word;
    std::string upper(word);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(std::find(kMariaDbReservedWords.begin(), kMariaDbReservedWords.end(), upper),
              kMariaDbReservedWords.end())
        << word;
  }
}

}  // namespace
}  // namespace kelo::schema
