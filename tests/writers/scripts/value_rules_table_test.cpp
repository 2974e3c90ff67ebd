// The site's value rules (media/site/kelo_value_rules.php and .asp), each
// one function per language, run by PHP's command line and Wine's cscript
// over one table of cases (tests/fixtures/value_rules/cases.tsv): every
// case is answered alike by both and as the table says. One script a
// language for the whole table, so the run takes seconds. The column fit
// (keloUnfit, media/site/kelo_column_checks.php and .asp) runs on a column
// each case describes, as each language's pages read its facts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/ado_types.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/common/blank_characters.h"
#include "writers/common/number_ranges.h"
#include "writers/common/value_patterns.h"
#include "writers/scripts/site_files.h"
#include "writers/support/asp_site_scripts.h"
#include "writers/support/planted_function.h"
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
    {"number", "keloTypedNumber"},
    {"moment", "keloMoment"},
    {"time", "keloTime"},
    {"level", "keloLevelOf"},
    {"sqlnumber", "keloSqlNumber"},
    {"rowdate", "keloRowDate"},
    {"rowfloat", "keloRowFloat"},
    {"rowbytes", "keloRowBytes"},
    {"related", "keloRelatedMoment"},
    // keloUnfit and keloUnsearchable over a column of the case's own
    // (phpColumnRule, vbsColumnRule).
    {"unfit", "keloTestUnfit"},
    {"unsearchable", "keloTestUnsearchable"},
};

// Whether a rule's arguments describe a column (tableColumn).
bool columnRule(std::string_view rule) { return rule == "unfit" || rule == "unsearchable"; }

// The site's files that hold the rules, as the pages load them.
constexpr std::string_view kPhpRuleFiles[] = {"kelo_value_rules.php", "kelo_column_checks.php"};
constexpr std::string_view kAspRuleFiles[] = {"kelo_value_rules.asp", "kelo_blank.asp",         "kelo_trim.asp",
                                              "kelo_ado_types.asp",   "kelo_utf8_length.asp", "kelo_column_checks.asp"};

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
    const bool fits = columnRule(c.rule) && fields[2] == "ok";
    c.answer = fields[2] == "-" || fits ? std::string() : unescaped(fields[2]);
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

// A MySQL column as an unfit case writes its COLUMN_TYPE: "int unsigned",
// "decimal(4,1)", "varchar(3)", "text(6)" (a long text of 6 bytes),
// "enum('a','','b')"; and perhaps "collate=NAME", its COLLATION_NAME as
// PHP's pages read it (none otherwise).
struct TableColumn {
  std::string columnType;  // the arguments but the collation, one text
  std::optional<std::string> collation;
  std::string dataType;    // "decimal"
  bool isUnsigned = false;
  std::vector<int> sizes;  // the numbers between the brackets
  int longestMember = 0;   // an ENUM's
};

TableColumn tableColumn(const RuleCase& c) {
  TableColumn column;
  constexpr std::string_view collate = "collate=";
  for (const auto& arg : c.args) {
    if (arg.starts_with(collate))
      column.collation = arg.substr(collate.size());
    else
      column.columnType += (column.columnType.empty() ? "" : " ") + arg;
  }
  const auto open = column.columnType.find('(');
  column.dataType = column.columnType.substr(0, std::min(open, column.columnType.find(' ')));
  column.isUnsigned = column.columnType.find(" unsigned") != std::string::npos;
  if (open == std::string::npos) return column;
  const std::string inside = column.columnType.substr(open + 1, column.columnType.find(')') - open - 1);
  if (column.dataType == "enum") {
    // Each member quoted, '' for a quote it holds.
    int length = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < inside.size(); ++i) {
      if (inside[i] != '\'') {
        length += quoted ? 1 : 0;
      } else if (quoted && i + 1 < inside.size() && inside[i + 1] == '\'') {
        ++length;
        ++i;
      } else {
        quoted = !quoted;
        if (!quoted) column.longestMember = std::max(column.longestMember, length);
        length = 0;
      }
    }
    return column;
  }
  for (const auto& size : split(inside, ',')) column.sizes.push_back(std::stoi(size));
  return column;
}

bool momentColumn(const TableColumn& column) {
  return column.dataType == "datetime" || column.dataType == "timestamp" || column.dataType == "time";
}

bool numberColumn(const TableColumn& column) {
  return column.dataType != "varchar" && column.dataType != "text" && column.dataType != "enum" && !momentColumn(column);
}

