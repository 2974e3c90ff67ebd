// Benchmark, not a test (scripts/bench runs it; ctest does not): what the
// ASP pages cost, served by the ASP server (Wine's VBScript as IIS runs it,
// scripts/asp-start), on a database of Sakila's shape
// (tests/fixtures/asp_cost). Each page is held against a plain page of the
// same site, the two taking turns; the ratio of their medians is printed
// with its goal. docs/benchmarks.md keeps the ratios of a run.
// - A form whose drop-down lists 16,044 rows (the search form, the add form
//   and the edit form): at most 4 times a plain detail page.
// - The detail page, the edit form and the results page of a record
//   holding a 36,365-byte picture: at most 4 times the detail page of a
//   record without one.
// - Two rich texts of 16,000 characters alike where the cache samples
//   them, viewed in turn after their first views: at most 2 times two plain
//   detail pages; the first view of each, and a save of 64,000 characters
//   of rich text, are printed with their times.
// - Forty long rich texts (thirty of about 2,700 characters and 600 tags,
//   ten of about 31,000 characters and 1,200 tags), each saved through the
//   edit form, viewed in turn and then the first again: each view at most 2
//   times a plain detail page (the median of plain views taken between
//   them). The first views of the same values stored by SQL, which clean
//   them, are printed beside.
// - A record's edit form and its unchanged save with 3,000, 30,000 and
//   150,000 characters of rich text (plain text in paragraphs), on an ASP and a
//   PHP site: at most 3 times a plain detail page of the same site each.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

constexpr int kTurns = 3;

std::string fixtureSql() {
  std::ifstream in(std::string(KELO_TEST_FIXTURES) + "/asp_cost/sakila_shape.sql");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

double millisecondsOf(const std::function<void()>& request) {
  const auto start = std::chrono::steady_clock::now();
  request();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The medians of a page and a plain one taking turns, each asked once
// before; printed with their ratio and its goal.
void compare(const std::string& what, const std::function<void()>& page, const std::string& against,
             const std::function<void()>& plain, double goal, int turns = kTurns) {
  page();
  plain();
  std::vector<double> mine;
  std::vector<double> theirs;
  for (int i = 0; i < turns; ++i) {
    mine.push_back(millisecondsOf(page));
    theirs.push_back(millisecondsOf(plain));
  }
  const double ratio = median(mine) / median(theirs);
  std::printf("bench: %s: %.0f ms, %s %.0f ms: %.2fx (goal <= %.0fx)\n", what.c_str(), median(mine), against.c_str(),
              median(theirs), ratio, goal);
}

// A page asked; a failed answer fails the benchmark (its time would mean
// nothing).
std::function<void()> asking(HttpClient& visitor, const Site& site, const std::string& page) {
  return [&visitor, &site, page] {
    const auto r = visitor.get(site.url(page));
    EXPECT_EQ(r.status, 200) << page << ": " << r.body.substr(0, 2000);
  };
}

std::unique_ptr<Site> sakilaSite(const std::string& table, const std::function<void(ProjectModel&)>& adjust = {},
                                 const std::string& extraSql = "", bool php = false) {
  SiteOptions options;
  options.table = table;
  options.php = php;
  options.extraSql = fixtureSql() + extraSql;
  options.adjust = adjust;
  return generateSite(options);
}

TEST(AspCostBench, AFormWithADropDownOf16044Rows) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = sakilaSite("payment", [](ProjectModel& m) {
    m.frmDropDown.selectedDropDownList.setItems({"rental_id,rental,rental_id,rental_id"});
  });
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  visitor.waitAtMost(600);
  const auto plain = asking(visitor, *site, base + "_detail.asp?key=1&itemNumber=0");
  compare("the search form, 16,044 options", asking(visitor, *site, base + "_search_form.asp"), "a plain page", plain, 4);
  compare("the add form, 16,044 options", asking(visitor, *site, base + "_add_form.asp"), "a plain page", plain, 4);
  compare("the edit form, 16,044 options", asking(visitor, *site, base + "_edit_detail.asp?key=4&itemNumber=3"),
          "a plain page", plain, 4);
  expectCleanServerLog(*site);
}

TEST(AspCostBench, ARecordWithA36KilobytePicture) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = sakilaSite("staff");
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  visitor.waitAtMost(600);
  const auto plain = asking(visitor, *site, base + "_detail.asp?key=2&itemNumber=1");
  compare("the picture's detail page", asking(visitor, *site, base + "_detail.asp?key=1&itemNumber=0"), "a plain page",
          plain, 4);
  compare("the picture's edit form", asking(visitor, *site, base + "_edit_detail.asp?key=1&itemNumber=0"),
          "a plain page", plain, 4);
  const auto results = [&] {
    const auto r = visitor.post(site->url(base + "_search_results.asp?pageNumber=0"), {{"begin_search", "1"}});
    EXPECT_EQ(r.status, 200) << r.body.substr(0, 2000);
  };
  compare("the results page with the picture", results, "a plain page", plain, 4);
  expectCleanServerLog(*site);
}

