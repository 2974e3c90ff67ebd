#include "writers/common/field_tests.h"

#include <algorithm>

#include "generate/run_options.h"

namespace kelo {

bool isDetailField(const RunOptions& options, const DbName& name) {
  const auto& chosen = options.fieldLists.chosenFields;
  return std::find(chosen.begin(), chosen.end(), name) != chosen.end();
}

}  // namespace kelo
