// The bar of links at the top of every page: the site's header include and
// the administration pages' one.
#pragma once

#include <string_view>

#include "generate/printer.h"

namespace kelo {

class RunContext;

// The bar's table (its opening tag given), one cell holding the links the
// callback writes at their own indent, and the break below it.
void writeHeaderBar(Printer& out, std::string_view table, const Printer::Callback& links);

// The bar's log-out link: it posts the hidden form keloLogout, which carries
// the session's login token, to logout«pageExt»?root=«root», so that only
// the site's own pages log a visitor out. Followed without a script, the
// link only leads on to the start page. `caption` is the link's second
// line, its text and "</a>".
void writeLogoutLink(Printer& out, const RunContext& run, std::string_view root, std::string_view caption);

}  // namespace kelo
