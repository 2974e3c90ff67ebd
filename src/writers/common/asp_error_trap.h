// ASP: a step that may fail, under an error trap of its own.
//
// VBScript's On Error Resume Next goes on past any failing line, the
// condition of an If among them (which then runs its Then branch), until
// it is switched off. So the trap is on for one step only: the step's
// lines, then the failure noted, then On Error GoTo 0 before anything
// else runs; the page tests what was noted, never Err after the trap.
#pragma once

#include <string_view>

#include "generate/printer.h"

namespace kelo {

// Where a trapped step notes its failure; the page Dims the names and sets
// the number to 0 before its first trapped step. Only the first failure is
// kept, so a roll-back after a failed write keeps the write's error.
struct AspTrapNotes {
  std::string_view number = "keloErr";     // Err.Number; "" where the step tests Err itself
  std::string_view text = "keloErrText";   // Err.Description; "" notes none
  // And the database's own error, from the connection's list: its number,
  // SQL state and text in keloNative, keloState and keloError.
  bool database = false;
};

inline constexpr AspTrapNotes kAspDatabaseTrap{.database = true};
// The administration's statements: the number and the database's own,
// whose text no page shows.
inline constexpr AspTrapNotes kAspUserTrap{.text = "", .database = true};

// The step (a template, printed with the caller's variables) under its
// own trap.
void writeAspTrapped(Printer& out, std::string_view step, const AspTrapNotes& notes = {},
                     CodePlace where = CodePlace::current());

}  // namespace kelo
