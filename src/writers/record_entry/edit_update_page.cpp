// The edit-update page: stores the record the edit form posts, counts the
// visitor's stored search again and sends the visitor to the record's detail
// page; only a failure shows a page of its own.
//
// Lines that differ from the page as it was first written, and why:
// - PHP opens every script block with "<?php"; the first line includes
//   kelo_compat.php (written by the frame). The SET list is cut with strlen
//   (sizeof of a text stops PHP 8), and no result of the UPDATE is freed.
// - Nothing changes without the session's change token, which the edit form
//   carries in a hidden field.
// - Every value reaches SQL through one rule per kind of field (see
//   record_values.h): check boxes are 0 or 1, an optional field is NULL
//   only when posted empty ("0" and the text "NULL" are values), numbers
//   are checked, text is escaped for its server and quoted, ASP on MySQL
//   turns dates with a four-digit year and gives them the same NULL rule and
//   escaping as text, and undoes the form's "\#" before escaping "\". A
//   value that is not valid runs no statement and shows the error view.
// - The key goes into SQL as a checked number or an escaped text; a key
//   that names no record (stale, wrong or empty) is a failure, not a
//   silent success.
// - A field the form gives no input (a type the forms do not know) keeps its
//   value: it was set to NULL.
// - After the update the visitor goes to the detail page by the key as it
//   now is (the posted key when the form may change it), URL-encoded, in
//   both languages: ASP went to a menu page that may not exist, PHP to the
//   old key. A run without the detail page goes back to the edit form.
// - ASP keeps the update's own error apart from the recount's: a recount
//   that fails after the update (an expired session) no longer shows the
//   error view for a record that was changed; its error text is
//   HTML-encoded.
// - PHP stores total_changed in the session itself (only the local variable
//   was set before) and counts the search with SELECT COUNT(*), as ASP does.
// - Both guards turn a missing or non-numeric privilege away and end the
//   page. The frame flag is read from the page's own request.
// - A field whose name is not a plain script name, a keyword, or a name of
//   the page gets a variable of its own; PHP reads a posted name with
//   blanks or dots under the key PHP gives it; names that are not plain are
//   quoted in SQL.

#include "writers/record_entry/edit_update_page.h"

#include "generate/page_fragments.h"
#include "generate/page_frame.h"
#include "generate/run_context.h"
#include "writers/record_entry/edit_update_parts.h"

namespace kelo {
namespace {

// The end of the failure branch the script left open.
constexpr std::string_view kPhpErrorEnd = "\n<?php\n}\n?>\n\n";
constexpr std::string_view kAspErrorEnd = R"(<div class='pagetext' align='center'>Error # <%=updErr%> : <%=Server.HTMLEncode(updDesc & "")%></div>
<%
End If ' there was an error
%>)";

void writeErrorView(Printer& out, const RunContext& run) {
  writeBodyHeaderBlock(out, run, HeaderForm::IframeAware);
  out.lines(R"(<p><div class='pagetext' align='center'><b>ERROR:</b></div>
<div class='pagetext' align='center'>Chances are a required field was left blank.</div>)");
  out.lines(run.dialect().pick(kPhpErrorEnd, kAspErrorEnd));
  writeGeneratedBanner(out, run);
}

}  // namespace

void writeEditUpdatePage(RunContext& run) {
  const EditUpdateFacts facts = editUpdateFacts(run);
  PageMember member;
  member.suffix = "_edit_update";
  member.baseInTitle = false;
  member.titleWord = " Edit Detail";
  member.overwrite =
      OverwriteQuestion{"Edit Update Page already exists.  Do you wish to overwrite it.", 36, "File Exists"};
  member.preamble = [&](Printer& out) {
    run.dialect().pick(writeEditUpdatePhpScript, writeEditUpdateAspScript)(out, run, facts);
  };
  member.head = [&](Printer& out) { writeStyleLink(out, run); };
  member.body = [&](Printer& out) { writeErrorView(out, run); };
  writePageFrame(run, member);
}

}  // namespace kelo
