#include "writers/common/back_to_results.h"

#include <string>

namespace kelo {

void writeBackToResults(Printer& out, const Dialect& d, std::string_view prefix, std::string_view href) {
  out.raw("<br>");
  out.raw("<div align=\"center\">");
  out.lines(d.ifBlock(d.pick("!isset($keloIfr)", "keloIfr = \"\"")));
  out.raw(std::string(prefix) + "<a class='links' href='" + std::string(href) + "'>Back to search results</a>");
  out.lines(d.endIfBlock());
  out.raw("</div>");
}

}  // namespace kelo
