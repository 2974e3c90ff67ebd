// The search the results page starts with before the visitor has searched:
// the fixed conditions of the advanced page and the default order. A record
// page opened without a stored search (a lost session, a bookmark) walks
// this one, so its positions match the results page's.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kelo {

struct RunOptions;

struct DefaultSearch {
  // "WHERE t.a AND t.b", or empty.
  std::string where;
  // " ORDER BY t.f [DESC]", or empty.
  std::string order;
};

// How the table's and the sort field's names are written into the search:
// by default as the server's SQL takes them (sqlName: quoted unless plain),
// for the caller to put into its string literal whole; a page may give its
// own form (quoted and escaped for the literal at once).
using SearchNameForm = std::function<std::string(std::string_view name)>;

DefaultSearch defaultSearch(const RunOptions& options, const SearchNameForm& nameForm = {});

}  // namespace kelo
