#include "generate/privilege.h"

namespace kelo {

std::string levelText(Privilege privilege) { return std::to_string(levelOf(privilege)); }

Printer::VarList privilegeRangeVars() {
  return {{"lowestLevel", levelText(kPrivileges.front())}, {"highestLevel", levelText(kPrivileges.back())}};
}

}  // namespace kelo