// The decimals of a second a moment column keeps (DATETIME_PRECISION):
// "datetime(3)" 3, "time" 0.
int secondDecimals(const TableColumn& column) { return column.sizes.empty() ? 0 : column.sizes.at(0); }

const WholeNumberType* wholeNumberType(const TableColumn& column) {
  for (const auto& type : kWholeNumberTypes)
    if (type.name == column.dataType) return &type;
  return nullptr;
}

std::string phpQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) quoted += ch == '\\' || ch == '\'' ? std::string("\\") + ch : std::string(1, ch);
  return quoted + "'";
}

// The column as the PHP pages' $keloColumns holds it (the catalogue's
// name, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, CHARACTER_OCTET_LENGTH,
// NUMERIC_SCALE, CHARACTER_SET_NAME, NUMERIC_PRECISION, COLUMN_TYPE,
// COLLATION_NAME and DATETIME_PRECISION), and whether the page reads it as
// a number.
std::string phpColumnRule(const RuleCase& c) {
  const TableColumn column = tableColumn(c);
  std::string characters = "null", bytes = "null", scale = "null", charset = "null", precision = "null",
              seconds = "null";
  if (momentColumn(column)) seconds = "'" + std::to_string(secondDecimals(column)) + "'";
  if (column.dataType == "decimal") {
    precision = std::to_string(column.sizes.at(0));
    scale = std::to_string(column.sizes.at(1));
  } else if (wholeNumberType(column)) {
    scale = "0";
  } else if (column.dataType == "varchar" || column.dataType == "text") {
    characters = std::to_string(column.sizes.at(0));
    bytes = std::to_string(column.sizes.at(0) * (column.dataType == "varchar" ? 4 : 1));
    charset = "'utf8mb4'";
  } else if (column.dataType == "enum") {
    characters = std::to_string(column.longestMember);
    bytes = std::to_string(column.longestMember * 4);
    charset = "'utf8mb4'";
  }
  return "array('c', '" + column.dataType + "', " + characters + ", " + bytes + ", " + scale + ", " + charset + ", " +
         precision + ", " + phpQuoted(column.columnType) + ", " + (column.collation ? phpQuoted(*column.collation) : "null") +
         ", " + seconds + "), " +
         (numberColumn(column) ? "true" : "false");
}

// The column as the ASP pages read it: the empty recordset's field (its
// ADO type, DefinedSize, Precision and NumericScale, as MySQL's ODBC driver
// gives them) and the catalogue's row in keloChoices, which the page reads
// for an ENUM, a SET, a MEDIUMINT, an unsigned decimal, a date and time
// and a TIME (with its DATETIME_PRECISION); and whether the page reads it
// as a number.
std::string vbsColumnRule(const RuleCase& c) {
  const TableColumn column = tableColumn(c);
  int type = ado::kEmpty, size = 0, precision = 0, scale = 0;
  std::string kind, seconds;
  if (const auto* whole = wholeNumberType(column)) {
    // MEDIUMINT reaches ADO as an INT.
    const auto* read = whole->adoType == ado::kEmpty ? &kWholeNumberTypes[3] : whole;
    type = column.isUnsigned ? read->adoUnsignedType : read->adoType;
    if (column.dataType == "mediumint") kind = "mediumint";
  } else if (column.dataType == "decimal") {
    type = ado::kNumeric;
    precision = column.sizes.at(0);
    scale = column.sizes.at(1);
    if (column.isUnsigned) kind = "decimal";
  } else if (column.dataType == "double") {
    type = ado::kDouble;
  } else if (column.dataType == "float") {
    type = ado::kSingle;
  } else if (momentColumn(column)) {
    type = column.dataType == "time" ? ado::kDbTime : ado::kDbTimeStamp;
    size = column.dataType == "time" ? 8 : 19;
    kind = column.dataType;
    seconds = std::to_string(secondDecimals(column));
  } else if (column.dataType == "varchar") {
    type = ado::kVarWChar;
    size = column.sizes.at(0);
  } else if (column.dataType == "text") {
    type = ado::kLongVarWChar;
    size = column.sizes.at(0);
  } else if (column.dataType == "enum") {
    type = ado::kWChar;
    size = column.longestMember;
    kind = "enum";
  }
  std::string columnType;
  for (char ch : column.columnType) columnType += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return std::to_string(type) + ", " + std::to_string(size) + ", " + std::to_string(precision) + ", " +
         std::to_string(scale) + ", \"" + kind + "\", \"" + columnType + "\", \"" + seconds + "\", " +
         (numberColumn(column) ? "True" : "False");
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
  if (columnRule(c.rule)) return call + ", " + phpColumnRule(c) + ")";
  for (const auto& arg : c.args) call += ", " + (wholeNumber(arg) ? arg : phpQuoted(arg));
  return call + ")";
}

