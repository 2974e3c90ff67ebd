/*
 * Tests how choosing a position in the design page's templates list sets the project's design
 * colour triples and repaints the sample controls, and how readDesignColors reads the sample back
 * into triples. The helpers look up each control that elementPaints lists for an element key, take
 * its fore or back colour, and compare it as an RGB triple. The tests cover the coloured themes
 * and the Clear theme, the Custom Colours position that keeps hand-made colours, and a table
 * border that is held only as a triple. They also cover exact key matching, capture through
 * readDesignColors, and the menu rollover preview with its ghost controls.
 */
#include "model/design_themes.h"

#include <gtest/gtest.h>

#include "model/design_samples.h"
#include "model/project_model.h"

namespace kelo {
namespace {

using E = DesignElement;

// The named control is dereferenced straight from the cast, so each control that elementPaints
// lists must be found on the page and be a SampleElement. Back reads the back colour and any other
// role reads the fore colour, which is then split into its three channels.
RgbTriple shown(const DesignPage& d, std::string_view control, SampleRole role) {
  const auto& e = *dynamic_cast<const SampleElement*>(d.find(control));
  const ColorValue c = role == SampleRole::Back ? e.backColor() : e.foreColor();
  return {redOf(c), greenOf(c), blueOf(c)};
}

// Every control of an element's row (ghosts included) shows `colour`.
void expectPainted(const DesignPage& d, std::string_view key, const RgbTriple& colour) {
  // Streaming p.element names the control whose colour differs.
  for (const SamplePaint& p : elementPaints(key)) EXPECT_EQ(shown(d, p.element, p.role), colour) << p.element;
}

// Each case builds its theme from three per-theme triples plus fixed white, black and cream, laid
// out per design element.
TEST(ColourThemes, EveryThemeGivesItsTriplesAndPaintsTheSample) {
  // primary, light, medium of the coloured themes; Clear has its own scheme.
  struct Case {
    int position;
    RgbTriple primary, light, medium;
  };
  const Case cases[] = {
      {0, {0, 52, 101}, {210, 223, 234}, {157, 181, 209}},  {1, {0, 109, 33}, {214, 247, 179}, {159, 232, 107}},
      {2, {78, 91, 112}, {204, 204, 204}, {153, 153, 153}}, {3, {185, 92, 0}, {253, 234, 168}, {252, 225, 135}},
      {4, {72, 71, 3}, {220, 221, 185}, {183, 184, 129}},   {5, {136, 78, 87}, {240, 215, 218}, {221, 183, 190}},
      {6, {4, 52, 177}, {214, 232, 250}, {124, 179, 241}},  {9, {87, 8, 97}, {175, 159, 185}, {149, 126, 162}},
      {10, {158, 11, 14}, {219, 193, 181}, {207, 167, 151}}, {11, {214, 0, 127}, {242, 215, 227}, {233, 164, 195}},
  };
  const RgbTriple white{255, 255, 255}, black{0, 0, 0}, cream{255, 247, 206}, blue{0, 0, 255};
  for (const Case& c : cases) {
    ProjectModel m;
    m.frmDesign.templates.setListIndex(c.position);
    // Position 1 stores {255, 226, 170} in place of cream among its triples, while the sample
    // shows plain cream.
    const bool envy = c.position == 1;
    const RgbTriple storedCream = envy ? RgbTriple{255, 226, 170} : cream;
    // The array is indexed by the DesignElement value, so its kDesignElementCount entries must
    // follow that enum's order.
    const std::array<RgbTriple, kDesignElementCount> triples{
        white,     c.light,   white,     black,     c.primary, storedCream, c.primary,
        c.primary, black,     c.primary, c.light,   c.medium,  c.primary,   c.primary,
        c.primary, c.primary, storedCream, storedCream, c.light, c.primary};
    for (const DesignElementInfo& info : designElements()) {
      const auto i = static_cast<std::size_t>(info.element);
      EXPECT_EQ(m.designRgb[info.element], triples[i]) << c.position << " " << info.name;
      // The table border is only a triple, so no sample control is checked for it.
      if (info.element == E::tableBorderRgb) continue;
      // For position 1, an element stored as {255, 226, 170} is expected to be painted as {255,
      // 247, 206}; the other themes paint their stored triple.
      const RgbTriple painted = triples[i] == RgbTriple{255, 226, 170} ? cream : triples[i];
      expectPainted(m.frmDesign, info.key, painted);
    }
  }

  // The Clear theme uses only white, black and pure blue, not the per-theme triples.
  ProjectModel clear;
  clear.frmDesign.templates.setListIndex(kClearTheme);
  const std::array<RgbTriple, kDesignElementCount> clearTriples{white, white, white, black, white, black, blue,
                                                                blue,  black, blue,  white, white, blue,  blue,
                                                                white, white, blue,  blue,  white, black};
  for (const DesignElementInfo& info : designElements()) {
    EXPECT_EQ(clear.designRgb[info.element], clearTriples[static_cast<std::size_t>(info.element)]) << info.name;
    if (info.element != E::tableBorderRgb) expectPainted(clear.frmDesign, info.key, clearTriples[static_cast<std::size_t>(info.element)]);
  }
}

// Going to position 4 and then back to 0 must give exactly a default-constructed DesignColours, so
// position 0 rebuilds the start scheme in full.
TEST(ColourThemes, CoolBlueIsTheStartAndCustomColorsChangesNothing) {
  ProjectModel m;
  m.frmDesign.templates.setListIndex(4);
  m.frmDesign.templates.setListIndex(0);
  DesignColours start;
  EXPECT_EQ(m.designRgb, start);

  // Hand-made colours survive "Custom Colors"; the flag is set all the same.
  paintElement(m.frmDesign, "data1", makeColor(1, 2, 3));
  // The sample is painted through paintElement and the triple is set directly, so Custom Colors
  // must leave both places alone.
  m.designRgb[E::pageFontRgb] = {9, 9, 9};
  // The flag is cleared first so that the check below proves the list change sets it.
  m.shared.projectChanged = false;
  m.frmDesign.templates.setListIndex(kCustomColoursTheme);
  EXPECT_TRUE(m.shared.projectChanged);
  expectPainted(m.frmDesign, "data1", {1, 2, 3});
  EXPECT_EQ(m.designRgb[E::pageFontRgb], (RgbTriple{9, 9, 9}));
  // themeColours yields nothing for a position below 0 or for 12.
  EXPECT_FALSE(themeColours(-1));
  EXPECT_FALSE(themeColours(12));
}

// Position 3 resets the border triple to black but leaves the border's sample control as it was
// painted.
TEST(ColourThemes, TheTableBorderIsOnlyATriple) {
  ProjectModel m;
  paintElement(m.frmDesign, "tableborder", makeColor(7, 7, 7));
  m.designRgb[E::tableBorderRgb] = {7, 7, 7};
  m.frmDesign.templates.setListIndex(3);
  EXPECT_EQ(m.designRgb[E::tableBorderRgb], (RgbTriple{0, 0, 0}));
  EXPECT_EQ(m.frmDesign.mocktablebordercolor.backColor(), makeColor(7, 7, 7));
}

// Keys are matched exactly. "DetailPage" and the empty key have no paints, and painting under
// "detailpage" leaves detailBack unchanged.
TEST(DesignSample, ThePaintingTableFollowsTheElementOrderAndKeysAreExact) {
  for (const DesignElementInfo& info : designElements()) {
    ASSERT_FALSE(elementPaints(info.key).empty()) << info.key;
    EXPECT_EQ(elementPaints(info.key).front().element, info.sampleElement) << info.key;
  }
  EXPECT_TRUE(elementPaints("DetailPage").empty());
  EXPECT_TRUE(elementPaints("").empty());
  ProjectModel m;
  const ColorValue before = m.frmDesign.detailBack.backColor();
  paintElement(m.frmDesign, "detailpage", makeColor(1, 1, 1));
  EXPECT_EQ(m.frmDesign.detailBack.backColor(), before);
}

// n steps by 3 for each element, so the first element gets {1, 2, 3} and the second {4, 5, 6}. It
// also steps over the table border, which keeps the expected triples aligned.
TEST(DesignSample, CaptureReadsNineteenElementsAndNeverTheTableBorder) {
  ProjectModel m;
  // A distinct colour in every element, another one in the table border triple.
  int n = 1;
  for (const DesignElementInfo& info : designElements()) {
    paintElement(m.frmDesign, info.key, makeColor(n, n + 1, n + 2));
    n += 3;
  }
  // The border triple is set after painting, so an unchanged value shows that readDesignColors
  // skips it.
  m.designRgb[E::tableBorderRgb] = {200, 100, 50};
  readDesignColors(m.frmDesign, m.designRgb);
  n = 1;
  for (const DesignElementInfo& info : designElements()) {
    if (info.element == E::tableBorderRgb)
      EXPECT_EQ(m.designRgb[info.element], (RgbTriple{200, 100, 50}));
    else
      EXPECT_EQ(m.designRgb[info.element], (RgbTriple{n, n + 1, n + 2})) << info.name;
    n += 3;
  }
  // The detail text is read from its first field only.
  m.frmDesign.detailfieldText2.setForeColor(makeColor(5, 5, 5));
  readDesignColors(m.frmDesign, m.designRgb);
  EXPECT_NE(m.designRgb[E::detailTextRgb], (RgbTriple{5, 5, 5}));
}

TEST(DesignSample, ANewModelShowsTheStartColours) {
  ProjectModel m;
  DesignColours captured;
  // Blanking one entry first means the comparison fails unless readDesignColors writes that
  // element.
  captured[E::data1Rgb] = {};
  readDesignColors(m.frmDesign, captured);
  EXPECT_EQ(captured, DesignColours());
}

// previewMenuRollover shows the hover colours on the menu controls, and endMenuRollover puts back
// the plain colours kept by the ghosts.
TEST(DesignSample, RolloverPreviewAndRestoreUseTheGhosts) {
  ProjectModel m;
  DesignPage& d = m.frmDesign;
  paintElement(d, "menubutton", makeColor(1, 1, 1));
  paintElement(d, "menubuttonhover", makeColor(2, 2, 2));
  paintElement(d, "menuhyperlink", makeColor(3, 3, 3));
  paintElement(d, "menuhyperlinkhover", makeColor(4, 4, 4));
  previewMenuRollover(d);
  EXPECT_EQ(d.mockmenubuttoncolor.backColor(), makeColor(2, 2, 2));
  EXPECT_EQ(d.mockmenuhyperlink.foreColor(), makeColor(4, 4, 4));
  // Captured while the preview is on, the rollover colours are taken.
  readDesignColors(d, m.designRgb);
  EXPECT_EQ(m.designRgb[E::menuButtonRgb], (RgbTriple{2, 2, 2}));
  endMenuRollover(d);
  EXPECT_EQ(d.mockmenubuttoncolor.backColor(), makeColor(1, 1, 1));
  EXPECT_EQ(d.mockmenuhyperlink.foreColor(), makeColor(3, 3, 3));

  // A theme paints the ghosts too, so a restore brings back the theme.
  d.datalink1back.setBackColor(makeColor(9, 9, 9));
  d.templates.setListIndex(5);
  d.datalink1back.setBackColor(makeColor(9, 9, 9));
  restoreRecordLinks(d);
  // {240, 215, 218} is position 5's light triple, which the theme also wrote into the ghost.
  EXPECT_EQ(d.datalink1back.backColor(), makeColor(240, 215, 218));
}

}  // namespace
}  // namespace kelo
