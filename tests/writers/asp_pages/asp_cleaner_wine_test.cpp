// The ASP rich-text cleaner run by Wine's cscript on a table of inputs
// beside the PHP cleaner: both must write the same markup. Wine 8's parser
// refuses a class's "Private a, b" (one name a statement it takes), so the
// test gives each such name its own statement, and its VBScript has no
// Join, for which the test stands in a function; the cleaner is otherwise
// run as the site gets it. Inputs are ASCII and shorter than the cache's least
// (the cache reads AscW, which Wine 8 lacks).

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "support/required_part.h"
#include "support/temp_dir.h"
#include "support/vbscript_runner.h"
#include "writers/scripts/cleaner_stamp.h"
#include "writers/scripts/site_files.h"
#include "writers/support/cleaner_files.h"

namespace kelo::testing {
namespace {

// The cleaner's script, as Wine's parser takes it.
std::string aspCleaner() {
  // Every file of it in one script: the lines that open and close each
  // file's script block go.
  const std::string text = aspCleanerInlined();
  std::string script;
  for (std::size_t at = 0; at < text.size();) {
    const auto end = text.find("\r\n", at);
    const std::string line = text.substr(at, end - at);
    if (line != "<%" && line != "%>") script += line + "\n";
    at = end == std::string::npos ? text.size() : end + 2;
  }
  static const std::regex list(R"((\n\s*)Private ([A-Za-z]+), )");
  for (std::string before; before != script;) {
    before = script;
    script = std::regex_replace(script, list, "$1Private $2$1Private ");
  }
  // Nor has it Join: a stand-in.
  script = std::regex_replace(script, std::regex(R"(\bJoin\()"), "keloTestJoin(");
  return script + R"(
Function keloTestJoin(parts, between)
    Dim i
    keloTestJoin = ""
    For i = 0 To UBound(parts)
        If i > 0 Then keloTestJoin = keloTestJoin & between
        keloTestJoin = keloTestJoin & parts(i)
    Next
End Function
)";
}

// A VBScript literal of an ASCII text.
std::string vbLiteral(const std::string& text) {
  std::string literal = "\"";
  for (char c : text) {
    if (c == '"') {
      literal += "\"\"";
    } else if (c == '\n') {
      literal += "\" & vbLf & \"";
    } else {
      literal += c;
    }
  }
  return literal + "\"";
}

// PHP's kelo_clean_html of each input, one line each (line feeds as "\n").
std::vector<std::string> phpCleaned(const std::vector<std::string>& inputs) {
  TempDir dir;
  const std::filesystem::path cleaner = writeCleanerInto(dir.path());
  std::string code = "<?php require '" + cleaner.string() + "';\n";
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    writeFile(dir.path() / ("in_" + std::to_string(i)), inputs[i]);
    code += "echo str_replace(\"\\n\", '\\\\n', kelo_clean_html(file_get_contents('" +
            (dir.path() / ("in_" + std::to_string(i))).string() + "'))), \"\\n\";\n";
  }
  writeFile(dir.path() / "run.php", code);
  FILE* pipe = popen(("php " + (dir.path() / "run.php").string() + " 2>/dev/null").c_str(), "r");
  std::string output;
  if (pipe) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
  }
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < output.size();) {
    const auto end = output.find('\n', at);
    lines.push_back(output.substr(at, end - at));
    at = end == std::string::npos ? output.size() : end + 1;
  }
  return lines;
}

TEST(AspCleanerWineTest, TheAspCleanerWritesWhatThePhpCleanerWrites) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP cleaner is not run");
  const std::vector<std::string> inputs = {
      "plain text",
      "<b>bold</b> and <i>italic</i>",
      "<script>alert(1)</script>kept",
      "<a href=\"javascript:alert(1)\">x</a>",
      "<a href=\"http://example.com/\" onclick=\"x()\">link</a>",
      "<p>one<p>two",
      "<table><tr><td>cell</td></tr></table>",
      "<td>no table</td>",
      "<img src=\"http://example.com/a.png\" onerror=\"x()\">",
      "<span style=\"color: red; position: absolute\">styled</span>",
      "<font size=\"3\" color=\"#ff0000\" face=\"Arial\">font</font>",
      "a < b & c > d",
      "<!-- comment --><div>after</div>",
      "<ul><li>one<li>two</ul>",
      "<b><i>crossed</b></i>",
      "line one\nline two",
      "<p title='quote \"inside\"'>q</p>",
      "&amp; &lt; &#65; &#x41; &bogus",
      "<unknown>text</unknown>",
      "<div><h1>head</h1><h2>sub</h2></div>",
  };
  std::string script = aspCleaner();
  for (const std::string& input : inputs) {
    script += "WScript.Echo Replace(KeloCleanHtml(" + vbLiteral(input) + "), vbLf, \"\\n\")\n";
  }
  const auto output = runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  const std::vector<std::string> php = phpCleaned(inputs);
  ASSERT_EQ(php.size(), inputs.size()) << "PHP's cleaner did not run";
  std::string expected;
  for (const std::string& line : php) expected += line + "\n";
  EXPECT_EQ(*output, expected + "done\n");
}