// VBScript's strings are UTF-16: the input's UTF-8 read as characters.
// Wine's VBScript has no ChrW and reads Chr by Windows-1252, so a case
// gives it ASCII and U+00A0 to U+00FF by Chr, and any other character
// (U+0080 to U+009F, which Windows-1252 reads as others, and past U+00FF)
// from keloWide, a UTF-16 file the script reads (wide: its units).
std::string vbsCall(const RuleCase& c, std::vector<unsigned>& wide) {
  std::string input = "\"\"";
  for (std::size_t i = 0; i < c.input.size();) {
    const auto b = static_cast<unsigned char>(c.input[i]);
    const int more = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    unsigned code = more == 0 ? b : b & (0x3F >> more);
    for (int k = 1; k <= more && i + k < c.input.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(c.input[i + k]) & 0x3F);
    const bool byChr = code < 0x80 || (code >= 0xA0 && code <= 0xFF);
    if (byChr) input += " & Chr(" + std::to_string(code) + ")";
    const std::vector<unsigned> units = code <= 0xFFFF ? std::vector<unsigned>{code}
                                                       : std::vector<unsigned>{0xD800 + ((code - 0x10000) >> 10),
                                                                               0xDC00 + ((code - 0x10000) & 0x3FF)};
    for (const unsigned unit : units) {
      if (byChr) break;
      wide.push_back(unit);
      input += " & Mid(keloWide, " + std::to_string(wide.size()) + ", 1)";
    }
    i += 1 + more;
  }
  std::string call = std::string(functionOf(c.rule)) + "(" + input;
  if (columnRule(c.rule)) return call + ", " + vbsColumnRule(c) + ")";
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

// Each site file as the run writes it, or as plant changes it.
using Plant = std::function<std::string(std::string)>;

std::string phpAnswers(const std::vector<RuleCase>& cases, const Plant& plant = {}) {
  const TempDir scratch;
  std::string script = "<?php\n";
  for (const std::string_view name : kPhpRuleFiles) {
    const auto rules = scratch.path() / name;
    const std::string written = siteFileAsWritten(name);
    std::ofstream(rules, std::ios::binary) << (plant ? plant(written) : written);
    script += "require_once('" + rules.string() + "');\n";
  }
  // A yes or no answer written as the table writes it.
  script += "function keloAnswer($a) { return is_bool($a) ? ($a ? 'true' : 'false') : $a; }\n";
  // The unfit rule's column, as a page's $keloColumns holds it.
  script += "function keloTestUnfit($value, $column, $number) { return keloUnfit(array('c' => $column), 'c', $value, $number); }\n";
  script += "function keloTestUnsearchable($value, $column, $number) { return keloUnsearchable(array('c' => $column), 'c', $value); }\n";
  for (const RuleCase& c : cases) script += "echo '[', keloAnswer(" + phpCall(c) + "), \"]\\n\";\n";
  script += "echo \"done\\n\";\n";
  const auto file = scratch.path() / "cases.php";
  std::ofstream(file, std::ios::binary) << script;
  return runPhp(shellQuoted(file.string()), scratch.path());
}

// The unfit rule's column, as an ASP page holds it: keloColumns, an empty
// recordset of one field, and keloChoices, the catalogue's rows. Wine 8's
// VBScript has no AscW: the rules' is a stand-in that reads a character
// given by keloWide by its place there.
constexpr std::string_view kVbsColumnRule = R"(
Class KeloTestField
     Public Type
     Public DefinedSize
     Public Precision
     Public NumericScale
End Class
Class KeloTestColumns
     Public Field
     Public Function Fields(name)
          Set Fields = Field
     End Function
End Class
Dim keloColumns, keloChoices, keloControl
Set keloColumns = New KeloTestColumns
Set keloColumns.Field = New KeloTestField
Set keloChoices = CreateObject("Scripting.Dictionary")
keloChoices.CompareMode = 1

' The case's column, as the page reads it.
Sub keloTestColumn(adoType, size, precision, scale, kind, columnType, seconds)
     With keloColumns.Field
          .Type = adoType
          .DefinedSize = size
          .Precision = precision
          .NumericScale = scale
     End With
     keloChoices.RemoveAll
     If kind <> "" Then keloChoices("c") = Array(kind, columnType, "utf8mb4", seconds)
End Sub

' As the add and update pages check a value: its list first, then its column.
Function keloTestUnfit(value, adoType, size, precision, scale, kind, columnType, seconds, number)
     keloTestColumn adoType, size, precision, scale, kind, columnType, seconds
     keloTestUnfit = ""
     If Not number Then keloTestUnfit = keloOutside("c", value, False)
     If keloTestUnfit = "" Then keloTestUnfit = keloUnfit("c", value, number)
End Function

' As the search results check a text criterion.
Function keloTestUnsearchable(value, adoType, size, precision, scale, kind, columnType, seconds, number)
     keloTestColumn adoType, size, precision, scale, kind, columnType, seconds
     keloTestUnsearchable = keloUnsearchable("c", value)
End Function

Function keloTestAscW(character)
     Dim at
     at = 0
     If keloWide <> "" Then at = InStr(1, keloWide, character, 0)
     If at > 0 Then keloTestAscW = keloWideCodes(at - 1) Else keloTestAscW = Asc(character)
End Function
)";

