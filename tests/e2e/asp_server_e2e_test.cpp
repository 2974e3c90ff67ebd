// The ASP server of scripts/asp-start on pages of its own: a page runs as
// IIS runs it (its @ directive first, Option Explicit honoured, an error
// answered 500 and logged with the page's line), ASP's objects behave as
// IIS's (the request's values in IIS's order and in UTF-8, the session
// kept by its cookie, the application shared, Redirect and End), the
// engine's missing functions are there, and ADODB is answered through
// unixODBC and MariaDB's Connector/ODBC (types, NULL, a rolled-back
// transaction, the database's error number).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "e2e_support.h"
#include "page_forms.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct AspServer {
  explicit AspServer(const fs::path& docroot) : state(dir.path() / "state") {
    const std::string command = std::string(KELO_SCRIPTS_DIR) + "/asp-start '" + docroot.string() + "' '" + state.string() + "' >/dev/null 2>&1";
    started = std::system(command.c_str()) == 0;
    std::ifstream env(state / "asp.env");
    for (std::string line; std::getline(env, line);)
      if (line.rfind("KELO_ASP_URL=", 0) == 0) url = line.substr(13) + "/";
  }
  ~AspServer() { std::system((std::string(KELO_SCRIPTS_DIR) + "/asp-stop '" + state.string() + "' >/dev/null 2>&1").c_str()); }
  std::string log() const {
    std::ifstream in(state / "asp.log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  testing::TempDir dir;
  fs::path state;
  bool started = false;
  std::string url;
};

const fs::path kPages = fs::path(KELO_E2E_FIXTURES) / "asp_server";

TEST(AspServerE2eTest, APageErrorIsAnsweredAsIisAnswersItAndLoggedWithItsLine) {
  KELO_REQUIRE_ASP_E2E();
  AspServer server(kPages);
  ASSERT_TRUE(server.started);
  HttpClient visitor;
  const Response undeclared = visitor.get(server.url + "undeclared.asp");
  EXPECT_EQ(undeclared.status, 500);
  EXPECT_FALSE(contains(undeclared.body, "never here"));
  const Response late = visitor.get(server.url + "late_directive.asp");
  EXPECT_EQ(late.status, 500);
  EXPECT_FALSE(contains(late.body, "late"));
  // A page the runner cannot write for Wine's engine is refused likewise,
  // never left unanswered nor run on a guess.
  const Response unrespelled = visitor.get(server.url + "unrespelled.asp");
  EXPECT_EQ(unrespelled.status, 500);
  EXPECT_FALSE(contains(unrespelled.body, "never here"));
  const std::string log = server.log();
  EXPECT_TRUE(contains(log, "ASP error: /undeclared.asp")) << log;
  EXPECT_TRUE(contains(log, "undeclared.asp:6: notDeclared = 2")) << log;
  EXPECT_TRUE(contains(log, "ASP 0140")) << log;
  EXPECT_TRUE(contains(log, "ASP error: /unrespelled.asp: NotRespelled a number written before its comparison")) << log;
  EXPECT_TRUE(contains(log, "(unrespelled.asp:6)")) << log;
  EXPECT_EQ(aspProblems(log).size(), 3U) << log;
}

TEST(AspServerE2eTest, TheRequestSessionApplicationAndTextBehaveAsOnIis) {
  KELO_REQUIRE_ASP_E2E();
  AspServer server(kPages);
  ASSERT_TRUE(server.started);
  HttpClient visitor;
  visitor.setCookieLine("127.0.0.1\tFALSE\t/\tFALSE\t0\tname\tc");
  // "Zoë" and a sign outside the BMP (U+1F3BB), as UTF-8 in the query.
  const std::string zoe = "Zo\xC3\xAB\xF0\x9F\x8E\xBB";
  const Response first = visitor.post(server.url + "echo.asp?" + HttpClient::encode({{"name", zoe}}), {{"name", "f"}});
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_TRUE(contains(first.body, "name=" + zoe + "|length=5|first=90|query=" + zoe + "|form=f|cookie=c|count=1"))
      << first.body;
  EXPECT_TRUE(contains(first.body, "visits=1|hits=1|text=Zo\xC3\xAB \xF0\x9F\x8E\xBB|"
                                   "html=&lt;&#233; &amp; &quot;x&quot;&gt;|url=a+b%2F%C3%A9%F0%9F%98%80"))
      << first.body;
  EXPECT_TRUE(contains(first.body, "split=two|join=a-b|days=60|dates=True;True;False;False;False|hard=yes,more,empty")) << first.body;
  EXPECT_TRUE(contains(first.contentType, "utf-8")) << first.contentType;
  bool sessionCookie = false;
  for (const auto& cookie : first.setCookies) sessionCookie = sessionCookie || cookie.rfind("ASPSESSIONID", 0) == 0;
  EXPECT_TRUE(sessionCookie);

  // The form, then the cookie, when the query has no such name.
  EXPECT_TRUE(contains(visitor.post(server.url + "echo.asp", {{"name", "f"}}).body, "name=f|"));
  EXPECT_TRUE(contains(visitor.get(server.url + "echo.asp").body, "name=c|length=1|first=99|query=|form=|cookie=c|count=0"));
  // The session counted this visitor's three requests; another visitor
  // has a session of its own and the application's count.
  HttpClient other;
  const Response second = other.get(server.url + "echo.asp");
  EXPECT_TRUE(contains(second.body, "visits=1|hits=4")) << second.body;
  EXPECT_TRUE(contains(visitor.get(server.url + "echo.asp").body, "visits=4|hits=5"));

  const Response away = visitor.get(server.url + "echo.asp?go=away");
  EXPECT_EQ(away.status, 302);
  EXPECT_EQ(away.location, "elsewhere.asp?from=echo");
  const Response ended = visitor.get(server.url + "echo.asp?end=1");
  EXPECT_TRUE(contains(ended.body, "ended"));
  EXPECT_FALSE(contains(ended.body, "never"));
  EXPECT_TRUE(aspProblems(server.log()).empty()) << server.log();

  // After a Flush the head is sent: a header or status fails as IIS's ASP
  // 0156 (80004005), and a redirect's error follows the text already sent.
  const Response trapped = visitor.get(server.url + "flushed.asp?trap=1");
  EXPECT_EQ(trapped.body.substr(0, trapped.body.find_last_not_of("\r\n") + 1), "sent|80004005|80004005");
  EXPECT_EQ(trapped.headers.count("x-late"), 0u);
  const Response late = visitor.get(server.url + "flushed.asp");
  EXPECT_EQ(late.status, 200);
  EXPECT_EQ(late.body.rfind("sent|<html>", 0), 0u) << late.body;
  EXPECT_TRUE(contains(server.log(), "ASP 0156")) << server.log();
}

TEST(AspServerE2eTest, AdodbIsAnsweredByTheDatabase) {
  KELO_REQUIRE_ASP_E2E();
  const auto env = schema::test::serviceEnv();
  ASSERT_TRUE(env);
  const std::string database = "kelo_asp_server_" + std::to_string(::getpid());
  schema::test::mysqlQuery(*env, "", "CREATE DATABASE `" + database + "` CHARACTER SET utf8mb4");
  EXPECT_EQ(schema::test::mysqlQuery(*env, database,
                                     "SET NAMES utf8mb4; CREATE TABLE kinds (n INT PRIMARY KEY, d DECIMAL(6,2), t DATETIME, m VARCHAR(20) NULL, "
                                     "x VARCHAR(20)) DEFAULT CHARSET=utf8mb4;"
                                     "INSERT INTO kinds VALUES (1, 12.50, '2024-03-05 10:30:00', NULL, '\xC3\x85ngstr\xC3\xB6m \xF0\x9F\x98\x80'),"
                                     "(2, 0.10, '1850-06-01 18:00:00', 'm', 'b')"),
            "");
  AspServer server(kPages);
  ASSERT_TRUE(server.started);
  std::string password;
  for (char c : env->at("KELO_TEST_MYSQL_PASSWORD")) password += c == '}' ? std::string("}}") : std::string(1, c);
  const std::string connection = "Driver={MariaDB ODBC 3.1 Driver};Server=" + env->at("KELO_TEST_MYSQL_HOST") +
                                 ";Port=" + env->at("KELO_TEST_MYSQL_PORT") + ";Database=" + database +
                                 ";UID=" + env->at("KELO_TEST_MYSQL_USER") + ";PWD={" + password + "};Charset=utf8mb4";
  HttpClient visitor;
  const Response page = visitor.get(server.url + "database.asp?" + HttpClient::encode({{"connection", connection}}));
  schema::test::mysqlQuery(*env, "", "DROP DATABASE `" + database + "`");
  ASSERT_EQ(page.status, 200) << server.log();
  EXPECT_EQ(page.body.substr(0, page.body.find_last_not_of("\r\n") + 1),
            "rows=2|fields=5|1;Currency=12.5;2024-3-5 10;TrueFalseFalse;True;\xC3\x85ngstr\xC3\xB6m \xF0\x9F\x98\x80|2;Currency=0.1;1850-6-1 18;TrueFalseFalse;False;b"
            "|error=True;1062;23000|count=2");
}

// The harness connects as a host's ADO and ODBC driver manager would: by
// the driver's one installed name with the host and the port apart, or by
// a DSN; it hands each value as ADO over MariaDB's Connector/ODBC does, and
// a page stops at Response.End under an error trap.
TEST(AspServerE2eTest, ConnectsAndHandsValuesAsAdoOverTheDriver) {
  KELO_REQUIRE_ASP_E2E();
  const auto env = schema::test::serviceEnv();
  ASSERT_TRUE(env);
  const std::string database = "kelo_asp_values_" + std::to_string(::getpid());
  schema::test::mysqlQuery(*env, "", "CREATE DATABASE `" + database + "` CHARACTER SET utf8mb4");
  EXPECT_EQ(schema::test::mysqlQuery(*env, database,
                                     "CREATE TABLE cases (name VARCHAR(20) PRIMARY KEY, d DECIMAL(19,4) NULL, f DOUBLE NULL, "
                                     "b BIGINT NULL, k BINARY(16) NULL);"
                                     "INSERT INTO cases (name, d, f, b, k) VALUES "
                                     "('decimal', 123456789012345.1234, NULL, NULL, NULL),"
                                     "('decimal, negative', -999999999999999.9999, NULL, NULL, NULL),"
                                     "('double', NULL, 0.30000000000000004, NULL, NULL),"
                                     "('bigint', NULL, NULL, 9007199254740993, NULL),"
                                     "('binary', NULL, NULL, NULL, UNHEX('00FF0D0A2527225C0001020304050607'))"),
            "");
  AspServer server(kPages);
  ASSERT_TRUE(server.started);
  std::string password;
  for (char c : env->at("KELO_TEST_MYSQL_PASSWORD")) password += c == '}' ? std::string("}}") : std::string(1, c);
  const std::string host = env->at("KELO_TEST_MYSQL_HOST"), port = env->at("KELO_TEST_MYSQL_PORT");
  const std::string account = ";UID=" + env->at("KELO_TEST_MYSQL_USER") + ";PWD={" + password + "}";
  const std::string pages = "Driver={MariaDB ODBC 3.1 Driver};Server=" + host + ";Port=" + port + ";Database=" + database +
                            account + ";Charset=utf8mb4";
  struct Line {
    const char* what;
    std::string line;
    const char* answer;
  };
  const Line lines[] = {
      {"the old line", "server=" + host + ":" + port + ";driver=MySQL;db=" + database + account, "refused"},
      {"a driver name not installed", "Driver={MariaDB Unicode};Server=" + host + ";Port=" + port + account, "refused"},
      {"the host and port in one", "Driver={MariaDB ODBC 3.1 Driver};Server=" + host + ":" + port + account, "refused"},
      {"the pages' line", pages, "opened"},
      {"a DSN", "DSN=" + env->at("KELO_TEST_MYSQL_DSN") + account, "opened"},
  };
  HttpClient visitor;
  for (const Line& line : lines) {
    const Response page = visitor.get(server.url + "ado_values.asp?" + HttpClient::encode({{"connection", line.line}}));
    EXPECT_EQ(page.status, 200) << line.what << server.log();
    EXPECT_EQ(page.body, line.answer) << line.what;
  }
  const Response values =
      visitor.get(server.url + "ado_values.asp?" + HttpClient::encode({{"connection", pages}, {"values", "1"}}));
  const Response ended = visitor.get(server.url + "ado_values.asp?" + HttpClient::encode({{"connection", pages}, {"end", "1"}}));
  const std::string ranOn = schema::test::mysqlQuery(*env, database, "SELECT COUNT(*) FROM cases WHERE name = 'ran on'");
  schema::test::mysqlQuery(*env, "", "DROP DATABASE `" + database + "`");
  EXPECT_EQ(values.body.substr(0, values.body.find_last_not_of("\r\n") + 1),
            "opened|bigint:20=9007199254740993|binary:128(16)=16|decimal:131(19,4)=123456789012345.1234"
            "|decimal, negative:131(19,4)=-999999999999999.9999|double:5=True,False")
      << server.log();
  EXPECT_EQ(ended.body, "opened");
  EXPECT_EQ(ranOn.substr(0, ranOn.find_last_not_of("\r\n") + 1), "0");
}

// Text travels whole on the driver's sound path (letters whose UTF-16 form
// ends in D8..DB among it: the driver's wide path cuts them), and a
// Command's parameters are bound by their ADO type as ADO binds them: a
// DECIMAL of 20 places and a DOUBLE of 17 digits find their row, a text is
// stored byte for byte, a value that is no number for an integer is
// refused by ADO itself.
TEST(AspServerE2eTest, TextAndParametersTravelAsAdoBindsThemOverTheDriver) {
  KELO_REQUIRE_ASP_E2E();
  const auto env = schema::test::serviceEnv();
  ASSERT_TRUE(env);
  const std::string database = "kelo_asp_parameters_" + std::to_string(::getpid());
  schema::test::mysqlQuery(*env, "", "CREATE DATABASE `" + database + "` CHARACTER SET utf8mb4");
  EXPECT_EQ(schema::test::mysqlQuery(*env, database,
                                     "SET NAMES utf8mb4; CREATE TABLE letters (n INT PRIMARY KEY, t VARCHAR(40), d DECIMAL(30,20), f DOUBLE) "
                                     "DEFAULT CHARSET=utf8mb4;"
                                     "INSERT INTO letters VALUES (1, '\xC3\x98" "abcdef', 0.10000000000000000001, 0.30000000000000004),"
                                     "(2, 'A \xC3\x9Altima Guerra', 0.1, 0.3)"),
            "");
  AspServer server(kPages);
  ASSERT_TRUE(server.started);
  std::string password;
  for (char c : env->at("KELO_TEST_MYSQL_PASSWORD")) password += c == '}' ? std::string("}}") : std::string(1, c);
  const std::string connection = "Driver={MariaDB ODBC 3.1 Driver};Server=" + env->at("KELO_TEST_MYSQL_HOST") +
                                 ";Port=" + env->at("KELO_TEST_MYSQL_PORT") + ";Database=" + database +
                                 ";UID=" + env->at("KELO_TEST_MYSQL_USER") + ";PWD={" + password + "};Charset=utf8mb4";
  HttpClient visitor;
  const Response page = visitor.get(server.url + "parameters.asp?" + HttpClient::encode({{"connection", connection}}));
  const std::string stored = schema::test::mysqlQuery(*env, database, "SELECT HEX(t) FROM letters WHERE n = 9");
  schema::test::mysqlQuery(*env, "", "DROP DATABASE `" + database + "`");
  ASSERT_EQ(page.status, 200) << server.log();
  EXPECT_EQ(page.body.substr(0, page.body.find_last_not_of("\r\n") + 1), "\xC3\x98" "abcdef|A \xC3\x9Altima Guerra|found=1|refused=3421;ADODB.Command") << server.log();
  // "Øl og Ú ט end" in UTF-8, nothing after it.
  EXPECT_EQ(stored.substr(0, stored.find_last_not_of("\r\n") + 1), "C3986C206F6720C39A20D79820656E64");
  EXPECT_TRUE(aspProblems(server.log()).empty()) << server.log();
}

// A table keyed by BINARY(16), its bytes NUL, CR, LF, quotes and a
// backslash among them: every record's detail page, reached from the
// results, answers with its record.
TEST(AspServerE2eTest, EveryDetailPageOfABinaryKeyedTableAnswers) {
  KELO_REQUIRE_ASP_E2E();
  SiteOptions options;
  options.php = false;
  options.table = "tokens";
  options.extraSql =
      "CREATE TABLE tokens (k BINARY(16) PRIMARY KEY, label VARCHAR(20) NOT NULL);"
      "INSERT INTO tokens VALUES (UNHEX('00000000000000000000000000000000'), 'row 1'),"
      "(UNHEX('0A0D2526273F2F5C00FF7E23262B2000'), 'row 2'), (UNHEX('FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF'), 'row 3');";
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  HttpClient visitor;
  const Response results = visitor.get(site->pageUrl("_search_results"));
  ASSERT_EQ(results.status, 200) << site->serverLog();
  std::set<std::string> links;
  const std::regex link("(tokens_detail\\.asp\\?key=[^\"']*)");
  for (auto it = std::sregex_iterator(results.body.begin(), results.body.end(), link); it != std::sregex_iterator(); ++it)
    links.insert(htmlDecoded((*it)[1].str()));
  ASSERT_EQ(links.size(), 3u) << results.body;
  std::set<std::string> rows;
  for (const std::string& address : links) {
    const Response detail = visitor.get(site->url(address));
    EXPECT_EQ(detail.status, 200) << address << " " << detail.location << site->serverLog();
    std::smatch row;
    if (std::regex_search(detail.body, row, std::regex("(row [0-9])"))) rows.insert(row[1].str());
  }
  EXPECT_EQ(rows, (std::set<std::string>{"row 1", "row 2", "row 3"}));
  EXPECT_TRUE(aspProblems(site->serverLog()).empty()) << site->serverLog();
}

}  // namespace
}  // namespace kelo::e2e
