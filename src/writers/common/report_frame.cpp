/*
 * Prints the closing tags of the centred content table, then the generated-by banner.
 */
#include "writers/common/report_frame.h"

#include "generate/page_fragments.h"

namespace kelo {

void writeReportFrameEnd(Printer& out, const RunContext& run, FrameIndent indent) {
  // Nested puts </td> four blanks in and </tr> two, as they were opened; Flush leaves both at the
  // table's margin.
  const bool nested = indent == FrameIndent::Nested;
  out.print({{"cellIndent", nested ? "    " : ""},
             {"rowIndent", nested ? "  " : ""},
             {"banner", [&] { writeGeneratedBanner(out, run); }}},
            R"(
    «cellIndent»</td>
    «rowIndent»</tr>
    </table>
    </div>
    «banner»
  )");
}

}  // namespace kelo
