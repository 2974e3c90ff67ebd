#include "writers/scripts/include_files.h"

#include <string>

#include "generate/clean_include.h"
#include "generate/printer.h"
#include "generate/run_context.h"
#include "writers/scripts/cleaner_stamp.h"
#include "writers/scripts/site_files.h"

namespace kelo {

namespace {

// Writes a carried file once in a run. A PHP one is PHP only, without a
// closing tag, so nothing it holds can send output before a page's headers.
void writeOnce(RunContext& run, std::string_view name) {
  const std::string file(name);
  if (run.produced(file)) return;
  auto sink = run.create(file);
  writeSiteFile(*sink, name);
  sink->close();
}

}  // namespace

std::vector<std::string_view> allPhpSiteIncludes() {
  std::vector<std::string_view> files{kPageInclude};
  files.insert(files.end(), kEveryPageIncludes.begin(), kEveryPageIncludes.end());
  for (const PhpInclude include : kPhpIncludes) files.push_back(phpIncludeFile(include));
  return files;
}

std::vector<std::string_view> allAspSiteIncludes() {
  std::vector<std::string_view> files;
  for (const AspInclude include : kAspIncludes) files.push_back(aspIncludeFile(include));
  return files;
}

void writeEveryPageIncludeFiles(RunContext& run) {
  if (!run.options().php()) return;
  writeOnce(run, kPageInclude);
  for (const std::string_view name : kEveryPageIncludes) writeOnce(run, name);
}

void writeIncludedFiles(RunContext& run, std::span<const PhpInclude> includes) {
  for (const PhpInclude include : includes) writeOnce(run, phpIncludeFile(include));
}

void writeIncludedFiles(RunContext& run, std::span<const AspInclude> includes) {
  for (const AspInclude include : includes) writeOnce(run, aspIncludeFile(include));
}

void writeIncludedFiles(RunContext& run, const PageMember& member) {
  if (run.options().php()) {
    writeIncludedFiles(run, member.phpIncludes);
  } else {
    writeIncludedFiles(run, member.aspIncludes);
  }
}

// media/site/kelo_clean.php or .asp and the parts it loads beside it. The
// PHP ones hold no closing tag, so they send nothing before a page's headers.
void writeCleanIncludeFile(RunContext& run) {
  if (!runCleansRichText(run)) return;
  for (const std::string_view part : run.options().php() ? kCleanPartsPhp : kCleanPartsAsp) writeOnce(run, part);
  const std::string_view name = run.options().php() ? kCleanIncludePhp : kCleanIncludeAsp;
  auto sink = run.create(std::string(name));
  if (run.options().php()) {
    writeSiteFile(*sink, name);
  } else {
    // Stamped with its own text (writers/scripts/cleaner_stamp.h).
    const std::string text = aspCleanerAsWritten();
    Printer out(*sink, {});
    for (std::size_t at = 0; at < text.size();) {
      const auto end = text.find("\r\n", at);
      out.raw(std::string_view(text).substr(at, end - at));
      at = end == std::string::npos ? text.size() : end + 2;
    }
  }
  sink->close();
}

}  // namespace kelo
