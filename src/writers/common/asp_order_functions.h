// ASP: the order of a search kept as terms (order_terms.h), each
// Array(column, descending, how it compares, name), and its ORDER BY text made
// from them, so no page reads SQL back.
#pragma once

#include "generate/printer.h"

namespace kelo {

// keloOrderBy(terms): " ORDER BY …" ("" without terms); and
// keloStoredOrder(terms, order): the terms kept beside an order's text when
// they made that text, else False.
void writeAspOrderFunctions(Printer& out);

}  // namespace kelo
