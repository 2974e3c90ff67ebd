#include "generate/asp_page_close.h"

#include <string>

#include "generate/asp_shown_numbers.h"
#include "generate/asp_trim.h"

namespace kelo {

void writeAspPageProcedures(Printer& out) {
  // A name never Set is Empty, one let go is Nothing; a recordset made and
  // not opened (or closed already) has State 0 (adStateClosed). VBScript's
  // And tests both sides, so each test stands alone.
  out.print(R"(
    ' What the page opened, closed before it stops: each recordset listed
    ' that is still open, then the connection.
    Sub keloClose(recordsets)
         Dim keloOpen
         For Each keloOpen In recordsets
              If IsObject(keloOpen) Then
                   If Not keloOpen Is Nothing Then
                        If keloOpen.State <> 0 Then keloOpen.Close
                   End If
              End If
         Next
         If IsObject(connect) Then
              If Not connect Is Nothing Then
                   If connect.State <> 0 Then connect.Close
              End If
         End If
    End Sub
  )");
  writeAspTrim(out);
  writeAspShownNumbers(out);
}

void writeAspClose(Printer& out, std::string_view recordsets, CodePlace where) {
  out.print({{"recordsets", std::string(recordsets)}}, "keloClose Array(«recordsets»)", where);
}

void writeAspPageEnd(Printer& out, std::string_view recordsets) {
  out.line("<%");
  writeAspClose(out, recordsets);
  out.line("%>");
}

}  // namespace kelo
