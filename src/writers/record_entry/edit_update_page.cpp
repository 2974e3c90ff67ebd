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
#include "writers/common/row_key.h"
#include "writers/common/page_member.h"
#include "writers/record_entry/edit_update_parts.h"
#include "writers/record_entry/record_refusals.h"
#include "generate/literals.h"

namespace kelo {

// The script redirects once the record is stored, so the page itself is the
// view of the script's failure branch: the branch opens after the script,
// around the page's head and error view, and closes before the banner.
void writeEditUpdatePage(RunContext& run) {
  const EditUpdateFacts facts = editUpdateFacts(run);
  const Dialect d = run.dialect();
  PageMember member = resultPageMember(run, "_edit_update", " Edit Detail",
                                       "Edit Update Page already exists.  Do you wish to overwrite it.");
  member.cleansRichText = true;
  member.preamble = [&](Printer& out) {
    if (d.php()) {
      out.print({{"script", [&] { writeEditUpdatePhpScript(out, run, facts); }},
                 {"refusals", [&] { writeEditUpdatePhpRefusals(out, run, facts); }}},
                R"(
        «script»
        else
        {
        «refusals»
        ?>)");
    } else {
      out.print({{"script", [&] { writeEditUpdateAspScript(out, run, facts); }}}, R"(
        «script»
        Else
        %>)");
    }
  };
  member.body = [&](Printer& out) {
    const auto refusalView = [&] {
      if (d.php()) {
        // The reasons, and the form again with what the visitor typed (after
        // a stale form: both values, and the record as it is now).
        // The form again on the row it showed (RowKey).
        const std::string rowArg = rowKeyOf(run.options()).empty() ? "" : " . $keloRowArg";
        writePhpRefusalView(out, "\"" + phpDoubleQuotedText(run.pageBaseName()) +
                                     "_edit_detail.php?key=\" . urlencode($key)" + rowArg + " . \"&itemNumber=\" . $itemNumber",
                            true);
      } else {
        const std::string rowArg = rowKeyOf(run.options()).empty() ? "" : " & keloRowRequestArg()";
        writeAspRefusalView(out, "\"" + vbStringText(run.pageBaseName()) +
                                     "_edit_detail.asp?key=\" & Server.URLEncode(key)" + rowArg + " & \"&itemNumber=\" & itemNumber",
                            true);
      }
    };
    const auto branchEnd = [&] {
      if (d.php()) {
        out.print(R"(

          <?php
          }
          ?>

          )");
      } else {
        out.print(R"(
          <%
          End If ' there was an error
          %>)");
      }
    };
    out.print({{"header", [&] { writeBodyHeaderBlock(out, run, HeaderForm::IframeAware); }},
               {"refusalView", refusalView},
               {"branchEnd", branchEnd},
               {"banner", [&] { writeGeneratedBanner(out, run); }}},
              R"(
      «header»
      <p><div class='pagetext' align='center'><b>ERROR:</b></div>
      «refusalView»
      «branchEnd»
      «banner»)");
  };
  writePageFrame(run, member);
}

}  // namespace kelo
