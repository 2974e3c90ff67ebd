/*
 * Checks that the tooltip engine script, main.js, is the same ASCII text with CR LF line ends
 * whatever the project is, and that it defines the names other generated files call. Each test
 * builds a fresh GenerationFixture, runs writeTooltipScript on its run and reads the result back
 * through output.
 */
#include "writers/scripts/tooltip_script.h"

#include <gtest/gtest.h>

#include "generated_text.h"
#include "support/generation_fixture.h"

namespace kelo {
namespace {

using testing::GenerationFixture;

TEST(TooltipScriptTest, SameAsciiCrLfTextWhateverTheProject) {
  GenerationFixture dogs;
  writeTooltipScript(dogs.run);

  // This second project differs in script language, page base name, edit tooltips and menu colour,
  // yet must yield the same bytes.
  GenerationFixture other;
  other.usePhp(true);
  other.model.shared.pageBaseName = "painters";
  other.model.frmFormatting.editFormattingList.setItems({"name,The painter's name"});
  other.model.designRgb[DesignElement::menuRgb] = {1, 2, 3};
  writeTooltipScript(other.run);

  const std::string text = dogs.output("main.js");
  EXPECT_TRUE(testing::isAsciiCrLfText(text));
  EXPECT_EQ(text, other.output("main.js"));
  // The writer produces main.js and nothing else.
  EXPECT_EQ(dogs.run.written(), std::vector<std::string>{"main.js"});
}

// The pages and the data files call the engine by these names.
TEST(TooltipScriptTest, DefinesWhatThePagesAndDataFilesCall) {
  GenerationFixture f;
  writeTooltipScript(f.run);
  const std::string text = f.output("main.js");
  for (const char* name : {"var Text = [];", "var Style = [];", "function stm(t, s)", "function htm()",
                           "function applyCssFilter()", "function MoveTip(e)", "function ViewTip()",
                           "function stickyhide()", "function ReloadTip()", "\"TipLayer\""}) {
    EXPECT_NE(text.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace kelo
