// ASP: keloTrim, PHP's trim in VBScript, so a value is trimmed alike in
// both languages.
#pragma once

#include "generate/printer.h"

namespace kelo {

// The function, written into the connection include beside keloClose.
void writeAspTrim(Printer& out);

}  // namespace kelo
