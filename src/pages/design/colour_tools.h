#pragma once

#include "base/colour.h"

namespace kelo {

// The two colour tools a click on the design sample opens: the colour
// chooser and the screen colour sampler. Each is modeless and stays on top;
// once open it paints its colour into the element named by
// shared.colorTarget. The design page only asks them to show.
class ColourTools {
 public:
  virtual ~ColourTools() = default;
  // Both tools' swatches take the clicked element's colour, whichever
  // tool is then shown.
  virtual void offerColour(ColorValue colour) = 0;
  virtual void showChooser() = 0;
  virtual void showSampler() = 0;
  // Makes the chooser top-most once more, which also shows it: after a
  // click on the detail record area both tools may stand side by side.
  virtual void keepChooserOnTop() = 0;
};

// Where there are no windows (or before they are made) a click selects its
// element and opens nothing.
class NoColourTools : public ColourTools {
 public:
  void offerColour(ColorValue) override {}
  void showChooser() override {}
  void showSampler() override {}
  void keepChooserOnTop() override {}
};

}  // namespace kelo
