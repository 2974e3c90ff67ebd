#include "writers/stylesheets/stylesheets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/generation_fixture.h"

namespace kelo::testing {
namespace {

kelo::testing::ExpectedFile expected(const char* name) { return expectedText(std::string(KELO_EXPECTED_DIR) + "/" + name); }

std::size_t count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

bool has(const std::vector<std::string>& lines, const std::string& line) { return count(lines, line) > 0; }

// A header link coloured like its own button (the painters and photos
// examples: 239,223,173 on 239,223,173) is written black on a light
// button and white on a dark one; a readable colour stays as chosen.
TEST(StylesheetsTest, AHeaderLinkColouredLikeItsButtonIsMadeReadable) {
  struct Case {
    RgbTriple text;
    RgbTriple back;
    const char* colour;
  } cases[] = {
      {{239, 223, 173}, {239, 223, 173}, "color: #000000;"},
      {{20, 20, 40}, {0, 0, 30}, "color: #FFFFFF;"},
      {{0, 52, 101}, {255, 255, 255}, "color: #003465;"},
  };
  for (const auto& c : cases) {
    GenerationFixture f;
    f.model.designRgb[DesignElement::menuHyperlinkRgb] = c.text;
    f.model.designRgb[DesignElement::menuButtonRgb] = c.back;
    writeProjectStyles(f.run);
    const std::string css = f.output("dogs_styles.css");
    const auto rule = css.find("a.headerlink, button.headerlink \r\n{");
    ASSERT_NE(rule, std::string::npos);
    EXPECT_EQ(css.find(c.colour, rule), css.find("color: ", css.find("font-weight", rule))) << c.colour;
  }
}

TEST(StylesheetsTest, WritesTheThreeStylesheetsFromTheDesign) {
  GenerationFixture f;
  writeProjectStyles(f.run);
  EXPECT_EQ(f.output("dogs_styles.css"), expected("project_default.css"));
  writeAdminStyles(f.run);
  EXPECT_EQ(f.output("admin_styles.css"), expected("admin_default.css"));

  // The shared stylesheet with a changed theme colour, small fonts and a
  // background image; it reads neither the template nor "No Menu Bar".
  f.model.designRgb[DesignElement::menuRgb] = {128, 0, 32};
  f.model.designRgb[DesignElement::pageFontRgb] = {10, 11, 12};
  f.model.frmDesign.FtSize.setListIndex(0);
  f.model.frmDesign.styleBackgroundImage.setText("bg.gif");
  f.model.frmDesign.styleDontRepeatCheck.setValue(1);
  f.model.frmDesign.hideMenu.setValue(1);
  f.model.frmDesign.PageTemplate.setText("template.htm");
  writeGlobalStyles(f.run);
  EXPECT_EQ(f.output("styles.css"), expected("global_theme_small.css"));
  // The administration stylesheet keeps its fixed sizes and never drops
  // its body rule.
  writeAdminStyles(f.run);
  const std::string admin = f.output("admin_styles.css");
  EXPECT_EQ(admin.find("font-size: 10px"), std::string::npos);
  EXPECT_NE(admin.find("body\r\n{\r\nbackground-image: url(bg.gif);\r\nbackground-repeat: no-repeat;\r\n"),
            std::string::npos);
  EXPECT_EQ(f.run.written(), (std::vector<std::string>{"dogs_styles.css", "admin_styles.css", "styles.css"}));
}

TEST(StylesheetsTest, ProjectStylesheetFollowsTemplateFontSizeAndMenuBar) {
  StyleSettings s;
  s.pageTemplate = true;
  s.fontSize = 2;
  s.backgroundImage = "bg.gif";
  auto lines = stylesheetLines(Stylesheet::Project, s);
  // 40 rules (the delete button's own and the rich-text pictures' among
  // them): no body, and with it no background.
  EXPECT_EQ(count(lines, "{") + count(lines, "{ ") + count(lines, "{  "), 40u);
  EXPECT_FALSE(has(lines, "body"));
  EXPECT_EQ(std::find_if(lines.begin(), lines.end(), [](auto& l) { return l.find("bg.gif") != l.npos; }),
            lines.end());
  // Rules 1 to 4 take their sizes from the font size choice.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 4),
            (std::vector<std::string>{"font-family: Arial, Helvetica, sans-serif; ", "font-size: 24px; "}));
  EXPECT_TRUE(has(lines, "font-size: 60px; "));
  EXPECT_TRUE(has(lines, "font-size: 18px; "));

  // No font size chosen: every size line that depends on it is left out.
  s.fontSize = -1;
  lines = stylesheetLines(Stylesheet::Project, s);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("font-size") != l.npos; }), 0);
  s.pageTemplate = false;
  lines = stylesheetLines(Stylesheet::Project, s);
  for (const char* fixed : {"font-size: 30px; ", "font-size: 20px; ", "font-size: 75px; "}) {
    EXPECT_TRUE(has(lines, fixed)) << fixed;
  }
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("font-size") != l.npos; }), 4);
  // The background image without "No Repeat", and no background colour.
  auto body = std::find(lines.begin(), lines.end(), "body");
  ASSERT_NE(body, lines.end());
  EXPECT_EQ(body[2], "background-image: url(bg.gif);");
  EXPECT_EQ(body[3], "font-family: Arial, Helvetica, sans-serif; ");

  // "No Menu Bar": the header strip keeps only its border lines.
  s.hideMenu = true;
  lines = stylesheetLines(Stylesheet::Project, s);
  auto header = std::find(lines.begin(), lines.end(), ".header ");
  ASSERT_NE(header, lines.end());
  EXPECT_EQ(std::vector<std::string>(header + 1, header + 6),
            (std::vector<std::string>{"{", "border: 0px;", "border-color: Black;", "border-style: solid;", "}"}));
  // The administration stylesheet is the same whatever these choices are.
  StyleSettings plain;
  plain.backgroundImage = "bg.gif";
  EXPECT_EQ(stylesheetLines(Stylesheet::Admin, s), stylesheetLines(Stylesheet::Admin, plain));
}

}  // namespace
}  // namespace kelo::testing
