/*
 * Checks the two tooltip style scripts: the edit one, dogs_style.js from writeTooltipStyles, and
 * the search one, dogs_style_sf.js from writeSearchTooltipStyles. Each test fills the Formatting
 * page of a fresh GenerationFixture, runs one or both writers and compares the output with a file
 * in the expected folder, or with one line of it. A last test checks that the run's writer table
 * carries these writers.
 */
#include "writers/scripts/tooltip_styles.h"

#include <gtest/gtest.h>

#include <string>

#include "run/writer_table.h"
#include "support/generation_fixture.h"

namespace kelo {
namespace {

using testing::expectedText;
using testing::GenerationFixture;

// The folder holding the expected output files, set at build time.
const std::string kExpected = KELO_EXPECTED_DIR;

// The line of a generated file that starts with prefix, without its CR LF.
std::string lineStarting(const std::string& text, const std::string& prefix) {
  // Searching for CR LF before the prefix matches only at the start of a line, so the file's first
  // line is never found. A missing line gives an empty string.
  const auto at = text.find("\r\n" + prefix);
  if (at == std::string::npos) return {};
  const auto begin = at + 2;
  return text.substr(begin, text.find("\r\n", begin) - begin);
}

TEST(TooltipStylesTest, EmptyListsGiveHeaderPresetsAndFilterCallInBothFiles) {
  GenerationFixture f;
  writeTooltipStyles(f.run);
  writeSearchTooltipStyles(f.run);
  // Both files are compared with the same expected file, so with empty lists the search script
  // equals the edit script.
  EXPECT_EQ(f.output("dogs_style.js"), expectedText(kExpected + "/style_default.js"));
  EXPECT_EQ(f.output("dogs_style_sf.js"), expectedText(kExpected + "/style_default.js"));
}

TEST(TooltipStylesTest, EditTooltipsWithTitlesQuotesCommasAndMenuColour) {
  GenerationFixture f;
  auto& page = f.model.frmFormatting;
  page.formattingList.setItems(
      {"id,ID", "name,Name", "price,Price", "unitPrice,Unit Price", "notes,Notes, long", "Price,Cost", "memo,Memo"});
  // The edit texts hold quotes, commas, a backslash, a closing script tag and a newline, and the
  // expected file fixes how each is written.
  page.editFormattingList.setItems({"id", "name,Your \"nick\" name", "price,price", "unitPrice,in dollars, before tax",
                                    "notes,C:\\temp </script> ok", "Price,price", "memo,line one\nline two"});
  page.searchFormattingList.setItems({"id,not this one"});
  page.leftPos.setText("25");
  page.topPos.setText("120");
  f.model.designRgb[DesignElement::menuRgb] = {255, 0, 128};

  writeTooltipStyles(f.run);
  EXPECT_EQ(f.output("dogs_style.js"), expectedText(kExpected + "/style_tooltips.js"));
}

TEST(TooltipStylesTest, SearchTooltipsWithoutFieldTitles) {
  GenerationFixture f;
  auto& page = f.model.frmFormatting;
  page.formattingList.setItems({"breed,Breed", "age,Age", "colour,Colour"});
  page.searchFormattingList.setItems({"breed,Kind of dog", "age", "colour,Coat, \"main\" colour"});
  page.editFormattingList.setItems({"breed,not this one"});
  // Titles are switched off, and the result is checked against the untitled expected file.
  page.useTitleCheck.setValue(0);

  writeSearchTooltipStyles(f.run);
  EXPECT_EQ(f.output("dogs_style_sf.js"), expectedText(kExpected + "/style_sf_untitled.js"));
}

// The floating preset takes the Formatting page's coordinates; only numbers
// reach the script, anything else leaves the engine's default.
TEST(TooltipStylesTest, FloatCoordinatesAreWrittenOnlyWhenNumeric) {
  struct Case {
    const char* left;
    const char* top;
    const char* coordinates;
  };
  // For example, " 15 " reaches the script as 15, while "-" and "1e3" leave their places empty, as
  // does any left text that is not a plain number.
  const Case cases[] = {
      {"10", "50", ",2,2,10,50,"},
      {"", "50", ",2,2,,50,"},
      {"abc", "7", ",2,2,,7,"},
      {" 15 ", "-5", ",2,2,15,-5,"},
      {"1.5", ".5", ",2,2,1.5,.5,"},
      {"10);alert(1);//", "50", ",2,2,,50,"},
      {"-", "1e3", ",2,2,,,"},
  };
  for (const auto& c : cases) {
    GenerationFixture f;
    f.model.frmFormatting.leftPos.setText(c.left);
    f.model.frmFormatting.topPos.setText(c.top);
    writeTooltipStyles(f.run);
    // Only Style[3], the float preset, is checked; the two coordinates sit after its 200 and
    // before its five closing empty strings.
    EXPECT_EQ(lineStarting(f.output("dogs_style.js"), "Style[3]="),
              std::string("Style[3]=[\"white\",\"black\",\"#003465\",\"#E8E8FF\",\"\",\"\",\"\",\"\",\"\",\"\",\"float\","
                          "\"\",\"\",\"\",200,\"\"") +
                  c.coordinates + "\"\",\"\",\"\",\"\",\"\"]")
        << "left [" << c.left << "] top [" << c.top << "]";
  }
}

TEST(TooltipStylesTest, InstalledAsTheRunsTooltipWriters) {
  // The installed table must hold all three tooltip writers and an entry for the editor's files.
  const auto table = installedWriters();
  EXPECT_NE(table.find(WriterId::TooltipScript), nullptr);
  EXPECT_NE(table.find(WriterId::TooltipStyles), nullptr);
  EXPECT_NE(table.find(WriterId::SearchTooltipStyles), nullptr);
  EXPECT_NE(table.editorFiles(), nullptr);
}

}  // namespace
}  // namespace kelo
