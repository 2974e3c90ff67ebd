// The privilege guard of the record pages (edit, update, add, delete): a
// visitor whose privilege in the session is below the page's level, or who
// has none at all, is sent to the login form and the page ends there.
#pragma once

#include <string>

#include "generate/printer.h"
#include "writers/common/page_guard.h"

namespace kelo {

class RunContext;

struct EntryGuard {
  Privilege threshold = Privilege::Modify;
  // The words of the comments: "edit", "add", "delete"; PHP's "view".
  std::string aspWord = "edit";
  std::string phpWord = "view";
  // The page to come back to after login, as a script expression; empty:
  // none is stored.
  std::string returnPage;
};

// A missing or non-numeric privilege is tested first: VBScript's
// `If Session(...) < 2` let a Null through, and PHP 8 compares a text
// privilege with the number as text. Both read the level afresh from the
// login table; the ASP guard over the page's connection, so it comes after
// the connection include.
void writeAspEntryGuard(Printer& out, const RunContext& run, const EntryGuard& guard);
void writePhpEntryGuard(Printer& out, const RunContext& run, const EntryGuard& guard);

// The page's guard as pageGuardOf decides it (nothing where the project
// asks no log-in for the page), in the run's language.
void writeEntryGuard(Printer& out, const RunContext& run, GuardedPage page);

}  // namespace kelo
