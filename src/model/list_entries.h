#pragma once

// Every line of a list read into its typed entry, in list order: the one
// loop behind relationsOf, lookUpsOf, fieldLabelsOf and fieldTooltipsOf.

#include <string>
#include <string_view>
#include <vector>

#include "model/controls.h"

namespace kelo {

template <class Entry>
std::vector<Entry> entriesOf(const ListBox& lines, Entry (*entryOf)(std::string_view)) {
  std::vector<Entry> all;
  all.reserve(lines.size());
  for (const std::string& line : lines.items()) all.push_back(entryOf(line));
  return all;
}

}  // namespace kelo
