// The search the results page starts with before the visitor has searched:
// the fixed conditions of the advanced page and the default order. A record
// page opened without a stored search (a lost session, a bookmark) walks
// this one, so its positions match the results page's.
#pragma once

#include <string>

namespace kelo {

class ProjectModel;
struct RunOptions;

struct DefaultSearch {
  // "WHERE t.a AND t.b", or empty.
  std::string where;
  // " ORDER BY t.f [DESC]", or empty.
  std::string order;
};

DefaultSearch defaultSearch(const RunOptions& options);
DefaultSearch defaultSearch(const ProjectModel& model);

}  // namespace kelo
