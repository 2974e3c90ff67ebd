#include "writers/common/search_place.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>

#include "../support/php_check.h"
#include "generate/line_sink.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

using testing::runPhp;
using testing::shellQuoted;

// A link's place in a search of `count` records, with or without the
// record's key, and the place each page takes; on PHP also the results
// screen that holds it, two records to a screen.
struct PlaceCase {
  const char* what;
  PlaceCap cap;
  const char* key;
  int itemNumber;
  int count;
  int taken;
  int screen;
};

const PlaceCase kCases[] = {
    {"detail: a place within the search", PlaceCap::Always, "", 3, 5, 3, 2},
    {"detail: the last record", PlaceCap::Always, "", 4, 5, 4, 3},
    {"detail: past the end", PlaceCap::Always, "", 7, 5, 4, 3},
    {"detail: past the end, with a key", PlaceCap::Always, "12", 9, 5, 4, 3},
    {"detail: an empty search", PlaceCap::Always, "", 2, 0, 0, 1},
    {"edit: past the end, with a key", PlaceCap::WithKey, "12", 7, 5, 4, 3},
    {"edit: the last record, with a key", PlaceCap::WithKey, "12", 4, 5, 4, 3},
    {"edit: past the end by place alone", PlaceCap::WithKey, "", 7, 5, 7, 4},
    {"edit: an empty search, with a key", PlaceCap::WithKey, "12", 3, 0, 0, 1},
    {"edit: an empty search by place alone", PlaceCap::WithKey, "", 0, 0, 0, 1},
};

// The PHP lines run with the place, the key and the search's last place
// ($total_results, the count less one) set: "place, screen, address back".
std::string phpPlaceTaken(const PlaceCase& c, std::optional<int> perPage) {
  StringLineSink sink;
  Printer out(sink, {{"pageBaseName", "dogs"}, {"pageExt", ".php"}, {"screenParam", "screen"}});
  out.line("<?php");
  out.line(std::string("$key = \"") + c.key + "\";");
  out.line("$itemNumber = " + std::to_string(c.itemNumber) + ";");
  out.line("$total_results = " + std::to_string(c.count - 1) + ";");
  writePhpPlaceInSearch(out, c.cap, perPage);
  out.line("echo \"$itemNumber, $screen, $backToSearch\";");
  const testing::TempDir scratch;
  const auto file = scratch.path() / "place.php";
  std::ofstream(file) << sink.text();
  return runPhp(shellQuoted(file.string()), scratch.path());
}

// A value of the VBScript lines below: "" , a whole number, a variable, or
// a variable less a number.
std::string aspValue(const std::string& expression, const std::map<std::string, std::string>& vars) {
  static const std::regex less(R"(^(\w+) - (\d+)$)");
  std::smatch m;
  if (expression == "\"\"") return "";
  if (std::regex_match(expression, std::regex(R"(^-?\d+$)"))) return expression;
  if (std::regex_match(expression, m, less)) return std::to_string(std::stoi(vars.at(m[1])) - std::stoi(m[2]));
  return vars.at(expression);
}

// Runs the ASP lines, each of the form "If a And b Then itemNumber = v"
// with comparisons of numbers (<, >) or text (<>); a line of any other form
// fails the test rather than being skipped.
std::string aspPlaceTaken(const PlaceCase& c) {
  StringLineSink sink;
  Printer out(sink, {});
  writeAspPlaceCap(out, c.cap);
  std::map<std::string, std::string> vars = {
      {"key", c.key}, {"itemNumber", std::to_string(c.itemNumber)}, {"keloCount", std::to_string(c.count)}};
  static const std::regex step(R"(^If (.+) Then (\w+) = (.+)$)");
  static const std::regex comparison(R"(^(.+?) (<>|<|>) (.+)$)");
  for (const std::string& line : sink.lines()) {
    std::smatch m;
    if (!std::regex_match(line, m, step)) {
      ADD_FAILURE() << "a line of another form: " << line;
      continue;
    }
    bool holds = true;
    std::string rest = m[1];
    for (std::size_t at; !rest.empty(); rest = at == std::string::npos ? "" : rest.substr(at + 5)) {
      at = rest.find(" And ");
      const std::string term = rest.substr(0, at);
      std::smatch t;
      if (!std::regex_match(term, t, comparison)) {
        ADD_FAILURE() << "a condition of another form: " << term;
        return "";
      }
      const std::string left = aspValue(t[1], vars), right = aspValue(t[3], vars);
      if (t[2] == "<>") holds = holds && left != right;
      if (t[2] == "<") holds = holds && std::stoi(left) < std::stoi(right);
      if (t[2] == ">") holds = holds && std::stoi(left) > std::stoi(right);
    }
    if (holds) vars[m[2]] = aspValue(m[3], vars);
  }
  return vars.at("itemNumber");
}

// The detail page holds every place to the search's last record, the edit
// form only a place that came with a key; neither takes a place below the
// first record, an empty search included, and both languages agree. PHP's
// way back leads to the screen that holds the place taken, the first one
// without paging.
TEST(SearchPlace, APlaceIsHeldWithinTheSearchAsEachPageTakesIt) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(aspPlaceTaken(c), std::to_string(c.taken));
  }
  KELO_REQUIRE_PHP();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string taken = std::to_string(c.taken) + ", ";
    const std::string paged = std::to_string(c.screen);
    EXPECT_EQ(phpPlaceTaken(c, 2), taken + paged + ", dogs_search_results.php?screen=" + paged);
    EXPECT_EQ(phpPlaceTaken(c, std::nullopt), taken + "1, dogs_search_results.php?screen=1");
  }
}

}  // namespace
}  // namespace kelo
