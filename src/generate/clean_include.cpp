#include "generate/clean_include.h"

#include <string>

#include "generate/printer.h"
#include "generate/run_context.h"
#include "writers/scripts/site_files.h"

namespace kelo {

bool runCleansRichText(const RunContext& run) { return !run.options().richText.fields.empty(); }

// media/site/kelo_clean.php or .asp. The PHP one holds no closing tag, so it
// sends nothing before a page's headers.
void writeCleanIncludeFile(RunContext& run) {
  if (!runCleansRichText(run)) return;
  const std::string_view name = run.options().php() ? kCleanIncludePhp : kCleanIncludeAsp;
  auto sink = run.create(std::string(name));
  writeSiteFile(*sink, name);
  sink->close();
}

void writeCleanIncludeLine(Printer& out, bool php) {
  if (php) {
    out.print({{"cleaner", kCleanIncludePhp}}, "<?php require_once('«cleaner»'); ?>");
  } else {
    out.print({{"cleaner", kCleanIncludeAsp}}, R"(<!--#include file="«cleaner»" -->)");
  }
}

void writeAspCleanInclude(Printer& out, const RunContext& run) {
  if (runCleansRichText(run)) writeCleanIncludeLine(out, false);
}

}  // namespace kelo