// What a value costs to clean, in tags' worth (hundredths: a "<" 100, a
// quote anywhere and a blank, "/" or "=" inside a tag 34, a "&" 50, a ";"
// 25, every character 3): a tag runs from its "<" to its first ">" or the
// next "<", the text before the first "<" and after each ">" is text, so
// its blanks cost what a character costs.
TEST(AspCleanerWineTest, TheCostCountsAttributeMarksInsideTagsOnly) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP cleaner is not run");
  const struct {
    const char* value;  // a VBScript expression
    int cost;
  } cases[] = {
      {"\"\"", 0},
      {"String(1000, \"a\")", 30},
      {"String(300, \" \")", 9},                                  // blanks of text
      {"\"<\" & String(300, \" \")", 112},                       // a tag that never ends
      {"\"<p>\" & String(300, \" \")", 10},                      // text after its ">"
      {"\"a>\" & String(300, \" \") & \"<b>\"", 10},            // a ">" before any "<"
      {"\"<<\" & String(100, \"=\") & \">\" & String(100, \"/\")", 42},  // a "<" alone is a tag
      {"\"<a x=\" & String(100, \"'\") & \">\"", 38},            // quotes anywhere
      {"String(100, \"&\") & String(100, \";\")", 81},
      {"\"<\" & String(50, vbTab) & String(50, vbLf) & \">\"", 38},
      {"\"<b c>d e<f g<h i>j k>l m\"", 4},  // three tags, a blank in each
  };
  std::string script = aspCleaner();
  std::string expected;
  for (const auto& c : cases) {
    script += std::string("WScript.Echo KeloCleanCost(") + c.value + ")\n";
    expected += std::to_string(c.cost) + "\n";
  }
  const auto output = runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected + "done\n") << script;
}

// The cache's rule, with a stand-in for ASP's Application: at most 32 MB
// (two bytes a character) however many entries, the one used longest ago
// going first (a value read is used); values of one key each in a place of
// their own, found by the whole text; an entry larger than the whole cap is
// not kept; a value kept again takes its own place; an older site's list
// (keys without their bytes) goes with its entries.
TEST(AspCleanerWineTest, TheCacheKeepsThirtyTwoMegabytesAtMostHoweverManyEntries) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP cleaner is not run");
  const std::string application = R"(
Class KeloTestApplication
    Private items
    Private Sub Class_Initialize()
        Set items = CreateObject("Scripting.Dictionary")
    End Sub
    Public Default Property Get Item(key)
        If items.Exists(key) Then Item = items(key) Else Item = Empty
    End Property
    Public Property Let Item(key, value)
        items(key) = value
    End Property
    Public Function Contents()
        Set Contents = Me
    End Function
    Public Sub Remove(key)
        If items.Exists(key) Then items.Remove key
    End Sub
    Public Sub Lock()
    End Sub
    Public Sub Unlock()
    End Sub
    Public Function Kept()
        Kept = items.Count - 1
    End Function
End Class
Dim Application, keloTestAt
Set Application = New KeloTestApplication
Application("keloCleanOrder") = vbLf & "older1" & vbLf & "older2"
Application("older1") = Array("a", "", "b")
Application("older2") = Array("a", "", "b")
For keloTestAt = 1 To 20
    KeloCleanCacheWrite "k" & keloTestAt, String(1000, "a"), "", String(1000, "b")
Next
WScript.Echo Application.Kept() & " " & IsEmpty(Application("older1")) & IsEmpty(Application("k4#0")) & IsArray(Application("k5#0")) & IsArray(Application("k20#0"))
WScript.Echo Len(KeloCleanCacheRead("k5", String(1000, "a"), "")) & " " & IsEmpty(KeloCleanCacheRead("k5", String(1000, "c"), "")) & " " & Right(Application("keloCleanOrder"), 5)
KeloCleanCacheWrite "k21", String(1000, "a"), "", String(1000, "b")
WScript.Echo IsArray(Application("k5#0")) & IsEmpty(Application("k6#0"))
KeloCleanCacheWrite "k20", String(10, "a"), "", String(10, "d")
KeloCleanCacheWrite "k20", String(10, "a"), "", String(10, "d")
WScript.Echo Application.Kept() & " " & UBound(Split(Application("keloCleanOrder"), vbLf)) & " " & KeloCleanCacheRead("k20", String(10, "a"), "") & " " & Len(KeloCleanCacheRead("k20", String(1000, "a"), "")) & " " & IsEmpty(Application("k7#0"))
KeloCleanCacheWrite "big1", String(4200000, "a"), "", String(4200000, "b")
KeloCleanCacheWrite "big2", String(4200000, "a"), "", String(4200000, "b")
WScript.Echo IsEmpty(Application("big1#0")) & IsArray(Application("big2#0")) & IsArray(Application("k20#1"))
KeloCleanCacheWrite "huge", String(8400000, "a"), "", String(8400000, "b")
WScript.Echo IsEmpty(Application("huge#0")) & IsArray(Application("big2#0"))
)";
  const auto output = runVbscript(aspCleaner() + application + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output,
            "20 TrueFalseTrueTrue\n"  // 20 written: all kept, the older list's gone
            "1000 True  k5#0\n"       // k5 read: found by its whole text, and used last
            "TrueFalse\n"             // k21 kept beside them: none goes
            "22 22 dddddddddd 1000 False\n"  // k20 again with another text: a place of its own, once
            "TrueTrueFalse\n"         // two of 16.8 MB past the 32 MiB: the oldest go, big1 last
            "TrueTrue\n"              // one of 33.6 MB: not kept, nothing else goes
            "done\n");
}

}  // namespace
}  // namespace kelo::testing
