// Colour values as the wizard's controls hold them (red in the lowest byte,
// then green, then blue) and as web pages write them ("#RRGGBB").
#pragma once

#include <cstdint>
#include <string>

namespace kelo {

using ColorValue = std::int32_t;

// Work on the unsigned bit pattern so that values with the top bit set
// (system colours) split like any other value instead of sign-extending.
constexpr int redOf(ColorValue c)
{
    return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFFu);
}

constexpr int greenOf(ColorValue c)
{
    return static_cast<int>((static_cast<std::uint32_t>(c) >> 8) & 0xFFu);
}

constexpr int blueOf(ColorValue c)
{
    return static_cast<int>((static_cast<std::uint32_t>(c) >> 16) & 0xFFu);
}

constexpr int clampComponent(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// A component above 255 counts as 255. Negative components count as 0 so a
// bad component can never spill into its neighbours or the top byte.
constexpr ColorValue makeColor(int r, int g, int b)
{
    return clampComponent(r) + 256 * clampComponent(g) +
           65536 * clampComponent(b);
}

// Two upper-case hex digits for 0..255; "" for anything else.
inline std::string byteToHex(int value)
{
    if (value < 0 || value > 255)
        return {};
    constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[value >> 4], kDigits[value & 0xF]};
}

// "#" + two digits per component. An out-of-range component adds no digits,
// so the text comes out short (e.g. "#0000") rather than clamped.
inline std::string rgbToHexColor(int r, int g, int b)
{
    return "#" + byteToHex(r) + byteToHex(g) + byteToHex(b);
}

}  // namespace kelo
