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
  const std::string noted =
      notes.text.empty() ? out.filled({{"number", std::string(notes.number)}}, "«number» = Err.Number")
                         : out.filled({{"number", std::string(notes.number)}, {"text", std::string(notes.text)}},
                                      "«number» = Err.Number: «text» = Err.Description");
  const auto scope = out.withVars({{"number", std::string(notes.number)}, {"noted", noted}});
  // Only Err and the connection's error list are read under the trap.
  if (!notes.database) {
    out.print("If Err.Number <> 0 And «number» = 0 Then «noted»");
  } else {
    out.print(R"(
      If Err.Number <> 0 And «number» = 0 Then
           «noted»
           If connect.Errors.Count > 0 Then keloNative = connect.Errors(0).NativeError: keloState = connect.Errors(0).SQLState & "": keloError = connect.Errors(0).Description
      End If)");
  }
  out.line("On Error GoTo 0");
}

}  // namespace kelo
