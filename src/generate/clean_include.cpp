#include "generate/clean_include.h"

#include <string>

#include "generate/printer.h"
#include "generate/run_context.h"

namespace kelo {

bool runCleansRichText(const RunContext& run) { return !run.options().richText.fields.empty(); }

void writeCleanIncludeLine(Printer& out, Script pages) {
  if (pages == Script::Php) {
    out.print({{"cleaner", kCleanIncludePhp}}, "<?php require_once('«cleaner»'); ?>");
  } else {
    out.print({{"cleaner", kCleanIncludeAsp}}, R"(<!--#include file="«cleaner»" -->)");
  }
}

void writeAspCleanInclude(Printer& out, const RunContext& run) {
  if (runCleansRichText(run)) writeCleanIncludeLine(out, Script::Asp);
}

}  // namespace kelo
