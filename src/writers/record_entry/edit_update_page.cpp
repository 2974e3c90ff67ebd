// The edit-update page: stores the record the edit form posts, counts the
// visitor's stored search again and sends the visitor to the record's detail
// page; only a failure shows a page of its own.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/record_entry/expected/CHANGES.md.

#include "writers/record_entry/column_facts.h"
#include "writers/record_entry/edit_update_page.h"

#include "generate/page_fragments.h"
#include "generate/page_frame.h"
#include "generate/run_context.h"
#include "writers/common/row_key.h"
#include "writers/common/page_member.h"
#include "writers/scripts/include_files.h"
#include "writers/record_entry/edit_update_parts.h"
#include "writers/record_entry/record_refusals.h"
#include "generate/literals.h"

namespace kelo {

namespace {

// Before the page: the script that stores the record, and the opening of
// its failure branch (PHP: with the reasons gathered).
void writeEditUpdatePreamble(Printer& out, RunContext& run, const EditUpdateFacts& facts) {
  if (run.dialect().php()) {
    out.print({{"script", [&] { writeEditUpdatePhpScript(out, run, facts); }},
               {"refusals", [&] { writeEditUpdatePhpRefusals(out, run, facts); }}},
              R"(
      «script»
      else
      {
      «refusals»
      ?>)");
    return;
  }
  out.print({{"script", [&] { writeEditUpdateAspScript(out, run, facts); }}}, R"(
    «script»
    Else
    %>)");
}

// The reasons, and the form again with what the visitor typed (after a
// stale form: both values, and the record as it is now), on the row it
// showed (RowKey).
void writeEditUpdateRefusalView(Printer& out, RunContext& run) {
  const bool rowKey = !rowKeyOf(run.options()).empty();
  const OutsideText base{run.pageBaseName()};
  if (run.dialect().php()) {
    writePhpRefusalView(out, run,
                        out.filled({{"base", base}, {"rowArg", rowKey ? " . $keloRowArg" : ""}},
                                   R"("«base:phpq»_edit_detail.php?«keyParam»=" . urlencode($key)«rowArg» . )"
                                   R"("&«itemNumberParam»=" . $itemNumber)"),
                        true);
    return;
  }
  writeAspRefusalView(out, run,
                      out.filled({{"base", base}, {"rowArg", rowKey ? " & keloRowRequestArg()" : ""}},
                                 R"("«base:vb»_edit_detail.asp?«keyParam»=" & Server.URLEncode(key)«rowArg» & )"
                                 R"("&«itemNumberParam»=" & itemNumber)"),
                      true);
}

// The close of the failure branch the preamble opened.
void writeFailureBranchEnd(Printer& out, const Dialect& d) {
  if (d.php()) {
    out.print(R"(

      <?php
      }
      ?>

      )");
    return;
  }
  out.print(R"(
    <%
    End If ' there was an error
    %>)");
}

}  // namespace

// The script redirects once the record is stored, so the page itself is the
// view of the script's failure branch: the branch opens after the script,
// around the page's head and error view, and closes before the banner.
void writeEditUpdatePage(RunContext& run) {
  const EditUpdateFacts facts = editUpdateFacts(run);
  PageMember member = resultPageMember(run, "_edit_update", " Edit Detail",
                                       "Edit Update Page already exists.  Do you wish to overwrite it.");
  member.cleansRichText = true;
  member.phpIncludes = {PhpInclude::Order, PhpInclude::ColumnChecks};
  member.aspIncludes = aspRecordPageIncludes(false, rowKeyOf(run), KeyForm::Text);
  member.aspIncludes.push_back(AspInclude::ColumnChecks);
  member.aspIncludes.push_back(AspInclude::RecordFingerprint);
  member.aspCloses = std::string(kAspColumnsRecordset);
  member.preamble = [&](Printer& out) { writeEditUpdatePreamble(out, run, facts); };
  member.body = [&](Printer& out) {
    out.print({{"header", [&] { writeBodyHeaderBlock(out, run, HeaderForm::IframeAware); }},
               {"refusalView", [&] { writeEditUpdateRefusalView(out, run); }},
               {"branchEnd", [&] { writeFailureBranchEnd(out, run.dialect()); }},
               {"banner", [&] { writeGeneratedBanner(out, run); }},
               {"heading", std::string(kRefusalHeading)}},
              R"(
      «header»
      «heading»
      «refusalView»
      «branchEnd»
      «banner»)");
  };
  writePageFrame(run, member);
  writeIncludedFiles(run, member);
}

}  // namespace kelo
