#include "pages/design/colour_readout.h"

#include <gtest/gtest.h>

namespace kelo {
namespace {

// The hex read-out is what a person copies into a stylesheet: red, green,
// blue, two digits each.
TEST(ColourReadout, HexIsInWebOrderWithSixUpperCaseDigits) {
  const struct {
    ColorValue colour;
    const char* hex;
  } cases[] = {
      {makeColor(0, 52, 101), "003465"},    {makeColor(0, 0, 255), "0000FF"},
      {makeColor(255, 0, 0), "FF0000"},     {0, "000000"},
      {makeColor(255, 255, 255), "FFFFFF"}, {makeColor(0, 255, 0), "00FF00"},
      {makeColor(10, 11, 12), "0A0B0C"},    {makeColor(1, 0, 0), "010000"},
      {makeColor(255, 255, 204), "FFFFCC"},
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
