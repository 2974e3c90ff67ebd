// The site's value rules (media/site/kelo_value_rules.php and .asp), each
// one function per language, run by PHP's command line and Wine's cscript
// over one table of cases (tests/fixtures/value_rules/cases.tsv): every
// case is answered alike by both and as the table says. One script a
// language for the whole table, so the run takes seconds.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/vbscript_runner.h"
#include "writers/scripts/site_files.h"
#include "writers/support/asp_site_scripts.h"
#include "writers/support/php_check.h"

namespace kelo::testing {
namespace {

struct RuleCase {
  int line = 0;
  std::string rule;                // "date"
  std::vector<std::string> args;   // "mdy", "1"
  std::string input;               // the bytes, escapes read
  std::string answer;              // "" for a refusal ("-" in the table)
  std::string text;                // the table's line, to name a case
};

// Each rule's function, the same name in both languages.
struct RuleFunction {
  std::string_view rule;
  std::string_view function;
};
constexpr RuleFunction kRuleFunctions[] = {
    {"date", "keloDate"},
    {"blank", "keloBlank"},
    {"moment", "keloMoment"},
    {"time", "keloTime"},
};

// The site's files that hold the rules, as the pages load them.
constexpr std::string_view kPhpRuleFiles[] = {"kelo_value_rules.php"};
constexpr std::string_view kAspRuleFiles[] = {"kelo_value_rules.asp", "kelo_blank.asp", "kelo_trim.asp"};

std::string unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    if (c == 'n') {
      out += '\n';
    } else if (c == 'r') {
      out += '\r';
    } else if (c == 't') {
      out += '\t';
    } else if (c == 'x' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::string> split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) parts.push_back(part);
  if (!text.empty() && text.back() == by) parts.emplace_back();
  return parts;
}

std::vector<RuleCase> tableCases() {
  std::ifstream in(std::string(KELO_FIXTURES_DIR) + "/value_rules/cases.tsv");
  std::vector<RuleCase> cases;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const auto fields = split(line, '\t');
    if (fields.size() != 3) {
      ADD_FAILURE() << "cases.tsv:" << number << " has " << fields.size() << " fields, not 3";
      continue;
    }
    auto words = split(fields[0], ' ');
    RuleCase c;
    c.line = number;
    c.rule = words.front();
    c.args.assign(words.begin() + 1, words.end());
    c.input = unescaped(fields[1]);
    c.answer = fields[2] == "-" ? std::string() : unescaped(fields[2]);
    c.text = line;
    cases.push_back(std::move(c));
  }
  return cases;
}

std::string_view functionOf(const std::string& rule) {
  for (const auto& [name, function] : kRuleFunctions)
    if (name == rule) return function;
  ADD_FAILURE() << "no site function for the rule " << rule;
  return "keloUnknownRule";
}

bool wholeNumber(const std::string& word) {
  return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

// The call as PHP writes it: the input as "\xNN" bytes, each argument a
// number or a quoted text.
std::string phpCall(const RuleCase& c) {
  std::string input = "\"";
  char hex[8];
  for (unsigned char b : c.input) {
    std::snprintf(hex, sizeof hex, "\\x%02X", b);
    input += hex;
  }
  std::string call = std::string(functionOf(c.rule)) + "(" + input + "\"";
  for (const auto& arg : c.args) call += ", " + (wholeNumber(arg) ? arg : "'" + arg + "'");
  return call + ")";
}

// VBScript's strings are UTF-16: the input's UTF-8 read as characters.
// Wine's VBScript has no ChrW and reads Chr by Windows-1252, so a case
// gives it ASCII and U+00A0 to U+00FF only.
std::string vbsCall(const RuleCase& c) {
  std::string input = "\"\"";
  for (std::size_t i = 0; i < c.input.size();) {
    const auto b = static_cast<unsigned char>(c.input[i]);
    const int more = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    unsigned code = more == 0 ? b : b & (0x3F >> more);
    for (int k = 1; k <= more && i + k < c.input.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(c.input[i + k]) & 0x3F);
    if (code >= 0x80 && (code < 0xA0 || code > 0xFF))
      ADD_FAILURE() << "cases.tsv:" << c.line << ": VBScript under Wine cannot be given U+" << std::hex << code;
    input += " & Chr(" + std::to_string(code) + ")";
    i += 1 + more;
  }
  std::string call = std::string(functionOf(c.rule)) + "(" + input;
  for (const auto& arg : c.args) call += ", " + (wholeNumber(arg) ? arg : "\"" + arg + "\"");
  return call + ")";
}

// Each case's answer, one line each between brackets, as the script wrote it.
std::vector<std::string> answers(const std::string& output) {
  std::vector<std::string> lines;
  for (const auto& line : split(output, '\n'))
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') lines.push_back(line.substr(1, line.size() - 2));
  return lines;
}

std::string phpAnswers(const std::vector<RuleCase>& cases) {
  const TempDir scratch;
  std::string script = "<?php\n";
  for (const std::string_view name : kPhpRuleFiles) {
    const auto rules = scratch.path() / name;
    std::ofstream(rules, std::ios::binary) << siteFileAsWritten(name);
    script += "require_once('" + rules.string() + "');\n";
  }
  // A yes or no answer written as the table writes it.
  script += "function keloAnswer($a) { return is_bool($a) ? ($a ? 'true' : 'false') : $a; }\n";
  for (const RuleCase& c : cases) script += "echo '[', keloAnswer(" + phpCall(c) + "), \"]\\n\";\n";
  script += "echo \"done\\n\";\n";
  const auto file = scratch.path() / "cases.php";
  std::ofstream(file, std::ios::binary) << script;
  return runPhp(shellQuoted(file.string()), scratch.path());
}

std::optional<std::string> vbsAnswers(const std::vector<RuleCase>& cases, const std::string& rules) {
  std::string script = rules + R"(
Function keloAnswer(ByVal a)
     keloAnswer = a
     If VarType(a) = vbBoolean Then
          If a Then keloAnswer = "true" Else keloAnswer = "false"
     End If
End Function
)";
  for (const RuleCase& c : cases) script += "WScript.Echo \"[\" & keloAnswer(" + vbsCall(c) + ") & \"]\"\n";
  return runVbscript(script + "WScript.Echo \"done\"\n");
}

