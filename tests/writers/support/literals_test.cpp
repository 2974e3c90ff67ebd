/*
 * Checks the quoting routines the page writers use to put a designer's name into generated HTML,
 * JavaScript, PHP, VBScript, URLs and SQL. Each test walks a table of names, from plain ones to
 * ones holding quotes, backslashes, tags or script fragments, and compares each routine's output
 * with the form written beside it. The last test turns names into script variables and checks each
 * result against the language's identifier pattern, collecting results in sets so two names never
 * share one variable.
 */
#include "generate/literals.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "generate/page_variable_names.h"
#include "generate/sql_names.h"

namespace kelo {
namespace {

// A designer's name in the generated HTML and script strings: each quoting
// keeps the text one value of its own kind.
TEST(LiteralsTest, HtmlAndScriptStringsKeepANameWhole) {
  // One row per name: its HTML-escaped and its JavaScript single-quoted form; "dog's" becomes
  // dog&#39;s in HTML and dog\'s in JavaScript.
  struct Case {
    std::string text;
    std::string html;
    std::string js;
  } cases[] = {
      {"breed", "breed", "breed"},
      {"first name", "first name", "first name"},
      {"a&b", "a&amp;b", "a&b"},
      {"say \"hi\"", "say &quot;hi&quot;", "say \"hi\""},
      {"dog's", "dog&#39;s", "dog\\'s"},
      {"back\\slash", "back\\slash", "back\\\\slash"},
      {"</script><b>", "&lt;/script&gt;&lt;b&gt;", "\\x3C/script>\\x3Cb>"},
      {"", "", ""},
  };
  // Both routines run on each row; the name follows a failure so the row shows which input broke.
  for (const auto& c : cases) {
    EXPECT_EQ(htmlText(c.text), c.html) << c.text;
    EXPECT_EQ(jsSingleQuotedText(c.text), c.js) << c.text;
  }
}

// Per the table, a plain name starts with a letter, "_" or "$" and goes on with those or digits; a
// leading digit, the empty name, a space, "-", ".", a quote or a non-ASCII letter makes it not
// plain.
TEST(LiteralsTest, PlainJavaScriptNames) {
  struct Case {
    const char* name;
    bool plain;
  } cases[] = {{"breed", true},  {"_x", true},         {"$price", true},  {"size2", true}, {"2nd", false},
               {"", false},      {"first name", false}, {"a-b", false},    {"a.b", false},  {"Größe", false},
               {"x'y", false}};
  for (const auto& c : cases) EXPECT_EQ(plainJsName(c.name), c.plain) << c.name;
}

// Each context's routine of the writers' kit, over the names that end each
// context early: a name stays one value of its place, whatever it holds.
TEST(LiteralsTest, EachContextKeepsAHostileNameWhole) {
  // One expected form per context; "a`b]c" shows each quoting doubling only its own closer: the
  // backtick for MySQL, "]" for brackets.
  struct Case {
    std::string name;
    std::string phpSingle;
    std::string phpDouble;
    std::string vb;
    std::string url;
    std::string mysql;
    std::string brackets;
  } cases[] = {
      {"breed", "breed", "breed", "breed", "breed", "breed", "breed"},
      {"it's", "it\\'s", "it's", "it's", "it%27s", "`it's`", "[it's]"},
      {"na\"me", "na\"me", "na\\\"me", "na\"\"me", "na%22me", "`na\"me`", "[na\"me]"},
      {"back\\slash", "back\\\\slash", "back\\\\slash", "back\\slash", "back%5Cslash", "`back\\slash`",
       "[back\\slash]"},
      {"$cost", "$cost", "\\$cost", "$cost", "%24cost", "`$cost`", "[$cost]"},
      {"a`b]c", "a`b]c", "a`b]c", "a`b]c", "a%60b%5Dc", "`a``b]c`", "[a`b]]c]"},
      {"first name", "first name", "first name", "first name", "first%20name", "`first name`", "[first name]"},
      {"z'].print('PWNED'.(6*7)).$Row['", "z\\'].print(\\'PWNED\\'.(6*7)).$Row[\\'",
       "z'].print('PWNED'.(6*7)).\\$Row['", "z'].print('PWNED'.(6*7)).$Row['",
       "z%27%5D.print%28%27PWNED%27.%286%2A7%29%29.%24Row%5B%27", "`z'].print('PWNED'.(6*7)).$Row['`",
       "[z']].print('PWNED'.(6*7)).$Row[']"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(phpSingleQuotedText(c.name), c.phpSingle) << c.name;
    EXPECT_EQ(phpDoubleQuotedText(c.name), c.phpDouble) << c.name;
    EXPECT_EQ(vbStringText(c.name), c.vb) << c.name;
    EXPECT_EQ(urlParameter(c.name), c.url) << c.name;
    EXPECT_EQ(sqlName(c.name, true), c.mysql) << c.name;
    EXPECT_EQ(sqlName(c.name, false), c.brackets) << c.name;
    // The PHP SQL name must equal MySQL quoting followed by PHP double quoting, so the two layers
    // compose and never differ.
    EXPECT_EQ(phpSqlName(c.name), phpDoubleQuotedText(c.mysql)) << c.name;
    // Likewise the VBScript SQL name is bracket quoting followed by VBScript string quoting.
    EXPECT_EQ(vbSqlName(c.name, false), vbStringText(c.brackets)) << c.name;
  }
  // Besides doubling quotes, each "%>" is split by a string join so the script block's closer
  // never stands whole in the generated source.
  EXPECT_EQ(vbStringText("50%>x \"%\" %%>"), "50%\" & \">x \"\"%\"\" %%\" & \">");
  // A SQL text literal doubles both the single quote and the backslash.
  EXPECT_EQ(sqlTextLiteral("pe'ts\\x"), "pe''ts\\\\x");
  // Quotes and backslashes are escaped and "</" written as "<\/", so the string cannot end a
  // script element.
  EXPECT_EQ(jsDoubleQuotedText("say \"hi\" </script>\\"), "say \\\"hi\\\" <\\/script>\\\\");
  // A plain input name is reached with a dot; another goes through elements[] with its
  // single-quoted form.
  EXPECT_EQ(jsFormInput("edit", "breed"), "document.edit.breed");
  EXPECT_EQ(jsFormInput("search", "it's</script>"), "document.search.elements['it\\'s\\x3C/script>']");
}

// A column's script variable: the name itself when the language takes it,
// else a plain name of its own; never the same for two names.
TEST(LiteralsTest, EveryNameGetsAValidScriptVariableOfItsOwn) {
  // PHP allows a leading underscore, VBScript demands a letter, so "_x" stays in PHP but becomes
  // kf___x in VBScript.
  const std::regex phpName("[A-Za-z_][A-Za-z0-9_]*");
  const std::regex vbName("[A-Za-z][A-Za-z0-9_]*");
  EXPECT_EQ(scriptVariableName("breed", ScriptLanguage::Php), "breed");
  EXPECT_EQ(scriptVariableName("_x", ScriptLanguage::Php), "_x");
  EXPECT_EQ(scriptVariableName("breed", ScriptLanguage::VbScript), "breed");
  // A name that is not plain gets the kf_ prefix, its underscores doubled and other characters
  // written as "_" and two hex digits: "a_b c" gives kf_a__b_20c.
  EXPECT_EQ(scriptVariableName("it's", ScriptLanguage::Php), "kf_it_27s");
  EXPECT_EQ(scriptVariableName("first name", ScriptLanguage::Php), "kf_first_20name");
  EXPECT_EQ(scriptVariableName("a_b c", ScriptLanguage::Php), "kf_a__b_20c");
  // A plain name the language reserves ("this" in PHP, "Response" in VBScript) is still prefixed.
  EXPECT_EQ(scriptVariableName("this", ScriptLanguage::Php), "kf_this");
  EXPECT_EQ(scriptVariableName("Response", ScriptLanguage::VbScript), "kf_Response");
  EXPECT_EQ(scriptVariableName("_x", ScriptLanguage::VbScript), "kf___x");
  // Each result goes into its language's set; a failed insert means two inputs met the same
  // variable.
  std::set<std::string> php, vb;
  // The list holds names built to look like another's escape, such as "it_27s" and "kf_it_27s", to
  // prove the escaping stays one-to-one.
  for (const std::string name :
       {"it's", "it_s", "it s", "it_27s", "kf_it_27s", "kf_it__27s", "na\"me", "back\\slash", "$cost", "<i>x</i>",
        "</script><script>alert(1)</script>", "z'].print('PWNED'.(6*7)).$Row['", "${x}", "a`b", "this", "Größe"}) {
    const std::string p = scriptVariableName(name, ScriptLanguage::Php);
    const std::string v = scriptVariableName(name, ScriptLanguage::VbScript);
    EXPECT_TRUE(std::regex_match(p, phpName)) << name << " -> " << p;
    EXPECT_TRUE(std::regex_match(v, vbName)) << name << " -> " << v;
    EXPECT_TRUE(php.insert(p).second) << name << " shares " << p;
    EXPECT_TRUE(vb.insert(v).second) << name << " shares " << v;
  }
}

}  // namespace
}  // namespace kelo
