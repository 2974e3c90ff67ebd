// The record detail page.
//
// The lines that differ from the page as it was first written, and why, are
// listed in tests/writers/detail/expected/CHANGES.md.

#include "writers/detail/detail_page.h"

#include "generate/page_frame.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/page_member.h"
#include "writers/scripts/include_files.h"
#include "writers/common/row_key.h"
#include "writers/detail/detail_parts.h"

namespace kelo {

void writeDetailPage(RunContext& run) {
  // The lambdas below capture facts by reference, so it must stay alive until writePageFrame and
  // writeIncludedFiles return.
  const DetailFacts facts = detailFacts(run);

  PageMember member = projectPageMember(
      "_detail", " Detail", "Detail Page already exists.  Do you wish to overwrite it.", BodyTag::LinkColours);
  member.cleansRichText = true;
  member.phpIncludes = {PhpInclude::Order};
  // The ASP includes depend on whether a row key exists and on the form of the stored key.
  member.aspIncludes = aspRecordPageIncludes(true, rowKeyOf(run), storedKeyOf(run.options()).form);
  member.aspCloses = std::string(kAspDetailRecordsets);
  member.preamble = [&](Printer& out) {
    if (run.options().php()) {
      writeDetailPhpScript(out, run, facts);
    } else {
      writeDetailAspScript(out, run, facts);
    }
  };
  member.head = [&](Printer& out) { writeStyleLink(out, run); };
  // Order matters here: writeDetailFields leaves the tables open, the relations follow inside
  // them, and writeDetailNavigation closes them.
  member.body = [&](Printer& out) {
    writeDetailFields(out, run, facts);
    writeDetailRelations(out, run, facts);
    writeDetailNavigation(out, run, facts);
  };
  writePageFrame(run, member);
  writeIncludedFiles(run, member);
}

}  // namespace kelo
