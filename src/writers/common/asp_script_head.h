// The opening of an ASP page's script up to its own declarations.
#pragma once

#include "generate/printer.h"

namespace kelo {

struct AspScriptHead {
  // The include of the MySQL date functions, before the script opens.
  bool mysqlDates = false;
  bool optionExplicit = false;
  // The ADO cursor and lock constants of a page that opens recordsets to
  // change records.
  bool adoConstants = true;
};

// The language, the script block opened (it stays open), the buffered
// answer and the single-value check, with what head asks for around them.
void writeAspScriptHead(Printer& out, const AspScriptHead& head);

}  // namespace kelo
