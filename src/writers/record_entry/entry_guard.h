// The privilege guard of the record pages (edit, update, add, delete): a
// visitor whose privilege in the session is below the page's level, or who
// has none at all, is sent to the login form and the page ends there.
#pragma once

#include <string>

#include "generate/printer.h"

namespace kelo {

class RunContext;

struct EntryGuard {
  int threshold = 2;
  // The word of the ASP comment: "edit", "add", "delete".
  std::string aspWord = "edit";
  // The page to come back to after login, as a script expression; empty:
  // none is stored.
  std::string returnPage;
};

// VBScript compares Null and Empty with nothing, so a missing or non-numeric
// privilege is tested first: `If Session(...) < 2` let a Null through.
void writeAspEntryGuard(Printer& out, const RunContext& run, const EntryGuard& guard);
void writePhpEntryGuard(Printer& out, const RunContext& run, const EntryGuard& guard);

}  // namespace kelo
