#pragma once

// Every request, form, hidden-field, session and cookie name a generated
// site's pages read or post, read from the pages' own text (PHP, VBScript,
// HTML and JavaScript), whatever wrote them: where a name is spelled as a
// literal (a query part, a request or session read, a form field's or a
// form's name, a script's reach into a form, a cookie set or read), given to
// a variable or a function that reads the request by it, or compared with
// the name of each posted value in a loop over them.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace kelo::testing {

enum class NameKind { Request, Session, Cookie };

struct NameUse {
  std::string file;
  std::size_t line = 0;
  NameKind kind = NameKind::Request;
  // The name as the literal spells it.
  std::string name;
  // The literal is the start of the name: the page joins more to it.
  bool open = false;
  // Where the page spells it: "a query part", "a session read" ...
  std::string place;
};

// Every name the files (each by its path under the site) use.
std::vector<NameUse> namesUsedIn(const std::map<std::string, std::string>& files);

}  // namespace kelo::testing
