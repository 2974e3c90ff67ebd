#include "writers/common/search_place.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>

#include "../support/php_check.h"
#include "generate/line_sink.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

using testing::runPhp;
using testing::shellQuoted;

// A link's place in a search of `count` records, with or without the
// record's key, and the place each page takes.
struct PlaceCase {
  const char* what;
  PlaceCap cap;
  const char* key;
  int itemNumber;
  int count;
  int taken;
};

const PlaceCase kCases[] = {
    {"detail: a place within the search", PlaceCap::Always, "", 3, 5, 3},
    {"detail: the last record", PlaceCap::Always, "", 4, 5, 4},
    {"detail: past the end", PlaceCap::Always, "", 7, 5, 4},
    {"detail: past the end, with a key", PlaceCap::Always, "12", 9, 5, 4},
    {"detail: an empty search", PlaceCap::Always, "", 2, 0, 0},
    {"edit: past the end, with a key", PlaceCap::WithKey, "12", 7, 5, 4},
    {"edit: the last record, with a key", PlaceCap::WithKey, "12", 4, 5, 4},
    {"edit: past the end by place alone", PlaceCap::WithKey, "", 7, 5, 7},
    {"edit: an empty search, with a key", PlaceCap::WithKey, "12", 3, 0, 0},
    {"edit: an empty search by place alone", PlaceCap::WithKey, "", 0, 0, 0},
};

// The PHP lines run with the place, the key and the search's last place
// ($total_results, the count less one) set; what $itemNumber became.
std::string phpPlaceTaken(const PlaceCase& c) {
  StringLineSink sink;
  Printer out(sink, {});
  out.line("<?php");
  out.line(std::string("$key = \"") + c.key + "\";");
  out.line("$itemNumber = " + std::to_string(c.itemNumber) + ";");
  out.line("$total_results = " + std::to_string(c.count - 1) + ";");
  writePhpPlaceCap(out, c.cap);
  out.line("echo $itemNumber;");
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
// first record, an empty search included, and both languages agree.
TEST(SearchPlace, APlaceIsHeldWithinTheSearchAsEachPageTakesIt) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(aspPlaceTaken(c), std::to_string(c.taken));
  }
  KELO_REQUIRE_PHP();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(phpPlaceTaken(c), std::to_string(c.taken));
  }
}

}  // namespace
}  // namespace kelo