TEST(AspCostBench, LongRichText) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = sakilaSite("pieces", [](ProjectModel& m) {
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  });
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  visitor.waitAtMost(600);
  const auto detail = [&](const std::string& key) { return asking(visitor, *site, base + "_detail.asp?key=" + key); };
  for (const char* key : {"2", "3"}) {
    std::printf("bench: the first view of 16,000 characters of rich text (record %s): %.0f ms\n", key,
                millisecondsOf(detail(key)));
  }
  const auto inTurn = [&] {
    detail("2")();
    detail("3")();
  };
  const auto twoPlain = [&] {
    detail("1")();
    detail("1")();
  };
  compare("two rich texts of 16,000 characters in turn", inTurn, "two plain pages", twoPlain, 2);

  const auto form = visitor.get(site->url(base + "_edit_detail.asp?key=1&itemNumber=0"));
  ASSERT_EQ(form.status, 200) << form.body.substr(0, 2000);
  std::string action;
  Form fields = postedFields(form.body, "keloToken", action);
  ASSERT_FALSE(action.empty());
  std::string longer;
  for (int i = 0; i < 8000; ++i) longer += "<u>b</u>";
  setColumn(fields, "notes", longer);
  int status = 0;
  const double ms = millisecondsOf([&] { status = visitor.post(site->url(htmlDecoded(action)), fields).status; });
  std::printf("bench: the save of 64,000 characters of rich text: %.0f ms (status %d)\n", ms, status);
  EXPECT_LT(status, 500);
  expectCleanServerLog(*site);
}

// The forty values: record 101 on, the first thirty short, the last ten
// long; each opens with its own number.
std::string longValue(int id) {
  const bool longer = id > 130;
  return "CONCAT('<p>Value " + std::to_string(id) + "</p>', REPEAT('" +
         (longer ? std::string("Some plain words of a long note, <b>bold</b> here. ") : std::string("<b>ab</b><i>c</i> ")) +
         "', " + (longer ? "600" : "150") + "))";
}

TEST(AspCostBench, FortyLongRichTextsInTurn) {
  KELO_REQUIRE_ASP_E2E();
  std::string rows;
  for (int id = 101; id <= 140; ++id)
    rows += std::string(rows.empty() ? "" : ", ") + "(" + std::to_string(id) + ", 'Long', " + longValue(id) + ")";
  const auto site = sakilaSite("pieces", [](ProjectModel& m) {
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  }, "INSERT INTO pieces (id, title, notes) VALUES " + rows + ";");
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  visitor.waitAtMost(600);
  const auto detail = [&](int key) { return asking(visitor, *site, base + "_detail.asp?key=" + std::to_string(key)); };
  const auto plain = detail(1);
  plain();
  std::vector<double> plainTimes;
  const auto views = [&](const std::string& what, const std::vector<int>& keys, const std::string& goal) {
    std::vector<double> times;
    for (const int key : keys) {
      times.push_back(millisecondsOf(detail(key)));
      plainTimes.push_back(millisecondsOf(plain));
    }
    const double against = median(plainTimes);
    std::string ratios;
    for (const double t : times) ratios += (ratios.empty() ? "" : " ") + std::to_string(t / against).substr(0, 4);
    std::printf("bench: %s: largest %.0f ms, a plain page %.0f ms: largest %.2fx (%s)\nbench:   each: %s\n",
                what.c_str(), *std::max_element(times.begin(), times.end()), against,
                *std::max_element(times.begin(), times.end()) / against, goal.c_str(), ratios.c_str());
  };
  std::vector<int> inTurn;
  for (int id = 101; id <= 140; ++id) inTurn.push_back(id);
  // Stored by SQL: the first views clean them (printed, no goal) ...
  views("the first views of 40 long values stored by SQL (cleaned)", inTurn, "no goal");

  // ... then each saved through the edit form, as an editor saves it, and
  // viewed in turn, the first again at the end.
  for (const int id : inTurn) {
    const auto form = visitor.get(site->url(base + "_edit_detail.asp?key=" + std::to_string(id)));
    ASSERT_EQ(form.status, 200) << form.body.substr(0, 2000);
    std::string action;
    Form fields = postedFields(form.body, "keloToken", action);
    ASSERT_FALSE(action.empty());
    const std::string value = site->query("SELECT notes FROM pieces WHERE id = " + std::to_string(id));
    setColumn(fields, "notes", "<p>Saved " + value.substr(3, value.size() - 4));
    const auto saved = visitor.post(site->url(htmlDecoded(action)), fields);
    ASSERT_EQ(saved.status, 302) << saved.body.substr(0, 2000);
  }
  plainTimes.clear();
  inTurn.push_back(101);
  views("40 long values saved, viewed in turn, then the first again", inTurn, "goal <= 2x each");
  expectCleanServerLog(*site);
}

