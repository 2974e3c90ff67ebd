// The link from a record's page back to the results page it came from.
#pragma once

#include <string_view>

#include "generate/dialect.h"
#include "generate/printer.h"

namespace kelo {

// The link, after a break and centred, to the address in backToSearch; a
// page shown in an inline frame of another leaves it out. prefix goes before
// the link on its line, href is how the page writes the address.
void writeBackToResults(Printer& out, const Dialect& d, std::string_view prefix, std::string_view href);

}  // namespace kelo
