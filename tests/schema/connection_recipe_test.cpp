/*
 * Checks which connection kind each of the three readers (schema, side tables, script import)
 * picks from the page settings. Also checks that a recipe carries only its kind's fields, and
 * tests the ODBC helpers: path joining, brace quoting, conditional quoting, host and port
 * splitting, and driver choice. The helper functions build expected recipes by hand for equality
 * comparisons.
 */
#include "schema/connection_recipe.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace kelo::schema {
namespace {

using Kind = ConnectionRecipe::Kind;

// Recipes written out by hand; every member left out stays empty.
ConnectionRecipe mysqlAt(std::string server, std::string database, std::string user, std::string password) {
  ConnectionRecipe r;
  r.kind = ConnectionRecipe::Kind::MySql;
  r.server = std::move(server);
  r.database = std::move(database);
  r.user = std::move(user);
  r.password = std::move(password);
  return r;
}

ConnectionRecipe dsnNamed(std::string dsn, std::string user, std::string password) {
  ConnectionRecipe r;
  r.kind = ConnectionRecipe::Kind::Dsn;
  r.dsn = std::move(dsn);
  r.user = std::move(user);
  r.password = std::move(password);
  return r;
}

ConnectionRecipe accessFile(std::string path) {
  ConnectionRecipe r;
  r.kind = ConnectionRecipe::Kind::Access;
  r.path = std::move(path);
  return r;
}

// Every field of every kind is filled in. A recipe that picked up a field belonging to another
// kind would therefore fail the equality checks.
ConnectionSettings settings(DatabaseKind kind, bool dsnTicked) {
  ConnectionSettings s;
  s.kind = kind;
  s.dsnTicked = dsnTicked;
  s.accessFolder = "/data";
  s.accessFile = "shop.mdb";
  s.dsnName = "shopdsn";
  s.userId = "ann";
  s.password = "secret";
  s.mysqlServer = "db.example";
  s.mysqlDatabase = "shop";
  return s;
}

// Traced row: SQL Server without the tick gives Dsn for the schema, Access for side tables and
// MySql for script import.
TEST(ConnectionRecipe, EachReaderPicksItsOwnConnection) {
  const struct {
    DatabaseKind kind;
    bool dsn;
    Kind schema, side, import;
  } cases[] = {
      // Access ignores the DSN tick for the table list but not for side tables.
      {DatabaseKind::Access, false, Kind::Access, Kind::Access, Kind::MySql},
      {DatabaseKind::Access, true, Kind::Access, Kind::Dsn, Kind::Dsn},
      {DatabaseKind::MySql, false, Kind::MySql, Kind::MySql, Kind::MySql},
      {DatabaseKind::MySql, true, Kind::Dsn, Kind::Dsn, Kind::Dsn},
      // SQL Server always uses the data source for its own table...
      {DatabaseKind::SqlServer, false, Kind::Dsn, Kind::Access, Kind::MySql},
      {DatabaseKind::SqlServer, true, Kind::Dsn, Kind::Dsn, Kind::Dsn},
  };
  for (const auto& c : cases) {
    const auto s = settings(c.kind, c.dsn);
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " dsn " << c.dsn);
    EXPECT_EQ(ConnectionRecipe::forSchema(s).kind, c.schema);
    EXPECT_EQ(ConnectionRecipe::forSideTables(s).kind, c.side);
    EXPECT_EQ(ConnectionRecipe::forScriptImport(s).kind, c.import);
  }
  // ...and its side tables, without the tick, get an Access file with no
  // path, which cannot open.
  EXPECT_EQ(ConnectionRecipe::forSideTables(settings(DatabaseKind::SqlServer, false)).path, "");
}

// Each recipe carries only the settings its kind opens with, as they stand.
TEST(ConnectionRecipe, CarriesTheSettingsOfItsKindUntouched) {
  // The MySQL recipe carries the server, database, user and password exactly as typed. An emptied
  // database stays empty and is not replaced by anything.
  auto s = settings(DatabaseKind::MySql, false);
  EXPECT_EQ(ConnectionRecipe::forSchema(s), mysqlAt("db.example", "shop", "ann", "secret"));
  s.mysqlDatabase = "";
  EXPECT_EQ(ConnectionRecipe::forSchema(s).database, "");

  auto sql = settings(DatabaseKind::SqlServer, false);
  sql.dsnName = "";
  // An empty DSN name still gives a Dsn recipe, with an empty name.
  EXPECT_EQ(ConnectionRecipe::forSchema(sql), dsnNamed("", "ann", "secret"));

  // An Access file is opened without credentials.
  EXPECT_EQ(ConnectionRecipe::forSchema(settings(DatabaseKind::Access, true)), accessFile("/data/shop.mdb"));
}

TEST(ConnectionRecipe, AccessPathGetsExactlyOneSlash) {
  // A slash is added only when the folder does not already end with one. An empty folder gives a
  // leading slash.
  EXPECT_EQ(joinAccessPath("/data", "shop.mdb"), "/data/shop.mdb");
  EXPECT_EQ(joinAccessPath("/", "shop.mdb"), "/shop.mdb");
  EXPECT_EQ(joinAccessPath("/data/", "shop.mdb"), "/data/shop.mdb");
  EXPECT_EQ(joinAccessPath("", "shop.mdb"), "/shop.mdb");
}

