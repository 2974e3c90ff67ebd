// ASP: what a page opened, closed on every way out of it.
//
// A page stops on its last line or on Response.End (Response.Redirect ends
// the page too). The connection include includes the site's kelo_close.asp
// (AspInclude::Close), whose keloClose closes each listed recordset that is
// still open, then the connection; every page calls it with its recordsets
// before each stop that follows the include, and at its end. A procedure closes the recordsets it opens
// itself. Never inside a transaction: ADO refuses to close a connection
// with one pending.
#pragma once

#include <string_view>

#include "generate/printer.h"

namespace kelo {

// The call, before a stop or at the page's end: recordsets is the page's
// list of them, as VBScript names parted by ", " ("" for none).
void writeAspClose(Printer& out, std::string_view recordsets, CodePlace where = CodePlace::current());

// The page's last lines: a script block of the call alone.
void writeAspPageEnd(Printer& out, std::string_view recordsets);

}  // namespace kelo
