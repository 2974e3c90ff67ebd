#include "writers/common/report_frame.h"

#include "generate/page_fragments.h"

namespace kelo {

void writeReportFrameEnd(Printer& out, const RunContext& run) {
  out.lines(R"(</td>
</tr>
</table>
</div>)");
  writeGeneratedBanner(out, run);
}

}  // namespace kelo
