// What the generated site's rich-text cleaner (kelo_clean.php) costs: every
// view of a detail or results page cleans the stored text again, so a
// value of any shape must cost about what ordinary markup of its length
// costs, and a large one must fit in PHP's usual memory. The pages read
// 256 KB of a value at most; the reading itself (kelo_clean_markup) is
// measured here at lengths past that.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "writers/scripts/site_files.h"
#include "writers/support/cleaner_files.h"
#include "writers/support/php_check.h"

namespace kelo::testing {
namespace {

namespace fs = std::filesystem;

// The shapes that cost the cleaner most, as PHP expressions of a length
// $n, and the editor's own markup.
const std::map<std::string, std::string> kShapes = {
    {"editor markup",
     "str_repeat('<p>Some <b>bold</b> and <font color=\"#ff0000\">red</font> words, <a href=\"http://example.com/"
     "?a=1&amp;b=2\">a link</a>.</p><ul><li>one</li><li style=\"text-align: center;\">two</li></ul>', intdiv($n, 150))"},
    {"<a repeated", "str_repeat('<a ', intdiv($n, 3))"},
    {"</ and a long name", "'</' . str_repeat('a', $n)"},
    {"<b> then </i>", "str_repeat('<b>', intdiv($n, 7)) . str_repeat('</i>', intdiv($n, 7))"},
    {"unclosed quotes", "str_repeat('<a title=\"x ', intdiv($n, 12))"},
    {"quotes around >", "str_repeat(\"x<b title='a>\", intdiv($n, 13))"},
    {"one tag of many attributes", "'<a' . str_repeat(' x=\"1\" y', intdiv($n, 9)) . '>'"},
};

// Runs PHP with the cleaner loaded; its output.
std::string runWithCleaner(const std::string& options, const std::string& script) {
  const TempDir dir;
  const fs::path cleaner = writeCleanerInto(dir.path());
  return runPhp(options + " -d error_reporting=-1 -d display_errors=1 -r " +
                    shellQuoted("require '" + cleaner.string() + "'; " + script),
                dir.path());
}

constexpr int kSmall = 1024 * 1024;
constexpr int kLarge = 4 * 1024 * 1024;

// The processor time of cleaning each shape at 1 MB and at 4 MB, the least
// of three runs: shape name -> size -> seconds.
std::map<std::string, std::map<int, double>> cleaningSeconds() {
  // Every shape at both sizes is measured once a round, so a busy moment
  // of the machine falls on them all alike.
  std::string script =
      "function kelo_used() { $u = getrusage(); return $u['ru_utime.tv_sec'] + $u['ru_utime.tv_usec'] / 1e6"
      " + $u['ru_stime.tv_sec'] + $u['ru_stime.tv_usec'] / 1e6; }"
      " $texts = array(); $best = array();";
  for (const auto& [name, shape] : kShapes) {
    for (const int size : {kSmall, kLarge}) {
      // No name holds a quote.
      script += " $n = " + std::to_string(size) + "; $texts['" + name + "|" + std::to_string(size) + "'] = " + shape + ";";
    }
  }
  script +=
      " for ($r = 0; $r < 3; $r++) { foreach ($texts as $key => $text) { $t = kelo_used(); kelo_clean_markup($text);"
      " $used = kelo_used() - $t; $best[$key] = isset($best[$key]) ? min($best[$key], $used) : $used; } }"
      " foreach ($best as $key => $used) printf(\"%s|%.6f\\n\", $key, $used);";
  // A cleaner that is quadratic again fails here within a minute.
  const std::string output = runWithCleaner("-d max_execution_time=60 -d memory_limit=512M", script);
  std::map<std::string, std::map<int, double>> seconds;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    const auto first = line.find('|');
    const auto second = line.find('|', first + 1);
    if (second == std::string::npos) {
      ADD_FAILURE() << output;
      return {};
    }
    seconds[line.substr(0, first)][std::stoi(line.substr(first + 1, second - first - 1))] = std::stod(line.substr(second + 1));
  }
  EXPECT_EQ(seconds.size(), kShapes.size()) << output;
  return seconds;
}

// The shapes whose time did not grow as their length did, each with why.
std::vector<std::string> slowShapes(const std::map<std::string, std::map<int, double>>& seconds) {
  std::vector<std::string> slow;
  const double ordinary = seconds.at("editor markup").at(kLarge);
  for (const auto& [name, cost] : seconds) {
    const double small = cost.at(kSmall);
    const double large = cost.at(kLarge);
    std::ostringstream why;
    // Four times the text, about four times the time; a quadratic cleaner
    // takes sixteen. The milliseconds allow for the clock's grain.
    if (large > 8 * small + 0.03) why << name << ": " << small << " s for 1 MB, " << large << " s for 4 MB";
    else if (large > 5 * ordinary + 0.03) why << name << ": " << large << " s for 4 MB, editor markup " << ordinary << " s";
    if (!why.str().empty()) slow.push_back(why.str());
  }
  return slow;
}

TEST(RichTextCleanerCostTest, TimeGrowsWithTheLengthWhateverTheShape) {
  KELO_REQUIRE_PHP();
  // Other tests share the processor and its caches; a cleaner that is
  // quadratic is slow at every attempt, a busy machine only at some.
  std::vector<std::string> slow;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const auto seconds = cleaningSeconds();
    if (::testing::Test::HasFailure() || seconds.size() != kShapes.size()) return;
    slow = slowShapes(seconds);
    if (slow.empty()) return;
  }
  for (const std::string& why : slow) ADD_FAILURE() << why;
}

// Ten megabytes of the editor's markup clean within PHP's usual 128 MB.
TEST(RichTextCleanerCostTest, TenMegabytesOfMarkupFitInTheUsualMemory) {
  KELO_REQUIRE_PHP();
  const std::string output = runWithCleaner(
      "-d memory_limit=128M",
      "$n = 10 * 1024 * 1024; $text = " + kShapes.at("editor markup") +
          "; $link = '<a href=\"http://example.com/?a=1&amp;b=2\">a link</a>'; $clean = kelo_clean_markup($text);"
          " echo strlen($text), ' ', strlen($clean), ' ', substr_count($text, $link), ' ', substr_count($clean, $link);");
  std::istringstream words(output);
  std::size_t in = 0, out = 0, links = 0, kept = 0;
  ASSERT_TRUE(words >> in >> out >> links >> kept) << output;
  EXPECT_GT(in, 10u * 1000 * 1000);
  // The markup is what the editor makes: it comes back whole.
  EXPECT_GT(links, 0u);
  EXPECT_EQ(kept, links) << output;
  EXPECT_GT(out, in * 9 / 10);
}

}  // namespace
}  // namespace kelo::testing
