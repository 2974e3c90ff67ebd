/*
 * Keeps the sampler's preview colour and its hex and decimal read-outs together, and turns a
 * failed screen read into a single message.
 */
#include "ui/colour_model/colour_sampler_model.h"

#include "pages/design/colour_readout.h"
#include "services/dialogs.h"
#include "ui/colour_model/colour_choice.h"

namespace kelo {

ColourSamplerModel::ColourSamplerModel(Dialogs& dialogs) : dialogs_(dialogs) { reset(); }

void ColourSamplerModel::reset() {
  show(kToolBackColour);
  sampling = false;
}

void ColourSamplerModel::show(ColorValue colour) {
  // Masked to 24 bits before the read-outs are made.
  preview = colour & 0xFFFFFF;
  hex = hexReadout(preview);
  values = {decimalReadout(redOf(preview)), decimalReadout(greenOf(preview)), decimalReadout(blueOf(preview))};
}

void ColourSamplerModel::sample(std::optional<ColorValue> read) {
  if (!read) {
    // The message is shown once per model. reset does not clear the flag, so reopening the window
    // gives no second message.
    if (!toldNoPixels_) {
      toldNoPixels_ = true;
      dialogs_.msgBox(
          messageBox("This desktop does not let programs read the colours on the screen, so the sampler "
                     "keeps its colour. Run Kelo in an X11 session (or under XWayland) to sample "
                     "colours from the screen.",
                     MessageStyle::Information, "Color Sampler", ShadowLevel::Faintest));
    }
    return;
  }
  show(*read);
}

}  // namespace kelo