// Plain text in paragraphs of 579 characters, filled to exactly `length`
// (no blanks: the client posts one as "%20", where a browser's "+" keeps a
// post of 150,000 characters of prose within IIS's 200,000 bytes).
std::string proseOf(int length) {
  const int paragraphs = length / 579;
  return "CONCAT(REPEAT(CONCAT('<p>', REPEAT('Plainwords', 57), '..</p>'), " + std::to_string(paragraphs) +
         "), REPEAT('x', " + std::to_string(length - paragraphs * 579) + "))";
}

// The sizes of rich text measured: 3,000, 30,000 and 150,000 characters,
// or those KELO_BENCH_RICH_TEXT_SIZES lists (a hold-out check's, say
// "143000").
std::vector<int> richTextSizes() {
  std::vector<int> sizes;
  if (const char* listed = std::getenv("KELO_BENCH_RICH_TEXT_SIZES")) {
    std::stringstream in(listed);
    for (std::string one; std::getline(in, one, ',');)
      if (!one.empty()) sizes.push_back(std::stoi(one));
  }
  if (sizes.empty()) sizes = {3000, 30000, 150000};
  return sizes;
}

std::string withCommas(int n) {
  const std::string digits = std::to_string(n);
  std::string spelled;
  for (std::size_t at = 0; at < digits.size(); ++at) {
    if (at > 0 && (digits.size() - at) % 3 == 0) spelled += ',';
    spelled += digits[at];
  }
  return spelled;
}

void longRichTextEditAndSave(bool php) {
  const std::vector<int> sizes = richTextSizes();
  std::string rows;
  for (std::size_t i = 0; i < sizes.size(); ++i)
    rows += std::string(i ? ", " : "") + "(" + std::to_string(201 + i) + ", '" + withCommas(sizes[i]) + "', " +
            proseOf(sizes[i]) + ")";
  const auto site = sakilaSite("pieces", [](ProjectModel& m) {
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  }, "ALTER TABLE pieces MODIFY notes MEDIUMTEXT NULL; INSERT INTO pieces (id, title, notes) VALUES " + rows + ";", php);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  const std::string ext = site->ext();
  const std::string language = php ? "PHP" : "ASP";
  // PHP's pages answer in milliseconds, where three turns measure the
  // machine's noise: fifteen.
  const int turns = php ? 15 : kTurns;
  HttpClient visitor;
  visitor.waitAtMost(600);
  const auto plain = asking(visitor, *site, base + "_detail" + ext + "?key=1");
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const std::string key = std::to_string(201 + i);
    const std::string size = withCommas(sizes[i]);
    const std::string formPage = base + "_edit_detail" + ext + "?key=" + key + "&itemNumber=0";
    compare(language + ": the edit form, " + size + " characters of rich text", asking(visitor, *site, formPage),
            "a plain page", plain, 3, turns);
    const std::string stored = site->query("SELECT MD5(notes) FROM pieces WHERE id = " + key);
    // The whole table, not only the value: an unchanged save writes nothing.
    const std::string checksum = site->query("CHECKSUM TABLE pieces");
    // Each save from a form read just before it (not timed).
    std::vector<double> mineSave;
    const auto save = [&] {
      const auto form = visitor.get(site->url(formPage));
      ASSERT_EQ(form.status, 200) << form.body.substr(0, 2000);
      std::string action;
      const Form fields = postedFields(form.body, "keloToken", action);
      ASSERT_FALSE(action.empty());
      int status = 0;
      std::string location;
      mineSave.push_back(millisecondsOf([&] {
        const auto r = visitor.post(site->url(htmlDecoded(action)), fields);
        status = r.status;
        location = r.location;
      }));
      EXPECT_EQ(status, 302);
      EXPECT_NE(location.find("keloSame=1"), std::string::npos) << location;
    };
    std::vector<double> plainTimes;
    save();
    mineSave.clear();
    for (int i = 0; i < turns; ++i) {
      save();
      plainTimes.push_back(millisecondsOf(plain));
    }
    std::printf("bench: %s: the unchanged save, %s characters of rich text: %.0f ms, a plain page %.0f ms: %.2fx (goal <= 3x)\n",
                language.c_str(), size.c_str(), median(mineSave), median(plainTimes), median(mineSave) / median(plainTimes));
    EXPECT_EQ(site->query("SELECT MD5(notes) FROM pieces WHERE id = " + key), stored);
    const std::string after = site->query("CHECKSUM TABLE pieces");
    EXPECT_EQ(after, checksum);
    std::printf("bench: %s: CHECKSUM TABLE pieces %s after the saves of %s characters\n", language.c_str(),
                after == checksum ? "unchanged" : "CHANGED", size.c_str());
  }
  expectCleanServerLog(*site);
}

TEST(AspCostBench, LongRichTextEditAndUnchangedSaveOnAsp) {
  KELO_REQUIRE_ASP_E2E();
  longRichTextEditAndSave(false);
}

TEST(AspCostBench, LongRichTextEditAndUnchangedSaveOnPhp) {
  KELO_REQUIRE_E2E();
  longRichTextEditAndSave(true);
}

}  // namespace
}  // namespace kelo::e2e
