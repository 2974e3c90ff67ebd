#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/colour.h"

namespace kelo {

class Dialogs;

// The screen sampler without its window: the preview colour and its
// read-outs, and whether the mouse is held on the sample box.
class ColourSamplerModel {
 public:
  explicit ColourSamplerModel(Dialogs& dialogs);

  // One sample: the colour under the pointer, or nothing when the platform
  // gives no pixels. Then the previous colour stays, and the user is told
  // why once.
  void sample(std::optional<ColorValue> read);
  // A colour handed in (the design element's): the preview and its
  // read-outs show it together, so they never disagree.
  void show(ColorValue colour);
  // A new window: its own background colour, not sampling.
  void reset();

  // The preview (the colour the sampler hands on) and its read-outs.
  ColorValue preview;
  std::string hex;
  std::array<std::string, 3> values;  // red, green, blue
  bool sampling = false;

 private:
  Dialogs& dialogs_;
  bool toldNoPixels_ = false;
};

}  // namespace kelo