std::optional<std::string> vbsAnswers(const std::vector<RuleCase>& cases, const std::string& rules) {
  std::string script = rules;
  for (std::size_t at = 0; (at = script.find("AscW(", at)) != std::string::npos; at += 13)
    script.replace(at, 5, "keloTestAscW(");
  // The search page's pattern of a control character (writeAspControlPattern).
  script += std::string(kVbsColumnRule) + "Set keloControl = New RegExp\nkeloControl.Pattern = \"" +
            std::string(textPattern(TextPattern::ControlCharacter)) + "\"\n" + R"(
Function keloAnswer(ByVal a)
     keloAnswer = a
     If VarType(a) = vbBoolean Then
          If a Then keloAnswer = "true" Else keloAnswer = "false"
     End If
End Function
)";
  std::vector<unsigned> wide;
  std::string calls;
  for (const RuleCase& c : cases) calls += "WScript.Echo \"[\" & keloAnswer(" + vbsCall(c, wide) + ") & \"]\"\n";
  // The characters past U+00FF, UTF-16 with its byte order mark, read
  // through Wine's drive Z: (the root); each one's AscW, an Integer.
  const TempDir scratch;
  std::string units = "\xFF\xFE", codes;
  for (const unsigned unit : wide) {
    units += static_cast<char>(unit & 0xFF);
    units += static_cast<char>(unit >> 8);
    codes += (codes.empty() ? "" : ", ") + std::to_string(unit < 0x8000 ? static_cast<int>(unit) : static_cast<int>(unit) - 0x10000);
  }
  const auto file = scratch.path() / "wide.txt";
  std::ofstream(file, std::ios::binary) << units;
  std::string windowsPath = "Z:" + file.string();
  for (char& ch : windowsPath)
    if (ch == '/') ch = '\\';
  std::string opening = "Dim keloWide, keloWideCodes\nkeloWide = \"\"\n";
  if (!wide.empty())
    opening += "keloWide = CreateObject(\"Scripting.FileSystemObject\").OpenTextFile(\"" + windowsPath +
               "\", 1, False, -1).ReadAll\nkeloWideCodes = Array(" + codes + ")\n";
  return runVbscript(opening + script + calls + "WScript.Echo \"done\"\n");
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

