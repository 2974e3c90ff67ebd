#include "pages/design/colour_readout.h"

namespace kelo {

std::string hexReadout(ColorValue colour) {
  return byteToHex(redOf(colour)) + byteToHex(greenOf(colour)) + byteToHex(blueOf(colour));
}

std::string decimalReadout(int component) { return std::to_string(component); }

}  // namespace kelo
