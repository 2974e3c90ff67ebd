#pragma once

#include <string>

#include "base/colour.h"
#include "pages/design/user_palette.h"
#include "ui/colour_model/colour_choice.h"

namespace kelo {

class Dialogs;

// What the colour field and the strip mean: the quantity on the strip.
enum class ChooserMode { H, S, B };
// The picker (field, strip and value boxes) or one of the two palettes.
enum class PaletteView { Picker = 0, User = 1, Safe = 4 };

// The colour chooser without its window: picking in the field, on the strip
// and in the palettes, the value boxes and the user palette, all on the
// image of the chooser's surface. A new one shows pure red in H mode with
// the marker in the field's top right corner and the marks at the strip's
// bottom.
class ColourChooserModel {
 public:
  ColourChooserModel(Dialogs& dialogs, UserPaletteFiles palette);

  const QImage& surface() const { return choice_.image(); }
  const ColourChoice& choice() const { return choice_; }
  ChooserMode mode() const { return mode_; }
  PaletteView view() const { return view_; }

  // The mouse on the surface. Only the left button alone picks; releasing
  // any button ends a drag.
  void press(int x, int y, bool leftAlone);
  void move(int x, int y, bool leftAlone);
  void release();

  void selectMode(ChooserMode mode);

  // A colour handed to the chooser (the design element's, or the sampler's):
  // the swatch, the R, G, B and H, S, B boxes, and in the picker the strip
  // marks, the field and its marker all show it.
  void takeColour(ColorValue colour);
  // Red, green or blue typed and confirmed (the view has put the texts into
  // the boxes below): the colour they make, each held within 0 to 255.
  void rgbEntered();

  // A key released in the hue, saturation or brightness box (whose text the
  // view has already put into the texts below).
  void hueKeyUp();
  void saturationKeyUp();
  void brightnessKeyUp();
  // Leaving the hue box: false (after the message) when it holds no whole
  // number from 0 to 360, and the box keeps the focus.
  bool hueLeft();

  // "&Preset" / "&Picker": the palettes on or off.
  void togglePaletteView();
  // The palette list: 0 the user's palette, 1 the safe palette.
  void choosePreset(int index);
  // " << Add    ": the add swatch into the selected cell of the user's
  // palette, which is then written.
  void add();

  // The value boxes as shown; the view writes what the user types.
  std::string hue = "0";
  std::string saturation = "100";
  std::string brightness = "100";
  std::string red = "255";
  std::string green = "0";
  std::string blue = "0";
  // The "Chosen" swatch, and the colour that " << Add    " stores.
  ColorValue chosen = makeColor(255, 0, 0);
  ColorValue addColour = 0;

  const UserColours& userColours() const { return userColours_; }

 private:
  // The typed values, held within their ranges for all drawing and colour
  // maths (text without a number counts 0).
  double hv() const;
  double sv() const;
  double bv() const;
  bool hueAcceptable() const;
  void warnHue();

  void switchMode();
  // The strip marks at the height of the mode's own quantity.
  void placeSlider();
  void pickFieldPoint(int x, int y);
  void pickStripPoint(int y);
  void composeHueColor(int saturation, int brightness);
  void updateSelectedFromField();
  void pickPaletteCell(int x, int y);
  void loadUserPalette();
  void showRgb(ColorValue colour);

  Dialogs& dialogs_;
  UserPaletteFiles paletteFiles_;
  ColourChoice choice_;
  UserColours userColours_{};
  ChooserMode mode_ = ChooserMode::H;
  PaletteView view_ = PaletteView::Picker;
  bool draggingField_ = false;
  bool draggingStrip_ = false;
};

}  // namespace kelo
