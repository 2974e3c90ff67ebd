#pragma once

#include <string>
#include <string_view>

#include "model/design_colours.h"

namespace kelo {

// Conversions of project file text, failing as the file's readers always did:
// a text that is no number is a type mismatch, one outside 16 bits an overflow.
int toInteger16(std::string_view text);
bool toBoolean(std::string_view text);
// Items 1 to 3 of a colour line, each clamped to 0..255 so that no
// stylesheet gets a broken colour from a damaged file.
RgbTriple toRgb(std::string_view line);

}  // namespace kelo
