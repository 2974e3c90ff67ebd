/*
 * Draws a colour picker onto one RGB image: a 256-pixel-square field, a 256-row strip beside it
 * with slider marks, a round marker in the field, and a grid of palette cells with a sunken ring
 * around the selected one. Fields are computed into a 256×256 buffer and copied in by placeField,
 * while strips and cells are filled straight into the image. The marker and the slider marks are
 * drawn by inverting pixels, so drawing one twice erases it. For that reason placeField and
 * moveMarker erase the marker before a change and draw it again after.
 */
#include "ui/colour_model/colour_choice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

namespace kelo {

namespace {

// The platform's edge colours: dark and light shadow, shadow and highlight.
constexpr ColorValue kEdgeDark = 0x696969;
constexpr ColorValue kEdgeLight = 0xE3E3E3;
constexpr ColorValue kEdgeShadow = 0xA0A0A0;
constexpr ColorValue kEdgeHighlight = 0xFFFFFF;

QRgb toQRgb(ColorValue c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }

// A computed byte: to the nearest, halves to even; outside 0 to 255 it
// stays 0.
int byteOf(double v) {
  // For example, 255.6 rounds to 256 and so gives 0, not 255.
  const int n = nearest(v);
  return n < 0 || n > 255 ? 0 : n;
}

QRgb bytes(double red, double green, double blue) { return qRgb(byteOf(red), byteOf(green), byteOf(blue)); }

// The points of the marker, a one-pixel circle outline of radius 5, each
// once, so that inverting them twice restores every pixel.
const std::set<std::pair<int, int>>& markerPoints() {
  // Walks one octant of the midpoint circle from (5, 0), giving (5,0), (5,1), (5,2) and (4,3), and
  // mirrors each point eight ways. The set drops repeats such as (5,0) and (5,−0), which a second
  // inversion would otherwise cancel. The set is built once.
  static const auto points = [] {
    constexpr int radius = 5;
    std::set<std::pair<int, int>> p;
    int x = radius, y = 0, err = 1 - radius;
    while (x >= y) {
      for (auto [a, b] : {std::pair{x, y}, std::pair{y, x}}) {
        p.insert({a, b});
        p.insert({-a, b});
        p.insert({a, -b});
        p.insert({-a, -b});
      }
      ++y;
      if (err < 0) {
        err += 2 * y + 1;
      } else {
        --x;
        err += 2 * (y - x) + 1;
      }
    }
    return p;
  }();
  return points;
}

// Hue-across fields: the ramp of buffer column i and the order in which
// (max, min, mid) make red, green and blue. The segment ends are a sixth of
// the field each, rounded halves to even.
struct Ramp {
  double value;
  int order;  // 0: max,min,mid 1: mid,min,max 2: min,mid,max 3: min,max,mid 4: mid,max,min 5: max,mid,min
};

Ramp hueRamp(int i) {
  // The ends are built once from the field's height. For a height of 255, a sixth is 42.5 and the
  // ends are 42, 85, 128, 170, 212 and 255. In each segment the mid channel either climbs by 6 per
  // column from 0 or falls by 6 from 249, alternating.
  static const std::array<int, 6> b = [] {
    std::array<int, 6> ends{};
    const float step = static_cast<float>(fieldBottom - fieldTop) / 6.0f;
    for (int k = 0; k < 6; ++k) ends[k] = nearest(step * static_cast<float>(k + 1));
    return ends;
  }();
  if (i <= b[0]) return {6.0 * i, 0};
  if (i <= b[1]) return {6.0 * b[0] + 255 - 6.0 * i, 1};
  if (i <= b[2]) return {6.0 * (i - b[1] - 1), 2};
  if (i <= b[3]) return {6.0 * b[2] + 255 - 6.0 * i, 3};
  if (i <= b[4]) return {6.0 * (i - b[3] - 1), 4};
  return {6.0 * b[4] + 255 - 6.0 * i, 5};
}

QRgb rampColour(int order, double max, double min, double mid) {
  switch (order) {
    case 0: return bytes(max, min, mid);
    case 1: return bytes(mid, min, max);
    case 2: return bytes(min, mid, max);
    case 3: return bytes(min, max, mid);
    case 4: return bytes(mid, max, min);
    default: return bytes(max, mid, min);
  }
}

QImage blankBuffer() {
  QImage buffer(256, 256, QImage::Format_RGB32);
  buffer.fill(Qt::black);
  return buffer;
}

}  // namespace

// nearbyint rounds halves to even in the default rounding mode: 42.5 gives 42 and 127.5 gives 128.
int nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

int whole(double v) { return static_cast<int>(std::floor(v)); }

Rgb colorToRgb(ColorValue colour) { return {redOf(colour), greenOf(colour), blueOf(colour)}; }

Hsb colorToHsb(ColorValue colour) {
  const Rgb c = colorToRgb(colour);
  const int high = std::max({c.red, c.green, c.blue});
  const int low = std::min({c.red, c.green, c.blue});
  const double span = high - low;
  double hue = 0;
  // For (255, 128, 0) the span is 255 and the hue is 60 × 128 / 255 ≈ 30, with saturation 100 and
  // brightness 100. Greys keep hue and saturation at 0. Hue is rounded after wrapping, so 359.8
  // comes out as 360.
  if (span > 0) {
    if (high == c.red)
      hue = 60 * ((c.green - c.blue) / span);
    else if (high == c.green)
      hue = 60 * (2 + (c.blue - c.red) / span);
    else
      hue = 60 * (4 + (c.red - c.green) / span);
    if (hue < 0) hue += 360;
  }
  const int saturation = high == 0 ? 0 : nearest(span * 100 / high);
  return {nearest(hue), saturation, nearest(high * 100 / 255.0)};
}

CellRect cellRect(int cell) {
  // Cells count from 1, sixteen to a row on an 18-pixel pitch, each 15 pixels square with right
  // and bottom exclusive. The 3-pixel gap between cells holds drawSafePicker's ring. Cell 17
  // starts the second row.
  const int index = cell - 1;
  const int left = fieldLeft + 18 * (index % 16);
  const int top = fieldTop + 18 * (index / 16);
  return {left, top, left + 15, top + 15};
}

ColorValue safePaletteColor(int cell) {
  if (cell < 1 || cell > 216) return 0;
  const int k = cell - 1;
  // Red comes from k / 36, green from k / 6 % 6 and blue from k % 6, in steps of 51. So cell 1 is
  // black, cell 7 is (0, 51, 0) and cell 216 is white.
  return makeColor(51 * (k / 36), 51 * (k / 6 % 6), 51 * (k % 6));
}

ColourChoice::ColourChoice() : image_(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32) { clear(); }

ColorValue ColourChoice::pixel(int x, int y) const {
  if (!image_.valid(x, y)) return 0;
  const QRgb p = image_.pixel(x, y);
  return makeColor(qRed(p), qGreen(p), qBlue(p));
}

void ColourChoice::clear() { image_.fill(toQRgb(kToolBackColour)); }

void ColourChoice::set(int x, int y, ColorValue colour) {
  if (image_.valid(x, y)) image_.setPixel(x, y, toQRgb(colour));
}

void ColourChoice::invert(int x, int y) {
  // The XOR flips the three colour bytes and keeps alpha, so a second call restores the pixel.
  if (image_.valid(x, y)) image_.setPixel(x, y, image_.pixel(x, y) ^ 0x00FFFFFFu);
}

void ColourChoice::fill(int left, int top, int right, int bottom, ColorValue colour) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) set(x, y, colour);
}

