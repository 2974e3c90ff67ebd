#pragma once

// The run's own records and messages (the run token, the page owners'
// file, a refusal naming the table) spell a database name as it is: none of
// them is a page. The page writers have no such access (name_escapes.h).

#include <string>
#include <vector>

#include "generate/name_escapes.h"

namespace kelo {

class RunSpelling {
 public:
  static std::string spelled(const DbName& name) { return std::string(name.spelling({})); }
  static std::vector<std::string> spelled(const std::vector<DbName>& names) {
    std::vector<std::string> all;
    all.reserve(names.size());
    for (const DbName& name : names) all.push_back(spelled(name));
    return all;
  }
};

}  // namespace kelo