// The cases a language answers otherwise than the table, one line each.
std::string differences(const std::vector<RuleCase>& cases, const std::string& output, std::string_view language) {
  const auto got = answers(output);
  if (got.size() != cases.size() || output.find("done\n") == std::string::npos)
    return std::string(language) + " answered " + std::to_string(got.size()) + " of " + std::to_string(cases.size()) +
           " cases:\n" + output;
  std::string list;
  for (std::size_t i = 0; i < cases.size(); ++i)
    if (got[i] != cases[i].answer)
      list += std::string(language) + " cases.tsv:" + std::to_string(cases[i].line) + " [" + cases[i].text + "] gave [" +
              got[i] + "]\n";
  return list;
}

std::string aspRules() {
  std::string rules;
  for (const std::string_view name : kAspRuleFiles) rules += aspSiteScript(name);
  return rules;
}

bool partsPresent() {
  if (!phpInstalledQuietly() || !wineInstalled()) {
    if (partsRequired()) ADD_FAILURE() << "PHP and Wine (wine64) run the value rules' table";
    return false;
  }
  return true;
}

TEST(ValueRulesTableTest, EachRuleAnswersAsTheTableInBothLanguages) {
  if (!partsPresent()) GTEST_SKIP() << "PHP or Wine is not installed";
  const auto cases = tableCases();
  ASSERT_FALSE(cases.empty());
  for (const auto& [rule, function] : kRuleFunctions) {
    bool used = false;
    for (const RuleCase& c : cases) used = used || c.rule == rule;
    EXPECT_TRUE(used) << "the table holds no case of the rule " << rule;
  }
  EXPECT_EQ(differences(cases, phpAnswers(cases), "PHP"), "");
  const auto vbs = vbsAnswers(cases, aspRules());
  ASSERT_TRUE(vbs.has_value());
  EXPECT_EQ(differences(cases, *vbs, "VBScript"), "");
}

// A drift planted in one language: VBScript's date rule reading the year
// through DateSerial, which takes a year below 100 as 19xx. The table
// catches it on the year-50 dates, and only there.
TEST(ValueRulesTableTest, PlantedYearFiftyDriftFails) {
  if (!partsPresent()) GTEST_SKIP() << "PHP or Wine is not installed";
  const auto cases = tableCases();
  std::string rules = aspRules();
  const std::string sound = R"(keloDate = y & "-")";
  const auto at = rules.find(sound);
  ASSERT_NE(at, std::string::npos) << rules;
  rules.replace(at, sound.size(), R"(keloDate = Right("000" & Year(DateSerial(CLng(y), CLng(m), CLng(d))), 4) & "-")");
  const auto vbs = vbsAnswers(cases, rules);
  ASSERT_TRUE(vbs.has_value());
  const std::string found = differences(cases, *vbs, "VBScript");
  EXPECT_NE(found.find("[date mdy 1\t01/01/0050\t0050-01-01] gave [1950-01-01]"), std::string::npos) << found;
  for (const auto& line : split(found, '\n')) {
    if (line.empty()) continue;
    EXPECT_NE(line.find("\t00"), std::string::npos) << "a case not of a year below 100: " << line;
  }
}

}  // namespace
}  // namespace kelo::testing
