// The drawing routines and picking state of the colour chooser, on an image
// of the chooser's surface: the colour field in its three forms, the strips
// and their marks, the field marker, the sunken frames and both palettes.
#pragma once

#include <QImage>

#include "base/colour.h"
#include "pages/design/user_palette.h"

namespace kelo {

// Geometry of the surface, in its pixels. The field is the 256 x 256 square
// between its corners, both ends included; the strip's lines run from
// stripLeft up to, not including, stripRight.
inline constexpr int fieldLeft = 10;
inline constexpr int fieldTop = 10;
inline constexpr int fieldRight = fieldLeft + 255;
inline constexpr int fieldBottom = fieldTop + 255;
inline constexpr int stripLeft = fieldRight + 12;
inline constexpr int stripRight = fieldRight + 27;
inline constexpr int stripTop = fieldTop;
inline constexpr int stripBottom = fieldBottom;
inline constexpr int kSurfaceWidth = 434;
inline constexpr int kSurfaceHeight = 277;
inline constexpr int kPaletteCells = 224;
// The light grey of both tool windows.
inline constexpr ColorValue kToolBackColour = 0xE0E0E0;

// Nearest whole number, halves to the even neighbour; and the largest whole
// number not above v.
int nearest(double v);
int whole(double v);

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
Rgb colorToRgb(ColorValue colour);

// Hue in degrees (0 to 360), saturation and brightness in percent, as the
// chooser's boxes show them: whole numbers, to the nearest. A grey has hue 0
// and saturation 0.
struct Hsb {
  int hue = 0;
  int saturation = 0;
  int brightness = 0;
  friend bool operator==(const Hsb&, const Hsb&) = default;
};
Hsb colorToHsb(ColorValue colour);

// A palette cell, 1 to 224: 15 x 15 pixels, 16 to a row at a pitch of 18;
// right and bottom are just outside the cell.
struct CellRect {
  int left, top, right, bottom;
};
CellRect cellRect(int cell);
// The safe palette: red slowest, blue fastest, in steps of 51; cells 217 to
// 224 are black.
ColorValue safePaletteColor(int cell);

class ColourChoice {
 public:
  ColourChoice();

  const QImage& image() const { return image_; }
  // The colour at a point of the surface (black outside it).
  ColorValue pixel(int x, int y) const;
  void clear();

  // The three fields, each drawn with the marker removed first and drawn
  // again on the new field: H mode (saturation across, brightness up, for
  // one hue), B mode (hue across, saturation up) and S mode (hue across,
  // brightness up).
  void drawHueField(int red, int green, int blue);
  void drawHueSaturationField();
  void drawHueBrightnessField();
  // The strips: hue (360 at the top to 0 at the bottom), the colour down to
  // black (B mode) and the colour down to white (S mode).
  void drawHueStrip();
  void drawStrip(int red, int green, int blue);
  void drawSaturationStrip(int red, int green, int blue);

  // Drawn by inversion: drawing one twice at the same place removes it.
  void drawSliderMarks(int y);
  void drawPicker();
  // Takes the field marker away, moves its centre and draws it again.
  void moveMarker(int x, int y);

  void drawSafePalette();
  void drawUserPalette(const UserColours& colours);
  // Frames the cell, or takes its frame away.
  void drawSafePicker(int cell, bool clearing);
  // Paints one cell in a colour, with its black outline.
  void paintCell(int cell, ColorValue colour);

  // The field marker's centre, the strip marks' height and the selected
  // palette cell.
  int markerX = fieldRight;
  int markerY = fieldTop;
  double sliderY = stripBottom;
  int selectedCell = 1;

 private:
  void placeField(const QImage& buffer, bool mirrored);
  void drawSelFrame();
  void drawMainFrame();
  void invert(int x, int y);
  void set(int x, int y, ColorValue colour);
  void fill(int left, int top, int right, int bottom, ColorValue colour);
  void sunkenInnerEdge(int left, int top, int right, int bottom);
  void sunkenSoftEdge(int left, int top, int right, int bottom);

  QImage image_;
};

}  // namespace kelo
