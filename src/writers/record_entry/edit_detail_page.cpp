// The record edit form: one record of the visitor's stored search, by its
// position, in a form that posts to the edit-update page, with PREVIOUS,
// NEXT and a delete button.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/record_entry/expected/CHANGES.md.

#include "writers/record_entry/edit_detail_page.h"

#include "generate/page_frame.h"
#include "generate/run_context.h"
#include "writers/common/page_member.h"
#include "writers/scripts/include_files.h"
#include "writers/common/row_key.h"
#include "writers/record_entry/edit_detail_parts.h"
#include "writers/record_entry/shown_values.h"
#include "writers/scripts/digest_script.h"

namespace kelo {

void writeEditDetailPage(RunContext& run) {
  const EditDetailFacts facts = editDetailFacts(run);

  PageMember member = projectPageMember("_edit_detail", " Edit Detail",
                                        "Edit Detail Page already exists.  Do you wish to overwrite it.",
                                        BodyTag::EditFocus);
  member.closesRecordset = true;
  member.cleansRichText = true;
  member.phpIncludes = {PhpInclude::Order};
  member.aspIncludes = aspRecordPageIncludes(true, rowKeyOf(run), facts.keyForm);
  member.aspIncludes.push_back(AspInclude::RecordFingerprint);
  member.preamble = [&](Printer& out) {
    run.dialect().pick(writeEditDetailPhpScript, writeEditDetailAspScript)(out, run, facts);
  };
  member.head = [&](Printer& out) { writeEditDetailHead(out, run, facts); };
  member.body = [&](Printer& out) { writeEditDetailForm(out, run, facts); };
  writePageFrame(run, member);
  writeIncludedFiles(run, member);
  if (editFormCarriesDigest(run, facts)) writeDigestScript(run);
}

}  // namespace kelo
