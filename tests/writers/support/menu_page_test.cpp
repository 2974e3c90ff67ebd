/*
 * Checks the menu page writer in both script languages: each test sets design fields on a fresh
 * fixture, writes the page and compares it with an expected copy or looks for the header markup.
 * The last test covers an existing page and the overwrite prompt.
 */
#include "writers/support/menu_page.h"

#include <gtest/gtest.h>

#include "php_check.h"
#include "support/generation_fixture.h"

namespace kelo::testing {
namespace {

// Reads the expected copy of the named file from the expected-output folder.
kelo::testing::ExpectedFile expected(const std::string& name) { return expectedText(std::string(KELO_EXPECTED_DIR) + "/" + name); }

TEST(MenuPageTest, AspPageWithCompanyRemarksAndBothHeaders) {
  GenerationFixture f;
  f.model.frmDesign.companyName.setText("acme corp");
  f.model.frmDesign.welcomingRemarks.setText("welcome!");
  f.model.frmDesign.personalheader.setText("/home/me/top.htm");
  writeMenuPage(f.run);
  EXPECT_EQ(f.output("dogs_menu.asp"), expected("menu_asp.asp"));
}

TEST(MenuPageTest, PhpPageWithoutCompanyOrRemarks) {
  GenerationFixture f;
  f.usePhp(true);
  f.model.frmDesign.ReportWidth.setText("90");
  f.model.frmDesign.ReportList.setListIndex(0);
  f.model.frmDesign.personalheader.setText("/home/me/top.htm");
  f.model.frmDesign.personalfooter.setText("/home/me/bottom.htm");
  writeMenuPage(f.run);
  EXPECT_EQ(f.output("dogs_menu.php"), expected("menu_php.php"));
  if (phpInstalled()) {
    EXPECT_EQ(phpSyntaxError(f.dir / "dogs_menu.php"), "");
  }
}

TEST(MenuPageTest, OmittedHeadersLeaveTheWelcomeTableFirst) {
  for (bool php : {false, true}) {
    GenerationFixture f;
    f.usePhp(php);
    f.model.frmDesign.omitheadercheck.setValue(1);
    writeMenuPage(f.run);
    const std::string page = f.output(php ? "dogs_menu.php" : "dogs_menu.asp");
    // With headers omitted, the centred welcome table follows the body tag at once and no header
    // include is named, in either language.
    EXPECT_NE(page.find("marginwidth=0>\r\n<div align=\"center\">\r\n"), std::string::npos) << php;
    EXPECT_EQ(page.find("_header.inc"), std::string::npos) << php;
  }
}

TEST(MenuPageTest, AnsweringNoKeepsTheExistingPage) {
  GenerationFixture f;
  writeFile(f.dir / "dogs_menu.asp", "my own menu\r\n");
  // The prompt is answered No ahead of the write, so the designer's own page must survive
  // unchanged, and exactly one warning with this text, style and title is shown.
  f.dialogs.answer(MessageButton::No);
  writeMenuPage(f.run);
  EXPECT_EQ(f.output("dogs_menu.asp"), "my own menu\r\n");
  ASSERT_EQ(f.dialogs.shown.size(), 1u);
  EXPECT_EQ(f.dialogs.shown[0].prompt, "Menu Files already exists.   Do you wish to overwrite it.\n\ndogs_menu.asp");
  EXPECT_EQ(f.dialogs.shown[0].style, MessageStyle::YesNoCancel | MessageStyle::Information);
  EXPECT_EQ(f.dialogs.shown[0].title, "Generate Warning");
}

}  // namespace
}  // namespace kelo::testing
