// Data sources of a temporary odbc.ini (written by scripts/mariadb-start):
// one on the MariaDB server, one on a SQLite file.
#include <gtest/gtest.h>

#include <algorithm>

#include "schema/key_detection.h"
#include "schema/schema_backend.h"
#include "schema/side_tables.h"
#include "schema/type_mapping.h"
#include "test_services.h"

namespace kelo::schema {
namespace {

class DataSource : public testing::Test {
 protected:
  void SetUp() override {
    env = test::serviceEnv();
    KELO_REQUIRE_MARIADB(env);
  }

  ConnectionSettings dsn(const std::string& key, DatabaseKind kind) {
    if (!env->count(key)) ADD_FAILURE() << "no " << key << " in " << test::serviceEnvPath();
    ConnectionSettings s;
    s.kind = kind;
    s.dsnTicked = true;
    s.dsnName = env->count(key) ? env->at(key) : "";
    s.userId = env->at("KELO_TEST_MYSQL_USER");
    s.password = env->at("KELO_TEST_MYSQL_PASSWORD");
    return s;
  }

  std::optional<test::ServiceEnv> env;
};

TEST_F(DataSource, MySqlProjectThroughADataSource) {
  const auto s = dsn("KELO_TEST_MYSQL_DSN", DatabaseKind::MySql);
  auto db = openBackend(ConnectionRecipe::forSchema(s));
  db->execute("CREATE TABLE IF NOT EXISTS dsn_probe (id INT PRIMARY KEY, label VARCHAR(10))");
  const auto rows = db->tables();
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                          [](const TableRow& r) { return r.name == "dsn_probe" && r.type == "TABLE"; }));
  const auto fields = readSideTableFields(*db, "dsn_probe");
  EXPECT_EQ(fields.names, (std::vector<std::string>{"id", "label"}));
  EXPECT_EQ(fields.typeWords, (std::vector<std::string>{"numeric", "text"}));

  auto wrong = s;
  wrong.password = "nope";
  EXPECT_THROW(openBackend(ConnectionRecipe::forSchema(wrong)), SchemaError);
  auto missing = s;
  missing.dsnName = "kelo_no_such_dsn";
  EXPECT_THROW(openBackend(ConnectionRecipe::forSchema(missing)), SchemaError);
}

TEST_F(DataSource, SqliteFileThroughADataSource) {
  // SQL Server projects always go through a data source; any driver will do.
  auto db = openBackend(ConnectionRecipe::forSchema(dsn("KELO_TEST_SQLITE_DSN", DatabaseKind::SqlServer)));
  db->execute("DROP TABLE IF EXISTS pets");
  db->execute("DROP TABLE IF EXISTS victim");
  db->execute(
      "CREATE TABLE pets (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(20) NOT NULL, "
      "weight DOUBLE, born DATE)");
  db->execute("CREATE TABLE victim (id INTEGER)");

  const auto rows = db->tables();
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                          [](const TableRow& r) { return r.name == "pets" && r.type == "TABLE"; }));

  const auto cols = db->columns("pets");
  ASSERT_EQ(cols.size(), 4u);
  std::vector<std::string> words;
  for (const auto& c : cols) words.push_back(adoTypeCategory(c.adoType));
  EXPECT_EQ(words, (std::vector<std::string>{"numeric", "text", "numeric", "date"}));
  EXPECT_EQ(nullabilityWord(cols[1].attributes), "Required");

  const TypeLookup lookup = [&](const std::string& f) {
    for (std::size_t i = 0; i < cols.size(); ++i) {
      if (cols[i].name == f) return words[i];
    }
    return std::string("unknown");
  };
  const auto d = detectKeyFields(cols, true, lookup);
  EXPECT_EQ(d.uniqueKey, "id");
  EXPECT_FALSE(d.compositeKey);

  EXPECT_THROW(db->columns("pets; DROP TABLE victim"), SchemaError);
  EXPECT_EQ(db->quoteIdentifier("a\"b"), "\"a\"\"b\"");
  EXPECT_NO_THROW(db->columns("victim"));
}

}  // namespace
}  // namespace kelo::schema
