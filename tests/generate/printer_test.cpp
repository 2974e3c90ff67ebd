#include "generate/printer.h"
#include "generate/dialect.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "generate/sql_names.h"
#include "generate/literals.h"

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
  // joined() refuses it too; a lone » is text.
  EXPECT_THROW(out.joined({{}}, "«name", ""), std::logic_error);
  EXPECT_EQ(out.joined({{}}, "«name» »", ""), "dogs \xC2\xBB");
}

// Outside text is written through the contexts its placeholder names, each
// exactly as the escaping routine of that place writes it, nested ones
// innermost first; page code is written as it is.
TEST(PrinterTest, OutsideTextIsWrittenThroughTheContextsItsPlaceholderNames) {
  const std::string name = "it's <b>\"a\"</b> $x\\ `q` [r] %>&";
  StringLineSink sink;
  Printer out(sink, {});
  const struct {
    const char* placeholder;
    bool mysql;
    std::string expected;
  } cases[] = {
      {"v:php", true, phpSingleQuotedText(name)},
      {"v:phpq", true, phpDoubleQuotedText(name)},
      {"v:vb", true, vbStringText(name)},
      {"v:html", true, htmlText(name)},
      {"v:js", true, jsSingleQuotedText(name)},
      {"v:jsq", true, jsDoubleQuotedText(name)},
      {"v:url", true, urlParameter(name)},
      {"v:sqltext", true, sqlTextLiteral(name)},
      {"v:sqlid", true, sqlName(name, true)},
      {"v:sqlid", false, sqlName(name, false)},
      {"v:sqlid,phpq", true, phpSqlName(name)},
      {"v:sqlid,vb", false, vbSqlName(name, false)},
      {"v:sqltext,vb", true, vbStringText(sqlTextLiteral(name))},
      {"v:url,html", true, htmlText(urlParameter(name))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placeholder);
    out.setSqlNames(c.mysql ? SqlNames::MySql : SqlNames::Bracketed);
    out.print({{"v", OutsideText{name}}, {"code", "<?php"}},
              std::string("\xC2\xAB" "code\xC2\xBB [\xC2\xAB") + c.placeholder + "\xC2\xBB]\n");
    EXPECT_EQ(sink.lines().back(), "<?php [" + c.expected + "]");
  }
  // line() and lines() write it the same way.
  auto scope = out.withVars({{"v", OutsideText{"a'b"}}});
  out.line("\xC2\xABv:php\xC2\xBB");
  out.lines("\xC2\xABv:vb\xC2\xBB\n");
  EXPECT_EQ(out.written("v:html"), htmlText("a'b"));
  const auto lines = sink.lines();
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()), (std::vector<std::string>{"a\\'b", "a'b"}));
}

// A writer that prints a name the database gave without saying how it is
// escaped, a context on text that is page code already (it would be escaped
// twice), and a context no routine writes, are refused as a missing variable
// is: with the template's place in the source and its line, and nothing of
// the line is written.
void writeColumnRead(Printer& out, const std::string& column, const char* placeholder, CodePlace& place) {
  place = CodePlace::current();
  out.print({{"column", OutsideText{column}}, {"row", "$Row"}},
            std::string("$value = \xC2\xABrow\xC2\xBB;\n$value = $Row['\xC2\xAB") + placeholder + "\xC2\xBB'];\n",
            place);
}

TEST(PrinterTest, OutsideTextWithoutItsContextIsRefusedNamingTheTemplateLine) {
  StringLineSink sink;
  Printer out(sink, {});
  const struct {
    const char* placeholder;
    const char* what;
  } cases[] = {
      {"column", "template line 2: \xC2\xAB" "column\xC2\xBB is outside text"},
      {"row:php", "template line 2: \xC2\xABrow:php\xC2\xBB: \xC2\xABrow\xC2\xBB is page code already"},
      {"column:php,", "template line 2: \xC2\xAB" "column:php,\xC2\xBB: no escaping context \"\""},
      {"column:phpx", "no escaping context \"phpx\""},
  };
  for (const auto& c : cases) {
    CodePlace place;
    const std::string message = refusal([&] { writeColumnRead(out, "it's", c.placeholder, place); });
    SCOPED_TRACE(message);
    EXPECT_EQ(message.rfind("tests/generate/printer_test.cpp:" + std::to_string(place.line()) + ": ", 0), 0u);
    EXPECT_NE(message.find(c.what), std::string::npos);
  }
  EXPECT_EQ(sink.lines(), std::vector<std::string>(4, "$value = $Row;")) << "no refused line is written";
  // Written through its context, the same template prints.
  CodePlace place;
  writeColumnRead(out, "it's", "column:php", place);
  EXPECT_EQ(sink.lines().back(), "$value = $Row['it\\'s'];");

  // A callback takes no context, and outside text is not read back bare.
  auto scope = out.withVars({{"name", OutsideText{"x"}}, {"lines", Printer::Callback([] {})}});
  EXPECT_NE(refusal([&] { out.line("\xC2\xABlines:html\xC2\xBB"); }).find("must stand alone"), std::string::npos);
  EXPECT_NE(refusal([&] { out.get("name"); }).find("is outside text"), std::string::npos);
  EXPECT_NE(refusal([&] { out.line("\xC2\xABname\xC2\xBB"); }).find("is outside text"), std::string::npos);
}

