/*
 * Turns presses, drags and typed values into the chosen colour, keeping the value boxes, the strip
 * marks and the field marker in step. Colours are read back as pixels of the drawn surface, either
 * under the marker or at the marks, and the H, S and B texts are worked out from positions. Marker
 * and marks are drawn by inversion, so each move inverts the old one away first, and a surface
 * redrawn from blank needs one drawn beforehand. In the palette views only sliderY and the texts
 * are kept, ready for the return to the picker.
 */
#include "ui/colour_model/colour_chooser_model.h"

#include <algorithm>
#include <cmath>

#include "services/dialogs.h"

namespace kelo {

namespace {

std::string number(int v) { return std::to_string(v); }

}  // namespace

// The marker goes on before the field because drawHueField starts by inverting the marker away.
// The marks start at the strip's bottom, which is hue 0, matching the red field.
ColourChooserModel::ColourChooserModel(Dialogs& dialogs, UserPaletteFiles palette)
    : dialogs_(dialogs), paletteFiles_(std::move(palette)) {
  choice_.drawHueStrip();
  choice_.markerX = fieldRight;
  choice_.markerY = fieldTop;
  choice_.sliderY = stripBottom;
  choice_.drawSliderMarks(nearest(choice_.sliderY));
  choice_.drawPicker();
  choice_.drawHueField(255, 0, 0);
  choice_.selectedCell = 1;
}

// The box's leading number, held in range: "400" gives 360.
double ColourChooserModel::hv() const { return std::clamp(leadingNumber(hue), 0.0, 360.0); }

double ColourChooserModel::sv() const { return std::clamp(leadingNumber(saturation), 0.0, 100.0); }

double ColourChooserModel::bv() const { return std::clamp(leadingNumber(brightness), 0.0, 100.0); }

// Tested on the unclamped number: "12.5", "-1" and "361" fail, while "0" and "360" pass.
bool ColourChooserModel::hueAcceptable() const {
  const double h = leadingNumber(hue);
  return h >= 0 && h <= 360 && h == std::floor(h);
}

void ColourChooserModel::warnHue() {
  MessageBoxRequest box = messageBox("Enter an Integer Value Between 0 and 360", MessageStyle::Information,
                                     "Color Chooser", ShadowLevel::Faintest);
  dialogs_.msgBox(box);
}

void ColourChooserModel::showRgb(ColorValue colour) {
  const Rgb c = colorToRgb(colour);
  red = number(c.red);
  green = number(c.green);
  blue = number(c.blue);
}

// The field test includes both edges. The strip test reaches 10 pixels right of the strip and 2
// above and below it, so the marks can be grabbed; y is then held to the strip's rows. The two
// areas never overlap.
void ColourChooserModel::press(int x, int y, bool leftAlone) {
  if (!leftAlone) return;
  if (view_ != PaletteView::Picker) {
    pickPaletteCell(x, y);
    return;
  }
  if (x >= fieldLeft && x <= fieldRight && y >= fieldTop && y <= fieldBottom) {
    draggingField_ = true;
    pickFieldPoint(x, y);
  }
  // The right-hand marks count as part of the strip, the left-hand ones do not.
  if (x >= stripLeft && x < stripRight + 11 && y >= stripTop - 2 && y < stripBottom + 3) {
    draggingStrip_ = true;
    pickStripPoint(std::clamp(y, stripTop, stripBottom));
  }
}

// A drag that leaves its area is held to the field's edges or the strip's rows. In a palette view,
// holding the left button selects each cell the pointer passes over.
void ColourChooserModel::move(int x, int y, bool leftAlone) {
  if (!leftAlone) return;
  if (view_ != PaletteView::Picker) {
    pickPaletteCell(x, y);
    return;
  }
  if (draggingField_) pickFieldPoint(std::clamp(x, fieldLeft, fieldRight), std::clamp(y, fieldTop, fieldBottom));
  if (draggingStrip_) pickStripPoint(std::clamp(y, stripTop, stripBottom));
}

void ColourChooserModel::release() {
  draggingField_ = false;
  if (mode_ == ChooserMode::H && draggingStrip_) {
    // The field follows the hue only now; during the drag the colour came
    // from composeHueColor.
    const Rgb hueColour = colorToRgb(choice_.pixel(stripLeft + 3, nearest(choice_.sliderY)));
    choice_.drawHueField(hueColour.red, hueColour.green, hueColour.blue);
    updateSelectedFromField();
  }
  draggingStrip_ = false;
}

// Positions round down. In S mode a marker at x = 138, y = 10 gives hue whole(128 * 360 / 255) =
// 180 and brightness 100. S and B modes redraw the strip from the field colour.
void ColourChooserModel::pickFieldPoint(int x, int y) {
  choice_.moveMarker(x, y);
  ColorValue col = choice_.pixel(x, y);
  Rgb c = colorToRgb(col);
  const int markerX = choice_.markerX;
  const int markerY = choice_.markerY;
  switch (mode_) {
    case ChooserMode::S:
      choice_.drawSaturationStrip(c.red, c.green, c.blue);
      brightness = number(whole((255 - markerY + fieldTop) * 100 / 255.0));
      hue = number(whole((markerX - fieldLeft) * 360 / 255.0));
      break;
    case ChooserMode::B:
      choice_.drawStrip(c.red, c.green, c.blue);
      saturation = number(whole((fieldBottom - markerY) * 100 / 255.0));
      hue = number(whole((markerX - fieldLeft) * 360 / 255.0));
      break;
    case ChooserMode::H:
      saturation = number(whole((markerX - fieldLeft) * 100 / 255.0));
      brightness = number(whole((255 - markerY + fieldTop) * 100 / 255.0));
      break;
  }
  // In S and B modes the colour is the one on the fresh strip at the marks.
  if (mode_ != ChooserMode::H) col = choice_.pixel(stripLeft + 5, nearest(choice_.sliderY));
  showRgb(col);
  chosen = col;
}

// The old marks are inverted away at the stored height before sliderY changes. fromTop runs from
// 255 at y = 10 down to 0 at y = 265, so in H mode the strip's top is hue 360.
void ColourChooserModel::pickStripPoint(int y) {
  choice_.drawSliderMarks(nearest(choice_.sliderY));
  choice_.drawSliderMarks(y);
  choice_.sliderY = y;
  const ColorValue col = choice_.pixel(stripLeft + 5, y);
  const int fromTop = 255 - y + fieldTop;
  switch (mode_) {
    case ChooserMode::H:
      hue = number(whole(fromTop * 360 / 255.0));
      composeHueColor(nearest(sv()), nearest(bv()));
      break;
    case ChooserMode::S:
      showRgb(col);
      chosen = col;
      saturation = number(whole(fromTop * 100 / 255.0));
      break;
    case ChooserMode::B:
      showRgb(col);
      chosen = col;
      brightness = number(whole(fromTop * 100 / 255.0));
      break;
  }
}

// Mixes each channel of the strip's pure hue towards white by (100 - saturation) percent, then
// scales it by brightness. At saturation 50 and brightness 100, a channel of 0 gives
// nearest(127.5) = 128. The int parameters hide the text members of the same names.
void ColourChooserModel::composeHueColor(int saturation, int brightness) {
  const Rgb pure = colorToRgb(choice_.pixel(stripLeft + 5, nearest(choice_.sliderY)));
  auto part = [&](int k) {
    return nearest(((255.0 - k) * (100 - saturation) / 100 + k) * brightness / 100);
  };
  chosen = makeColor(part(pure.red), part(pure.green), part(pure.blue));
}

void ColourChooserModel::updateSelectedFromField() {
  chosen = choice_.pixel(choice_.markerX, choice_.markerY);
  showRgb(chosen);
}

void ColourChooserModel::selectMode(ChooserMode mode) {
  mode_ = mode;
  switchMode();
}

// H mode moves the marks itself: hue 180 puts them at whole(265 - 127.5) = 137. S and B modes
// leave the marks to placeSlider and redraw the strip from the colour under the new marker.
void ColourChooserModel::switchMode() {
  ColourChoice& c = choice_;
  switch (mode_) {
    case ChooserMode::H: {
      c.drawHueStrip();
      c.drawSliderMarks(nearest(c.sliderY));
      c.sliderY = whole(stripBottom - hv() * 255 / 360);
      c.drawSliderMarks(nearest(c.sliderY));
      const Rgb h = colorToRgb(c.pixel(stripLeft + 3, nearest(c.sliderY)));
      c.drawHueField(h.red, h.green, h.blue);
      c.moveMarker(nearest(sv() * 255 / 100 + fieldLeft), nearest(fieldBottom - bv() * 255 / 100));
      break;
    }
    case ChooserMode::S: {
      c.drawHueBrightnessField();
      c.moveMarker(nearest(hv() * 255 / 360 + fieldLeft), nearest(fieldBottom - bv() * 255 / 100));
      const Rgb m = colorToRgb(c.pixel(c.markerX, c.markerY));
      c.drawSaturationStrip(m.red, m.green, m.blue);
      break;
    }
    case ChooserMode::B: {
      c.drawHueSaturationField();
      c.moveMarker(nearest(hv() * 255 / 360 + fieldLeft), nearest(fieldBottom - sv() * 255 / 100));
      const Rgb m = colorToRgb(c.pixel(c.markerX, c.markerY));
      c.drawStrip(m.red, m.green, m.blue);
      break;
    }
  }
}

// placeSlider runs before switchMode. In a palette view nothing of the picker is drawn, but the
// texts and sliderY are ready for the return.
void ColourChooserModel::takeColour(ColorValue colour) {
  colour &= 0xFFFFFF;
  const Hsb hsb = colorToHsb(colour);
  hue = number(hsb.hue);
  saturation = number(hsb.saturation);
  brightness = number(hsb.brightness);
  placeSlider();
  if (view_ == PaletteView::Picker) switchMode();
  // The field's pixel under the marker may differ by a step of rounding:
  // the colour handed in is the one that counts.
  chosen = colour;
  showRgb(colour);
}

// "300" gives 255; "12.5" gives 12, since halves go to the even neighbour.
void ColourChooserModel::rgbEntered() {
  auto component = [](const std::string& text) { return nearest(std::clamp(leadingNumber(text), 0.0, 255.0)); };
  takeColour(makeColor(component(red), component(green), component(blue)));
}

void ColourChooserModel::placeSlider() {
  // H mode places its marks itself (its mode switch follows the hue).
  if (mode_ == ChooserMode::H) return;
  // Brightness 40 in B mode puts the marks at 265 - 102 = 163.
  const double to = stripBottom - (mode_ == ChooserMode::S ? sv() : bv()) * 255 / 100;
  // On the palettes the strip is not drawn: its marks come back with it.
  if (view_ == PaletteView::Picker) {
    choice_.drawSliderMarks(nearest(choice_.sliderY));
    choice_.drawSliderMarks(nearest(to));
  }
  choice_.sliderY = to;
}

// A negative hue is written back as "0". A hue above 360 stays as typed and is held to 360 only
// for drawing. Unlike in switchMode, sliderY keeps its fraction here.
void ColourChooserModel::hueKeyUp() {
  if (!hueAcceptable()) warnHue();
  if (leadingNumber(hue) < 0) hue = number(0);
  if (draggingStrip_ || mode_ != ChooserMode::H || view_ != PaletteView::Picker) return;
  ColourChoice& c = choice_;
  c.drawSliderMarks(nearest(c.sliderY));
  c.sliderY = stripBottom - hv() * 255 / 360;
  c.drawSliderMarks(nearest(c.sliderY));
  const Rgb h = colorToRgb(c.pixel(stripLeft + 5, nearest(c.sliderY)));
  c.drawHueField(h.red, h.green, h.blue);
  updateSelectedFromField();
}

bool ColourChooserModel::hueLeft() {
  if (hueAcceptable()) return true;
  warnHue();
  return false;
}

void ColourChooserModel::saturationKeyUp() {
  if (mode_ != ChooserMode::H || view_ != PaletteView::Picker) return;
  choice_.moveMarker(nearest(sv() * 255 / 100 + fieldLeft), choice_.markerY);
  updateSelectedFromField();
}

void ColourChooserModel::brightnessKeyUp() {
  if (mode_ != ChooserMode::H || view_ != PaletteView::Picker) return;
  choice_.moveMarker(choice_.markerX, nearest(fieldBottom - bv() * 255 / 100));
  updateSelectedFromField();
}

void ColourChooserModel::togglePaletteView() {
  choice_.clear();
  if (view_ == PaletteView::Picker) {
    view_ = PaletteView::User;
    loadUserPalette();
    addColour = chosen;
    return;
  }
  // The surface is blank: the marker and the marks are drawn once so that
  // the mode's own drawing, which first takes them away, leaves one of each.
  choice_.drawPicker();
  // In H mode the marks go down before switchMode, which inverts them away and draws them again.
  // In S and B modes switchMode leaves the marks alone, so they are drawn afterwards.
  if (mode_ == ChooserMode::H) choice_.drawSliderMarks(nearest(choice_.sliderY));
  view_ = PaletteView::Picker;
  switchMode();
  if (mode_ != ChooserMode::H) choice_.drawSliderMarks(nearest(choice_.sliderY));
}

void ColourChooserModel::choosePreset(int index) {
  if (view_ == PaletteView::Picker) return;
  choice_.clear();
  if (index == 0) {
    loadUserPalette();
    view_ = PaletteView::User;
  } else if (index == 1) {
    choice_.drawSafePalette();
    view_ = PaletteView::Safe;
  }
}

void ColourChooserModel::loadUserPalette() {
  userColours_ = paletteFiles_.read();
  choice_.drawUserPalette(userColours_);
}

// Only a cell's inside counts. Its edges and the gaps between cells pick nothing, and the
// selection stays as it was.
void ColourChooserModel::pickPaletteCell(int x, int y) {
  for (int n = 1; n <= kPaletteCells; ++n) {
    const CellRect r = cellRect(n);
    if (r.left < x && x < r.right && r.top < y && y < r.bottom) {
      choice_.drawSafePicker(choice_.selectedCell, true);
      choice_.drawSafePicker(n, false);
      choice_.selectedCell = n;
      chosen = view_ == PaletteView::User ? userColours_[n] : safePaletteColor(n);
      return;
    }
  }
}

// The frame is taken away before the cell is repainted and drawn again afterwards, so the selected
// cell stays framed.
void ColourChooserModel::add() {
  if (view_ != PaletteView::User) return;
  const int cell = choice_.selectedCell;
  userColours_[cell] = addColour;
  choice_.drawSafePicker(cell, true);
  choice_.paintCell(cell, addColour);
  // A palette that cannot be written keeps the colour until it is next read.
  paletteFiles_.write(userColours_);
  choice_.drawSafePicker(cell, false);
}

}  // namespace kelo
