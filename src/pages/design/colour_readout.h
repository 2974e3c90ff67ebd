#pragma once

#include <string>

#include "base/colour.h"

namespace kelo {

// The screen sampler's read-outs. The hexadecimal value is written as a
// stylesheet writes it, red's two digits first, upper case and always six
// digits: pure blue "0000FF", red "FF0000", black "000000".
std::string hexReadout(ColorValue colour);
// Red, green or blue in decimal, 0 to 255.
std::string decimalReadout(int component);

}  // namespace kelo
