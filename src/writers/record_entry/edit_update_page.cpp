// The edit-update page: stores the record the edit form posts, counts the
// visitor's stored search again and sends the visitor to the record's detail
// page; only a failure shows a page of its own.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/record_entry/expected/CHANGES.md.

#include "writers/record_entry/edit_update_page.h"

#include "generate/page_fragments.h"
#include "generate/page_frame.h"
#include "generate/run_context.h"
#include "writers/common/page_member.h"
#include "writers/record_entry/edit_update_parts.h"
#include "writers/record_entry/record_refusals.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

// The end of the failure branch the script left open.
constexpr std::string_view kPhpErrorEnd = "\n<?php\n}\n?>\n\n";
constexpr std::string_view kAspErrorEnd = R"(<%
End If ' there was an error
%>)";

void writeErrorView(Printer& out, const RunContext& run) {
  writeBodyHeaderBlock(out, run, HeaderForm::IframeAware);
  out.line("<p><div class='pagetext' align='center'><b>ERROR:</b></div>");
  if (run.dialect().isPhp()) {
    // The reasons, and the form again with what the visitor typed.
    writePhpRefusalView(out, "\"" + phpDoubleQuotedText(run.pageBaseName()) +
                                 "_edit_detail.php?key=\" . urlencode($key) . \"&itemNumber=\" . $itemNumber");
  } else {
    writeAspRefusalView(out, "\"" + vbStringText(run.pageBaseName()) +
                                 "_edit_detail.asp?key=\" & Server.URLEncode(key) & \"&itemNumber=\" & itemNumber");
  }
  out.lines(run.dialect().pick(kPhpErrorEnd, kAspErrorEnd));
  writeGeneratedBanner(out, run);
}

}  // namespace

void writeEditUpdatePage(RunContext& run) {
  const EditUpdateFacts facts = editUpdateFacts(run);
  PageMember member = resultPageMember(run, "_edit_update", " Edit Detail",
                                       "Edit Update Page already exists.  Do you wish to overwrite it.");
  member.preamble = [&](Printer& out) {
    run.dialect().pick(writeEditUpdatePhpScript, writeEditUpdateAspScript)(out, run, facts);
  };
  member.body = [&](Printer& out) { writeErrorView(out, run); };
  writePageFrame(run, member);
}

}  // namespace kelo
