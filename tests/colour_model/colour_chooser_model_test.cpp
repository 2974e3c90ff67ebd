// The colour chooser's picking without its window: mode and click point to
// colour, strip drags, the value boxes, the palettes and the user palette.
#include "ui/colour_model/colour_chooser_model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace kelo {

// Colours print as their three components when a check fails.
inline void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

namespace {

using testing::ScriptedDialogs;
using testing::TempDir;

// kStripX is a column inside the strip, just right of its left edge.
constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{255, 0, 0};
constexpr int kStripX = stripLeft + 3;
// A slider mark is the window's grey inverted, so a pixel of this value beside the strip shows
// where the marks stand.
const ColorValue kInvertedGrey = 0xFFFFFF ^ kToolBackColour;

// Each test gets its own temporary folder. The own palette file and the installed fallback copy
// both live there, so nothing outside the test is read or written.
struct Chooser : ::testing::Test {
  TempDir data;
  ScriptedDialogs dialogs;
  UserPaletteFiles files{data / "kelo" / "usercolors.cps", data / "installed" / "usercolors.cps"};
  ColourChooserModel model{dialogs, files};

  // Presses with the left button alone and releases straight away, like a single click.
  void click(int x, int y) {
    model.press(x, y, true);
    model.release();
  }
  Rgb chosen() const { return colorToRgb(model.chosen); }
  // Reads the R, G and B boxes back as numbers; std::stoi throws on text without leading digits,
  // so this is used only where the boxes hold numbers.
  Rgb boxes() const { return {std::stoi(model.red), std::stoi(model.green), std::stoi(model.blue)}; }
  // Looks three pixels right of the strip, where the right-hand mark is drawn at height y.
  bool marksAt(int y) const { return model.choice().pixel(stripRight + 3, y) == kInvertedGrey; }
};

TEST_F(Chooser, ANewChooserShowsPureRedInHModeWithTheMarkerTopRightAndTheMarksAtTheBottom) {
  EXPECT_EQ(model.mode(), ChooserMode::H);
  EXPECT_EQ(model.view(), PaletteView::Picker);
  // A new chooser starts at hue 0 with saturation and brightness 100, which is pure red.
  EXPECT_EQ((std::array{model.hue, model.saturation, model.brightness}), (std::array<std::string, 3>{"0", "100", "100"}));
  EXPECT_EQ(boxes(), kRed);
  EXPECT_EQ(chosen(), kRed);
  EXPECT_EQ(model.choice().markerX, fieldRight);
  EXPECT_EQ(model.choice().markerY, fieldTop);
  EXPECT_TRUE(marksAt(stripBottom));
  EXPECT_EQ(colorToRgb(model.choice().pixel(fieldRight, fieldTop)), kRed);
  EXPECT_EQ(colorToRgb(model.choice().pixel(fieldLeft, fieldTop)), kWhite);
  EXPECT_EQ(colorToRgb(model.choice().pixel(kStripX, stripTop)), kRed);
}

// An empty stripY means the field is clicked without first moving the marks. In S and B modes, the
// strip click sets the quantity the field does not show.
TEST_F(Chooser, AClickInTheFieldPicksTheColourOfTheModeAndTheMarks) {
  const struct {
    ChooserMode mode;
    std::optional<int> stripY;  // a click on the strip first
    int x, y;
    Rgb colour;
    const char* h;  // the boxes the click fills; "" when it leaves one as it was
    const char* s;
    const char* b;
  } cases[] = {
      {ChooserMode::H, {}, 10, 10, kWhite, "0", "0", "100"},
      {ChooserMode::H, {}, 265, 10, kRed, "0", "100", "100"},
      {ChooserMode::H, {}, 137, 137, {128, 64, 64}, "0", "49", "50"},
      {ChooserMode::H, {}, 10, 265, kBlack, "0", "0", "0"},
      // S: hue across, brightness up; the colour is the strip's at the marks.
      {ChooserMode::S, 10, 52, 10, {255, 249, 0}, "59", "100", "100"},
      {ChooserMode::S, 265, 52, 10, kWhite, "59", "0", "100"},
      {ChooserMode::S, 10, 137, 265, kBlack, "179", "100", "0"},
      {ChooserMode::S, {}, 265, 10, kWhite, "360", "100", "100"},
      // B: hue across, saturation up.
      {ChooserMode::B, 137, 10, 10, {128, 0, 0}, "0", "100", "50"},
      {ChooserMode::B, 10, 10, 265, kWhite, "0", "0", "100"},
      {ChooserMode::B, 265, 10, 10, kBlack, "0", "100", "0"},
  };
  // Each case builds a fresh model and dialogs, so no mode, marks or colour carry over. Only the
  // palette files are shared, and none of these cases uses them.
  for (const auto& c : cases) {
    ScriptedDialogs d;
    ColourChooserModel m{d, files};
    // H is the starting mode, so only S and B need selecting.
    if (c.mode != ChooserMode::H) m.selectMode(c.mode);
    if (c.stripY) {
      m.press(stripLeft + 2, *c.stripY, true);
      m.release();
    }
    m.press(c.x, c.y, true);
    m.release();
    const std::string where = "mode " + std::to_string(int(c.mode)) + " at " + std::to_string(c.x) + "," +
                              std::to_string(c.y);
    EXPECT_EQ(colorToRgb(m.chosen), c.colour) << where;
    EXPECT_EQ((Rgb{std::stoi(m.red), std::stoi(m.green), std::stoi(m.blue)}), c.colour) << where;
    EXPECT_EQ((std::array{m.hue, m.saturation, m.brightness}), (std::array<std::string, 3>{c.h, c.s, c.b})) << where;
    // The marker lands exactly on the clicked point, because every click here lies inside the
    // field.
    EXPECT_EQ(m.choice().markerX, c.x);
    EXPECT_EQ(m.choice().markerY, c.y);
    EXPECT_TRUE(d.shown.empty());
  }
}

// While dragging the strip, the hue box and chosen colour follow at once. The R, G, B boxes and
// the field update only on release.
TEST_F(Chooser, DraggingTheHueStripComposesTheColourAndRepaintsTheFieldOnRelease) {
  model.press(stripLeft + 3, 137, true);
  EXPECT_EQ(model.hue, "180");
  EXPECT_EQ(chosen(), (Rgb{0, 252, 255}));
  EXPECT_EQ(boxes(), kRed) << "the R, G, B boxes wait for the release";
  EXPECT_EQ(colorToRgb(model.choice().pixel(fieldRight, fieldTop)), kRed) << "nor is the field repainted";
  // Once a drag has begun, x no longer matters. A point above the strip holds the marks at its
  // top, which reads as hue 360.
  model.move(500, -50, true);
  EXPECT_EQ(model.hue, "360");
  EXPECT_EQ(chosen(), kRed);
  EXPECT_TRUE(marksAt(stripTop));
  model.move(600, 137, true);
  EXPECT_TRUE(marksAt(137));
  EXPECT_FALSE(marksAt(stripTop));
  EXPECT_FALSE(marksAt(stripBottom));
  model.release();
  EXPECT_EQ(colorToRgb(model.choice().pixel(fieldRight, fieldTop)), (Rgb{0, 252, 255}));
  EXPECT_EQ(boxes(), (Rgb{0, 252, 255}));
  EXPECT_EQ(chosen(), (Rgb{0, 252, 255}));
  // After the release moves go nowhere.
  const QImage after = model.surface();
  // Without a press in progress, a move with the button flag set still draws nothing.
  model.move(kStripX, 200, true);
  EXPECT_EQ(model.surface(), after);
}

// 255 × 30 / 100 = 76.5, and nearest rounds halves to even. The marker goes to 265 − 76.5 = 188.5,
// which becomes 188, and red becomes 76.
TEST_F(Chooser, TheComposedColourRoundsHalvesToEven) {
  model.brightness = "30";
  model.brightnessKeyUp();
  EXPECT_EQ(model.choice().markerY, 188);  // 265 - 76.5
  // A press at the strip's bottom picks hue 0, so the composed colour is red at brightness 30.
  model.press(kStripX, stripBottom, true);
  EXPECT_EQ(chosen(), (Rgb{76, 0, 0}));  // 255 x 30 / 100 = 76.5
}

// The marker is clamped to the field's edges. In H mode the bottom-left corner is saturation 0 and
// brightness 0, which is black.
TEST_F(Chooser, DraggingOutOfTheFieldKeepsTheMarkerOnItsEdge) {
  model.press(100, 100, true);
  model.move(-20, 400, true);
  EXPECT_EQ(model.choice().markerX, fieldLeft);
  EXPECT_EQ(model.choice().markerY, fieldBottom);
  EXPECT_EQ(chosen(), kBlack);
  EXPECT_EQ(model.saturation, "0");
  EXPECT_EQ(model.brightness, "0");
}

// The strip accepts rows 8 to 267, and columns from stripLeft to ten pixels past stripRight, where
// the right-hand marks sit. Any other press leaves both the hue box and the surface as they were.
TEST_F(Chooser, TheStripPicksUpToItsRightHandMarks) {
  const struct {
    int x, y;
    const char* hue;  // "" when nothing is picked
  } presses[] = {
      {stripLeft + 2, 8, "360"}, {stripLeft + 2, 267, "0"}, {stripRight + 10, 100, "232"},
      {stripRight + 11, 100, ""}, {stripLeft + 2, 268, ""}, {stripLeft - 3, 100, ""}, {stripLeft + 2, 7, ""},
  };
  for (const auto& p : presses) {
    ScriptedDialogs d;
    ColourChooserModel m{d, files};
    // The hue is set without its key-up handler, so "77" only shows whether a press wrote the box.
    m.hue = "77";
    const QImage before = m.surface();
    m.press(p.x, p.y, true);
    m.release();
    // An empty expected hue means the press must pick nothing.
    if (*p.hue) {
      EXPECT_EQ(m.hue, p.hue) << p.x << "," << p.y;
    } else {
      EXPECT_EQ(m.hue, "77") << p.x << "," << p.y;
      EXPECT_EQ(m.surface(), before) << p.x << "," << p.y;
    }
  }
}

// With the left-only flag false, a press, a move and a release change neither the surface nor the
// colour.
TEST_F(Chooser, OnlyTheLeftButtonAlonePicks) {
  const QImage before = model.surface();
  model.press(137, 137, false);
  model.move(140, 140, false);
  model.release();
  EXPECT_EQ(model.surface(), before);
  EXPECT_EQ(chosen(), kRed);
}

// Out-of-range hues show the message and are held in range for drawing. For example, 400 draws as
// 360, with the marks at the top and red as the colour. A negative hue also rewrites the box to
// "0". A fraction is refused but still drawn, as with 12.5 giving (255, 54, 0) at row 256. Text
// that is not a number draws as 0 and shows no message.
TEST_F(Chooser, AHueOutsideZeroTo360IsRefusedWithTheMessageAndHeldInRange) {
  const struct {
    const char* typed;
    bool message;
    const char* kept;
    int marksY;
    Rgb colour;
  } cases[] = {
      {"120", false, "120", 180, {0, 255, 0}},  {"400", true, "400", stripTop, kRed},
      {"-5", true, "0", stripBottom, kRed},     {"12.5", true, "12.5", 256, {255, 54, 0}},
      {"abc", false, "abc", stripBottom, kRed}, {"360", false, "360", stripTop, kRed},
  };
  for (const auto& c : cases) {
    ScriptedDialogs d;
    ColourChooserModel m{d, files};
    m.hue = c.typed;
    m.hueKeyUp();
    // ASSERT rather than EXPECT, so shown[0] is never read when no message appeared.
    ASSERT_EQ(d.shown.size(), c.message ? 1u : 0u) << c.typed;
    if (c.message) {
      EXPECT_EQ(d.shown[0].prompt, "Enter an Integer Value Between 0 and 360");
      EXPECT_EQ(d.shown[0].title, "Color Chooser");
      EXPECT_EQ(d.shown[0].style, MessageStyle::Information);
      EXPECT_EQ(d.shown[0].shadowLevel, ShadowLevel::Faintest);
    }
    EXPECT_EQ(m.hue, c.kept);
    EXPECT_TRUE(m.choice().pixel(stripRight + 3, c.marksY) == kInvertedGrey) << c.typed;
    EXPECT_EQ(colorToRgb(m.chosen), c.colour) << c.typed;
    EXPECT_EQ(colorToRgb(m.choice().pixel(fieldRight, fieldTop)), c.colour) << c.typed;
  }
}

// Leaving the box reports false and shows the message for a bad hue. A good hue passes without
// adding a second message.
TEST_F(Chooser, LeavingTheHueBoxWithABadValueShowsTheMessageAndStays) {
  model.hue = "400";
  EXPECT_FALSE(model.hueLeft());
  EXPECT_EQ(dialogs.shown.size(), 1u);
  model.hue = "90";
  EXPECT_TRUE(model.hueLeft());
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

// Saturation and brightness are held to 0–100 without a message. 250 acts as 100, text acts as 0,
// −40 acts as 0 and 1e9 acts as 100, and the marker and the boxes follow the held value.
TEST_F(Chooser, SaturationAndBrightnessBoxesAreHeldInRange) {
  model.saturation = "250";
  model.saturationKeyUp();
  EXPECT_EQ(model.choice().markerX, fieldRight);
  EXPECT_EQ(chosen(), kRed);
  model.saturation = "abc";
  model.saturationKeyUp();
  EXPECT_EQ(model.choice().markerX, fieldLeft);
  EXPECT_EQ(chosen(), kWhite);
  EXPECT_EQ(boxes(), kWhite);
  model.brightness = "-40";
  model.brightnessKeyUp();
  EXPECT_EQ(model.choice().markerY, fieldBottom);
  EXPECT_EQ(chosen(), kBlack);
  model.brightness = "1e9";
  model.brightnessKeyUp();
  EXPECT_EQ(model.choice().markerY, fieldTop);
  // Typing far out of range in H mode moves the marks no further than the strip's top.
  model.hue = "99999";
  // 99999 is refused with the one message yet drawn as 360, so the marks stop at the strip's top.
  model.hueKeyUp();
  EXPECT_TRUE(marksAt(stripTop));
  EXPECT_TRUE(dialogs.shown.size() == 1u);
}

// Outside H mode the typed HSB boxes are ignored: no repaint, no colour change and no message.
TEST_F(Chooser, InSAndBModesTypingChangesNothing) {
  for (ChooserMode mode : {ChooserMode::S, ChooserMode::B}) {
    ScriptedDialogs d;
    ColourChooserModel m{d, files};
    m.selectMode(mode);
    const QImage before = m.surface();
    const ColorValue was = m.chosen;
    m.saturation = "10";
    m.saturationKeyUp();
    m.brightness = "10";
    m.brightnessKeyUp();
    m.hue = "100";
    m.hueKeyUp();
    EXPECT_EQ(m.surface(), before);
    EXPECT_EQ(m.chosen, was);
    EXPECT_TRUE(d.shown.empty());
  }
}

// In S mode the strip is saturation, and the marks start at the bottom, which is saturation 0.
TEST_F(Chooser, SwitchingModesKeepsTheColourTheBoxesAndTheMarks) {
  click(137, 137);
  model.selectMode(ChooserMode::S);
  EXPECT_EQ(chosen(), (Rgb{128, 64, 64}));
  EXPECT_EQ(boxes(), (Rgb{128, 64, 64}));
  EXPECT_EQ((std::array{model.hue, model.saturation, model.brightness}), (std::array<std::string, 3>{"0", "49", "50"}));
  EXPECT_TRUE(marksAt(stripBottom));
  // The next field click takes its colour from the strip at the old marks.
  click(52, 10);
  EXPECT_EQ(chosen(), kWhite);
  model.selectMode(ChooserMode::B);
  EXPECT_EQ(model.choice().markerX, 52);   // hue 59
  EXPECT_EQ(model.choice().markerY, 140);  // saturation 49
  // Back in H mode the marks go to the hue in the box.
  model.selectMode(ChooserMode::H);
  EXPECT_TRUE(marksAt(223));
  EXPECT_FALSE(marksAt(stripBottom));
}

// User view, then choosePreset(1) to the safe palette, then back to the picker. The picker must be
// redrawn pixel for pixel, with the same chosen colour, in all three modes.
TEST_F(Chooser, ReturningFromThePalettesRedrawsTheSameFieldStripMarkerAndMarks) {
  for (ChooserMode mode : {ChooserMode::H, ChooserMode::S, ChooserMode::B}) {
    ScriptedDialogs d;
    ColourChooserModel m{d, files};
    m.selectMode(mode);
    m.press(stripLeft + 2, 100, true);
    m.release();
    // A point whose box values lead back to it.
    m.press(61, 214, true);
    m.release();
    const QImage before = m.surface();
    const ColorValue colour = m.chosen;
    m.togglePaletteView();
    EXPECT_EQ(m.view(), PaletteView::User);
    m.choosePreset(1);
    m.togglePaletteView();
    EXPECT_EQ(m.view(), PaletteView::Picker);
    EXPECT_EQ(m.surface(), before) << int(mode);
    EXPECT_EQ(m.chosen, colour);
  }
}

// choosePreset(1) shows the safe palette. A press on a cell's outline picks nothing and keeps the
// selection. A press in the gap right of a cell selects that cell.
TEST_F(Chooser, PaletteCellsGiveTheirColourButNotTheirBorders) {
  model.togglePaletteView();
  model.choosePreset(1);
  EXPECT_EQ(model.view(), PaletteView::Safe);
  const struct {
    int x, y;
    Rgb colour;
    int selected;
  } picks[] = {
      {cellRect(181).left + 7, cellRect(181).top + 7, kRed, 181},
      {cellRect(6).left, cellRect(6).top + 7, kRed, 181},  // its border: nothing
      {cellRect(6).left + 1, cellRect(6).top + 1, {0, 0, 255}, 6},
      {cellRect(6).right + 1, cellRect(6).top + 7, {0, 0, 255}, 6},  // between cells
      {cellRect(220).left + 5, cellRect(220).top + 5, kBlack, 220},
  };
  for (const auto& p : picks) {
    model.press(p.x, p.y, true);
    model.release();
    EXPECT_EQ(chosen(), p.colour) << p.x << "," << p.y;
    EXPECT_EQ(model.choice().selectedCell, p.selected);
  }
  // Dragging with the button held walks the selection.
  model.press(cellRect(1).left + 5, cellRect(1).top + 5, true);
  model.move(cellRect(216).left + 5, cellRect(216).top + 5, true);
  model.release();
  EXPECT_EQ(model.choice().selectedCell, 216);
  EXPECT_EQ(chosen(), kWhite);
}

// The add swatch takes the picker's colour when the palette view opens. add() stores it in the
// selected cell and rewrites every entry of the own file.
TEST_F(Chooser, AddStoresTheAddSwatchInTheSelectedCellAndWritesTheWholePalette) {
  click(137, 137);  // (128, 64, 64) becomes the colour to add
  model.togglePaletteView();
  EXPECT_EQ(model.addColour, makeColor(128, 64, 64));
  const CellRect five = cellRect(5);
  click(five.left + 5, five.top + 5);
  // The own file does not exist yet, so every user cell reads as black.
  EXPECT_EQ(chosen(), kBlack) << "a palette never written is black";
  model.add();
  EXPECT_EQ(colorToRgb(model.choice().pixel(five.left + 5, five.top + 5)), (Rgb{128, 64, 64}));
  const std::string text = testing::readFile(files.own);
  std::string expected;
  for (int i = 0; i < kUserPaletteEntries; ++i) expected += i == 5 ? " 4210816 \r\n" : " 0 \r\n";
  EXPECT_EQ(text, expected);
  // A new chooser reads it back when the palette is shown.
  ScriptedDialogs d;
  ColourChooserModel again{d, files};
  again.togglePaletteView();
  again.press(five.left + 5, five.top + 5, true);
  EXPECT_EQ(colorToRgb(again.chosen), (Rgb{128, 64, 64}));
  // The add button has no effect on the safe palette.
  again.choosePreset(1);
  again.add();
  EXPECT_EQ(testing::readFile(files.own), expected);
}

TEST_F(Chooser, TheUserPaletteFallsBackToTheInstalledCopy) {
  std::string installed = " 0 \r\n";
  installed += " 65280 \r\n";  // cell 1 green
  std::filesystem::create_directories(files.installed.parent_path());
  testing::writeFile(files.installed, installed);
  model.togglePaletteView();
  click(cellRect(1).left + 5, cellRect(1).top + 5);
  EXPECT_EQ(chosen(), (Rgb{0, 255, 0}));
  EXPECT_EQ(colorToRgb(model.choice().pixel(cellRect(2).left + 5, cellRect(2).top + 5)), kBlack);
}

// A colour handed in (the element's, when the chooser opens for it) shows in
// every box; in H mode the marks stand at its hue and the marker at its
// saturation and brightness, on the field of its hue.
TEST_F(Chooser, AColourHandedInShowsItsNumbersInEveryBoxAndPlacesTheMarkerAndMarks) {
  // Each case gives the colour, its expected H, S and B boxes, the marker point, and the marks'
  // row after rounding.
  const struct {
    Rgb colour;
    std::array<std::string, 3> hsb;
    int markerX, markerY, marksY;
  } cases[] = {
      {kRed, {"0", "100", "100"}, fieldRight, fieldTop, stripBottom},
      {kWhite, {"0", "0", "100"}, fieldLeft, fieldTop, stripBottom},
      {kBlack, {"0", "0", "0"}, fieldLeft, fieldBottom, stripBottom},
      {{0, 52, 101}, {"209", "100", "40"}, fieldRight, 163, 116},
      {{255, 255, 204}, {"60", "20", "100"}, 61, fieldTop, 222},
      {{128, 64, 64}, {"0", "50", "50"}, 138, 138, stripBottom},
      {{0, 128, 0}, {"120", "100", "50"}, fieldRight, 138, 180},
  };
  for (const auto& c : cases) {
    ScriptedDialogs d;
    ColourChooserModel m{d, files};
    m.takeColour(makeColor(c.colour.red, c.colour.green, c.colour.blue));
    const std::string what = std::to_string(c.colour.red) + "," + std::to_string(c.colour.green) + "," +
                             std::to_string(c.colour.blue);
    EXPECT_EQ((std::array{m.hue, m.saturation, m.brightness}), c.hsb) << what;
    EXPECT_EQ((std::array{m.red, m.green, m.blue}),
              (std::array{std::to_string(c.colour.red), std::to_string(c.colour.green), std::to_string(c.colour.blue)}))
        << what;
    EXPECT_EQ(colorToRgb(m.chosen), c.colour) << what;
    EXPECT_EQ(m.choice().markerX, c.markerX) << what;
    EXPECT_EQ(m.choice().markerY, c.markerY) << what;
    // sliderY holds a fractional row, so it is rounded the same way as the drawing before
    // comparing.
    EXPECT_EQ(nearest(m.choice().sliderY), c.marksY) << what;
    // The field under the marker shows (nearly) the colour itself.
    const Rgb under = colorToRgb(m.choice().pixel(m.choice().markerX, m.choice().markerY));
    // The field under the marker is checked to within a summed channel difference of 9, since the
    // marker's pixel is rounded.
    EXPECT_LE(std::abs(under.red - c.colour.red) + std::abs(under.green - c.colour.green) +
                  std::abs(under.blue - c.colour.blue),
              9)
        << what;
    EXPECT_TRUE(d.shown.empty());
  }
}

// In S mode the marker shows hue across and brightness up, and the marks show saturation. In B
// mode the marks show brightness, and the marker's height shows saturation.
TEST_F(Chooser, AColourHandedInInSAndBModesPlacesTheMarksAtTheModesQuantity) {
  const ColorValue navy = makeColor(0, 52, 101);  // hue 209, saturation 100, brightness 40
  model.selectMode(ChooserMode::S);
  model.takeColour(navy);
  EXPECT_EQ(model.choice().markerX, 158);
  EXPECT_EQ(model.choice().markerY, 163);
  EXPECT_TRUE(marksAt(stripTop));
  EXPECT_FALSE(marksAt(stripBottom));
  EXPECT_EQ(model.chosen, navy);
  model.selectMode(ChooserMode::B);
  model.takeColour(navy);
  EXPECT_EQ(model.choice().markerX, 158);
  EXPECT_EQ(model.choice().markerY, fieldTop);
  EXPECT_TRUE(marksAt(163));
  EXPECT_FALSE(marksAt(stripTop));
  EXPECT_EQ(boxes(), (Rgb{0, 52, 101}));
  // On a palette the boxes follow; the picker comes back on the colour.
  model.togglePaletteView();
  model.takeColour(kToolBackColour);
  EXPECT_EQ(model.red, "224");
  EXPECT_EQ(model.brightness, "88");
  model.togglePaletteView();
  EXPECT_EQ(model.choice().markerY, fieldBottom);  // saturation 0
  EXPECT_TRUE(marksAt(41));                         // brightness 88
}

// Each box is held to 0–255. Text is read by its leading digits, so "7x" gives 7, and "abc" or an
// empty box gives 0. The boxes are then rewritten with the values used, and the hue box is
// recomputed from the resulting colour.
TEST_F(Chooser, TypedRedGreenAndBlueMakeTheChosenColourHeldWithinRange) {
  const struct {
    const char *red, *green, *blue;
    Rgb colour;
  } cases[] = {
      {"0", "52", "101", {0, 52, 101}},
      {"255", "255", "204", {255, 255, 204}},
      {"300", "-4", "12", {255, 0, 12}},
      {"abc", "", "7x", {0, 0, 7}},
  };
  for (const auto& c : cases) {
    ScriptedDialogs d;
    ColourChooserModel m{d, files};
    m.red = c.red;
    m.green = c.green;
    m.blue = c.blue;
    m.rgbEntered();
    EXPECT_EQ(colorToRgb(m.chosen), c.colour) << c.red << " " << c.green << " " << c.blue;
    EXPECT_EQ((Rgb{std::stoi(m.red), std::stoi(m.green), std::stoi(m.blue)}), c.colour) << "the boxes show the values used";
    EXPECT_EQ(m.hue, std::to_string(colorToHsb(m.chosen).hue));
  }
}

}  // namespace
}  // namespace kelo
