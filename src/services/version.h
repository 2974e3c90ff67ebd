#pragma once

#include <string_view>

namespace kelo {

// The program's version as the user sees it, shown on every page, written
// into project files and every generated page.
constexpr std::string_view versionString() { return "3.2.6"; }

}  // namespace kelo