TEST(ConnectionRecipe, BraceQuotingKeepsEveryValueWhole) {
  // Braces are put around the value, and every closing brace inside it is doubled; opening braces
  // are left alone. So "}}" becomes "{" followed by "}}}}" and then "}".
  EXPECT_EQ(odbcBraceQuote(""), "{}");
  EXPECT_EQ(odbcBraceQuote("p;w}x"), "{p;w}}x}");
  EXPECT_EQ(odbcBraceQuote("}}"), "{}}}}}");
  EXPECT_EQ(odbcBraceQuote("{a}"), "{{a}}}");
}

TEST(ConnectionRecipe, ValuesCannotAddConnectionAttributes) {
  auto s = settings(DatabaseKind::MySql, false);
  s.password = "x};DATABASE={mysql";
  s.userId = "ann;SSLMODE=DISABLED";
  s.mysqlServer = "127.0.0.1:3307";
  // The port is split out into its own PORT attribute, and each value is braced. The injected
  // DATABASE therefore stays inside PWD's braces. The real DATABASE and CHARSET follow it.
  EXPECT_EQ(ConnectionRecipe::forSchema(s).odbcConnectionString("MariaDB Unicode"),
            "DRIVER={MariaDB Unicode};SERVER={127.0.0.1};PORT={3307};"
            "UID={ann;SSLMODE=DISABLED};PWD={x}};DATABASE={mysql};DATABASE={shop};"
            "CHARSET={utf8mb4}");

  auto d = settings(DatabaseKind::SqlServer, false);
  d.dsnName = "a;DRIVER=evil";
  // The DSN name is braced because it holds ";". UID and PWD hold nothing that needs it, so they
  // stay bare.
  EXPECT_EQ(ConnectionRecipe::forSchema(d).odbcConnectionString("unused"),
            "DSN={a;DRIVER=evil};UID=ann;PWD=secret");
}

TEST(ConnectionRecipe, ADataSourcesValuesAreBracedOnlyWhereTheyNeedIt) {
  const struct {
    const char* value;
    const char* written;
  } cases[] = {
      {"ChinookLite", "ChinookLite"},
      {"", ""},
      {"two words", "two words"},
      {"p;w", "{p;w}"},
      {"p}w", "{p}}w}"},
      {"{p", "{{p}"},
      {"a=b", "{a=b}"},
      {" lead", "{ lead}"},
      {"trail ", "{trail }"},
      {"\ttab", "{\ttab}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // odbcValue braces a value only if it holds ";", "{", "}" or "=", or begins or ends with
    // whitespace. A space in the middle and the empty string stay bare.
    EXPECT_EQ(odbcValue(c.value), c.written);
    auto d = settings(DatabaseKind::SqlServer, false);
    d.dsnName = c.value;
    d.userId = c.value;
    d.password = c.value;
    const std::string w = c.written;
    EXPECT_EQ(ConnectionRecipe::forSchema(d).odbcConnectionString("unused"), "DSN=" + w + ";UID=" + w + ";PWD=" + w);
  }
}

TEST(ConnectionRecipe, ServerTextMayCarryAPort) {
  const struct {
    const char* server;
    const char* host;
    int port;  // 0: none
  } cases[] = {
      {"db.example", "db.example", 0}, {"db.example:3307", "db.example", 3307},
      {"127.0.0.1:1", "127.0.0.1", 1}, {"host:", "host:", 0},
      {":3306", ":3306", 0},           {"host:33o6", "host:33o6", 0},
      {"host:70000", "host:70000", 0}, {"::1", "::1", 0},
      {"", "", 0},
  };
  for (const auto& c : cases) {
    // A port is split off only when a host comes before the colon and the digits after it form a
    // number from 1 to 65535. Otherwise the whole text stays as the host, as with "host:70000" and
    // "::1".
    const auto hp = splitHostPort(c.server);
    EXPECT_EQ(hp.host, c.host) << c.server;
    EXPECT_EQ(hp.port.value_or(0), c.port) << c.server;
  }
}

TEST(ConnectionRecipe, PrefersAMariaDbUnicodeDriver) {
  using V = std::vector<std::string>;
  // "MariaDB Unicode" wins even though plain "MariaDB" is listed before it. Without it, a MySQL
  // Unicode driver is picked over the ANSI one.
  EXPECT_EQ(pickMySqlDriver({"SQLite3", "MariaDB", "MariaDB Unicode", "MySQL ODBC 8.0 Unicode Driver"}),
            "MariaDB Unicode");
  EXPECT_EQ(pickMySqlDriver({"MySQL ODBC 8.0 ANSI Driver", "MySQL ODBC 8.0 Unicode Driver"}),
            "MySQL ODBC 8.0 Unicode Driver");
  // A list with no MariaDB or MySQL driver gives nullopt, and so does an empty list.
  EXPECT_EQ(pickMySqlDriver(V{"FreeTDS", "SQLite3"}), std::nullopt);
  EXPECT_EQ(pickMySqlDriver(V{}), std::nullopt);
}

}  // namespace
}  // namespace kelo::schema
