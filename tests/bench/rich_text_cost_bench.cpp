// Benchmark, not a test (scripts/bench runs it; ctest does not): what rich
// text costs a generated PHP site on a MEDIUMTEXT column, served by PHP's
// own server with the usual memory_limit of 128M (and a post_max_size that
// lets 7 MB of markup through once encoded). Medians of seven turns, the
// requests taking turns with the page they are held against:
// - the detail page of a 2 MB nested value stored before the pages refused
//   one, against the detail page of a plain value, and the edit form of the
//   same against a plain one: goal at most 3x;
// - a 7 MB nested save with a valid change token: answered below 500, and
//   nothing stored that the pages cannot show;
// - a 7 MB nested save whose change token has expired, against a page that
//   only reads the same posted body: goal at most 3x;
// - on an ASP site (the ASP server of scripts/asp-start), the detail page
//   of 8,190 and of 65,000 characters of nested markup, each shown before,
//   against a plain detail page: goal at most 2x; the first showing of
//   each is printed beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

constexpr int kRuns = 7;
constexpr double kGoal = 3.0;
constexpr double kAspGoal = 2.0;

// Record 1 is plain; 2 and 3 hold 2 MB of nested markup, as stored before
// the pages refused a value that long.
constexpr const char* kTables = R"~(
CREATE TABLE pieces (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NOT NULL,
  notes MEDIUMTEXT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO pieces (title, notes) VALUES ('Plain', '<p>A <b>plain</b> piece</p>'),
  ('Nested tables', REPEAT('<table><tr><td>', 139810)), ('Nested bold', REPEAT('<b>', 699050));
)~";

// A page that reads the posted body and does nothing with it.
constexpr const char* kReadingPage = "<?php echo count($_POST), ' ', strlen(implode('', $_POST));\n";

