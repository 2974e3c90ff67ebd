// Saves on a MariaDB server whose own SQL mode is empty (as many hosts run
// it), where the server stores "?" for a character its column lacks, clips
// a number to its range and stores a zero date for one that does not exist,
// and only warns: the pages' connection makes its session strict, so the
// edit and add pages refuse each such value naming its field and store
// nothing. The server is this suite's own, started by scripts/mariadb-start.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaves = R"(
CREATE TABLE saves (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(20) NOT NULL,
  latin VARCHAR(20) CHARACTER SET latin1 NULL, cyrillic VARCHAR(20) CHARACTER SET cp1251 NULL,
  narrow VARCHAR(20) CHARACTER SET utf8mb3 NULL, amount INT NULL, happened DATE NULL, yr YEAR NULL,
  stamped TIMESTAMP NULL DEFAULT NULL) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
INSERT INTO saves (name, latin, cyrillic, narrow, amount, happened, yr, stamped) VALUES
  ('first', 'caf', 'abc', 'abc', 7, '2024-01-02', 2001, '2006-02-15 05:03:42');
)";

int shell(const std::string& command) { return std::system(command.c_str()); }

class LaxServerSavesE2eTest : public ::testing::Test {
 protected:
  // A second server, started with an empty SQL mode, on its own folder;
  // the sites of this suite are generated for it.
  static void SetUpTestSuite() {
    if (missingService()) return;
    const char* before = std::getenv("KELO_TEST_RUNDIR");
    if (before) shared_ = before;
    rundir_ = fs::temp_directory_path() / ("kelo-lax-server-" + std::to_string(getpid()));
    const std::string start = "KELO_TEST_RUNDIR=" + schema::test::shellQuoted(rundir_.string()) +
                              " KELO_TEST_MYSQL_PORT= KELO_TEST_MYSQL_OPTIONS=--sql-mode= " +
                              schema::test::shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/mariadb-start") + " >/dev/null";
    if (shell(start) != 0) return;
    setenv("KELO_TEST_RUNDIR", rundir_.c_str(), 1);
    if (!missingService()) site_ = generateSite(siteOptions()).release();
  }
  static void TearDownTestSuite() {
    delete site_;
    site_ = nullptr;
    if (!rundir_.empty()) {
      shell("KELO_TEST_RUNDIR=" + schema::test::shellQuoted(rundir_.string()) + " " +
            schema::test::shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/mariadb-stop") + " >/dev/null");
      std::error_code ec;
      fs::remove_all(rundir_, ec);
    }
    if (shared_.empty()) {
      unsetenv("KELO_TEST_RUNDIR");
    } else {
      setenv("KELO_TEST_RUNDIR", shared_.c_str(), 1);
    }
  }
  static SiteOptions siteOptions() {
    SiteOptions options;
    options.table = "saves";
    options.extraSql = kSaves;
    return options;
  }
  void SetUp() override {
    KELO_REQUIRE_E2E();
    ASSERT_NE(site_, nullptr) << "the server without a strict mode did not start";
    ASSERT_EQ(site_->query("SELECT @@GLOBAL.sql_mode"), "\n");
  }
  std::string url(const std::string& page) const { return site_->url(site_->pageBaseName() + page); }
  std::string stored() const {
    return site_->query("SELECT id, HEX(name), HEX(latin), HEX(cyrillic), HEX(narrow), amount, happened, yr, "
                        "stamped FROM saves ORDER BY id");
  }

  static fs::path rundir_;
  static std::string shared_;
  static Site* site_;
};

fs::path LaxServerSavesE2eTest::rundir_;
std::string LaxServerSavesE2eTest::shared_;
Site* LaxServerSavesE2eTest::site_ = nullptr;

struct UnstorableCase {
  const char* column;
  const char* value;
  const char* reason;
};

TEST_F(LaxServerSavesE2eTest, AValueItsColumnCannotHoldIsRefusedNamingTheField) {
  const UnstorableCase cases[] = {
      {"latin", "Жук", "latin: holds characters its field cannot store."},
      {"latin", "x\xF0\x9F\x98\x80", "latin: holds characters its field cannot store."},
      {"cyrillic", "x\xF0\x9F\x98\x80", "cyrillic: holds characters its field cannot store."},
      {"cyrillic", "é", "cyrillic: holds characters its field cannot store."},
      {"narrow", "x\xF0\x9F\x98\x80", "narrow: holds characters its field cannot store."},
      // The page's own checks catch these two before any SQL.
      {"amount", "3000000000", "amount: too large or too small for its field"},
      {"happened", "02/30/2023", "happened: not a date"},
      // These the database alone refuses.
      {"yr", "3000", "yr: too large or too small for its field."},
      {"stamped", "01/01/1960 00:00:00", "stamped: not a date its field takes."},
  };
  const std::string before = stored();
  for (const auto& c : cases) {
    for (const bool update : {true, false}) {
      SCOPED_TRACE(std::string(update ? "edit: " : "add: ") + c.column + " = " + c.value);
      HttpClient visitor;
      std::string action;
      Form form = postedFields(
          visitor.get(url(update ? "_edit_detail.php?key=1&itemNumber=0" : "_add_form.php")).body,
          update ? "edit" : "add", action);
      if (!update) setColumn(form, "name", "second");
      setColumn(form, c.column, c.value);
      const Response r = visitor.post(site_->url(action), form);
      expectNoFault(r);
      EXPECT_EQ(r.status, 200) << r.body.substr(0, 3000);
      EXPECT_TRUE(contains(htmlDecoded(r.body), c.reason)) << r.body.substr(0, 3000);
      EXPECT_FALSE(contains(r.body, "Record successfully")) << r.body.substr(0, 3000);
      EXPECT_EQ(stored(), before);
    }
  }

  // What each column holds is stored as it was typed.
  HttpClient visitor;
  std::string action;
  Form form = postedFields(visitor.get(url("_edit_detail.php?key=1&itemNumber=0")).body, "edit", action);
  setColumn(form, "latin", "café");
  setColumn(form, "cyrillic", "Жук");
  setColumn(form, "narrow", "名前");
  setColumn(form, "amount", "2147483647");
  setColumn(form, "happened", "02/29/2024");
  const Response saved = visitor.post(site_->url(action), form);
  EXPECT_EQ(saved.status, 302) << saved.body.substr(0, 3000);
  EXPECT_EQ(site_->query("SELECT HEX(latin), HEX(cyrillic), HEX(narrow), amount, happened FROM saves WHERE id = 1"),
            "636166E9\tC6F3EA\tE5908DE5898D\t2147483647\t2024-02-29\n");
  expectCleanServerLog(*site_);
}

}  // namespace
}  // namespace kelo::e2e
