// main.js, the tooltip engine of the generated forms (media/site/main.js).
//
// The engine is the program's own: it keeps the names and behaviour the
// pages and the data files rely on (Text, Style, FiltersEnabled, TipLayer,
// stm, htm, applyCssFilter, MoveTip, ViewTip, stickyhide, ReloadTip) and is
// written for today's browsers; the filter effects only take hold where a
// browser still has them.

#include "writers/scripts/tooltip_script.h"

#include "generate/run_context.h"
#include "writers/scripts/site_files.h"

namespace kelo {

void writeTooltipScript(RunContext& run) {
  auto sink = run.create("main.js");
  writeSiteFile(*sink, "main.js");
  sink->close();
}

}  // namespace kelo
