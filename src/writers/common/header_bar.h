// The bar of links at the top of every page: the site's header include and
// the administration pages' one.
#pragma once

#include <string_view>

#include "generate/printer.h"

namespace kelo {

// The bar's table (its opening tag given), one cell holding the links the
// callback writes at their own indent, and the break below it.
void writeHeaderBar(Printer& out, std::string_view table, const Printer::Callback& links);

}  // namespace kelo
