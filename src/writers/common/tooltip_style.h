// The tooltip engine's style preset for the Formatting page's tooltip
// alignment, as the search, add and edit forms pass it to the engine.
#pragma once

#include <string>

namespace kelo {

// The preset of the alignment list's position (0 to 3: left, right, center,
// float): "2", "12", "1" or "3"; "2" when none is chosen.
std::string tooltipStyleOf(int alignIndex);

}  // namespace kelo
