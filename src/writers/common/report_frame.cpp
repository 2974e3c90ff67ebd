#include "writers/common/report_frame.h"

#include "generate/page_fragments.h"

namespace kelo {

void writeReportFrameEnd(Printer& out, const RunContext& run) {
  out.print({{"banner", [&] { writeGeneratedBanner(out, run); }}}, R"(
    </td>
    </tr>
    </table>
    </div>
    «banner»
  )");
}

}  // namespace kelo
