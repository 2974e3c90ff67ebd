#include "generate/asp_page_close.h"

#include <string>

namespace kelo {

void writeAspClose(Printer& out, std::string_view recordsets, CodePlace where) {
  out.print({{"recordsets", std::string(recordsets)}}, "keloClose Array(«recordsets»)", where);
}

void writeAspPageEnd(Printer& out, std::string_view recordsets) {
  out.line("<%");
  writeAspClose(out, recordsets);
  out.line("%>");
}

}  // namespace kelo