// A fault planted in one function of the ASP rules: in the function's body
// (from "Function name(" to its "End Function"), the one line `sound`
// replaced by `planted`. A function not found, or a line not found once in
// its body, fails the test naming them: a plant that missed would leave the
// rules sound and the case would prove nothing.
std::optional<std::string> withPlant(std::string rules, std::string_view function, std::string_view sound,
                                     std::string_view planted) {
  const std::string opening = "\nFunction " + std::string(function) + "(";
  const auto start = rules.find(opening);
  const auto end = start == std::string::npos ? start : rules.find("\nEnd Function", start + opening.size());
  if (end == std::string::npos) {
    ADD_FAILURE() << "no function " << function << " in the ASP rules to plant a fault in";
    return std::nullopt;
  }
  const std::string_view body = std::string_view(rules).substr(start, end - start);
  const auto at = body.find(sound);
  if (at == std::string_view::npos || body.find(sound, at + 1) != std::string_view::npos) {
    ADD_FAILURE() << "the function " << function << " holds the line [" << sound << "] "
                  << (at == std::string_view::npos ? "nowhere" : "more than once") << ":\n" << body;
    return std::nullopt;
  }
  rules.replace(start + at, sound.size(), planted);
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
// catches it on the dates of years below 100 (the related moment's too,
// read by keloDate), and only there.
TEST(ValueRulesTableTest, PlantedYearFiftyDriftFails) {
  if (!partsPresent()) GTEST_SKIP() << "PHP or Wine is not installed";
  const auto cases = tableCases();
  const auto rules = withPlant(aspRules(), "keloDate", R"(keloDate = y & "-")",
                               R"(keloDate = Right("000" & Year(DateSerial(CLng(y), CLng(m), CLng(d))), 4) & "-")");
  ASSERT_TRUE(rules.has_value());
  const auto vbs = vbsAnswers(cases, *rules);
  ASSERT_TRUE(vbs.has_value());
  const std::string found = differences(cases, *vbs, "VBScript");
  ASSERT_NE(found, "") << "the table missed the drift planted in keloDate";
  EXPECT_NE(found.find("[date mdy 1\t01/01/0050\t0050-01-01] gave [1950-01-01]"), std::string::npos) << found;
  for (const auto& line : split(found, '\n')) {
    if (line.empty()) continue;
    EXPECT_TRUE(line.find("\t00") != std::string::npos || line.find("\t'00") != std::string::npos)
        << "a case not of a year below 100: " << line;
  }
}

// A drift planted in the column fit: ASP's characters counted as VBScript's
// Len counts them, a sign past U+FFFF as its two UTF-16 halves. The table
// catches it on the texts that hold one, and only there.
TEST(ValueRulesTableTest, PlantedCharacterCountDriftFails) {
  if (!partsPresent()) GTEST_SKIP() << "PHP or Wine is not installed";
  const auto cases = tableCases();
  const auto rules = withPlant(aspRules(), "keloCharacters", "keloCharacters = Len(value) - .Execute(value).Count",
                               "keloCharacters = Len(value)");
  ASSERT_TRUE(rules.has_value());
  const auto vbs = vbsAnswers(cases, *rules);
  ASSERT_TRUE(vbs.has_value());
  const std::string found = differences(cases, *vbs, "VBScript");
  ASSERT_NE(found, "") << "the table missed the drift planted in keloCharacters";
  EXPECT_NE(found.find("[unfit varchar(3)\tab\\xF0\\x9F\\x98\\x80\tok] gave [too long, at most 3 characters (4 typed).]"),
            std::string::npos)
      << found;
  for (const auto& line : split(found, '\n')) {
    if (line.empty()) continue;
    EXPECT_NE(line.find("\\xF0"), std::string::npos) << "a case of no sign past U+FFFF: " << line;
  }
}

// A fault planted in each of the newer rules of ASP's twin, each caught by
// the table on its own rule's cases, and only there: a fraction of a
// second judged against six decimals whatever its column keeps; a FLOAT's
// box reading any number without an exponent; a level guessed by
// IsNumeric; a number refused into SQL as nothing, not NULL; a key's
// moment by IsDate; no bytes read as NULL; a FLOAT's part left unquoted; an Access
// moment keeping its fraction of a second; the trim taking the spaces off
// the start alone; a date and its time parted by spaces only.
TEST(ValueRulesTableTest, APlantedFaultInEachNewRuleFails) {
  if (!partsPresent()) GTEST_SKIP() << "PHP or Wine is not installed";
  struct Plant {
    std::string function;             // the function planted in
    std::string sound;
    std::string planted;
    std::string caught;               // a case the table must name
    std::vector<std::string> only;    // how each case it names may start
  };
  const Plant plants[] = {
      {"keloFinerUnfit",
       R"(If keloDigits <= CInt("0" & kept) Then Exit Function)", "If keloDigits <= 6 Then Exit Function",
       "[unfit time(3)\t838:59:59.9994\tat most 3 decimals of a second (4 typed).] gave []",
       {"[unfit datetime", "[unfit timestamp", "[unfit time"}},
      {"keloTypedNumber", R"(If form = "float" Then)", "If False Then", "[number float\t6.02e23\ttrue] gave [false]",
       {"[number float", "[unfit float", "[unfit double"}},
      {"keloLevelOf",
       "If .Test(value) Then keloLevelOf = CInt(value)", "If IsNumeric(value) Then keloLevelOf = CInt(value)",
       "[level\t1e1\t-] gave [10]", {"[level"}},
      {"keloSqlNumber", R"(keloSqlNumber = "NULL")", R"(keloSqlNumber = "")", "[sqlnumber\t 12\tNULL] gave []",
       {"[sqlnumber", "[rowfloat"}},
      {"keloRowDate",
       R"(If .Test(value & "") Then keloRowDate = mark & value & mark)",
       "If IsDate(value) Then keloRowDate = mark & value & mark",
       "[rowdate '\t838:59:59\t'838:59:59'] gave [NULL]", {"[rowdate"}},
      {"keloRowBytes",
       R"(If value & "" = "" Then keloRowBytes = "''")", R"(If value & "" = "" Then keloRowBytes = "NULL")",
       "[rowbytes\t\t''] gave [NULL]", {"[rowbytes"}},
      {"keloRowFloat", R"(If keloRowFloat <> "NULL" Then keloRowFloat = "'")", R"(If False Then keloRowFloat = "'")",
       "[rowfloat\t-1e-7\t'-1e-7'] gave [-1e-7]", {"[rowfloat"}},
      {"keloRelatedMoment", R"(If mark = "#" Then moment = Left(moment, 19))", "",
       "[related datetime mdy 100 #\t03/05/2024 10:30:00.5\t#2024-03-05 10:30:00#] gave [#2024-03-05 10:30:00.5#]",
       {"[related"}},
      {"keloTrim", R"(keloTrim = .Replace(text & "", ""))", R"(keloTrim = LTrim(text & ""))", "[time\t 10:30 \t10:30] gave []",
       {"[time", "[moment", "[level", "[related"}},
      {"keloMoment", "([" + blankCharacters(Script::Asp) + "]+", "([ ]+",
       "[moment mdy 1\t1/1/2024\\xE3\\x80\\x8010:00\t2024-01-01 10:00:00] gave []", {"[moment", "[related datetime"}},
      // An unsigned column's negative number read by its first digit
      // alone; an ENUM's member that holds a quote beside a comma read as
      // two, as ASP's Split once read it.
      {"keloUnfit", ".Pattern = \"^" + valuePatternBody(ValueForm::NonZeroDigit) + "\"", ".Pattern = \"^-?[1-9]\"",
       "[unfit decimal(4,1) unsigned\t-0.5\ttoo small for its field, which takes no number below 0.] gave []",
       {"[unfit decimal(4,1) unsigned\t-0.5", "[unfit decimal(4,1) unsigned\t-.1"}},
      {"keloOutside", "Set keloListed = .Execute(keloChoice(1))",
       "Set keloListed = .Execute(Replace(keloChoice(1), \"','\", \"' '\"))",
       "[unfit enum('a'',''b','c')\ta','b\tok] gave [not one of the values its field takes: a' 'b, c.]",
       {"[unfit enum('a'',''b','c')"}},
  };
  const auto cases = tableCases();
  for (const Plant& plant : plants) {
    SCOPED_TRACE(plant.function + ": " + plant.planted);
    const auto rules = withPlant(aspRules(), plant.function, plant.sound, plant.planted);
    ASSERT_TRUE(rules.has_value());
    const auto vbs = vbsAnswers(cases, *rules);
    ASSERT_TRUE(vbs.has_value());
    const std::string found = differences(cases, *vbs, "VBScript");
    EXPECT_NE(found, "") << "the table missed the fault planted in " << plant.function;
    EXPECT_NE(found.find(plant.caught), std::string::npos) << found;
    for (const auto& line : split(found, '\n')) {
      if (line.empty()) continue;
      const bool own = std::any_of(plant.only.begin(), plant.only.end(),
                                   [&](const std::string& start) { return line.find(start) != std::string::npos; });
      EXPECT_TRUE(own) << "a case of another rule: " << line;
    }
  }
}

// A fault planted by name in each function the pages call from the site,
// in either language: the function answering "" to everything (a check
// that passes all, a length of none) and answering a text of its own to
// everything (one that refuses all, a length past any). The table catches
// each on its own rules' cases, and only there.
TEST(ValueRulesTableTest, AFunctionPlantedByNameToAnswerAlikeFails) {
  if (!partsPresent()) GTEST_SKIP() << "PHP or Wine is not installed";
  struct Planted {
    bool php;
    std::string_view function;
    std::vector<std::string_view> rules;
  };
  const Planted plants[] = {
      {true, "keloUnsearchable", {"unsearchable"}},
      {false, "keloUnsearchable", {"unsearchable"}},
      // A text's characters, the column fit's and the search's.
      {true, "keloCharacters", {"unfit", "unsearchable"}},
      {false, "keloCharacters", {"unfit", "unsearchable"}},
      // An ENUM's or SET's list; a long text's UTF-8 bytes.
      {true, "keloOutside", {"unfit"}},
      {false, "keloOutside", {"unfit"}},
      {false, "keloUtf8Length", {"unfit"}},
  };
  const auto cases = tableCases();
  for (const Planted& planted : plants) {
    for (const std::string_view answer : {"", "planted"}) {
      SCOPED_TRACE(std::string(planted.php ? "PHP's " : "VBScript's ") + std::string(planted.function) + " answering [" +
                   std::string(answer) + "]");
      const std::string quoted = planted.php ? "'" + std::string(answer) + "'" : "\"" + std::string(answer) + "\"";
      const Plant plant = [&](std::string text) {
        return withFunctionAnswering(std::move(text), planted.function, quoted, planted.php);
      };
      std::string found;
      if (planted.php) {
        std::string defined;
        for (const std::string_view name : kPhpRuleFiles) defined += siteFileAsWritten(name);
        ASSERT_NE(plant(defined), defined) << "no PHP site file defines " << planted.function;
        found = differences(cases, phpAnswers(cases, plant), "PHP");
      } else {
        const std::string rules = aspRules();
        ASSERT_NE(plant(rules), rules) << "no ASP site file defines " << planted.function;
        const auto vbs = vbsAnswers(cases, plant(rules));
        ASSERT_TRUE(vbs.has_value());
        found = differences(cases, *vbs, "VBScript");
      }
      EXPECT_NE(found, "") << "the table missed it";
      for (const auto& line : split(found, '\n')) {
        if (line.empty()) continue;
        const bool own = std::any_of(planted.rules.begin(), planted.rules.end(), [&](std::string_view rule) {
          return line.find("[" + std::string(rule) + " ") != std::string::npos;
        });
        EXPECT_TRUE(own) << "a case of another rule: " << line;
      }
    }
  }
}

// The browser's check of a required box (the JavaScript pattern the form
// pages print), run by node over the table's cases of keloBlank: the box
// the server takes as blanks only is the box the browser stops. Each case
// as UTF-16 units, as the browser holds a box's text.
std::string jsBlankDifferences(const std::vector<RuleCase>& cases, const std::string& pattern) {
  std::string script = "const blank = " + pattern + ";\n";
  std::vector<const RuleCase*> asked;
  char unit[8];
  for (const RuleCase& c : cases) {
    if (c.rule != "blank") continue;
    std::string text;
    for (std::size_t i = 0; i < c.input.size();) {
      const auto b = static_cast<unsigned char>(c.input[i]);
      const int more = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
      unsigned code = more == 0 ? b : b & (0x3F >> more);
      for (int k = 1; k <= more && i + k < c.input.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(c.input[i + k]) & 0x3F);
      std::snprintf(unit, sizeof unit, "\\u%04X", code);
      text += code <= 0xFFFF ? unit : "";
      i += 1 + more;
    }
    script += "console.log('[' + blank.test('" + text + "') + ']');\n";
    asked.push_back(&c);
  }
  const TempDir scratch;
  const auto file = scratch.path() / "blank.js";
  std::ofstream(file, std::ios::binary) << script;
  std::string output;
  if (FILE* pipe = popen(("/usr/bin/node " + shellQuoted(file.string()) + " 2>&1").c_str(), "r")) {
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, n);
    pclose(pipe);
  }
  const auto got = answers(output);
  if (got.size() != asked.size()) return "node answered " + std::to_string(got.size()) + " of " + std::to_string(asked.size()) + ":\n" + output;
  std::string list;
  for (std::size_t i = 0; i < asked.size(); ++i)
    if (got[i] != asked[i]->answer)
      list += "JavaScript cases.tsv:" + std::to_string(asked[i]->line) + " [" + asked[i]->text + "] gave [" + got[i] + "]\n";
  return list;
}

