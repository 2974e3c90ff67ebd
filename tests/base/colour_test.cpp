/*
 * Checks the colour helpers: hex text of RGB triples, two-digit hex of one byte, packing three
 * components into one `ColorValue` with red in the low byte, and splitting it back. Table-driven
 * cases run under `SCOPED_TRACE` so a failure names its case, and the `static_assert`s at the end
 * require `makeColor`, `blueOf` and `clampComponent` to work in constant expressions.
 */
#include "base/colour.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using kelo::ColorValue;

TEST(Colour, HexColourText)
{
    struct Case {
        int r, g, b;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {0, 52, 101, "#003465"},    {210, 223, 234, "#D2DFEA"},
        {255, 247, 206, "#FFF7CE"}, {160, 160, 160, "#A0A0A0"},
        {0, 0, 0, "#000000"},       {255, 255, 255, "#FFFFFF"},
        // Out-of-range components add no digits instead of being clamped.
        {256, 0, 0, "#0000"},       {-1, 0, 0, "#0000"},
        {0, 0, 300, "#0000"},       {-1, 256, 999, "#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(kelo::rgbToHexColor(c.r, c.g, c.b), c.expected);
    }
}

TEST(Colour, ByteToHexRoundTripsAndRejectsOutOfRange)
{
    std::set<std::string> seen;
    for (int v = 0; v <= 255; ++v) {
        SCOPED_TRACE(v);
        const std::string hex = kelo::byteToHex(v);
        ASSERT_EQ(hex.size(), 2u);
        EXPECT_EQ(std::stoi(hex, nullptr, 16), v);
        // Digits are upper case, as in the hex colours above.
        EXPECT_EQ(hex.find_first_of("abcdef"), std::string::npos);
        // Each of the 256 values must give a different text.
        EXPECT_TRUE(seen.insert(hex).second);
    }
    for (const int v : {-1, 256, -32768, 32767}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(kelo::byteToHex(v), "");
    }
}

TEST(Colour, MakeColorPacksAndClamps)
{
    struct Case {
        int r, g, b;
        ColorValue expected;
    };
    // Red is the low byte: 0 + 52*256 + 101*65536 = 6632448. Each component is clamped to 0..255
    // before packing, so 300 gives 255 and a blue of 32767 gives 0xFF0000.
    const std::vector<Case> cases = {
        {0, 52, 101, 6632448},
        {131, 149, 188, 12359043},
        {255, 255, 255, 0xFFFFFF},
        {300, 0, 0, 255},
        {0, 256, 0, 0xFF00},
        {0, 0, 32767, 0xFF0000},
        // Negative components count as 0.
        {-1, 0, 0, 0},
        {5, -200, 7, 5 + 65536 * 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                     std::to_string(c.b));
        EXPECT_EQ(kelo::makeColor(c.r, c.g, c.b), c.expected);
    }
}

TEST(Colour, SplitIntoComponents)
{
    struct Case {
        ColorValue colour;
        int r, g, b;
    };
    // 12359043 is 131 + 149*256 + 188*65536, the inverse of the packing above; -1 has every low
    // bit set, so each component reads 255.
    const std::vector<Case> cases = {
        {12359043, 131, 149, 188},
        {0, 0, 0, 0},
        {0xFFFFFF, 255, 255, 255},
        // System colours are split as plain values, top byte ignored.
        {static_cast<ColorValue>(0x80000005u), 5, 0, 0},
        {-1, 255, 255, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(kelo::redOf(c.colour), c.r);
        EXPECT_EQ(kelo::greenOf(c.colour), c.g);
        EXPECT_EQ(kelo::blueOf(c.colour), c.b);
    }
}

TEST(Colour, ComponentsSurviveARoundTrip)
{
    for (const int v : {0, 1, 127, 128, 254, 255}) {
        SCOPED_TRACE(v);
        // Green and blue differ from red, so a swapped byte would show.
        const ColorValue c = kelo::makeColor(v, 255 - v, v / 2);
        EXPECT_EQ(kelo::redOf(c), v);
        EXPECT_EQ(kelo::greenOf(c), 255 - v);
        EXPECT_EQ(kelo::blueOf(c), v / 2);
    }
}

// Compile-time checks: these functions must stay constexpr.
static_assert(kelo::makeColor(0, 52, 101) == 6632448);
static_assert(kelo::blueOf(12359043) == 188);
static_assert(kelo::clampComponent(-5) == 0 && kelo::clampComponent(999) == 255);

}  // namespace