void ColourChoice::placeField(const QImage& buffer, bool mirrored) {
  // Erasing first matters. If the marker were left on, its pixels outside the field would stay
  // inverted, and the final drawPicker would flip them back, breaking the ring. Rows are written
  // through scan lines with no bounds check, so the field must lie inside the image. When
  // mirrored, buffer column 0 lands on fieldRight.
  drawPicker();
  for (int y = 0; y < 256; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(buffer.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(image_.scanLine(fieldTop + y));
    for (int x = 0; x < 256; ++x) out[mirrored ? fieldRight - x : fieldLeft + x] = row[x];
  }
  drawSelFrame();
  drawPicker();
}

void ColourChoice::drawHueField(int red, int green, int blue) {
  QImage buffer = blankBuffer();
  const std::array<double, 3> hue{double(red), double(green), double(blue)};
  // Columns run from grey at x 0 to the hue at x 255, and rows from full brightness down to black.
  // base is the hue scaled by 1 − y/255, and s spreads the gap up to the row's grey, 255 − y. Row
  // 255 has base and s at 0, so it is black.
  for (int y = 0; y < 256; ++y) {
    std::array<double, 3> base{}, s{};
    for (int c = 0; c < 3; ++c) {
      base[c] = hue[c] - y * (hue[c] / 255);
      s[c] = ((255 - y) - base[c]) / 255;
    }
    auto* row = reinterpret_cast<QRgb*>(buffer.scanLine(y));
    for (int x = 0; x < 256; ++x)
      row[x] = bytes((255 - x) * s[0] + base[0], (255 - x) * s[1] + base[1], (255 - x) * s[2] + base[2]);
  }
  placeField(buffer, false);
}

void ColourChoice::drawHueSaturationField() {
  QImage buffer = blankBuffer();
  // Row r raises min to r and pulls mid toward r. Row 0 is the pure ramp, for example (255, 0, 0)
  // at column 0, and row 255 is white.
  for (int r = 0; r < 256; ++r) {
    auto* row = reinterpret_cast<QRgb*>(buffer.scanLine(r));
    for (int i = 0; i < 256; ++i) {
      const Ramp ramp = hueRamp(i);
      row[i] = rampColour(ramp.order, 255, r, nearest(ramp.value * (1 - r / 255.0) + r));
    }
  }
  placeField(buffer, true);
}

void ColourChoice::drawHueBrightnessField() {
  QImage buffer = blankBuffer();
  // Row r scales max and mid by 1 − r/255 with min fixed at 0, so row 255 is black.
  for (int r = 0; r < 256; ++r) {
    auto* row = reinterpret_cast<QRgb*>(buffer.scanLine(r));
    for (int i = 0; i < 256; ++i) {
      const Ramp ramp = hueRamp(i);
      row[i] = rampColour(ramp.order, 255 - r, 0, nearest(ramp.value * (1 - r / 255.0)));
    }
  }
  placeField(buffer, true);
}

void ColourChoice::drawHueStrip() {
  // Six segments of q = 42.5 rows, each ending at whole(k * q).
  constexpr double q = 255.0 / 6;
  // whole() puts the segment ends at 42, 85, 127, 170 and 212. The strip runs red, magenta, blue,
  // cyan, green, yellow and back to red at row 255, with each moving channel stepping by 6 (row 43
  // has red 252).
  for (int j = 0; j < 256; ++j) {
    Rgb c;
    if (j <= whole(q))
      c = {255, 0, 6 * j};
    else if (j <= whole(2 * q))
      c = {nearest(255 - 6 * (j - 42.5)), 0, 255};
    else if (j <= whole(3 * q))
      c = {0, 6 * (j - 85), 255};
    else if (j <= whole(4 * q))
      c = {0, 255, nearest(255 - 6 * (j - 127.5))};
    else if (j <= whole(5 * q))
      c = {6 * (j - 170), 255, 0};
    else
      c = {255, nearest(255 - 6 * (j - 212.5)), 0};
    fill(stripLeft, stripTop + j, stripRight, stripTop + j + 1, makeColor(c.red, c.green, c.blue));
  }
  drawMainFrame();
}

void ColourChoice::drawStrip(int red, int green, int blue) {
  for (int i = 0; i < 256; ++i) {
    // Row i darkens toward black at row 255: red 200 at row 128 gives nearest(99.6) = 100.
    auto down = [i](double c) { return nearest(c - c * i / 255); };
    fill(stripLeft, stripTop + i, stripRight, stripTop + i + 1, makeColor(down(red), down(green), down(blue)));
  }
  drawMainFrame();
}

void ColourChoice::drawSaturationStrip(int red, int green, int blue) {
  for (int i = 0; i < 256; ++i) {
    // Row i lightens toward white at row 255: red 200 at row 128 gives nearest(227.6) = 228.
    auto up = [i](double c) { return nearest(c * (1 - i / 255.0) + i); };
    fill(stripLeft, stripTop + i, stripRight, stripTop + i + 1, makeColor(up(red), up(green), up(blue)));
  }
  drawMainFrame();
}

void ColourChoice::drawSliderMarks(int y) {
  // Two pixels high, three long, two pixels off each side of the strip.
  for (int row = y - 1; row <= y; ++row)
    for (int k = 2; k < 5; ++k) {
      // The marks are inverted, so the same call at the same y erases them.
      invert(stripRight + k, row);
      invert(stripLeft - k, row);
    }
}

void ColourChoice::moveMarker(int x, int y) {
  // markerX and markerY must still name where the ring is drawn, or the old ring stays on the
  // image.
  drawPicker();
  markerX = x;
  markerY = y;
  drawPicker();
}

void ColourChoice::drawPicker() {
  for (auto [dx, dy] : markerPoints()) invert(markerX + dx, markerY + dy);
}

void ColourChoice::drawSelFrame() { sunkenInnerEdge(fieldLeft - 1, fieldTop - 1, fieldRight + 3, fieldBottom + 3); }

void ColourChoice::drawMainFrame() { sunkenInnerEdge(stripLeft - 1, stripTop - 1, stripRight + 1, stripBottom + 3); }

void ColourChoice::sunkenInnerEdge(int left, int top, int right, int bottom) {
  // The dark lines stop a pixel short, so the light bottom and right lines own the bottom-left and
  // top-right corners.
  fill(left, top, right - 1, top + 1, kEdgeDark);
  fill(left, top, left + 1, bottom - 1, kEdgeDark);
  fill(left, bottom - 1, right, bottom, kEdgeLight);
  fill(right - 1, top, right, bottom, kEdgeLight);
}

void ColourChoice::sunkenSoftEdge(int left, int top, int right, int bottom) {
  fill(left, top, right - 1, top + 1, kEdgeShadow);
  fill(left, top, left + 1, bottom - 1, kEdgeShadow);
  fill(left, bottom - 1, right, bottom, kEdgeHighlight);
  fill(right - 1, top, right, bottom, kEdgeHighlight);
  // The inner ring, one pixel in, matches sunkenInnerEdge.
  ++left, ++top, --right, --bottom;
  fill(left, top, right - 1, top + 1, kEdgeDark);
  fill(left, top, left + 1, bottom - 1, kEdgeDark);
  fill(left, bottom - 1, right, bottom, kEdgeLight);
  fill(right - 1, top, right, bottom, kEdgeLight);
}

void ColourChoice::paintCell(int cell, ColorValue colour) {
  const CellRect r = cellRect(cell);
  // A black one-pixel border around a 13-pixel square of the colour.
  fill(r.left, r.top, r.right, r.bottom, 0);
  fill(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1, colour);
}

void ColourChoice::drawSafePalette() {
  // Paints over the image as it is, whereas drawUserPalette clears the image first.
  for (int cell = 1; cell <= kPaletteCells; ++cell) paintCell(cell, safePaletteColor(cell));
  drawSafePicker(selectedCell, false);
}

void ColourChoice::drawUserPalette(const UserColours& colours) {
  clear();
  for (int cell = 1; cell <= kPaletteCells; ++cell) paintCell(cell, colours[cell]);
  drawSafePicker(selectedCell, false);
}

void ColourChoice::drawSafePicker(int cell, bool clearing) {
  if (cell < 1 || cell > kPaletteCells) return;
  const CellRect r = cellRect(cell);
  // Both branches cover the same 3-pixel band around the cell, so clearing removes a drawn ring
  // entirely.
  if (clearing) {
    // The ring around the cell, three pixels wide, in the window's colour.
    fill(r.left - 3, r.top - 3, r.right + 3, r.top, kToolBackColour);
    fill(r.left - 3, r.bottom, r.right + 3, r.bottom + 3, kToolBackColour);
    fill(r.left - 3, r.top, r.left, r.bottom, kToolBackColour);
    fill(r.right, r.top, r.right + 3, r.bottom, kToolBackColour);
  } else {
    sunkenSoftEdge(r.left - 3, r.top - 3, r.right + 3, r.bottom + 3);
  }
}

}  // namespace kelo
