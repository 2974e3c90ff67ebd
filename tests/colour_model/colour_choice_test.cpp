// The chooser's drawing routines on the surface image, without a display:
// the three fields, the strips, the marks, both palettes and the byte maths.
#include "ui/colour_model/colour_choice.h"

#include <gtest/gtest.h>

namespace kelo {

// Colours print as their three components when a check fails.
inline void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

namespace {

Rgb at(const ColourChoice& c, int x, int y) { return colorToRgb(c.pixel(x, y)); }

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// A surface whose marker sits well away from the points looked at.
ColourChoice surfaceWithMarkerAt(int x, int y) {
  ColourChoice c;
  c.markerX = x;
  c.markerY = y;
  return c;
}

TEST(ColourMaths, NearestRoundsHalvesToEvenAndWholeRoundsDown) {
  EXPECT_EQ(nearest(42.5), 42);
  EXPECT_EQ(nearest(43.5), 44);
  EXPECT_EQ(nearest(127.5), 128);
  EXPECT_EQ(nearest(-0.5), 0);
  EXPECT_EQ(nearest(76.5), 76);
  EXPECT_EQ(whole(359.9), 359);
  EXPECT_EQ(whole(-0.1), -1);
}

TEST(ColourMaths, ColorToRgbSplitsTheLowMiddleAndHighByte) {
  EXPECT_EQ(colorToRgb(0xFFFFFF), kWhite);
  EXPECT_EQ(colorToRgb(0x0000FF), kRed);
  EXPECT_EQ(colorToRgb(0xFF0000), kBlue);
  EXPECT_EQ(colorToRgb(0x123456), (Rgb{0x56, 0x34, 0x12}));
}

TEST(ColourFields, HueFieldRunsFromWhiteToTheHueAcrossAndToBlackDown) {
  ColourChoice c = surfaceWithMarkerAt(137, 137);
  c.drawHueField(255, 0, 0);
  EXPECT_EQ(at(c, fieldLeft, fieldTop), kWhite);
  EXPECT_EQ(at(c, fieldRight, fieldTop), kRed);
  for (int x : {fieldLeft, 100, fieldRight}) EXPECT_EQ(at(c, x, fieldBottom), kBlack) << x;
  // Half way across and down: grey level 128, red at full, the rest at 64.25.
  EXPECT_EQ(at(c, fieldLeft + 127, fieldTop + 127), (Rgb{128, 64, 64}));
  c.drawHueField(0, 0, 255);
  EXPECT_EQ(at(c, fieldRight, fieldTop), kBlue);
  EXPECT_EQ(at(c, fieldLeft, fieldTop), kWhite);
}

TEST(ColourFields, HueAcrossFieldsRunFromRedThroughTheHuesBackToRed) {
  // Drawn mirrored: buffer column i lands at fieldRight - i.
  const struct {
    int column;
    Rgb top;
  } columns[] = {
      {0, kRed},                   // hue 0 at the right edge... the ramp starts at red
      {42, {255, 0, 252}},         // end of the first sixth (42.5 rounds to 42)
      {43, {249, 0, 255}},         // so the second segment starts here
      {86, kBlue},
      {128, {0, 252, 255}},        // 127.5 rounds to 128
      {129, {0, 255, 249}},
      {213, {255, 249, 0}},        // a sixth of the way from the left: yellow
      {255, kRed},                 // the ramp ends at -3, which stays 0
  };
  ColourChoice c = surfaceWithMarkerAt(137, 200);
  c.drawHueSaturationField();
  for (const auto& col : columns) {
    EXPECT_EQ(at(c, fieldRight - col.column, fieldTop), col.top) << "column " << col.column;
    EXPECT_EQ(at(c, fieldRight - col.column, fieldBottom), kWhite) << "column " << col.column;
  }
  c.drawHueBrightnessField();
  for (const auto& col : columns) {
    EXPECT_EQ(at(c, fieldRight - col.column, fieldTop), col.top) << "column " << col.column;
    EXPECT_EQ(at(c, fieldRight - col.column, fieldBottom), kBlack) << "column " << col.column;
  }
  // Half way up: brightness field halves the hue, saturation field mixes in white.
  EXPECT_EQ(at(c, fieldRight, fieldTop + 128), (Rgb{127, 0, 0}));
  c.drawHueSaturationField();
  EXPECT_EQ(at(c, fieldRight, fieldTop + 128), (Rgb{255, 128, 128}));
}

TEST(ColourStrips, HueStripRunsFromRedThroughTheHuesToRed) {
  ColourChoice c;
  c.drawHueStrip();
  const struct {
    int row;
    Rgb colour;
  } rows[] = {{0, kRed}, {42, {255, 0, 252}}, {43, {252, 0, 255}}, {85, kBlue}, {127, {0, 252, 255}},
              {128, {0, 255, 252}}, {170, kGreen}, {212, {252, 255, 0}}, {255, kRed}};
  for (const auto& r : rows)
    for (int x = stripLeft; x < stripRight; ++x) EXPECT_EQ(at(c, x, stripTop + r.row), r.colour) << r.row;
}

TEST(ColourStrips, BrightnessAndSaturationStripsRunToBlackAndToWhite) {
  ColourChoice c;
  c.drawStrip(255, 255, 255);
  EXPECT_EQ(at(c, stripLeft, stripTop), kWhite);
  EXPECT_EQ(at(c, stripRight - 1, stripBottom), kBlack);
  EXPECT_EQ(at(c, stripLeft + 5, stripTop + 127), (Rgb{128, 128, 128}));
  c.drawSaturationStrip(255, 0, 0);
  EXPECT_EQ(at(c, stripLeft + 5, stripTop), kRed);
  EXPECT_EQ(at(c, stripLeft + 5, stripBottom), kWhite);
  EXPECT_EQ(at(c, stripLeft + 5, stripTop + 127), (Rgb{255, 127, 127}));
  // Only the strip's own 15 columns are painted, then its frame.
  EXPECT_EQ(c.pixel(stripRight + 1, stripTop + 50), kToolBackColour);
}

TEST(ColourMarks, DrawingTheMarksOrTheMarkerTwiceLeavesTheSurfaceAsItWas) {
  ColourChoice c;
  c.drawHueStrip();
  c.drawHueField(0, 255, 0);
  const QImage before = c.image();
  c.drawSliderMarks(100);
  EXPECT_NE(c.image(), before);
  EXPECT_EQ(c.pixel(stripRight + 2, 100), 0x1F1F1F);  // the window's grey, inverted
  EXPECT_EQ(c.pixel(stripLeft - 3, 99), 0x1F1F1F);
  c.drawSliderMarks(100);
  EXPECT_EQ(c.image(), before);
  c.markerX = fieldLeft;
  c.markerY = fieldBottom;
  c.drawPicker();
  EXPECT_NE(c.image(), before);
  c.drawPicker();
  EXPECT_EQ(c.image(), before);
}

TEST(ColourFields, ARedrawnFieldKeepsOneMarker) {
  ColourChoice c = surfaceWithMarkerAt(100, 100);
  c.drawHueField(255, 0, 0);
  const Rgb ring = at(c, 105, 100);
  c.drawHueField(255, 0, 0);
  EXPECT_EQ(at(c, 105, 100), ring);
  // The ring is the field's colour inverted; its centre is the field's own.
  ColourChoice plain = surfaceWithMarkerAt(300, 270);
  plain.drawHueField(255, 0, 0);
  const Rgb field = at(plain, 105, 100);
  EXPECT_EQ(ring, (Rgb{255 - field.red, 255 - field.green, 255 - field.blue}));
  EXPECT_EQ(at(c, 100, 100), at(plain, 100, 100));
}

TEST(ColourPalettes, CellsLieSixteenToARowAtAPitchOfEighteen) {
  const CellRect first = cellRect(1), seventeenth = cellRect(17), last = cellRect(224);
  EXPECT_EQ((std::array{first.left, first.top, first.right, first.bottom}), (std::array{10, 10, 25, 25}));
  EXPECT_EQ((std::array{seventeenth.left, seventeenth.top}), (std::array{10, 28}));
  EXPECT_EQ((std::array{last.left, last.top, last.right, last.bottom}), (std::array{280, 244, 295, 259}));
}

TEST(ColourPalettes, SafePaletteCellsShowTheirColours) {
  const struct {
    int cell;
    Rgb colour;
  } cells[] = {{1, kBlack}, {2, {0, 0, 51}}, {6, kBlue}, {7, {0, 51, 0}}, {31, kGreen}, {37, {51, 0, 0}},
               {181, kRed}, {216, kWhite}, {217, kBlack}, {224, kBlack}};
  ColourChoice c;
  c.drawSafePalette();
  for (const auto& cell : cells) {
    EXPECT_EQ(colorToRgb(safePaletteColor(cell.cell)), cell.colour) << cell.cell;
    const CellRect r = cellRect(cell.cell);
    EXPECT_EQ(at(c, r.left + 7, r.top + 7), cell.colour) << cell.cell;
    EXPECT_EQ(at(c, r.left, r.top + 7), kBlack) << "outline of " << cell.cell;
  }
}

TEST(ColourPalettes, TheSelectionFrameComesAndGoesWithoutTouchingTheCells) {
  ColourChoice c;
  UserColours colours{};
  for (int i = 1; i <= kPaletteCells; ++i) colours[i] = makeColor(i, 255 - i, 100);
  c.drawUserPalette(colours);
  const CellRect r = cellRect(1);
  EXPECT_EQ(colorToRgb(c.pixel(r.left + 5, r.top + 5)), (Rgb{1, 254, 100}));
  EXPECT_NE(c.pixel(r.left - 3, r.top - 3), kToolBackColour);  // cell 1 framed
  c.drawSafePicker(1, true);
  c.drawSafePicker(20, false);
  ColourChoice plain;
  plain.selectedCell = 20;
  plain.drawUserPalette(colours);
  EXPECT_EQ(c.image(), plain.image());
}

}  // namespace
}  // namespace kelo
