// The run itself on a real stack: the batch command on a project saved by
// the wizard's own steps, its output served by PHP 8.2 with the stock
// php.ini, and the compatibility include doing its job for the pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e_support.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

// Wraps the text as a single-quoted PHP literal, putting a backslash before every backslash and
// quote, so O'Brien becomes 'O\'Brien'; the probe page below gets its connection values this way.
std::string phpLiteral(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\\' || c == '\'') out += '\\';
    out += c;
  }
  return out + "'";
}

TEST(HarnessE2eTest, BatchRunWritesTheFilesItPrintsAndEveryPhpFileParses) {
  KELO_REQUIRE_E2E();
  auto site = generateSite();
  ASSERT_TRUE(site);
  ASSERT_FALSE(site->filesWritten().empty());
  for (const auto& file : site->filesWritten()) {
    EXPECT_TRUE(fs::is_regular_file(file)) << file;
    // Each printed file must sit directly in the site folder, not in a subfolder or elsewhere.
    EXPECT_EQ(fs::path(file).parent_path(), site->dir()) << file;
    if (fs::path(file).extension() == ".php") {
      // php -l only checks syntax; its output is thrown away, so only the exit status, 0 when the
      // file parses, is compared.
      const std::string command = "php -l '" + file + "' >/dev/null 2>&1";
      EXPECT_EQ(std::system(command.c_str()), 0) << "php -l " << file;
    }
  }
  EXPECT_TRUE(fs::exists(site->dir() / "kelo_compat.php"));
}

// A page written the old way, as the generated pages are: it talks to the
// server with the mysql_* functions and keeps its state with
// session_register and $HTTP_SESSION_VARS.
TEST(HarnessE2eTest, OldStylePageRunsOnPhp8WithTheCompatibilityInclude) {
  KELO_REQUIRE_E2E();
  auto site = generateSite();
  ASSERT_TRUE(site);
  const auto env = *schema::test::serviceEnv();
  // The probe page is written with CRLF line ends, like the generated pages, and talks to the same
  // database the site uses.
  std::ofstream probe(site->dir() / "probe.php", std::ios::binary);
  probe << "<?php require_once('kelo_compat.php'); ?>\r\n"
        << "<?php\r\nsession_start();\r\n"
        << "$link = mysql_pconnect(" << phpLiteral(env.at("KELO_TEST_MYSQL_HOST") + ":" + env.at("KELO_TEST_MYSQL_PORT"))
        << ", " << phpLiteral(env.at("KELO_TEST_MYSQL_USER")) << ", " << phpLiteral(env.at("KELO_TEST_MYSQL_PASSWORD"))
        << ") or die('no connection');\r\n"
        << "mysql_select_db(" << phpLiteral(site->database()) << ", $link);\r\n"
        << "$name = mysql_real_escape_string(\"O'Brien's Boat\");\r\n"
        << "$result = mysql_query(\"SELECT id, name FROM items WHERE name = '$name'\", $link);\r\n"
        << "$row = mysql_fetch_assoc($result);\r\n"
        << "echo 'rows=' . mysql_num_rows($result) . ';id=' . $row['id'] . ';';\r\n"
        << "mysql_free_result($result);\r\n"
        << "if (!isset($HTTP_SESSION_VARS['visits'])) {\r\n"
        << "  $visits = 1;\r\n  session_register('visits');\r\n"
        << "} else {\r\n"
        << "  $HTTP_SESSION_VARS['visits'] = $HTTP_SESSION_VARS['visits'] + 1;\r\n"
        << "}\r\n"
        << "echo 'visits=' . $HTTP_SESSION_VARS['visits'] . ';get=' . (isset($HTTP_GET_VARS['x']) ? $HTTP_GET_VARS['x'] : '') . ';';\r\n"
        << "?>\r\n";
  // Closing flushes the page to disk before the server is asked for it.
  probe.close();

  HttpClient browser;
  const auto first = browser.get(site->url("probe.php?x=1"));
  EXPECT_EQ(first.status, 200);
  // On the first visit the session has no count yet, so the page registers visits as 1 and echoes
  // x from the query string.
  EXPECT_EQ(first.body, "rows=1;id=2;visits=1;get=1;");
  const auto second = browser.get(site->url("probe.php"));
  // The same client asks again: the count is expected to reach 2, so the session must carry over,
  // and get is empty with no query string.
  EXPECT_EQ(second.body, "rows=1;id=2;visits=2;get=;");
  // Another visitor has a session of its own.
  HttpClient stranger;
  // A client of its own gets a fresh session, so its count starts at 1 again.
  EXPECT_EQ(stranger.get(site->url("probe.php")).body, "rows=1;id=2;visits=1;get=;");
  expectCleanServerLog(*site);
}

