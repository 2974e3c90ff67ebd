/*
 * Maps the alignment list's position to the tooltip engine's preset; any other position gives "2".
 */
#include "writers/common/tooltip_style.h"

namespace kelo {

std::string tooltipStyleOf(int alignIndex) {
  switch (alignIndex) {
    case 1:
      return "12";
    case 2:
      return "1";
    case 3:
      return "3";
    default:
      return "2";
  }
}

}  // namespace kelo
