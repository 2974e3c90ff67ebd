#pragma once

// Writing an enumerator by its name: what logs and test failures show.

#include <array>
#include <cstddef>
#include <ostream>
#include <string_view>
#include <utility>

namespace kelo {

// `names` holds the enumerators' names in their order, from 0; a value past
// them shows as its number.
template <typename Enum, std::size_t N>
std::ostream& writeEnumName(std::ostream& out, Enum value, const std::array<std::string_view, N>& names) {
  const auto index = static_cast<std::size_t>(value);
  if (index < N) return out << names[index];
  return out << static_cast<long long>(value);
}

// The same for enumerators with values of their own: `names` pairs each
// value with its name; a value not among them shows as its number.
template <typename Enum>
using EnumName = std::pair<Enum, std::string_view>;

template <typename Enum, std::size_t N>
std::ostream& writeEnumName(std::ostream& out, Enum value, const std::array<EnumName<Enum>, N>& names) {
  for (const auto& [named, name] : names)
    if (named == value) return out << name;
  return out << static_cast<long long>(value);
}

}  // namespace kelo
