// Whether a column may be left empty, as the field reader found it and the
// Fields page keeps it beside each column's type (its nullability list
// holds the word).
#pragma once

#include <string_view>

namespace kelo {

enum class Nullability {
  Unknown,    // the reader gave none (an Access file without a catalog entry)
  Required,   // NOT NULL without a default
  Nullable,   // may be NULL
  Defaulted,  // NOT NULL with a declared default: the database fills it in
};

// The Fields page's word ("Required", "Nullable", "Defaulted"); any other
// word, or none, is Unknown.
constexpr Nullability nullabilityOfWord(std::string_view word) {
  if (word == "Required") return Nullability::Required;
  if (word == "Nullable") return Nullability::Nullable;
  if (word == "Defaulted") return Nullability::Defaulted;
  return Nullability::Unknown;
}

}  // namespace kelo
