#include "pages/design/colour_readout.h"

#include <gtest/gtest.h>

namespace kelo {
namespace {

TEST(ColourReadout, HexIsTheColourValueUpperCaseWithoutLeadingZeros) {
  const struct {
    ColorValue colour;
    const char* hex;
  } cases[] = {
      {makeColor(0, 0, 255), "FF0000"}, {makeColor(255, 0, 0), "FF"},       {0, "0"},
      {makeColor(255, 255, 255), "FFFFFF"}, {makeColor(0, 255, 0), "FF00"}, {makeColor(10, 11, 12), "C0B0A"},
      {makeColor(1, 0, 0), "1"},
  };
  for (const auto& c : cases) EXPECT_EQ(hexReadout(c.colour), c.hex) << c.colour;
}

TEST(ColourReadout, ComponentsAreDecimal) {
  EXPECT_EQ(decimalReadout(0), "0");
  EXPECT_EQ(decimalReadout(7), "7");
  EXPECT_EQ(decimalReadout(255), "255");
}

}  // namespace
}  // namespace kelo
