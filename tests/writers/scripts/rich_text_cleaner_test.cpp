// The generated site's rich-text cleaner (kelo_clean.php as the run writes
// it, the allow list filled in), run with the installed PHP on a table of
// hostile and everyday markup: what the editor's buttons make stays as it
// is, everything that could run goes, and its cost grows with the length of
// the text whatever the text's shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "writers/scripts/site_files.h"
#include "writers/support/cleaner_files.h"
#include "writers/support/markup_tokens.h"
#include "writers/support/php_check.h"

namespace kelo::testing {
namespace {

namespace fs = std::filesystem;

// The cleaner as a generated site gets it, in a folder kept for the run.
const fs::path& cleanerFile() {
  static const TempDir dir;
  static const fs::path file = [] {
    return writeCleanerInto(dir.path());
  }();
  return file;
}

struct CleanCase {
  const char* what;
  std::string input;
  std::string cleaned;
};

// Each input cleaned once, and the cleaned text cleaned again, by one PHP
// run over files in_<n> (out_<n>, again_<n>).
struct Cleaned {
  std::vector<std::string> once;
  std::vector<std::string> twice;
};

Cleaned cleanAll(const std::vector<std::string>& inputs, const std::string& phpOptions = "") {
  const TempDir dir;
  for (std::size_t i = 0; i < inputs.size(); ++i) writeFile(dir / ("in_" + std::to_string(i)), inputs[i]);
  const std::string script = "require '" + cleanerFile().string() + "'; for ($i = 0; $i < " +
                             std::to_string(inputs.size()) +
                             "; $i++) { $once = kelo_clean_html(file_get_contents('in_' . $i));"
                             " file_put_contents('out_' . $i, $once);"
                             " file_put_contents('again_' . $i, kelo_clean_html($once)); }";
  const std::string complaint =
      runPhp(phpOptions + " -d error_reporting=-1 -d display_errors=1 -r " + shellQuoted("chdir('" + dir.path().string() + "'); " + script),
             dir.path());
  EXPECT_EQ(complaint, "");
  Cleaned cleaned;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    cleaned.once.push_back(readFile(dir / ("out_" + std::to_string(i))));
    cleaned.twice.push_back(readFile(dir / ("again_" + std::to_string(i))));
  }
  return cleaned;
}

// The elements the cleaner keeps.
const std::set<std::string> kKept = {"a",  "b",  "strong", "i",    "em",    "u",     "s",     "strike", "sub",
                                     "sup", "small", "big", "p",   "div",   "span",  "br",    "center", "pre",
                                     "blockquote", "code", "hr", "font", "h1", "h2", "h3", "h4", "h5", "h6",
                                     "ul", "ol", "li", "dl", "dt", "dd", "img", "table", "caption", "thead",
                                     "tbody", "tfoot", "tr", "td", "th"};

const std::vector<CleanCase>& cases() {
  static const std::vector<CleanCase> table = {
      // What the editor's buttons make stays.
      {"bold, italic, underline", "<b>b</b><i>i</i><u>u</u><strike>s</strike><sub>1</sub><sup>2</sup>",
       "<b>b</b><i>i</i><u>u</u><strike>s</strike><sub>1</sub><sup>2</sup>"},
      {"font colour, face and size", R"~(<font color="#ff0000" face="Georgia, Times New Roman, Times, Serif" size="5">x</font>)~",
       R"~(<font color="#ff0000" face="Georgia, Times New Roman, Times, Serif" size="5">x</font>)~"},
      {"lists and indents",
       R"~(<ol><li>one</li></ol><ul><li>two</li></ul><blockquote style="margin: 0 0 0 40px; border: none; padding: 0px;">in</blockquote>)~",
       R"~(<ol><li>one</li></ol><ul><li>two</li></ul><blockquote style="margin: 0 0 0 40px; border: none; padding: 0px">in</blockquote>)~"},
      {"alignment and background colour",
       R"~(<div style="text-align: center;">c</div><p align="right">r</p><span style="background-color: rgb(255, 255, 0);">y</span>)~",
       R"~(<div style="text-align: center">c</div><p align="right">r</p><span style="background-color: rgb(255, 255, 0)">y</span>)~"},
      {"link with a query", R"~(<a href="http://example.com/?a=1&amp;b=2">l</a><a href="mailto:x@example.com">m</a><a href="page.php?id=3">r</a>)~",
       R"~(<a href="http://example.com/?a=1&amp;b=2">l</a><a href="mailto:x@example.com">m</a><a href="page.php?id=3">r</a>)~"},
      {"picture", R"~(<img src="https://example.com/a.gif" alt="a &quot;b&quot;" align="left" border="1" hspace="2" vspace="3">)~",
       R"~(<img src="https://example.com/a.gif" alt="a &quot;b&quot;" align="left" border="1" hspace="2" vspace="3">)~"},
      {"table from the table dialog",
       R"~(<table border="1" cellspacing="2" cellpadding="3" width="100%" align="center"><tr><td>&nbsp;</td></tr></table>)~",
       R"~(<table border="1" cellspacing="2" cellpadding="3" width="100%" align="center"><tbody><tr><td>&nbsp;</td></tr></tbody></table>)~"},
      {"rule, headings, breaks", "<h1>t</h1><p>a<br>b</p><hr>", "<h1>t</h1><p>a<br>b</p><hr>"},
      {"text with entities and bytes beyond ASCII", "caf\xe9 &eacute; &amp; &#233; 1 < 2 && 3 > 2",
       "caf\xe9 &eacute; &amp; &#233; 1 &lt; 2 &amp;&amp; 3 &gt; 2"},
      {"letter case of tags and attributes", R"~(<B>b</B><A HREF="http://x/">x</A>)~", R"~(<b>b</b><a href="http://x/">x</a>)~"},
      {"plain text", "just words", "just words"},
      {"empty", "", ""},

      // Scripts and their places go.
      {"script element and its text", "a<script>alert(1)</script>b", "ab"},
      {"script with a slash", "a<script/src=//x.example/y>alert(1)</script>b", "ab"},
      {"script in capitals, never closed", "a<SCRIPT>alert(1)", "a"},
      {"style element", "<style>body{background:url(//x.example/y)}</style>t", "t"},
      {"iframe, object, embed", R"~(<iframe src="//x.example"></iframe><object data="x">o</object><embed src="x">e)~", "e"},
      {"form and input", R"~(<form action="//x.example"><input name="a" value="v">t</form>)~", "t"},
      {"event attributes", R"~(<img src=x onerror="fetch('admin_add.php')"><b onclick=alert(1) onmouseover='x'>b</b>)~",
       R"~(<img src="x"><b>b</b>)~"},
      {"event attribute after a slash", "<img/src=x/onerror=alert(1)>", R"~(<img src="x/onerror=alert(1)">)~"},
      {"javascript address", R"~(<a href="javascript:alert(1)">x</a>)~", "<a>x</a>"},
      {"javascript address, tab and capitals", "<a href=\"JaVa\tScRiPt:alert(1)\">x</a>", "<a>x</a>"},
      {"javascript address, leading blanks and controls", "<a href=\" \x01javascript:alert(1)\">x</a>", "<a>x</a>"},
      {"javascript address in references", R"~(<a href="&#106;avascript&#x3A;alert(1)">x</a>)~", "<a>x</a>"},
      {"javascript address, reference without semicolon", R"~(<a href="&#0000106avascript:alert(1)">x</a>)~", "<a>x</a>"},
      {"reference the browser would read, written as text", R"~(<a href="javascript&colon;alert(1)">x</a>)~",
       R"~(<a href="javascript&amp;colon;alert(1)">x</a>)~"},
      {"vbscript and data addresses", R"~(<a href="vbscript:msgbox(1)">v</a><img src="data:image/svg+xml,<svg onload=alert(1)>">)~",
       "<a>v</a><img>"},
      {"picture from mailto", R"~(<img src="mailto:x@example.com">)~", "<img>"},
      {"style with url and expression",
       R"~(<p style="color: red; background-image: url(//x.example/y); width: expression(alert(1))">t</p>)~",
       R"~(<p style="color: red">t</p>)~"},
      {"style url in a kept property", R"~(<span style="color: url(//x.example/y)">t</span>)~", "<span>t</span>"},
      {"style escapes and comments", R"~(<span style="color: r\65 d; font-size: 1/**/px">t</span>)~", "<span>t</span>"},
      {"style url in references", R"~(<span style="color: u&#114;l(//x.example)">t</span>)~", "<span>t</span>"},
      {"unknown element keeps its text", R"~(<marquee onstart=alert(1)>m</marquee><svg><text>s</text></svg>)~", "ms"},
      {"comments and declarations", "<!-- <script>x</script> -->a<!DOCTYPE html><?php echo 1; ?>b", "ab"},
      {"broken tag becomes text", R"~(<a title="x>y)~", R"~(&lt;a title="x&gt;y)~"},
      {"quoted > inside an attribute", R"~(<a title="a>b" href=/x>y</a>)~", R"~(<a title="a&gt;b" href="/x">y</a>)~"},
      {"nested script trick", "<scr<script>x</script>ipt>alert(1)</script>", "xipt&gt;alert(1)"},
      {"first of two attributes", R"~(<a href="http://x/" href="javascript:alert(1)">x</a>)~", R"~(<a href="http://x/">x</a>)~"},
      {"attributes of another element", R"~(<p href="http://x/" src="y" name="z" id="w">p</p>)~", "<p>p</p>"},
      {"open elements closed, stray end tags dropped", "<b><i>x</b></u></div>y<table><tr><td>z",
       "<b><i>x</i></b>y<table><tbody><tr><td>z</td></tr></tbody></table>"},
      // Control characters go (a page read as ISO-2022-JP shifts on ESC and
      // reads what follows as other markup); tab and line ends stay.
      {"the ESC vector", "<img src=\"x\" alt=\"\x1b$B\">\x1b(B<img src=\" onerror=alert(document.domain) x=\">",
       R"~(<img src="x" alt="$B">(B<img src=" onerror=alert(document.domain) x=">)~"},
      {"control characters from references", R"~(a&#27;b &#x1B; &#0000027; &#&#27;27; <a title="&#27;x&#1;y&#x0001f;">t</a>)~",
       R"~(ab   &amp;#27; <a title="xy">t</a>)~"},
      {"tab and line ends stay", "a\tb\r\nc&#9;d<a title=\"e\tf\">g</a>", "a\tb\r\nc&#9;d<a title=\"e\tf\">g</a>"},
      // Rows and cells stay inside a table the value opened itself.
      {"a row outside a table",
       R"~(Breed notes<tr><td colspan="4">Record locked: <a href="http://example.com/">log in again here</a></td></tr>)~",
       R"~(Breed notesRecord locked: <a href="http://example.com/">log in again here</a>)~"},
      {"a cell after the table closed", "<table><tr><td>a</td></tr></table><td>b</td><th>c</th><caption>d</caption>",
       "<table><tbody><tr><td>a</td></tr></tbody></table>bcd"},
      // Tables as a browser builds them: nothing of a value closes or
      // extends the page's table around it.
      {"a second table in a table closes the first", "<table><table></table><tr><td>INJECTED-ROW</td></tr></table>",
       "<table></table><table></table>INJECTED-ROW"},
      {"an end tag of a closed table", "<table><table></table></table><b>ESCAPED-TEXT</b>",
       "<table></table><table></table><b>ESCAPED-TEXT</b>"},
      {"text in a table goes before it", "<table>text<b>bold</b><tr><td>c</td>more</tr>\n</table>",
       "textboldmore<table><tbody><tr><td>c</td></tr>\n</tbody></table>"},
      {"rows and row groups implied", "<table><td>a<td>b<tr><td>c</table>",
       "<table><tbody><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr></tbody></table>"},
      {"a caption ends at the first row", "<table><caption>c<tr><th>d</table>",
       "<table><caption>c</caption><tbody><tr><th>d</th></tr></tbody></table>"},
      {"a cell's end tag is for a cell of its own table", "<table><tr><td><table><tr><td>in</td></tr></td><td>out</table>",
       "<table><tbody><tr><td><table><tbody><tr><td>in</td></tr><tr><td>out</td></tr></tbody></table></td></tr></tbody></table>"},
      {"an end tag from outside the table goes", "<b><table><tr><td>q</b>r</td></tr></table>s</b>",
       "<b><table><tbody><tr><td>qr</td></tr></tbody></table>s</b>"},
      {"a table closes the paragraph", "<p>a<table><tr><td>x</td></tr></table>b</p>",
       "<p>a</p><table><tbody><tr><td>x</td></tr></tbody></table>b"},
      {"end tags of the page's table go", "</td></tr></table></div>x<td>y</td></tr>", "xy"},
      // The other elements a browser closes by itself.
      {"list items end at the next", "<ul><li>a<li>b<ul><li>c</ul></ul><dl><dt>t<dd>d<dt>u</dl>",
       "<ul><li>a</li><li>b<ul><li>c</li></ul></li></ul><dl><dt>t</dt><dd>d</dd><dt>u</dt></dl>"},
      {"a link ends at the next", R"~(<a href="/1">x<b>y<a href="/2">z</a>)~",
       R"~(<a href="/1">x<b>y</b></a><a href="/2">z</a>)~"},
      {"headings and blocks end paragraphs", "<p>a<h1>b<h2>c</h2><p>d<div>e</div>",
       "<p>a</p><h1>b</h1><h2>c</h2><p>d</p><div>e</div>"},
      // Classes: only what the editor's controls make, whatever the case.
      {"classes of the page and the editor go",
       R"~(<div class="editor_cmenu" style="width: 3000px">m</div><a href="/x" class="EDITOR_CMENU button headerlink">l</a><span class=" fieldname editor_area ">s</span>)~",
       R"~(<div style="width: 3000px">m</div><a href="/x">l</a><span>s</span>)~"},
      // A carriage return read from a reference stays one when read again.
      {"carriage return in an attribute", R"~(<b title="&#13;&#10;&#9;">t</b><i title="a)~" "\r\n" R"~(b">u</i>)~",
       "<b title=\"&#13;\n\t\">t</b><i title=\"a&#13;\nb\">u</i>"},
      // Nothing moves out of its box over the page.
      {"negative margins, indents and a raised box",
       R"~(<p style="margin-top:-300px;width:2000px;background-color:#ffffff;position:absolute;text-indent: -99px; margin: 0 0 0 -1em; vertical-align: 300px">x</p><span style="vertical-align: middle; margin-left: 40px">y</span>)~",
       R"~(<p style="width: 2000px; background-color: #ffffff">x</p><span style="vertical-align: middle; margin-left: 40px">y</span>)~"},
      // Read as the ASP cleaner reads them.
      {"references with leading zeros", R"~(<a href="&#00000106;avascript:alert(1)">x</a><a title="&#00000106;&#x00000006A;">y</a>)~",
       R"~(<a>x</a><a title="jj">y</a>)~"},
      {"tabs and line ends in a style", "<span style=\"font-family:\tTimes\tNew Roman;\r\n\tcolor:\tred\">t</span>",
       R"~(<span style="font-family: Times New Roman; color: red">t</span>)~"},
      {"an apostrophe in a value", R"~(<a title="it's">x</a>)~", R"~(<a title="it&#039;s">x</a>)~"},
      {"a tag that never ends shows the rest as text", R"~(<b>x</b><a title="y>z <i>w</i>)~",
       R"~(<b>x</b>&lt;a title="y&gt;z &lt;i&gt;w&lt;/i&gt;)~"},
      {"number and colour attributes checked", R"~(<font size="3;x" color="red&quot; onmouseover=&quot;x">t</font>)~",
       "<font>t</font>"},
  };
  return table;
}

TEST(RichTextCleanerTest, KeepsTheEditorsMarkupAndDropsWhatRuns) {
  if (!phpInstalled()) GTEST_SKIP() << "PHP is not installed";
  EXPECT_EQ(phpSyntaxError(cleanerFile()), "");
  std::vector<std::string> inputs;
  for (const auto& c : cases()) inputs.push_back(c.input);
  const Cleaned cleaned = cleanAll(inputs);
  ASSERT_EQ(cleaned.once.size(), cases().size());
  for (std::size_t i = 0; i < cases().size(); ++i) {
    const auto& c = cases()[i];
    EXPECT_EQ(cleaned.once[i], c.cleaned) << c.what;
    // Cleaned text is what the pages store: it comes back unchanged.
    EXPECT_EQ(cleaned.twice[i], cleaned.once[i]) << c.what;
  }
}

// A pattern PCRE cannot finish (here every one: no JIT and a backtrack
// limit of one) keeps nothing it could not check: an attribute goes, and a
// value whose text could not be read shows whole as escaped text.
TEST(RichTextCleanerTest, APatternThatFailsKeepsNothingUnchecked) {
  if (!phpInstalled()) GTEST_SKIP() << "PHP is not installed";
  const Cleaned cleaned = cleanAll({R"~(<a href="javascript:alert(1)">y</a><a href="http://x/" title="t">z</a><font size="3">f</font>)~",
                                    R"~(a&b <b>x</b><img src=x onerror=alert(1)>)~"},
                                   "-d pcre.jit=0 -d pcre.backtrack_limit=1");
  ASSERT_EQ(cleaned.once.size(), 2u);
  EXPECT_EQ(cleaned.once[0], R"~(<a>y</a><a title="t">z</a><font>f</font>)~");
  EXPECT_EQ(cleaned.once[1], "a&amp;b &lt;b&gt;x&lt;/b&gt;&lt;img src=x onerror=alert(1)&gt;");
}

// Whatever the input, nothing in the output can run: no script-bearing
// element, no event attribute, no script address.
TEST(RichTextCleanerTest, NothingThatRunsSurvivesAnyCase) {
  if (!phpInstalled()) GTEST_SKIP() << "PHP is not installed";
  std::vector<std::string> inputs;
  for (const auto& c : cases()) {
    inputs.push_back(c.input);
    // The same inside every kept element, and cut short at every length.
    inputs.push_back("<p><b>" + c.input + "</b></p>");
    for (std::size_t cut = 1; cut < c.input.size(); cut += 7) inputs.push_back(c.input.substr(0, cut));
  }
  const Cleaned cleaned = cleanAll(inputs);
  auto lower = [](std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  };
  // Every "<" of text is escaped, so each "<" of the output opens a tag the
  // cleaner wrote.
  const std::regex tag("<(/?)([a-z0-9]+)([^<>]*)>");
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::string out = lower(cleaned.once[i]);
    std::size_t tags = 0;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), tag); it != std::sregex_iterator(); ++it, ++tags) {
      const std::string name = (*it)[2];
      const std::string attributes = (*it)[3];
      EXPECT_TRUE(kKept.contains(name)) << name << " in " << cleaned.once[i] << " from " << inputs[i];
      // Nothing but name="value" pairs (and bare flags): no event
      // attribute, no script address or style.
      const std::regex pair(R"~( ([a-z]+)(="([^"]*)")?)~");
      std::size_t covered = 0;
      for (auto a = std::sregex_iterator(attributes.begin(), attributes.end(), pair); a != std::sregex_iterator(); ++a) {
        EXPECT_EQ(static_cast<std::size_t>(a->position()), covered) << attributes;
        covered = a->position() + a->length();
        EXPECT_NE((*a)[1].str().rfind("on", 0), 0u) << cleaned.once[i] << " from " << inputs[i];
        const std::string value = (*a)[3];
        for (const char* bad : {"javascript:", "vbscript:", "data:", "url(", "expression(", "\\"}) {
          EXPECT_EQ(value.find(bad), std::string::npos) << bad << " in " << cleaned.once[i] << " from " << inputs[i];
        }
      }
      EXPECT_EQ(covered, attributes.size()) << attributes;
    }
    EXPECT_EQ(static_cast<std::size_t>(std::count(out.begin(), out.end(), '<')), tags) << cleaned.once[i];
  }
}

// Where a browser's parser would not put an element of the markup where
// the markup's own nesting says (it would close an element by itself, put
// it or text before a table, or take an end tag for another element's), a
// description of the first such place; "" when a browser builds exactly the
// tree the markup spells, so that an end tag of it can only ever close its
// own element, never the page's.
std::string notAsABrowserBuildsIt(const std::string& markup) {
  static const std::set<std::string> inTable = {"table", "thead", "tbody", "tfoot", "tr"};
  static const std::set<std::string> groups = {"thead", "tbody", "tfoot", "caption"};
  static const std::set<std::string> closesP = {"p",  "div", "center", "pre", "blockquote", "h1", "h2",    "h3", "h4", "h5",
                                                "h6", "ul",  "ol",     "dl",  "hr",         "li", "table", "dd", "dt"};
  static const std::set<std::string> headings = {"h1", "h2", "h3", "h4", "h5", "h6"};
  static const std::set<std::string> bounds = {"td", "th", "caption", "table"};
  // What ends the search for an open list item (the parser's special
  // elements but div and p).
  static const std::set<std::string> special = {"blockquote", "center", "dl", "h1",    "h2",    "h3",    "h4",      "h5",
                                                "h6",         "ol",     "ul", "pre",   "table", "thead", "tbody",   "tfoot",
                                                "tr",         "td",     "th", "caption", "li",  "dd",    "dt"};
  static const std::set<std::string> voids = {"br", "hr", "img"};
  std::vector<std::string> open;
  // Open in the part of the tree up to the innermost cell, caption or table.
  auto openHere = [&](const std::string& name) {
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
      if (*it == name) return true;
      if (bounds.contains(*it)) return false;
    }
    return false;
  };
  auto listItemOpen = [&](const std::set<std::string>& items) {
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
      if (items.contains(*it)) return true;
      if (special.contains(*it)) return false;
    }
    return false;
  };
  for (const MarkupToken& token : markupTokens(markup, false)) {
    const std::string parent = open.empty() ? "" : open.back();
    if (!token.tag) {
      if (inTable.contains(parent) && token.text.find_first_not_of(" \t\r\n") != std::string::npos)
        return "text in a " + parent + ": " + token.text;
      continue;
    }
    const std::string& name = token.name;
    if (token.end) {
      if (open.empty() || open.back() != name) return "</" + name + "> where " + parent + " is open";
      open.pop_back();
      continue;
    }
    const std::string where = "<" + name + "> in " + (parent.empty() ? "the value" : parent);
    if (groups.contains(name) && parent != "table") return where;
    if (name == "tr" && !(parent == "thead" || parent == "tbody" || parent == "tfoot")) return where;
    if ((name == "td" || name == "th") && parent != "tr") return where;
    if (!groups.contains(name) && name != "tr" && name != "td" && name != "th" && inTable.contains(parent)) return where;
    if (closesP.contains(name) && openHere("p")) return where + " of an open paragraph";
    if (headings.contains(name) && headings.contains(parent)) return where;
    if (name == "a" && openHere("a")) return where + " of an open link";
    if (name == "li" && listItemOpen({"li"})) return where + " of an open list item";
    if ((name == "dd" || name == "dt") && listItemOpen({"dd", "dt"})) return where + " of an open definition";
    if (!voids.contains(name)) open.push_back(name);
  }
  return open.empty() ? "" : "left open: " + open.back();
}

// Table parts, blocks, lists and links in every order (a fixed choice, so
// every run tries the same), and the hostile shapes inside the page's own
// kind of table: whatever the markup, the cleaned markup is the tree a
// browser builds from it, and cleaning it again changes nothing.
TEST(RichTextCleanerTest, TheMarkupIsTheTreeABrowserBuilds) {
  KELO_REQUIRE_PHP();
  const std::vector<std::string> pieces = {"<table>", "</table>", "<tr>",     "</tr>", "<td>",  "</td>", "<th>",
                                           "<tbody>", "</tbody>", "<caption>", "</caption>", "x", " ", "<b>",
                                           "</b>",    "<p>",      "</p>",     "<li>",  "<ul>",  "</ul>", "<a href=/x>",
                                           "</a>",    "<h1>",     "<h2>",     "<div>", "</div>", "<dd>", "<dt>",
                                           "<hr>",    "<font>",   "</font>"};
  std::vector<std::string> inputs;
  for (const auto& c : cases()) {
    inputs.push_back(c.input);
    inputs.push_back("<table><tr><td>" + c.input + "</td></tr></table>");
  }
  unsigned state = 52;
  auto next = [&] {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % 1000u;
  };
  for (int m = 0; m < 3000; ++m) {
    std::string input;
    for (unsigned n = 1 + next() % 14; n > 0; --n) input += pieces[next() % pieces.size()];
    inputs.push_back(input);
  }
  const Cleaned cleaned = cleanAll(inputs);
  ASSERT_EQ(cleaned.once.size(), inputs.size());
  int wrong = 0;
  for (std::size_t i = 0; i < inputs.size() && wrong < 10; ++i) {
    const std::string fault = notAsABrowserBuildsIt(cleaned.once[i]);
    EXPECT_EQ(fault, "") << cleaned.once[i] << " from " << inputs[i];
    EXPECT_EQ(cleaned.twice[i], cleaned.once[i]) << inputs[i];
    wrong += !fault.empty() || cleaned.twice[i] != cleaned.once[i];
  }
}

std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// How deep the elements of cleaned markup nest.
std::size_t deepest(const std::string& markup) {
  static const std::set<std::string> voids = {"br", "hr", "img"};
  std::size_t depth = 0;
  std::size_t most = 0;
  for (const MarkupToken& token : markupTokens(markup, true)) {
    if (!token.tag || voids.contains(token.name)) continue;
    if (!token.end) most = std::max(most, ++depth);
    else if (depth > 0) --depth;
  }
  return most;
}

// A value's elements nest 100 deep at most, as a browser caps its own
// tree: a start tag past that goes and its text stays. The markup written
// grows to four times the text at most. The editor's own markup comes
// nowhere near either and stays as it is.
TEST(RichTextCleanerTest, NestingAndGrowthAreBounded) {
  KELO_REQUIRE_PHP();
  const std::vector<CleanCase> exact = {
      {"bold 150 deep", repeated("<b>", 150) + "x", repeated("<b>", 100) + "x" + repeated("</b>", 100)},
      {"a break and the text past the depth stay", repeated("<div>", 100) + "<b>bold</b><br><i>i</i>",
       repeated("<div>", 100) + "bold<br>i" + repeated("</div>", 100)},
      {"an element closed makes room again", repeated("<b>", 100) + "<i>gone</i></b><i>kept</i>",
       repeated("<b>", 100) + "gone</b><i>kept</i>" + repeated("</b>", 99)},
      {"lists 40 deep as the editor nests them", repeated("<ul><li>", 20) + "item" + repeated("</li></ul>", 20),
       repeated("<ul><li>", 20) + "item" + repeated("</li></ul>", 20)},
      {"the editor's table inside formatting",
       repeated("<div>", 90) + R"~(<table border="1"><tbody><tr><td><b>cell</b></td></tr></tbody></table>)~" + repeated("</div>", 90),
       repeated("<div>", 90) + R"~(<table border="1"><tbody><tr><td><b>cell</b></td></tr></tbody></table>)~" + repeated("</div>", 90)},
      {"text of \"<\" grows fourfold and stays whole", repeated("<", 5000), repeated("&lt;", 5000)},
  };
  // Shapes whose cleaned form is long to spell: held to the bounds.
  const std::vector<std::string> shapes = {
      repeated("<table><tr><td>", 60) + "deep cell",
      repeated("<li><ul><p><font size=3><a href=/x>", 80) + "deep link",
      repeated("<blockquote>", 300) + repeated("</blockquote>", 300) + "after",
      // Quotes written as six-byte references: past four times the text.
      repeated(R"~(<i title=")~" + repeated("'", 1000) + R"~(">x</i>)~", 100),
  };
  std::vector<std::string> inputs;
  for (const auto& c : exact) inputs.push_back(c.input);
  inputs.insert(inputs.end(), shapes.begin(), shapes.end());
  const Cleaned cleaned = cleanAll(inputs);
  ASSERT_EQ(cleaned.once.size(), inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::string& out = cleaned.once[i];
    const std::string what = i < exact.size() ? exact[i].what : inputs[i].substr(0, 60);
    if (i < exact.size()) {
      EXPECT_EQ(out, exact[i].cleaned) << what;
    }
    EXPECT_LE(deepest(out), 100u) << what;
    // Four times the text, the last piece written before the bound was
    // passed (a tag of a thousand quotes here) and the end tags of what was
    // still open.
    EXPECT_LE(out.size(), 4 * inputs[i].size() + 4096 + 6 * 1024 + 100 * 13) << what;
    // A value the pages store (one no longer than they read) comes back
    // unchanged when cleaned again.
    if (out.size() <= 262144) {
      EXPECT_TRUE(cleaned.twice[i] == out) << what;
    }
    EXPECT_EQ(notAsABrowserBuildsIt(out), "") << what;
  }
  // The text past the depth stays.
  EXPECT_NE(cleaned.once[exact.size()].find("deep cell"), std::string::npos);
  EXPECT_NE(cleaned.once[exact.size() + 1].find("deep link"), std::string::npos);
  EXPECT_NE(cleaned.once[exact.size() + 2].find("after"), std::string::npos);
  // The quotes' text was cut where it would have grown past the bound.
  EXPECT_LT(cleaned.once.back().size(), 6 * shapes.back().size());
}

// An element past the depth (or a table past the 32 a value nests) goes
// with the tags inside it: a row, cell, caption or item there neither ends
// nor reopens the kept one around it, which would write a pair of tags for
// each one read. Its text stays, as do breaks and pictures, which close
// nothing; what follows it is kept as before.
TEST(RichTextCleanerTest, TagsPastTheDepthNeitherEndNorReopenKeptElements) {
  KELO_REQUIRE_PHP();
  const std::string tables = repeated("<table><tbody><tr><td>", 25);
  const std::string tablesEnd = repeated("</td></tr></tbody></table>", 25);
  const std::vector<CleanCase> cases = {
      {"tables 5,000 deep", repeated("<table><tr><td>", 5000) + "deep cell", tables + "deep cell" + tablesEnd},
      {"tables 60 deep, closed, then text",
       repeated("<table><tr><td>", 60) + "x" + repeated("</td></tr></table>", 60) + "after", tables + "x" + tablesEnd + "after"},
      {"row groups and header cells", repeated("<table><thead><tr><th>", 40) + "h",
       repeated("<table><thead><tr><th>", 25) + "h" + repeated("</th></tr></thead></table>", 25)},
      {"tables in captions, 32 at most", repeated("<table><caption>", 40) + "c",
       repeated("<table><caption>", 32) + "c" + repeated("</caption></table>", 32)},
      {"list items", repeated("<ol><li>", 80) + "item", repeated("<ol><li>", 50) + "item" + repeated("</li></ol>", 50)},
      {"definitions", repeated("<dl><dt>", 80) + "term", repeated("<dl><dt>", 50) + "term" + repeated("</dt></dl>", 50)},
      {"what follows the deep part",
       repeated("<b>", 100) + repeated("<table><tr><td>x</td></tr></table>", 3) + "</b><i>kept</i>",
       repeated("<b>", 100) + "xxx</b><i>kept</i>" + repeated("</b>", 99)},
      {"breaks and pictures stay, a rule goes", repeated("<b>", 100) + R"~(<i>a<br>b<img src="/p.png">c<hr>d</i>e<hr>)~",
       repeated("<b>", 100) + R"~(a<br>b<img src="/p.png">cde<hr>)~" + repeated("</b>", 100)},
  };
  std::vector<std::string> inputs;
  for (const auto& c : cases) inputs.push_back(c.input);
  // Table parts, blocks, lists and links in every order (a fixed choice)
  // across the depth: the tree a browser builds, cleaned again unchanged.
  const std::vector<std::string> pieces = {"<table>", "</table>", "<tr>", "</tr>", "<td>", "</td>", "<caption>", "</caption>",
                                           "x",       "<b>",      "</b>", "<p>",   "</p>", "<li>", "<ul>",      "</ul>",
                                           "<a href=/x>", "</a>", "<h1>", "<div>", "</div>", "<dd>", "<hr>", "<br>"};
  unsigned state = 71;
  auto next = [&] {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % 1000u;
  };
  for (int m = 0; m < 1000; ++m) {
    std::string input = repeated("<div>", 94 + static_cast<int>(next() % 6));
    for (unsigned n = 4 + next() % 24; n > 0; --n) input += pieces[next() % pieces.size()];
    inputs.push_back(input + "end");
  }
  const Cleaned cleaned = cleanAll(inputs);
  ASSERT_EQ(cleaned.once.size(), inputs.size());
  int wrong = 0;
  for (std::size_t i = 0; i < inputs.size() && wrong < 10; ++i) {
    const std::string& out = cleaned.once[i];
    const std::string what = i < cases.size() ? cases[i].what : inputs[i].substr(inputs[i].rfind("<div>") + 5);
    if (i < cases.size()) {
      EXPECT_EQ(out, cases[i].cleaned) << what;
    }
    EXPECT_LE(deepest(out), 100u) << what;
    EXPECT_EQ(notAsABrowserBuildsIt(out), "") << what << "\n" << out;
    EXPECT_EQ(cleaned.twice[i], out) << what;
    if (i >= cases.size()) {
      EXPECT_NE(out.find("end"), std::string::npos) << what;
    }
    wrong += ::testing::Test::HasFailure();
  }
}

// The number rule reads a value of many blanks in steps that grow with its
// length: under a step limit about the value's length (PCRE's backtrack
// limit, no JIT) it finishes on every shape, where a rule with two runs of
// blanks side by side runs out of steps.
TEST(RichTextCleanerTest, TheNumberRuleIsLinearInTheBlanks) {
  KELO_REQUIRE_PHP();
  const std::string script =
      "$b = str_repeat(' ', 65536);"
      " $values = array('1' . $b . 'x', $b . '12' . $b, '50' . $b . '%' . $b, \"1.5\\t\" . $b . 'px', '1' . $b . '%x',"
      " $b, '+7' . $b . '.5', $b . str_repeat('9', 7));"
      " foreach ($values as $v) { $kept = kelo_clean_attribute('width', 'number', $v) !== '';"
      " echo $kept ? 'kept' : 'gone', ' ', preg_last_error(), \"\\n\"; }"
      " preg_match('/^\\s*[+\\-]?[0-9]{1,6}(\\.[0-9]+)?\\s*(%|px)?\\s*$/i', '1' . $b . 'x');"
      " echo 'two runs ', preg_last_error(), \"\\n\";";
  const TempDir dir;
  const std::string output =
      runPhp("-d pcre.jit=0 -d pcre.backtrack_limit=65536 -d error_reporting=-1 -d display_errors=1 -r " +
                 shellQuoted("require '" + cleanerFile().string() + "'; " + script),
             dir.path());
  // No error (0), the value kept as a number only where it is one.
  EXPECT_EQ(output,
            "gone 0\nkept 0\nkept 0\nkept 0\ngone 0\ngone 0\ngone 0\ngone 0\n"
            // The limit is one a quadratic rule meets: PREG_BACKTRACK_LIMIT_ERROR.
            "two runs 2\n");
}

// A text longer than the most the pages store (one stored before they
// refused it) shows its beginning, cut on a whole character (the cut falls
// inside an "\xC3\xA9" here), tag and character reference, and "...";
// cleaned again it stays as it is; whatever its shape it costs what that
// beginning costs, within PHP's usual 128 MB.
TEST(RichTextCleanerTest, ALongerStoredTextShowsItsBeginning) {
  KELO_REQUIRE_PHP();
  const std::string script =
      "$cut = kelo_clean_html('123456789' . str_repeat('<p>caf' . \"\\xC3\\xA9\" . ' <b>bold</b></p>', 40000));"
      " echo strlen($cut) <= KELO_CLEAN_MOST + 64 ? 'short' : 'long', ' ', preg_match('//u', $cut), ' ',"
      " substr($cut, -7), ' ', substr_count($cut, '<p>') == substr_count($cut, '</p>') ? 'closed' : 'open', \"\\n\";"
      " $deep = kelo_clean_html(str_repeat('<b>', intdiv(7000000, 3)));"
      " echo $deep === str_repeat('<b>', 100) . str_repeat('</b>', 100) . '&#8230;' ? 'capped' : 'not capped', \"\\n\";"
      // 2 MB of nested tables: the first 25 of them, a kilobyte and a half.
      " $tables = kelo_clean_html(str_repeat('<table><tr><td>', 139810));"
      " echo $tables === str_repeat('<table><tbody><tr><td>', 25) . str_repeat('</td></tr></tbody></table>', 25) . '&#8230;'"
      " ? 'tables capped' : 'tables: ' . strlen($tables) . ' bytes', \"\\n\";"
      " $whole = str_repeat('<p>x</p>', 1000); echo kelo_clean_html($whole) === $whole ? 'whole' : 'changed', \"\\n\";"
      // Cleaned again, a cut value stays as it is, also where the cut fell
      // inside a character reference (its own "..." among them).
      " echo kelo_clean_html($cut) === $cut ? 'stable' : 'unstable', \"\\n\";"
      " $ref = kelo_clean_html(str_repeat('a', KELO_CLEAN_MOST - 3) . '&#8230; more');"
      " echo substr($ref, -10), ' ', kelo_clean_html($ref) === $ref ? 'stable' : 'unstable: ' . substr(kelo_clean_html($ref), -20), \"\\n\";";
  const TempDir dir;
  const std::string output = runPhp("-d memory_limit=128M -d error_reporting=-1 -d display_errors=1 -r " +
                                        shellQuoted("require '" + cleanerFile().string() + "'; " + script),
                                    dir.path());
  EXPECT_EQ(output, "short 1 &#8230; closed\ncapped\ntables capped\nwhole\nstable\naaa&#8230; stable\n");
}

}  // namespace
}  // namespace kelo::testing