// The browser's blanks are the table's: its check answers as keloBlank on
// every blank case, and a set of its own (one without U+0085, as the
// pages' once was) is caught there.
TEST(ValueRulesTableTest, TheBrowsersBlankCheckAnswersAsTheTable) {
  if (!std::filesystem::exists("/usr/bin/node")) KELO_MISSING_PART("node is not installed: the browser's check is not run");
  const auto cases = tableCases();
  EXPECT_EQ(jsBlankDifferences(cases, textPattern(TextPattern::JsBlankBox)), "");
  std::string planted = textPattern(TextPattern::JsBlankBox);
  const auto at = planted.find("\\u0085");
  ASSERT_NE(at, std::string::npos) << planted;
  planted.erase(at, 6);
  const std::string found = jsBlankDifferences(cases, planted);
  EXPECT_NE(found.find("[blank\t\\xC2\\x85\ttrue] gave [false]"), std::string::npos) << found;
}

// A fault planted in each of PHP's moved rules, its written text's one
// spelling replaced, caught by the table on its own cases and only there:
// an exponent's digit read as a negative number's; an ENUM's members kept
// in their quotes; a text's characters counted as its bytes; the trim
// taking spaces alone; a date and its time parted by spaces only; a
// collation put into a statement whatever it holds (the table's run has
// no database: the statement it asks for stops the script).
TEST(ValueRulesTableTest, APlantedFaultInEachMovedPhpRuleFails) {
  if (!partsPresent()) GTEST_SKIP() << "PHP or Wine is not installed";
  struct Plant {
    std::string sound;               // one spelling in the written files
    std::string planted;
    std::string caught;              // a case the table must name
    std::vector<std::string> only;   // how each case it names may start
  };
  const std::string blanks = blankCharacters(Script::Php);
  const Plant plants[] = {
      {"'/^" + valuePatternBody(ValueForm::NonZeroDigit) + "/'", "'/^.*[1-9]/'",
       "[unfit double unsigned\t-0e5\tok] gave [too small for its field, which takes no number below 0.]",
       {"[unfit double unsigned"}},
      {"substr($quoted, 1, -1)", "$quoted", "[unfit enum('a','','b')\ta\tok] gave [not one of the values",
       {"[unfit enum"}},
      {"'/" + textPattern(TextPattern::Utf8Continuation) + "/'", "'/x/'",
       "[unfit varchar(3)\tab\\xF0\\x9F\\x98\\x80\tok] gave [too long",
       {"[unfit varchar", "[unfit text", "[unsearchable varchar"}},
      {"'/" + blankEndsPattern(Script::Php) + "/Du'", "'/^ +| +$/Du'", "[moment mdy 1\t1/1/2024\\x0C\t2024-01-01] gave []",
       {"[time", "[moment", "[level", "[related", "[number", "[date", "[sqlnumber", "[rowfloat"}},
      {"([" + blanks + "]+", "([ ]+", "[moment mdy 1\t1/1/2024\\xE3\\x80\\x8010:00\t2024-01-01 10:00:00] gave []",
       {"[moment", "[related datetime"}},
      {"'/^" + valuePattern(ValueForm::CatalogueWord).substr(1) + "/D', (string)$column[8]", "'/^/D', (string)$column[8]",
       "PHP answered", {}},
  };
  const auto cases = tableCases();
  for (const Plant& plant : plants) {
    SCOPED_TRACE(plant.sound + " as " + plant.planted);
    std::string written;
    for (const std::string_view name : kPhpRuleFiles) written += siteFileAsWritten(name);
    const auto at = written.find(plant.sound);
    ASSERT_NE(at, std::string::npos) << "the PHP rules hold no " << plant.sound;
    ASSERT_EQ(written.find(plant.sound, at + 1), std::string::npos) << "the PHP rules hold " << plant.sound << " twice";
    const Plant* current = &plant;
    const std::string found = differences(cases, phpAnswers(cases, [current](std::string text) {
                                            const auto here = text.find(current->sound);
                                            if (here != std::string::npos) text.replace(here, current->sound.size(), current->planted);
                                            return text;
                                          }),
                                          "PHP");
    EXPECT_NE(found.find(plant.caught), std::string::npos) << found;
    if (plant.only.empty()) continue;
    for (const auto& line : split(found, '\n')) {
      if (line.empty()) continue;
      const bool own = std::any_of(plant.only.begin(), plant.only.end(),
                                   [&](const std::string& start) { return line.find(start) != std::string::npos; });
      EXPECT_TRUE(own) << "a case of another rule: " << line;
    }
  }
}

}  // namespace
}  // namespace kelo::testing
