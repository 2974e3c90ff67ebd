#include "names/vbscript_tokens.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kelo::testing {
namespace {

// The tokens, each as a letter for its kind and its text: w(ord) in lower
// case, s(tring) value, n(umber), d(ate), y (symbol), and ";" for a
// statement's end.
std::vector<std::string> shown(std::string_view code) {
  std::vector<std::string> out;
  for (const VbTokenAt& token : vbScriptTokens(code)) {
    switch (token.kind) {
      case VbToken::Word:
        out.push_back("w" + token.lower);
        break;
      case VbToken::String:
        out.push_back("s" + token.text);
        break;
      case VbToken::Number:
        out.push_back("n" + token.text);
        break;
      case VbToken::Date:
        out.push_back("d" + token.text);
        break;
      case VbToken::Symbol:
        out.push_back("y" + token.text);
        break;
      case VbToken::End:
        out.push_back(";");
        break;
    }
  }
  return out;
}

struct Case {
  const char* code;
  std::vector<std::string> tokens;
};

const Case kCases[] = {
    // Strings: "" is one quote; a quote or a comment sign within is text.
    {R"(x = "a""b")", {"wx", "y=", "sa\"b", ";"}},
    {R"(x = """" & "it's 'not' a comment")", {"wx", "y=", "s\"", "y&", "sit's 'not' a comment", ";"}},
    {R"(x = "")", {"wx", "y=", "s", ";"}},
    // Comments: ' anywhere, Rem where a statement starts (after ":" too).
    {"x = 1 ' Request(\"key\")\ny = 2", {"wx", "y=", "n1", ";", "wy", "y=", "n2", ";"}},
    {"Rem Request(\"key\")\nREM\nx = 1: rem y = 2", {"wx", "y=", "n1", ";"}},
    {"x = a.Rem", {"wx", "y=", "wa", "y.", "wrem", ";"}},
    // Statements end at a line's end or ":", not at a continued line.
    {"a = 1: b = 2\r\n", {"wa", "y=", "n1", ";", "wb", "y=", "n2", ";"}},
    {"x = \"a\" & _\r\n    \"b\"", {"wx", "y=", "sa", "y&", "sb", ";"}},
    {"x = a_b _ \n + 1", {"wx", "y=", "wa_b", "y+", "n1", ";"}},
    // Words in any case; numbers, hex, dates, operators.
    {"SELECT case Kelo", {"wselect", "wcase", "wkelo", ";"}},
    {"If n <> &HD800& And d >= #1/2/2000# Then x = 1.5", {"wif", "wn", "y<>", "n&HD800&", "wand", "wd", "y>=", "d#1/2/2000#", "wthen", "wx", "y=", "n1.5", ";"}},
    {"[my name] = 1", {"w[my name]", "y=", "n1", ";"}},
};

TEST(VbScriptTokens, ReadsEachConstructExactly) {
  for (const Case& c : kCases) EXPECT_EQ(shown(c.code), c.tokens) << c.code;
}

TEST(VbScriptTokens, RefusesAStringLeftOpen) {
  EXPECT_THROW(vbScriptTokens("x = \"a\ny = 1"), std::invalid_argument);
  EXPECT_THROW(vbScriptTokens("x = \"a\"\""), std::invalid_argument);
}

TEST(VbScriptTokens, FindsTheCodeBlocksOfAPage) {
  const std::string page = "<%@ Language=\"VBScript\" %>\n<p><%= a %></p><% b = 1 %>";
  std::vector<std::string> blocks;
  for (const auto& [start, end] : vbScriptBlocks(page)) blocks.push_back(page.substr(start, end - start));
  EXPECT_EQ(blocks, (std::vector<std::string>{" a ", " b = 1 "}));
}

}  // namespace
}  // namespace kelo::testing
