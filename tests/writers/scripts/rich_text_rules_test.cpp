// The one allow list of rich text as the run writes it into the PHP
// cleaner, the ASP cleaner and the editor's script: the same elements,
// attributes, value rules, style properties and address schemes in all
// three, and the ASP cleaner reading values as the PHP one does. (No
// VBScript runs here: the ASP file is read as text.)

#include "writers/scripts/rich_text_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "support/temp_dir.h"
#include "writers/stylesheets/stylesheets.h"
#include "writers/scripts/html_area_file_set.h"
#include "writers/scripts/site_files.h"
#include "writers/support/cleaner_files.h"
#include "writers/support/php_check.h"

namespace kelo::testing {
namespace {

// element.attribute => rule; common attributes under "*".
using Rules = std::map<std::string, std::string>;
// list name => its names.
using Sets = std::map<std::string, std::set<std::string>>;

Rules programRules() {
  Rules rules;
  for (const auto& element : richTextRules().elements) {
    rules[std::string(element.tag) + "."] = "";
    for (const auto& a : element.attributes)
      rules[std::string(element.tag) + "." + std::string(a.key)] = std::string(richTextValueName(a.rule));
  }
  for (const auto& a : richTextRules().common) rules["*." + std::string(a.key)] = std::string(richTextValueName(a.rule));
  return rules;
}

Sets programSets() {
  const auto& r = richTextRules();
  Sets sets;
  auto put = [&](const char* name, std::span<const std::string_view> items) {
    sets[name];  // an empty list is a list too
    for (const auto item : items) sets[name].insert(std::string(item));
  };
  put("dropped", r.dropped);
  put("void", r.voids);
  put("table", r.tableParts);
  put("in-table", r.inTable);
  put("bounds", r.bounds);
  put("closes-p", r.closesParagraph);
  put("list-stops", r.listStops);
  put("headings", r.headings);
  put("classes", r.classes);
  put("align", r.alignWords);
  put("style", r.styleProperties);
  put("no-negative", r.styleNoNegative);
  put("words-only", r.styleWordsOnly);
  put("functions", r.styleFunctions);
  put("link", r.linkSchemes);
  put("picture", r.pictureSchemes);
  return sets;
}

std::set<std::string> words(const std::string& text) {
  std::set<std::string> found;
  const std::regex word("[^ ]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// The text of one routine of a file: from the line that opens it to the
// first line that closes one.
std::string routine(const std::string& file, const std::string& opening, const std::string& closing) {
  const auto start = file.find(opening);
  if (start == std::string::npos) return "";
  const auto end = file.find(closing, start);
  return file.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The PHP cleaner's lists, read by PHP itself.
TEST(RichTextRulesTest, ThePhpCleanerKeepsTheProgramsList) {
  KELO_REQUIRE_PHP();
  const TempDir dir;
  const std::filesystem::path cleaner = writeCleanerInto(dir.path());
  const std::string output = runPhp(
      "-r " + shellQuoted("require '" + cleaner.string() +
                          "'; foreach (kelo_clean_elements() as $e => $as) { echo $e, \".\\n\"; foreach ($as as $a => $r)"
                          " echo $e, '.', $a, '=', $r, \"\\n\"; } foreach (kelo_clean_common_attributes() as $a => $r)"
                          " echo '*.', $a, '=', $r, \"\\n\"; foreach (array('dropped', 'void', 'table', 'in-table', 'bounds', 'closes-p',"
                          " 'list-stops', 'headings', 'classes', 'align', 'style',"
                          " 'no-negative', 'words-only', 'functions', 'link', 'picture') as $s)"
                          " { echo $s, ':'; foreach (kelo_clean_set($s) as $n => $t) echo ' ', $n; echo \"\\n\"; }"),
      dir.path());
  Rules rules;
  Sets sets;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (const auto colon = line.find(':'); colon != std::string::npos && line.find('=') == std::string::npos) {
      sets[line.substr(0, colon)] = words(line.substr(colon + 1));
    } else if (const auto equals = line.find('='); equals != std::string::npos) {
      rules[line.substr(0, equals)] = line.substr(equals + 1);
    } else {
      rules[line] = "";
    }
  }
  EXPECT_EQ(rules, programRules()) << output;
  EXPECT_EQ(sets, programSets()) << output;
}

// The ASP cleaner's lists, read from its text: the named lists of
// KeloCleanSet and the cases of KeloCleanRule.
TEST(RichTextRulesTest, TheAspCleanerKeepsTheProgramsList) {
  const std::string asp = cleanerText(false);
  Sets sets;
  const std::string setFunction = routine(asp, "Function KeloCleanSet(", "End Function");
  const std::regex setCase(R"re(Case "([a-z-]+)"\r\n((?:[^\r\n]*"[^\r\n]*\r\n)+?)(?=\s*(?:Case|End Select)))re");
  for (auto it = std::sregex_iterator(setFunction.begin(), setFunction.end(), setCase); it != std::sregex_iterator(); ++it) {
    std::string names;
    const std::string body = (*it)[2];
    const std::regex quoted("\"([^\"]*)\"");
    for (auto q = std::sregex_iterator(body.begin(), body.end(), quoted); q != std::sregex_iterator(); ++q)
      names += (*q)[1].str();
    sets[(*it)[1]] = words(names);
  }
  ASSERT_TRUE(sets.contains("kept")) << setFunction;
  Rules rules;
  for (const auto& name : sets["kept"]) rules[name + "."] = "";
  sets.erase("kept");
  EXPECT_EQ(sets, programSets()) << setFunction;

  const std::string ruleFunction = routine(asp, "Function KeloCleanRule(", "End Function");
  const auto common = ruleFunction.find("Select Case attribute");
  ASSERT_NE(common, std::string::npos) << ruleFunction;
  // Own attributes: Case "e.a", "e.a" _ ... then KeloCleanRule = "rule".
  const std::string own = ruleFunction.substr(0, common);
  const std::regex ownCase(R"re(Case ((?:"[a-z0-9]+\.[a-z]+"(?:, _\r\n\s*|, )?)+)\r\n\s*KeloCleanRule = "([a-z]+)")re");
  for (auto it = std::sregex_iterator(own.begin(), own.end(), ownCase); it != std::sregex_iterator(); ++it) {
    const std::string list = (*it)[1];
    const std::regex quoted("\"([^\"]*)\"");
    for (auto q = std::sregex_iterator(list.begin(), list.end(), quoted); q != std::sregex_iterator(); ++q)
      rules[(*q)[1]] = (*it)[2];
  }
  const std::string shared = ruleFunction.substr(common);
  const std::regex commonCase(R"re(Case "([a-z]+)": KeloCleanRule = "([a-z]+)")re");
  for (auto it = std::sregex_iterator(shared.begin(), shared.end(), commonCase); it != std::sregex_iterator(); ++it)
    rules["*." + (*it)[1].str()] = (*it)[2];
  EXPECT_EQ(rules, programRules()) << ruleFunction;
}

// The editor's script: the object editor_rules.
TEST(RichTextRulesTest, TheEditorKeepsTheProgramsList) {
  const std::string js = siteFileAsWritten("htmlarea/editor_clean.js");
  const auto start = js.find("var editor_rules = {");
  ASSERT_NE(start, std::string::npos);
  const std::string block = js.substr(start, js.find("\r\n};", start) - start);
  const auto setsAt = block.find("sets: {");
  const auto commonAt = block.find("common: {");
  ASSERT_NE(setsAt, std::string::npos);
  ASSERT_NE(commonAt, std::string::npos);
  Rules rules;
  const std::string elements = block.substr(0, commonAt);
  const std::regex element(R"re("([a-z0-9]+)": \{([^}]*)\})re");
  const std::regex pair(R"re("([a-z]+)": "([a-z]+)")re");
  for (auto it = std::sregex_iterator(elements.begin(), elements.end(), element); it != std::sregex_iterator(); ++it) {
    rules[(*it)[1].str() + "."] = "";
    const std::string attributes = (*it)[2];
    for (auto p = std::sregex_iterator(attributes.begin(), attributes.end(), pair); p != std::sregex_iterator(); ++p)
      rules[(*it)[1].str() + "." + (*p)[1].str()] = (*p)[2];
  }
  const std::string common = block.substr(commonAt, block.find('}', commonAt) - commonAt);
  for (auto p = std::sregex_iterator(common.begin(), common.end(), pair); p != std::sregex_iterator(); ++p)
    rules["*." + (*p)[1].str()] = (*p)[2];
  EXPECT_EQ(rules, programRules());

  Sets sets;
  const std::string named = block.substr(setsAt + 7);
  const std::regex set(R"re("([a-z-]+)": \{([^}]*)\})re");
  const std::regex member(R"re("([a-z0-9-]+)": 1)re");
  for (auto it = std::sregex_iterator(named.begin(), named.end(), set); it != std::sregex_iterator(); ++it) {
    const std::string members = (*it)[2];
    sets[(*it)[1]];
    for (auto m = std::sregex_iterator(members.begin(), members.end(), member); m != std::sregex_iterator(); ++m)
      sets[(*it)[1]].insert((*m)[1]);
  }
  EXPECT_EQ(sets, programSets());
}

// Where the two cleaners' code could read one value two ways: a number's
// leading zeros (&#00000106; is "j" in both, as in a browser), tabs and
// line ends in a style (blanks in both), the apostrophe written again
// (&#039; in both), and the output joined once, not copied per piece.
TEST(RichTextRulesTest, TheAspCleanerReadsValuesAsThePhpCleanerDoes) {
  const std::string asp = cleanerText(false);
  const std::string php = cleanerText(true);

  const std::string aspValue = routine(asp, "Sub KeloCleanValue(", "End Sub");
  const std::string phpValue = routine(php, "function kelo_clean_value(", "\r\n}\r\n");
  // Zeros dropped before the length is held to 7 decimal or 6 hex digits.
  EXPECT_TRUE(contains(aspValue, R"(digits = Mid(digits, KeloCleanRun(digits, 1, "0", True) + 1))")) << aspValue;
  EXPECT_TRUE(contains(aspValue, "limit = 6") && contains(aspValue, "limit = 7")) << aspValue;
  EXPECT_TRUE(contains(aspValue, "If Len(digits) > limit Then")) << aspValue;
  EXPECT_TRUE(contains(phpValue, "$digits = ltrim(substr($raw, $from, $size), '0');")) << phpValue;
  EXPECT_TRUE(contains(phpValue, "if (strlen($digits) > ($hex ? 6 : 7)) {")) << phpValue;
  // Control characters never made from a reference.
  EXPECT_TRUE(contains(aspValue, "If code >= 32 Or code = 9 Or code = 10 Or code = 13 Then")) << aspValue;
  EXPECT_TRUE(contains(phpValue, "if ($code < 32 && $code != 9 && $code != 10 && $code != 13) {")) << phpValue;

  const std::string aspStyle = routine(asp, "Function KeloCleanStyle(", "End Function");
  const std::string phpStyle = routine(php, "function kelo_clean_style(", "\r\n}\r\n");
  const auto aspFold = aspStyle.find(R"(plain = Replace(Replace(Replace(plain, vbTab, " "), vbCr, " "), vbLf, " "))");
  const auto phpFold = phpStyle.find(R"($plain = str_replace(array("\t", "\r", "\n"), ' ', $plain);)");
  ASSERT_NE(aspFold, std::string::npos) << aspStyle;
  ASSERT_NE(phpFold, std::string::npos) << phpStyle;
  // Folded before the declarations are split and trimmed.
  EXPECT_LT(aspFold, aspStyle.find("Trim(")) << aspStyle;
  EXPECT_LT(phpFold, phpStyle.find("trim(")) << phpStyle;

  EXPECT_TRUE(contains(routine(asp, "Function KeloCleanEscape(", "End Function"), R"(Replace(text, "'", "&#039;"))"));
  EXPECT_TRUE(contains(php, "htmlspecialchars($part, ENT_QUOTES, 'ISO-8859-1')"));

  // No routine of the ASP cleaner grows a text by joining to itself.
  const std::regex selfJoin(R"(\b([A-Za-z]+) = \1 &)");
  std::smatch found;
  EXPECT_FALSE(std::regex_search(asp, found, selfJoin)) << found.str();
}

// The classes a value may keep are none of the site's stylesheets' and
// none of the editor's own: such a class would give the value the look and
// place of the page's buttons and links or of the editor's fixed menu.
TEST(RichTextRulesTest, NoClassOfThePageOrTheEditorIsKept) {
  std::set<std::string> taken;
  const std::regex selectorClass(R"re(^[A-Za-z]*\.([A-Za-z_][A-Za-z0-9_-]*))re");
  for (const auto which : {Stylesheet::Project, Stylesheet::Global, Stylesheet::Admin}) {
    for (const auto& line : stylesheetLines(which, StyleSettings{})) {
      std::smatch m;
      if (std::regex_search(line, m, selectorClass)) taken.insert(m[1]);
    }
  }
  std::string js;
  const auto& names = htmlAreaFileNames();
  for (std::size_t i = 0; i < kHtmlAreaScriptCount; ++i) js += siteFileAsWritten("htmlarea/" + std::string(names[i]));
  const std::regex editorClass("(editor_[A-Za-z]+)");
  for (auto it = std::sregex_iterator(js.begin(), js.end(), editorClass); it != std::sregex_iterator(); ++it)
    taken.insert((*it)[1]);
  taken.insert("richtext");  // the box a page shows the value in
  ASSERT_TRUE(taken.contains("headerlink") && taken.contains("button") && taken.contains("editor_cmenu"));
  auto lower = [](std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
  };
  for (const auto kept : richTextRules().classes)
    for (const auto& name : taken) EXPECT_NE(lower(std::string(kept)), lower(name)) << kept;
}

// The steps of one routine of the tree a cleaner builds, in their order:
// the element names and keys it names, where it opens or closes an
// element, and where it counts an element past the depth in or out
// ("over=1", "over+", "over-"); and the named lists it reads. PHP's
// kelo_clean_pop_to is the ASP cleaner's PopTo, and so on.
struct TreeSteps {
  std::vector<std::string> steps;
  std::set<std::string> lists;
};

TreeSteps treeSteps(std::string body, bool asp) {
  // Without comments.
  body = std::regex_replace(body, std::regex(asp ? R"re('[^"\r\n]*)re" : R"re(//[^\r\n]*)re"), "");
  TreeSteps found;
  const std::regex lists(asp ? R"re(KeloCleanIn\("([a-z-]+)")re" : R"re(kelo_clean_set\('([a-z-]+)'\))re");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), lists); it != std::sregex_iterator(); ++it)
    found.lists.insert((*it)[1]);
  body = std::regex_replace(body, lists, "");
  const std::regex step(asp ? R"re(" ?(#?[a-z0-9]+)"|\b(PopTo|Pop|OpenElement)\b|\bover = (1\b|over [+-]))re"
                            : R"re('(#?[a-z0-9]+)'|kelo_clean_(pop_to|pop|open_element)\(|\$t\['over'\]( = 1\b|\+\+|--))re");
  const std::map<std::string, std::string> named = {{"pop_to", "PopTo"}, {"pop", "Pop"}, {"open_element", "OpenElement"}};
  std::set<std::string> elements;
  for (const auto& element : richTextRules().elements) elements.insert(std::string(element.tag));
  for (auto it = std::sregex_iterator(body.begin(), body.end(), step); it != std::sregex_iterator(); ++it) {
    if ((*it)[1].matched) {
      const std::string name = (*it)[1];
      if (name[0] == '#' || elements.contains(name)) found.steps.push_back(name);
    } else if ((*it)[3].matched) {
      const std::string count = (*it)[3];
      found.steps.push_back(count.find('1') != std::string::npos ? "over=1"
                            : count.find('+') != std::string::npos ? "over+"
                                                                   : "over-");
    } else {
      const std::string call = (*it)[2];
      found.steps.push_back(asp ? call : named.at(call));
    }
  }
  return found;
}

// The ASP cleaner builds the tree with the PHP cleaner's steps, routine for
// routine (no VBScript runs here: its text is read).
TEST(RichTextRulesTest, TheAspCleanerBuildsTheTreeAsThePhpCleanerDoes) {
  const std::string asp = cleanerText(false);
  const std::string php = cleanerText(true);
  const std::vector<std::pair<std::string, std::string>> routines = {
      {"function kelo_clean_keys(", "Public Function Keys("},
      {"function kelo_clean_open_element(", "Public Sub OpenElement("},
      {"function kelo_clean_pop(", "Public Sub Pop("},
      {"function kelo_clean_pop_to(", "Public Sub PopTo("},
      {"function kelo_clean_put_text(", "Public Sub PutText("},
      {"function kelo_clean_start_tag(", "Public Sub StartTag("},
      {"function kelo_clean_end_tag(", "Public Sub EndTag("},
  };
  for (const auto& [phpName, aspName] : routines) {
    const std::string phpBody = routine(php, phpName, "\r\n}\r\n");
    const std::string aspBody = routine(asp, aspName, aspName.find("Function") != std::string::npos ? "End Function" : "End Sub");
    ASSERT_FALSE(phpBody.empty()) << phpName;
    ASSERT_FALSE(aspBody.empty()) << aspName;
    const TreeSteps fromPhp = treeSteps(phpBody, false);
    const TreeSteps fromAsp = treeSteps(aspBody, true);
    EXPECT_EQ(fromAsp.steps, fromPhp.steps) << phpName << "\n" << phpBody << "\n" << aspBody;
    EXPECT_EQ(fromAsp.lists, fromPhp.lists) << phpName;
  }
  // Past the depth both drop the start tags inside a dropped element and
  // take its end tags for theirs (in the same places, by the steps above).
  const auto stepsOf = [&](const std::string& name, bool inAsp) {
    return inAsp ? treeSteps(routine(asp, name, "End Sub"), true).steps : treeSteps(routine(php, name, "\r\n}\r\n"), false).steps;
  };
  for (const bool inAsp : {false, true}) {
    const auto start = stepsOf(inAsp ? "Public Sub StartTag(" : "function kelo_clean_start_tag(", inAsp);
    const auto end = stepsOf(inAsp ? "Public Sub EndTag(" : "function kelo_clean_end_tag(", inAsp);
    EXPECT_EQ(std::count(start.begin(), start.end(), "over=1"), 2) << inAsp;
    EXPECT_EQ(std::count(start.begin(), start.end(), "over+"), 1) << inAsp;
    ASSERT_FALSE(start.empty() || end.empty()) << inAsp;
    EXPECT_EQ(start.front(), "over+") << inAsp;
    EXPECT_EQ(end.front(), "over-") << inAsp;
  }
  // Both nest tables 32 deep at most, and both end with every element closed.
  EXPECT_TRUE(contains(routine(php, "function kelo_clean_start_tag(", "\r\n}\r\n"), "count($t['out']) > 32"));
  EXPECT_TRUE(contains(routine(asp, "Public Sub StartTag(", "End Sub"), "outCount > 32"));
  EXPECT_TRUE(contains(php, "kelo_clean_pop_to($t, 0);\r\n    return $t['out'][0];"));
  EXPECT_TRUE(contains(routine(asp, "Public Function Result(", "End Function"), "PopTo 0"));
  // A class is kept only from the list, in lower case, in both.
  EXPECT_TRUE(contains(php, "isset($classes[$class])") && contains(php, "strtolower($plain)"));
  EXPECT_TRUE(contains(asp, R"(KeloCleanIn("classes", word))") && contains(asp, "LCase(plain)"));
  // Both nest elements 100 deep at most, write four times the text at most
  // and read 256 KB (characters in ASP) of it at most.
  EXPECT_TRUE(contains(routine(php, "function kelo_clean_open_element(", "\r\n}\r\n"), "if ($at >= KELO_CLEAN_DEPTH) {"));
  EXPECT_TRUE(contains(routine(asp, "Public Sub OpenElement(", "End Sub"), "If depth >= KeloCleanDepth Then Exit Sub"));
  EXPECT_TRUE(contains(php, "define('KELO_CLEAN_DEPTH', 100);") && contains(asp, "Const KeloCleanDepth = 100"));
  EXPECT_TRUE(contains(php, "define('KELO_CLEAN_MOST', 262144);") && contains(asp, "Const KeloCleanMost = 262144"));
  EXPECT_TRUE(contains(php, "$most = 4 * $length + 4096;") && contains(asp, "most = 4 * length + 4096"));
  EXPECT_TRUE(contains(php, "while ($at < $length && $t['size'] <= $most) {") && contains(asp, "If tree.Size() > most Then Exit Do"));
  EXPECT_TRUE(contains(routine(asp, "Function KeloCleanHtml(", "End Function"), "html = Left(html, KeloCleanMost)"));
}

// The number rule takes steps that grow with the value's length in both
// cleaners: the value is trimmed first and the pattern holds one run of
// blanks (two side by side cost the square of their length, and
// VBScript's RegExp has no limit that stops it). Read as text: no VBScript
// runs here; the PHP cleaner's steps are counted in its own test.
TEST(RichTextRulesTest, TheNumberRuleHasOneRunOfBlanks) {
  const std::string asp = cleanerText(false);
  const std::string php = cleanerText(true);
  auto runsOfBlanks = [](const std::string& pattern) {
    std::size_t runs = 0;
    for (auto at = pattern.find("\\s"); at != std::string::npos; at = pattern.find("\\s", at + 1)) ++runs;
    return runs;
  };
  std::smatch found;
  ASSERT_TRUE(std::regex_search(asp, found, std::regex(R"re(Case "number"[^\n]*\n(?:[ ]*'[^\n]*\n)*[ ]*ok = KeloCleanTest\("([^"]*)", KeloCleanTrim\(plain\)\))re")));
  const std::string aspPattern = found[1];
  EXPECT_EQ(runsOfBlanks(aspPattern), 1u) << aspPattern;
  EXPECT_EQ(aspPattern.rfind("^[+", 0), 0u) << aspPattern;
  ASSERT_TRUE(std::regex_search(php, found, std::regex(R"re(case 'number':[^\n]*\n(?:[ ]*//[^\n]*\n)*[ ]*\$ok = preg_match\('([^']*)', trim\(\$plain\)\))re")));
  const std::string phpPattern = found[1];
  EXPECT_EQ(runsOfBlanks(phpPattern), 1u) << phpPattern;
  EXPECT_TRUE(contains(phpPattern, "\\s*+")) << phpPattern;
  // ASP's trim takes the blanks PHP's does at both ends, not only spaces.
  const std::string trim = routine(asp, "Function KeloCleanTrim(", "End Function");
  EXPECT_TRUE(contains(trim, R"(KeloCleanRun(text, 1, " " & vbTab & vbCr & vbLf, True))")) << trim;
  EXPECT_TRUE(contains(trim, R"(InStr(" " & vbTab & vbCr & vbLf, Mid(text, last, 1)) = 0)")) << trim;
}

}  // namespace
}  // namespace kelo::testing
