#include "writers/common/numeric_key.h"

namespace kelo {

// "D": "$" is the text's end, not the place before a final line break.
std::string phpNumericKeyTest(const std::string& expression) {
  return "preg_match('/^[-+]?[0-9]+$/D', (string)" + expression + ")";
}

}  // namespace kelo
