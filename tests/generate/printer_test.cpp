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

// The template cache is kept per place in the program: a template built as
// the run goes is read again when its text changes and never fills the cache
// with one entry per text or per buffer it was built in.
TEST(PrinterTest, TemplatesBuiltAtRunTimeAreKeptOncePerPlaceAndNeverStale) {
  StringLineSink sink;
  Printer out(sink, {{"name", "dogs"}});
  const std::size_t before = Printer::cachedTemplates();
  std::string reused;  // one buffer rewritten in place: same address, same size
  std::vector<std::string> expected;
  for (int i = 0; i < 300; ++i) {
    // A fresh string each time (a new address each time), then the reused
    // buffer holding a text as long as the one before.
    const std::string fresh = "a" + std::to_string(i) + " \xC2\xABname\xC2\xBB\n";
    out.print(fresh);
    expected.push_back("a" + std::to_string(i) + " dogs");
    reused = "b" + std::to_string(100 + i % 2) + " \xC2\xABname\xC2\xBB\n";
    out.print(reused);
    expected.push_back("b" + std::to_string(100 + i % 2) + " dogs");
  }
  EXPECT_EQ(sink.lines(), expected);
  EXPECT_EQ(Printer::cachedTemplates(), before + 2) << "one entry for each of the two places";

  // A literal printed again and again from one place is kept once.
  for (int i = 0; i < 50; ++i) out.print("c \xC2\xABname\xC2\xBB\n");
  EXPECT_EQ(Printer::cachedTemplates(), before + 3);
}

// A callback that prints another template at the place of the template
// running it replaces the kept one meanwhile; the running one is held until
// its own lines are written.
TEST(PrinterTest, ATemplatePrintedAtTheRunningTemplatesPlaceLeavesItWhole) {
  StringLineSink sink;
  Printer out(sink, {});
  const CodePlace here = CodePlace::current();
  out.print({{"body", Printer::Callback([&] {
                // A different text each time, at the running template's place.
                for (int i = 0; i < 3; ++i)
                  out.print({{"n", std::to_string(i)}}, "in" + std::string(1, char('x' + i)) + " \xC2\xABn\xC2\xBB\n",
                            here);
              })}},
            std::string("first\n  \xC2\xAB" "body\xC2\xBB\nlast\n"), here);
  EXPECT_EQ(sink.lines(), (std::vector<std::string>{"first", "  inx 0", "  iny 1", "  inz 2", "last"}));
}

}  // namespace
}  // namespace kelo
