#include "generate/printer.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

}  // namespace
}  // namespace kelo
