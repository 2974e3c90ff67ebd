#include "generate/printer.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace kelo {
namespace {

TEST(PrinterTest, FillsNamedPlaceholdersOncePerLine) {
  StringLineSink sink;
  Printer out(sink, {{"pageBaseName", "dogs"}, {"pageExt", ".php"}, {"odd", "\xC2\xABpageExt\xC2\xBB"}});
  out.line("require(\"\xC2\xABpageBaseName\xC2\xBB_header\xC2\xABpageExt\xC2\xBB\");");
  // A value holding a placeholder is spliced as it is.
  out.line("x=\xC2\xAB" "odd\xC2\xBB");
  out.raw("\xC2\xABpageExt\xC2\xBB stays");
  EXPECT_EQ(sink.text(), "require(\"dogs_header.php\");\r\nx=\xC2\xABpageExt\xC2\xBB\r\n\xC2\xABpageExt\xC2\xBB stays\r\n");
}

TEST(PrinterTest, SplitsBlocksIntoLinesAndKeepsEmptyOnes) {
  StringLineSink sink;
  Printer out(sink, {});
  out.lines("a\n\nb\n");
  EXPECT_EQ(sink.lines(), (std::vector<std::string>{"a", "", "b"}));
}

TEST(PrinterTest, UnknownPlaceholderIsAProgrammingError) {
  StringLineSink sink;
  Printer out(sink, {});
  EXPECT_THROW(out.line("\xC2\xABnothing\xC2\xBB"), std::logic_error);
}

// The message of a refused template: "" when nothing was thrown.
template <typename Write>
std::string refusal(Write write) {
  try {
    write();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

// A placeholder left unclosed, or naming no variable, is refused with the
// place the template stands in the source and the template's line, wherever
// the line is written: a print() template (read once and kept), a nested
// one, line() and lines(). Nothing of the refused line is written.
TEST(PrinterTest, UnclosedOrUnknownPlaceholderIsRefusedWithTheTemplatesPlace) {
  const std::string here = "tests/generate/printer_test.cpp:";
  StringLineSink sink;
  Printer out(sink, {{"name", "dogs"}});
  const struct {
    std::function<void()> write;
    int line;
    const char* what;
  } cases[] = {
      {[&] { out.print("a\n«name»\nb «name c\n"); }, __LINE__, "template line 3: unclosed \xC2\xAB"},
      {[&] { out.print("a\n«name»\nb «name c\n"); }, __LINE__, "template line 3: unclosed \xC2\xAB"},
      {[&] { out.print(R"(
              first
              «other»
           )"); },
       __LINE__ - 4, "template line 2: no value for \xC2\xABother\xC2\xBB"},
      {[&] { out.print({{"inner", [&] { out.print("«name» «"); }}}, "«inner»"); }, __LINE__,
       "template line 1: unclosed \xC2\xAB"},
      {[&] { out.line("x «name"); }, __LINE__, "unclosed \xC2\xAB"},
      {[&] { out.lines("«name»\n«name»\n«nam"); }, __LINE__, "template line 3: unclosed \xC2\xAB"},
  };
  for (const auto& c : cases) {
    const std::string message = refusal(c.write);
    SCOPED_TRACE(message);
    EXPECT_NE(message.find(here + std::to_string(c.line) + ": "), std::string::npos);
    EXPECT_NE(message.find(c.what), std::string::npos);
  }
  for (const auto& line : sink.lines()) EXPECT_EQ(line.find("\xC2\xAB"), std::string::npos) << line;
  // substitute() refuses it too; a lone » is text.
  EXPECT_THROW(out.substitute("«name"), std::logic_error);
  EXPECT_EQ(out.substitute("«name» »"), "dogs \xC2\xBB");
}

// Variables of one print() call and of a withVars() scope end with it: a
// later line naming them is a programming error, not a stale value. The
// innermost frame wins while it lasts.
TEST(PrinterTest, VariablesEndWithTheirCallOrScope) {
  StringLineSink sink;
  Printer out(sink, {{"pageExt", ".asp"}});
  out.print({{"field", "name"}}, "«field»«pageExt»");
  EXPECT_THROW(out.line("«field»"), std::logic_error);
  {
    const auto scope = out.withVars({{"field", "breed"}, {"pageExt", ".php"}});
    out.line("«field»«pageExt»");
    out.set("value", "set inside");
    out.line("«value»");
  }
  EXPECT_THROW(out.line("«value»"), std::logic_error);
  out.line("«pageExt»");
  EXPECT_EQ(sink.lines(), (std::vector<std::string>{"name.asp", "breed.php", "set inside", ".asp"}));
}

// A raw literal written where the code stands: its first empty line, its
// last line of blanks and the indent its lines share are not part of the
// page; deeper lines keep what they have beyond it, empty lines stay empty.
TEST(PrinterTest, EmitStripsTheLiteralsCommonIndent) {
  StringLineSink sink;
  Printer out(sink, {{"scriptOpen", "<?php"}});
  out.print(R"(
      «scriptOpen»
      if ($x)
      {
          echo 1;

      }
  )");
  EXPECT_EQ(sink.lines(), (std::vector<std::string>{"<?php", "if ($x)", "{", "    echo 1;", "", "}"}));
  EXPECT_EQ(dedent("  a\n    b\n"), "a\n  b\n");
  EXPECT_EQ(dedent("a"), "a\n");
}

// A callback standing alone on its line prints its own lines there, at the
// placeholder's indent plus their own; one that prints nothing leaves no
// line. Inside other text it is refused.
TEST(PrinterTest, CallbackPrintsNestedLinesAtItsIndent) {
  for (const bool currency : {true, false}) {
    SCOPED_TRACE(currency);
    StringLineSink sink;
    Printer out(sink, {});
    out.print({{"field", "price"},
              {"cell",
               [&] {
                 if (currency) out.print({{"format", "number_format"}}, "<td>«format»(«field»)</td>");
                 else out.line("<td>«field»</td>");
               }},
              {"nothing", [] {}}},
             R"(
        <tr>
          «cell»
        «nothing»
        </tr>
    )");
    const std::string cell = currency ? "  <td>number_format(price)</td>" : "  <td>price</td>";
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"<tr>", cell, "</tr>"}));
    EXPECT_THROW(out.line("x «cell»"), std::logic_error);
  }
}

// Every line written in an indent scope gets the blanks, empty lines
// excepted; scopes add up and end with their block.
TEST(PrinterTest, IndentScopesAddUpAndEnd) {
  StringLineSink sink;
  Printer out(sink, {{"name", "a"}});
  {
    const auto outer = out.withIndent(2);
    out.line("«name»");
    {
      const auto inner = out.withIndent(3);
      out.raw("raw");
      out.line("");
    }
    out.line("b");
  }
  out.line("c");
  EXPECT_EQ(sink.lines(), (std::vector<std::string>{"  a", "     raw", "", "  b", "c"}));
}

}  // namespace
}  // namespace kelo
