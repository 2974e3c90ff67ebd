#include "pages/design/colour_readout.h"

#include <cstdint>

namespace kelo {

std::string hexReadout(ColorValue colour) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  auto value = static_cast<std::uint32_t>(colour);
  std::string text;
  do {
    text.insert(text.begin(), kDigits[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  return text;
}

std::string decimalReadout(int component) { return std::to_string(component); }

}  // namespace kelo
