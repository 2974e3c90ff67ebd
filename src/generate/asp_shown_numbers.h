// ASP: a stored number shown as the database writes it (keloShownNumber),
// whatever the server's locale, and a double with the fewest digits that
// read back as the same double (keloShownDouble), as PHP shows them.
#pragma once

#include "generate/printer.h"

namespace kelo {

// keloShownNumber, keloShownDouble and their exact arithmetic's helpers,
// written into the connection include beside keloClose.
void writeAspShownNumbers(Printer& out);

}  // namespace kelo