// An SQL name is quoted as the page's database quotes it; before the page
// has said which database that is, «x:sqlid» is refused like any other
// placeholder the printer cannot write, and no line is written, rather
// than quoted for a server the page may not speak to.
TEST(PrinterTest, AnSqlNameBeforeThePagesDatabaseIsKnownIsRefusedNamingTheTemplateLine) {
  StringLineSink sink;
  Printer out(sink, {});
  for (const char* placeholder : {"column:sqlid", "column:sqlid,phpq", "column:html,sqlid"}) {
    CodePlace place;
    const std::string message = refusal([&] { writeColumnRead(out, "unit price", placeholder, place); });
    SCOPED_TRACE(message);
    EXPECT_EQ(message.rfind("tests/generate/printer_test.cpp:" + std::to_string(place.line()) + ": template line 2: ", 0),
              0u);
    EXPECT_NE(message.find(std::string("\xC2\xAB") + placeholder + "\xC2\xBB"), std::string::npos);
    EXPECT_NE(message.find("database"), std::string::npos);
  }
  EXPECT_NE(refusal([&] { (void)out.inContexts(OutsideText{"unit price"}, "sqlid"); }).find("database"),
            std::string::npos);
  // The other contexts need no database.
  CodePlace place;
  writeColumnRead(out, "it's", "column:php", place);
  std::vector<std::string> expected(4, "$value = $Row;");
  expected.push_back("$value = $Row['it\\'s'];");
  EXPECT_EQ(sink.lines(), expected) << "no refused line is written";
  // Once it is known, the same template prints with that server's quoting.
  out.setSqlNames(SqlNames::Bracketed);
  writeColumnRead(out, "unit price", "column:sqlid", place);
  EXPECT_EQ(sink.lines().back(), "$value = $Row['[unit price]'];");
  out.setSqlNames(SqlNames::MySql);
  writeColumnRead(out, "unit price", "column:sqlid", place);
  EXPECT_EQ(sink.lines().back(), "$value = $Row['`unit price`'];");
}

// A list within a line is written item by item through the template its
// writer gives, each item's outside text through the contexts named there,
// exactly as a placeholder of a template writes it; an item's variables
// end with it.
TEST(PrinterTest, AListIsWrittenItemByItemThroughTheContextsOfItsItemTemplate) {
  StringLineSink sink;
  Printer out(sink, {});
  out.setSqlNames(SqlNames::MySql);
  const std::string odd = "it's \"a\" $x\\";
  const struct {
    std::vector<Printer::VarList> items;
    const char* each;
    const char* separator;
    std::string expected;
  } cases[] = {
      {{}, "'\xC2\xABk:php\xC2\xBB'", ", ", ""},
      {{{{"k", "plain"}}}, "'\xC2\xABk\xC2\xBB'", ", ", "'plain'"},
      {{{{"k", "a"}}, {{"k", "b"}}, {{"k", "c"}}}, "\"\xC2\xABk\xC2\xBB\"", "|", "\"a\"|\"b\"|\"c\""},
      {{{{"k", OutsideText{odd}}}, {{"k", OutsideText{"unit price"}}}},
       "'\xC2\xABk:php\xC2\xBB' => \"\xC2\xABk:sqlid,phpq\xC2\xBB\"",
       ", ",
       "'" + phpSingleQuotedText(odd) + "' => \"" + phpSqlName(odd) + "\", 'unit price' => \"" +
           phpSqlName("unit price") + "\""},
      {{{{"k", OutsideText{odd}}, {"n", "1"}}}, "\xC2\xABn\xC2\xBB=\xC2\xABk:vb\xC2\xBB", ", ", "1=" + vbStringText(odd)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.each);
    EXPECT_EQ(out.joined(c.items, c.each, c.separator), c.expected);
  }
  EXPECT_NE(refusal([&] { (void)out.get("k"); }).find("no value for"), std::string::npos);
  // Outside text without its context is refused naming the writer's line.
  const unsigned line = __LINE__ + 1;
  const std::string message = refusal([&] { (void)out.joined({{{"k", OutsideText{odd}}}}, "'\xC2\xABk\xC2\xBB'", ", "); });
  EXPECT_EQ(message.rfind("tests/generate/printer_test.cpp:" + std::to_string(line) + ": ", 0), 0u) << message;
  EXPECT_NE(message.find("is outside text"), std::string::npos);
}

