// The search form page.
//
// What the page's guards, quoting and encodings protect against is listed
// beside its expected copies, in tests/writers/search_form/expected/CHANGES.md.

#include "writers/search_form/search_form_page.h"

#include "generate/page_frame.h"
#include "generate/run_context.h"
#include "services/dialogs.h"
#include "writers/common/page_member.h"
#include "writers/fields/search_controls.h"
#include "writers/search_form/search_form_parts.h"

namespace kelo {

void writeSearchFormPage(RunContext& run) {
  const SearchFields fields = searchFieldFacts(run.options(), run.dialect());
  // A choice the form cannot offer beside another is named, not dropped
  // silently.
  for (const auto& notice : searchControlNotices(run.options(), run.dialect()))
    run.inform(notice, "Search Form");

  PageMember member = projectPageMember("_search_form", " Search", "The Search Form Page already exists.  Overwrite it.",
                                        BodyTag::SearchFocus);
  member.preamble = [&](Printer& out) { writeSearchFormScriptHeader(out, run, fields); };
  member.head = [&](Printer& out) { writeSearchFormHead(out, run, fields); };
  member.body = [&](Printer& out) { writeSearchFormBody(out, run, fields); };
  writePageFrame(run, member);
}

}  // namespace kelo
