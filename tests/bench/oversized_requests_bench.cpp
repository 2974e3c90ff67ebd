// Benchmark, not a test (scripts/bench runs it; ctest does not): what a
// 7 MB search and a 7 MB rich-text save cost on a generated PHP site, each
// against a page beside it that only reads the same posted body, served by
// the same PHP server. The requests take turns, seven of each; the medians
// and their ratio are printed. Goal: each at most three times the reading
// page (the value is refused by its length before it is searched for or
// cleaned); a refused 7 MB update of nested cells at most 1.5 times, its
// answer under 1 MB (the value goes back to the form cut to its limit).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <chrono>
#include <cstdio>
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
constexpr std::size_t kValueBytes = 7 * 1000 * 1000;

constexpr const char* kTables = R"~(
CREATE TABLE pieces (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NOT NULL,
  notes TEXT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO pieces (title, notes) SELECT CONCAT('Piece ', seq), '<p>A <b>plain</b> piece</p>' FROM seq_1_to_2000;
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

// The medians of the page's request and of the reading page's, taking turns;
// the largest answer of the page. multipart: the form posted as a file
// upload's form is (each value at its own size).
std::size_t compare(const char* what, const Site& site, HttpClient& visitor, const std::string& page, const Form& form,
                    double goal = kGoal, bool multipart = false) {
  std::vector<double> paged;
  std::vector<double> read;
  std::size_t answer = 0;
  const auto post = [&](const std::string& url) {
    return multipart ? visitor.postMultipart(url, form) : visitor.post(url, form);
  };
  for (int i = 0; i < kRuns; ++i) {
    paged.push_back(millisecondsOf([&] { answer = std::max(answer, post(site.url(page)).body.size()); }));
    read.push_back(millisecondsOf([&] { post(site.url("kelo_reads_only.php")); }));
  }
  const double ratio = median(paged) / median(read);
  std::printf("bench: %s: %.1f ms, a page that only reads it %.1f ms: %.2fx (goal <= %.1fx), answer %zu bytes\n", what,
              median(paged), median(read), ratio, goal, answer);
  EXPECT_LE(ratio, goal) << what;
  return answer;
}

TEST(OversizedRequestsBench, SearchAndRichTextSaveCostAboutWhatReadingTheBodyCosts) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "pieces";
  options.extraSql = kTables;
  options.adjust = [](ProjectModel& m) {
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  testing::writeFile(site->dir() / "kelo_reads_only.php", kReadingPage);
  const std::string base = site->pageBaseName();
  HttpClient visitor;

  const std::string words(kValueBytes, 'w');
  compare("7 MB search", *site, visitor, base + "_search_results.php", {{"title", words}, {"notes", ""}});

  const auto form = visitor.get(site->url(base + "_add_form.php"));
  const std::string token = tokenOf(form.body);
  ASSERT_FALSE(token.empty()) << form.body;
  // Words in a paragraph: under the server's 8 MB once encoded.
  const std::string markup = "<p><b>Bold words</b> and " + words + "</p>";
  compare("7 MB rich-text save", *site, visitor, base + "_add.php",
          {{"title", "A long one"}, {"notes", markup}, {"keloToken", token}});
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM pieces"), "2000\n") << "the long value was stored";

  // A 7 MB update of nested cells, refused for its length: it goes back to
  // the form only up to the most a rich text holds, so the refusal costs
  // about what reading the body costs (goal 1.5x) and answers under 1 MB.
  const auto edit = visitor.get(site->url(base + "_edit_detail.php?key=1&itemNumber=0"));
  std::smatch action;
  ASSERT_TRUE(std::regex_search(edit.body, action, std::regex(R"~(action="([^"]*_edit_update\.php[^"]*)")~"))) << edit.body;
  std::smatch shown;
  ASSERT_TRUE(std::regex_search(edit.body, shown, std::regex(R"~(name="keloShown" value="([0-9a-f]+)")~")));
  std::string cells;
  for (int i = 0; i < 466000; ++i) cells += "<table><tr><td>";
  const std::size_t answer =
      compare("refused 7 MB rich-text update", *site, visitor, std::regex_replace(action[1].str(), std::regex("&amp;"), "&"),
              {{"title", "Piece 1"}, {"notes", cells}, {"keloToken", tokenOf(edit.body)}, {"keloShown", shown[1].str()}},
              1.5, true);
  EXPECT_LT(answer, 1000000u);
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM pieces WHERE notes LIKE '<table>%'"), "0\n") << "the long value was stored";
}

}  // namespace
}  // namespace kelo::e2e
