#include "writers/common/asp_error_trap.h"

#include <string>

namespace kelo {

void writeAspTrapped(Printer& out, std::string_view step, const AspTrapNotes& notes, CodePlace where) {
  out.line("On Error Resume Next");
  out.print(step, where);
  if (notes.number.empty()) {  // the step tests Err itself
    out.line("On Error GoTo 0");
    return;
  }
  const std::string number(notes.number);
  std::string noted = number + " = Err.Number";
  if (!notes.text.empty()) noted += ": " + std::string(notes.text) + " = Err.Description";
  // Only Err and the connection's error list are read under the trap.
  if (!notes.database) {
    out.print({{"test", "If Err.Number <> 0 And " + number + " = 0 Then"}, {"noted", noted}}, "«test» «noted»");
  } else {
    out.print({{"test", "If Err.Number <> 0 And " + number + " = 0 Then"}, {"noted", noted}}, R"(
      «test»
           «noted»
           If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
      End If)");
  }
  out.line("On Error GoTo 0");
}

}  // namespace kelo
