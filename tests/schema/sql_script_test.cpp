/*
 * Checks that splitSqlScript cuts a script into statements, each with the line it starts on, and
 * that runSqlScript passes them to a backend until one throws. A table of scripts drives
 * expectStatements, which compares the text and the line of each statement in turn.
 * RecordingBackend takes the place of the server: it keeps each statement it accepts and throws
 * SchemaError for any statement that contains its reject text. readSqlScript is checked against a
 * fixture file and against a file that is not there.
 */
#include "schema/sql_script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "test_services.h"

namespace kelo::schema {
namespace {

// One statement the splitter should return: its text without surrounding blanks, and the 1-based
// line of its first character rather than of the semicolon before it.
struct Expected {
  std::string text;
  int line;
};

void expectStatements(const std::string& script, const std::vector<Expected>& expected) {
  const auto got = splitSqlScript(script);
  // ASSERT stops the check when the counts differ, so the loop below never indexes past the end of
  // either vector.
  ASSERT_EQ(got.size(), expected.size()) << "script:\n" << script;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].text, expected[i].text) << "statement " << i + 1 << " of:\n" << script;
    EXPECT_EQ(got[i].line, expected[i].line) << "statement " << i + 1 << " of:\n" << script;
  }
}

TEST(SqlScript, SplitsAtSemicolonsOutsideQuotesAndComments) {
  const struct {
    const char* name;
    std::string script;
    std::vector<Expected> expected;
  } cases[] = {
      {"one per line", "A;\nB;\n", {{"A", 1}, {"B", 2}}},
      {"two on one line", "A; B;", {{"A", 1}, {"B", 1}}},
      {"continuation lines keep their line break", "SELECT a\nFROM t;",
       {{"SELECT a\nFROM t", 1}}},
      {"last statement without semicolon", "A;\nB", {{"A", 1}, {"B", 2}}},
      {"empty statements vanish", ";;\n ; A;;", {{"A", 2}}},
      {"semicolon in single quotes", "INSERT 'a;b'; C", {{"INSERT 'a;b'", 1}, {"C", 1}}},
      {"semicolon in double quotes", "X \"a;b\";", {{"X \"a;b\"", 1}}},
      {"semicolon in backticks", "X `a;b`;", {{"X `a;b`", 1}}},
      {"doubled quotes stay inside", "X 'it''s;'; Y", {{"X 'it''s;'", 1}, {"Y", 1}}},
      {"doubled backticks stay inside", "X `a``;b`;", {{"X `a``;b`", 1}}},
      {"backslash escapes the quote", "X 'a\\';b'; Y", {{"X 'a\\';b'", 1}, {"Y", 1}}},
      {"escaped backslash ends before the quote", "X 'a\\\\'; Y", {{"X 'a\\\\'", 1}, {"Y", 1}}},
      {"backslash is literal in backticks", "X `a\\`; Y", {{"X `a\\`", 1}, {"Y", 1}}},
      {"quote holding a line break", "X 'a\nb';\nY;", {{"X 'a\nb'", 1}, {"Y", 3}}},
      {"dash comment to end of line", "-- head; note\nA; -- tail; B\nC;", {{"A", 2}, {"C", 3}}},
      {"dash comment does not swallow the next line", "DELETE FROM t -- old rows\nWHERE id<10;",
       {{"DELETE FROM t \nWHERE id<10", 1}}},
      {"double dash without blank is not a comment", "SELECT 5--3;", {{"SELECT 5--3", 1}}},
      {"dash comment at the very end", "A;\n--", {{"A", 1}}},
      {"hash comment anywhere", "# a; b\nA; # c; d\n  # e;\nB;", {{"A", 2}, {"B", 4}}},
      {"block comment", "/* a;\n b; */ A /* ; */ B;\nC;", {{"A   B", 2}, {"C", 3}}},
      {"unclosed block comment hides the rest", "A; /* B;", {{"A", 1}}},
      {"executable comment is kept", "/*!40101 SET x=1 */;\nA;",
       {{"/*!40101 SET x=1 */", 1}, {"A", 2}}},
      {"comment markers inside quotes are text", "X '-- #/*';", {{"X '-- #/*'", 1}}},
      {"CR LF line ends", "A\r\nB;\r\nC;\r\n", {{"A\nB", 1}, {"C", 3}}},
      {"lone CR line ends", "A;\rB;", {{"A", 1}, {"B", 2}}},
      {"byte order mark", "\xEF\xBB\xBF" "A;", {{"A", 1}}},
      {"only comments", "-- nothing\n# here\n/* at all */", {}},
  };
  for (const auto& c : cases) {
    // SCOPED_TRACE adds the case name to every failure reported inside expectStatements.
    SCOPED_TRACE(c.name);
    expectStatements(c.script, c.expected);
  }
}

// A backend that records statements and rejects the ones it is told to.
class RecordingBackend : public SchemaBackend {
 public:
  // reject_ is matched as a substring anywhere in the statement, so "BAD" rejects both "BAD 1" and
  // "BAD 2".
  explicit RecordingBackend(std::string reject) : reject_(std::move(reject)) {}
  std::vector<TableRow> tables() override { return {}; }
  std::vector<ColumnInfo> columns(const std::string&) override { return {}; }
  std::optional<CatalogInfo> catalog(const std::string&) override { return std::nullopt; }
  void execute(const std::string& sql) override {
    // Throwing before push_back keeps a rejected statement out of ran, so ran lists only
    // statements that ran.
    if (sql.find(reject_) != std::string::npos) throw SchemaError("server says no to " + sql);
    ran.push_back(sql);
  }
  // Names come back unquoted, so recorded SQL matches the input text exactly.
  std::string quoteIdentifier(const std::string& name) const override { return name; }
  std::vector<std::string> ran;

 private:
  std::string reject_;
};

TEST(SqlScript, StopsAtTheFirstFailingStatementAndNamesIt) {
  RecordingBackend backend("BAD");
  const auto result = runSqlScript(backend, splitSqlScript("A;\nB;\n\nBAD 1;\nBAD 2;\nC;"));
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.executed, 2u);
  EXPECT_EQ(result.failedStatement, 3u);
  EXPECT_EQ(result.failedLine, 4);
  EXPECT_EQ(result.serverMessage, "server says no to BAD 1");
  EXPECT_EQ(backend.ran, (std::vector<std::string>{"A", "B"}));
}

TEST(SqlScript, SucceedsOnlyWhenEveryStatementRan) {
  RecordingBackend backend("never");
  // "never" occurs in no statement, so nothing is rejected; "B" still runs without its semicolon.
  const auto result = runSqlScript(backend, splitSqlScript("A;\nB"));
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.executed, 2u);
  EXPECT_EQ(backend.ran, (std::vector<std::string>{"A", "B"}));
}

TEST(SqlScript, ReadsScriptFiles) {
  const auto statements = readSqlScript(test::fixtureFile("import_bad.sql"));
  ASSERT_EQ(statements.size(), 4u);
  EXPECT_EQ(statements[2].text, "INSERT INTO import_partial VALUES (2) oops");
  EXPECT_EQ(statements[2].line, 3);
  EXPECT_THROW(readSqlScript(test::fixtureFile("no_such_script.sql")), SchemaError);
}

}  // namespace
}  // namespace kelo::schema
