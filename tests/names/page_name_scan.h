#pragma once

// Every request, form, hidden-field, session and cookie name a generated
// site's pages read or post, read from the pages' own text (PHP by PHP's
// tokenizer, HTML by Python's html.parser, VBScript and JavaScript by the
// check's own readers), whatever wrote them: where a name is spelled as a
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

// What the page does with a request name: reads it, posts it (a form
// field, a query part), or reaches a form or a field by it in a script.
// Session keys and cookies are read.
enum class NameRole { Read, Posted, Reach };

// Where a request read looks: the post only (Request.Form, $_POST), the
// query only, or either (Request("x"), $_REQUEST).
enum class NameSource { Any, Post, Query };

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
  NameRole role = NameRole::Read;
  // The page names it by an expression the check cannot follow to a
  // literal: `name` holds the expression's text.
  bool unread = false;
  NameSource source = NameSource::Any;
};

struct Readings;

// Every name the files (each by its path under the site) use, from what
// the parsers read of them (read here when not given).
std::vector<NameUse> namesUsedIn(const std::map<std::string, std::string>& files);
std::vector<NameUse> namesUsedIn(const std::map<std::string, std::string>& files, const Readings& readings);

}  // namespace kelo::testing
