#pragma once

// Writing an enumerator by its name: what logs and test failures show.

#include <array>
#include <cstddef>
#include <ostream>
#include <string_view>

namespace kelo {

// `names` holds the enumerators' names in their order, from 0; a value past
// them shows as its number.
template <typename Enum, std::size_t N>
std::ostream& writeEnumName(std::ostream& out, Enum value, const std::array<std::string_view, N>& names) {
  const auto index = static_cast<std::size_t>(value);
  if (index < N) return out << names[index];
  return out << static_cast<long long>(value);
}

}  // namespace kelo
