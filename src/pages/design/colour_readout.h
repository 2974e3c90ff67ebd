#pragma once

#include <string>

#include "base/colour.h"

namespace kelo {

// The screen sampler's read-outs. The hexadecimal value is the colour value
// itself, upper case without leading zeros, so blue's digits come first:
// pure blue "FF0000", red "FF", black "0".
std::string hexReadout(ColorValue colour);
// Red, green or blue in decimal, 0 to 255.
std::string decimalReadout(int component);

}  // namespace kelo