// Page text built before a page's printer exists goes through the same
// contexts, by the same names, as a template's placeholder.
TEST(PrinterTest, TextBuiltOutsideATemplateTakesTheContextsAPlaceholderNames) {
  StringLineSink sink;
  Printer out(sink, {});
  const std::string odd = "it's <\"a\"> [b] `c` $x\\";
  for (bool mysql : {true, false}) {
    const SqlNames names = mysql ? SqlNames::MySql : SqlNames::Bracketed;
    out.setSqlNames(names);
    RunOptions options;
    options.script = Script::Asp;
    options.setDatabase(std::nullopt, mysql, false, false);
    const Dialect dialect(options);
    ASSERT_EQ(dialect.sqlNames(), names);
    for (const char* contexts : {"php", "phpq", "vb", "html", "sqlid", "sqlid,phpq", "sqlid,vb", "url,html", "sqltext,vb"}) {
      SCOPED_TRACE(contexts);
      auto scope = out.withVars({{"v", OutsideText{odd}}});
      EXPECT_EQ(dialect.inContexts(OutsideText{odd}, contexts), out.written(std::string("v:") + contexts));
      EXPECT_EQ(out.inContexts(OutsideText{odd}, contexts), out.written(std::string("v:") + contexts));
      if (std::string_view(contexts).find("sqlid") == std::string_view::npos) {
        EXPECT_EQ(EscapingContexts::noSqlName(OutsideText{odd}, contexts), out.written(std::string("v:") + contexts));
      }
    }
  }
  EXPECT_THROW(out.inContexts(OutsideText{odd}, "php,"), std::logic_error);
  EXPECT_THROW(out.inContexts(OutsideText{odd}, "sql"), std::logic_error);
  // Text written before any page is in view takes no SQL name's context.
  EXPECT_THROW(EscapingContexts::noSqlName(OutsideText{odd}, "sqlid,vb"), std::logic_error);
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
    const auto inner = out.withVars({{"value", "set inside"}});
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

// A variable a call gives its template and the template never uses (nor a
// template printed within it) is reported with the template's place, each
// place and name once; one used in a nested template or a filled-in piece
// is used; a withVars() scope's is not reported. The page frame's variables
// a template used are noted when the printer ends.
TEST(PrinterTest, AVariableItsTemplateNeverUsesIsReported) {
  Printer::takeUnusedVariables();
  Printer::takePageVariablesUsed();
  {
    StringLineSink sink;
    Printer out(sink, {{"pageExt", ".php"}, {"pageBaseName", "dogs"}});
    for (int twice = 0; twice < 2; ++twice) {
      out.print({{"used", "a"}, {"unused", "b"}}, "«used»");  // line A
    }
    out.print({{"outer", "x"}, {"nested", [&] { out.print("«outer»«pageExt»"); }}}, "«nested»");
    const auto scope = out.withVars({{"frame", "f"}});
    EXPECT_EQ(out.filled({{"piece", "p"}, {"spare", "s"}}, "«piece»"), "p");  // line B
    EXPECT_EQ(out.joined({{{"item", "1"}}, {{"item", "2"}, {"extra", "e"}}}, "«item»", ","), "1,2");  // line C
  }
  const auto unused = Printer::takeUnusedVariables();
  const std::string here = "tests/generate/printer_test.cpp:";
  ASSERT_EQ(unused.size(), 3u) << ::testing::PrintToString(unused);
  EXPECT_TRUE(unused[0].starts_with(here) && unused[0].ends_with(": «unused»")) << unused[0];
  EXPECT_TRUE(unused[1].ends_with(": «spare»")) << unused[1];
  EXPECT_TRUE(unused[2].ends_with(": «extra»")) << unused[2];
  EXPECT_TRUE(Printer::takeUnusedVariables().empty());
  EXPECT_EQ(Printer::takePageVariablesUsed(), (std::set<std::string>{"pageExt"}));
}

}  // namespace
}  // namespace kelo
