#pragma once

// Per form and per address: what a form posts (its fields, and the query of
// the address it posts to, resolved from its page; a form with no action
// posts to its own page; a GET form's browser drops its action's query) is
// what that page reads, and what a page reads
// from a post is what the forms that post to it carry. A page reads what
// its own code reads and what the files it includes read. A redirect
// (header('Location: ...'), Response.Redirect) to a page named as the
// site's own pages are must find its page.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "names/page_name_scan.h"
#include "names/parser_reads.h"

namespace kelo::testing {

struct TargetFault {
  // What is wrong, with the name and the pages.
  std::string fault;
  // Where: file:line (what stands there).
  std::string place;
};

struct TargetRules {
  // A name a form or a link may send that the page it goes to does not
  // read (a submit button), by that page's path.
  std::function<bool(const std::string& page, const std::string& name)> postedUnread;
  // A post read no form needs to carry, by its page's path.
  std::function<bool(const std::string& page, const std::string& name)> readUnposted;
  // A form's action or a link's address the check cannot follow to a page
  // that is listed with its reason: by its file, what it is ("a form's
  // action", "a link's address") and as the page writes it.
  std::function<bool(const std::string& file, const std::string& what, const std::string& written)> unreadable;
  // Whether a page's name, as a literal address names it, is one of the
  // site's own (its page base name before it): a link to it must find it.
  std::function<bool(const std::string& name)> ownPageName;
};

std::vector<TargetFault> formTargetFaults(const std::map<std::string, std::string>& files,
                                          const std::vector<NameUse>& uses, const Readings& readings,
                                          const TargetRules& rules);

}  // namespace kelo::testing