double millisecondsOf(const std::function<void()>& request) {
  const auto start = std::chrono::steady_clock::now();
  request();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string tokenOf(const std::string& body) {
  std::smatch m;
  return std::regex_search(body, m, std::regex(R"~(name="keloToken" value="([0-9a-f]+)")~")) ? m[1].str() : "";
}

std::string repeated(const std::string& piece, std::size_t bytes) {
  std::string out;
  out.reserve(bytes + piece.size());
  while (out.size() < bytes) out += piece;
  return out;
}

// The medians of two requests taking turns, printed with their ratio.
void compare(const std::string& what, const std::function<void()>& measured, const std::string& against,
             const std::function<void()>& baseline, double goal = kGoal) {
  std::vector<double> mine;
  std::vector<double> theirs;
  measured();  // each once before, so neither pays for a first request
  baseline();
  for (int i = 0; i < kRuns; ++i) {
    mine.push_back(millisecondsOf(measured));
    theirs.push_back(millisecondsOf(baseline));
  }
  const double ratio = median(mine) / median(theirs);
  std::printf("bench: %s: %.1f ms, %s %.1f ms: %.2fx (goal <= %.1fx)\n", what.c_str(), median(mine), against.c_str(),
              median(theirs), ratio, goal);
  EXPECT_LE(ratio, goal) << what;
}

TEST(RichTextCostBench, ShowingAndSavingNestedMarkupCostAFewPlainPages) {
  KELO_REQUIRE_E2E();
  setenv("KELO_PHP_INI", "memory_limit=128M post_max_size=32M", 1);
  SiteOptions options;
  options.table = "pieces";
  options.extraSql = kTables;
  options.adjust = [](ProjectModel& m) {
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  };
  const auto site = generateSite(options);
  unsetenv("KELO_PHP_INI");
  ASSERT_TRUE(site);
  testing::writeFile(site->dir() / "kelo_reads_only.php", kReadingPage);
  const std::string base = site->pageBaseName();
  HttpClient visitor;

  const auto detail = [&](const char* key) {
    return [&, key] {
      const auto r = visitor.get(site->url(base + "_detail.php?key=" + key));
      EXPECT_EQ(r.status, 200) << key;
    };
  };
  compare("detail page of 2 MB of nested tables", detail("2"), "a plain detail page", detail("1"));
  compare("detail page of 2 MB of nested bold", detail("3"), "a plain detail page", detail("1"));
  const auto editForm = [&](const char* key) {
    return [&, key] {
      const auto r = visitor.get(site->url(base + "_edit_detail.php?key=" + std::string(key) + "&itemNumber=0"));
      EXPECT_EQ(r.status, 200) << key;
    };
  };
  compare("edit form of 2 MB of nested tables", editForm("2"), "a plain edit form", editForm("1"));

  const std::string nested = repeated("<table><tr><td><b>", 7 * 1000 * 1000);
  const std::string before = site->query("SELECT id, MD5(notes) FROM pieces ORDER BY id");
  const auto form = visitor.get(site->url(base + "_add_form.php"));
  const std::string token = tokenOf(form.body);
  ASSERT_FALSE(token.empty()) << form.body;
  const Response saved = visitor.post(site->url(base + "_add.php"), {{"title", "Seven megabytes"}, {"notes", nested}, {"keloToken", token}});
  std::printf("bench: 7 MB nested save under memory_limit=128M: status %ld (goal < 500, nothing stored)\n", saved.status);
  EXPECT_LT(saved.status, 500) << saved.body.substr(0, 2000);
  EXPECT_EQ(site->query("SELECT id, MD5(notes) FROM pieces ORDER BY id"), before) << "a value the pages cannot show was stored";

  const Form expired = {{"title", "Seven megabytes"}, {"notes", nested}, {"keloToken", std::string(32, 'a')}};
  compare(
      "7 MB nested save with an expired token", [&] { visitor.post(site->url(base + "_add.php"), expired); },
      "a page that only reads it", [&] { visitor.post(site->url("kelo_reads_only.php"), expired); });
  EXPECT_EQ(site->query("SELECT id, MD5(notes) FROM pieces ORDER BY id"), before);
  expectCleanServerLog(*site);
}

// Record 1 is plain; 2 holds 8,190 characters of nested markup (a value
// too short to have its cleaned markup kept, once), 3 holds 65,000.
constexpr const char* kAspTables = R"~(
CREATE TABLE pieces (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NOT NULL,
  notes TEXT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO pieces (title, notes) VALUES ('Plain', '<p>A <b>plain</b> piece</p>'),
  ('Nested 8,190', LEFT(REPEAT('<b><i><u>', 1000), 8190)), ('Nested 65,000', LEFT(REPEAT('<b><i><u>', 7300), 65000));
)~";

TEST(RichTextCostBench, AnAspDetailPageOfNestedMarkupCostsAtMostTwoPlainOnes) {
  KELO_REQUIRE_ASP_E2E();
  SiteOptions options;
  options.table = "pieces";
  options.php = false;
  options.extraSql = kAspTables;
  options.adjust = [](ProjectModel& m) {
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  const auto detail = [&](const char* key) {
    return [&, key] {
      const auto r = visitor.get(site->url(base + "_detail.asp?key=" + key));
      EXPECT_EQ(r.status, 200) << key;
    };
  };
  // The first showing cleans the value: asked by curl, which waits longer
  // than the visitor's 30 seconds.
  for (const char* key : {"2", "3"}) {
    const std::string command =
        "curl -s -o /dev/null -w '%{http_code}' --max-time 600 '" + site->url(base + "_detail.asp?key=" + key) + "'";
    std::string status;
    const double ms = millisecondsOf([&] {
      if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[16] = {};
        status = std::fgets(buffer, sizeof buffer, pipe) ? buffer : "";
        pclose(pipe);
      }
    });
    std::printf("bench: ASP detail page of record %s, shown the first time: %.1f ms (status %s)\n", key, ms, status.c_str());
  }
  compare("ASP detail page of 8,190 characters of nested markup", detail("2"), "a plain detail page", detail("1"), kAspGoal);
  compare("ASP detail page of 65,000 characters of nested markup", detail("3"), "a plain detail page", detail("1"), kAspGoal);
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