TEST(HarnessE2eTest, ServerLogProblemsAreFound) {
  const std::string log =
      "[Sat Dec 12 14:00:00 2026] PHP Warning:  Undefined variable $x in /s/a.php on line 3\n"
      "[Sat Dec 12 14:00:00 2026] 127.0.0.1:4000 [200]: GET /a.php\n"
      "[Sat Dec 12 14:00:01 2026] PHP Deprecated:  Creation of dynamic property in /s/b.php on line 9\n"
      "[Sat Dec 12 14:00:02 2026] PHP Fatal error:  Uncaught Error: Call to undefined function x()\n";
  // Of the four lines only the access line is no problem; the warning, the deprecation and the
  // fatal error make 3.
  EXPECT_EQ(phpProblems(log).size(), 3u);
}

}  // namespace
}  // namespace kelo::e2e

namespace kelo::e2e {
namespace {

std::pair<int, std::string> runKelogen(const std::string& args) {
  // The program's path is single-quoted for the shell, and stderr is merged into the captured
  // output so error messages can be checked.
  const std::string command = std::string("'") + KELO_KELOGEN + "' " + args + " 2>&1";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  const int status = pclose(pipe);
  // WEXITSTATUS takes the program's own exit code out of the status pclose returns.
  return {WEXITSTATUS(status), out};
}

TEST(BatchCommandTest, BadInvocationsFailWithAMessage) {
  testing::TempDir dir;
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  // An empty project file, so that a failure to read it is reported under the program's name.
  testing::writeFile(dir / "empty.sss", "");
  // A usage mistake is expected to exit with 2, and a missing or unusable project file with 1.
  const std::vector<Case> cases = {
      {"--generate", 2, "usage: kelogen"},
      {"--generate '" + (dir / "missing.sss").string() + "'", 1, "no project file"},
      {"--generate '" + (dir / "empty.sss").string() + "'", 1, "kelogen: "},
  };
  for (const auto& c : cases) {
    const auto [status, out] = runKelogen(c.args);
    EXPECT_EQ(status, c.status) << c.args << "\n" << out;
    EXPECT_NE(out.find(c.message), std::string::npos) << c.args << "\n" << out;
  }
}

TEST(BatchCommandTest, AProjectWhoseTableIsGoneFailsWithTheWizardsMessage) {
  KELO_REQUIRE_E2E();
  auto site = generateSite();
  ASSERT_TRUE(site);
  // Dropping the table after the site was generated leaves the saved project naming a table that
  // no longer exists.
  site->query("DROP TABLE items");
  // The project file is kept beside the site folder; the output goes to a new sibling folder, so
  // the first site is left as it was.
  const auto [status, out] = runKelogen("--generate '" + (site->dir().parent_path() / "e2e_items.sss").string() +
                                        "' --out '" + (site->dir().parent_path() / "again").string() + "'");
  // Any non-zero status passes; the message prefix is what shows the failure was reported.
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find("kelogen: "), std::string::npos) << out;
}

}  // namespace
}  // namespace kelo::e2e
