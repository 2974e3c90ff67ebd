// An ASP page's visitor text in a single-quoted SQL text, run by Wine's
// cscript: the expression a page builds a statement with and the statements
// that escape a variable in place give the same text, and on MySQL, where
// a backslash escapes, "\'" cannot end the literal early.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generate/line_sink.h"
#include "generate/printer.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/common/asp_sql_text.h"

namespace kelo::testing {
namespace {

struct Case {
  const char* typed;
  const char* mysql;   // the text between the quotes on MySQL
  const char* access;  // on Access and SQL Server
};

const std::vector<Case> kCases{
    {"plain", "plain", "plain"},
    {"O'Brien", "O''Brien", "O''Brien"},
    {R"(C:\dir\)", R"(C:\\dir\\)", R"(C:\dir\)"},
    // Quote doubled but backslash kept, MySQL would read \' as a quote and
    // the next ' as the literal's end.
    {R"(\' OR 1=1 -- )", R"(\\'' OR 1=1 -- )", R"(\'' OR 1=1 -- )"},
    {"''", "''''", "''''"},
    {"", "", ""},
};

// A VBScript string literal of text.
std::string vbLiteral(const std::string& text) {
  std::string literal = "\"";
  for (char c : text) literal += c == '"' ? std::string("\"\"") : std::string(1, c);
  return literal + "\"";
}

TEST(AspSqlTextTest, TheExpressionAndTheInPlaceStatementsEscapeAlike) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript escaping is not run");
  for (const bool mysql : {true, false}) {
    SCOPED_TRACE(mysql ? "MySQL" : "Access");
    StringLineSink sink;
    Printer out(sink, {});
    for (const Case& c : kCases) {
      out.print({{"typed", vbLiteral(c.typed)}, {"text", aspSqlText("v", mysql ? Database::MySql : Database::Access)}}, R"(
        v = «typed»
        w = v
        a = «text»)");
      writeAspSqlTextInPlace(out, "w", mysql ? Database::MySql : Database::Access);
      out.print(R"(WScript.Echo "[" & a & "][" & w & "]")");
    }
    std::string script;
    for (const auto& line : sink.lines()) script += line + "\n";
    const auto output = runVbscript(script + "WScript.Echo \"done\"\n");
    ASSERT_TRUE(output.has_value());
    std::string expected;
    for (const Case& c : kCases) {
      const std::string text = mysql ? c.mysql : c.access;
      expected += "[" + text + "][" + text + "]\n";
    }
    EXPECT_EQ(*output, expected + "done\n");
  }
}

}  // namespace
}  // namespace kelo::testing
