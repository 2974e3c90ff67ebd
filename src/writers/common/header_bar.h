// The bar of links at the top of every page: the site's header include and
// the administration pages' one.
#pragma once

#include <string>
#include <string_view>

#include "generate/printer.h"

namespace kelo {

class RunContext;

// The bar's table (its opening tag given), one cell holding the links the
// callback writes at their own indent, and the break below it.
void writeHeaderBar(Printer& out, std::string_view table, const Printer::Callback& links);

// The bar's log-out control: a form of its own (keloLogout) that posts the
// session's login token to logout«pageExt»?root=«root» through a submit
// button styled as the bar's links, so it logs out without a script and
// only the site's own pages log a visitor out. `caption` is the button's
// second line, its text and "</button></form>".
void writeLogoutLink(Printer& out, const RunContext& run, std::string_view root, std::string_view caption);

// ASP: the script that writes the log-out form's token, only for the
// browser that holds the session's own cookie (as the header holds it).
std::string aspLogoutTokenScript(Printer& out, const RunContext& run);

}  // namespace kelo
