/*
 * Checks that ColourSamplerModel keeps its read-outs together: each colour it shows or samples
 * sets the preview, a six-digit upper-case hex string and three decimal strings at once. A sample
 * with no pixels keeps the last colour and reports the reason through the dialogs object only
 * once. ScriptedDialogs records each dialog shown, so its shown list tells whether a message went
 * out and how often.
 */
#include "ui/colour_model/colour_sampler_model.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"
#include "ui/colour_model/colour_choice.h"

namespace kelo {
namespace {

using testing::ScriptedDialogs;

TEST(ColourSampler, ANewSamplerShowsItsOwnBackgroundWithMatchingReadouts) {
  ScriptedDialogs dialogs;
  ColourSamplerModel s{dialogs};
  EXPECT_EQ(s.preview, kToolBackColour);
  // 224 per channel is 0xE0, so the starting colour's hex read-out is E0E0E0.
  EXPECT_EQ(s.hex, "E0E0E0");
  EXPECT_EQ(s.values, (std::array<std::string, 3>{"224", "224", "224"}));
  EXPECT_FALSE(s.sampling);
}

// A colour handed in (a design element's, a cream page background here)
// shows in the read-outs at once, not "000000" beside it.
TEST(ColourSampler, AColourHandedInShowsInThePreviewAndTheReadoutsTogether) {
  ScriptedDialogs dialogs;
  ColourSamplerModel s{dialogs};
  s.show(makeColor(255, 255, 204));
  EXPECT_EQ(s.preview, makeColor(255, 255, 204));
  EXPECT_EQ(s.hex, "FFFFCC");
  EXPECT_EQ(s.values, (std::array<std::string, 3>{"255", "255", "204"}));
}

TEST(ColourSampler, ASampleShowsItsHexAndDecimalValues) {
  const struct {
    ColorValue colour;
    const char* hex;
    std::array<std::string, 3> values;
  } cases[] = {
      {makeColor(0, 52, 101), "003465", {"0", "52", "101"}},
      {makeColor(0, 0, 255), "0000FF", {"0", "0", "255"}},
      {makeColor(255, 0, 0), "FF0000", {"255", "0", "0"}},
      {0, "000000", {"0", "0", "0"}},
      {makeColor(255, 255, 255), "FFFFFF", {"255", "255", "255"}},
      {makeColor(18, 52, 86), "123456", {"18", "52", "86"}},
  };
  ScriptedDialogs dialogs;
  ColourSamplerModel s{dialogs};
  // All cases run through one model, so each sample replaces the previous read-outs; for example,
  // 0, 52, 101 gives 00 34 65 in hex.
  for (const auto& c : cases) {
    s.sample(c.colour);
    EXPECT_EQ(s.preview, c.colour);
    EXPECT_EQ(s.hex, c.hex);
    EXPECT_EQ(s.values, c.values);
  }
  // Sampling real colours never raises a dialog.
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(ColourSampler, WithoutPixelsItKeepsItsColourAndSaysWhyOnce) {
  ScriptedDialogs dialogs;
  ColourSamplerModel s{dialogs};
  s.sample(makeColor(1, 2, 3));
  // std::nullopt stands for a sample with no pixels to read, and the second one must not show the
  // message again.
  s.sample(std::nullopt);
  s.sample(std::nullopt);
  EXPECT_EQ(s.preview, makeColor(1, 2, 3));
  EXPECT_EQ(s.hex, "010203");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "Color Sampler");
  EXPECT_NE(dialogs.shown[0].prompt.find("X11"), std::string::npos);
  // A new window's texts, but the message is not repeated.
  s.reset();
  s.sample(std::nullopt);
  EXPECT_EQ(s.hex, "E0E0E0");
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace kelo
