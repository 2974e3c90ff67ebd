// The add form: an empty form for a new record that posts to the add page.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/record_entry/expected/CHANGES.md.

#include "writers/record_entry/add_form_page.h"

#include "generate/page_frame.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/fields/entry_input.h"
#include "writers/common/change_token.h"
#include "writers/common/page_member.h"
#include "writers/common/requested_page.h"
#include "writers/common/session_release.h"
#include "writers/record_entry/add_form_parts.h"
#include "writers/record_entry/entry_guard.h"
#include "writers/record_entry/record_refusals.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/scripts/include_files.h"

namespace kelo {
namespace {

void writePhpPreamble(Printer& out, const RunContext& run) {
  const auto guard = [&] { writeEntryGuard(out, run, GuardedPage::AddForm); };
  out.print({{"guard", guard},
             {"changeToken", [&] { writePhpChangeToken(out, run); }},
             {"sessionRelease", [&] { writePhpSessionRelease(out); }},
             {"connect", [&] { writePhpRecordConnect(out, run); }},
             {"retry", phpRetryCondition(out, run)}},
            R"(
    <?php

    session_start();
    «guard»
    «changeToken»
    «sessionRelease»
    «connect»
    // Sent back from a refusal of the add page: the inputs show what the
    // visitor typed.
    $keloTyped = array();
    if («retry»)
         $keloTyped = $HTTP_POST_VARS;
    function keloTyped($name)
    {
         global $keloTyped;
         return (isset($keloTyped[$name]) && is_string($keloTyped[$name])) ? htmlspecialchars($keloTyped[$name], ENT_QUOTES, 'ISO-8859-1') : '';
    }
    ?>)");
}

void writeAspPreamble(Printer& out, const RunContext& run) {
  const auto guard = [&] { writeEntryGuard(out, run, GuardedPage::AddForm); };
  out.print({{"pageOpen", [&] { writeAspPageOpen(out); }},
             {"guard", guard},
             {"changeToken", [&] { writeAspChangeToken(out, run); }},
             {"retry", aspRetryCondition(out, run)},
             {"on", kCheckBoxOn}},
            R"(
    «pageOpen»
    Dim connect, query, query2, recordset, recordset2, key, itemNumber, NoResults
    Dim keloToken, keloProbe, keloLongList
    %>
    <!--#include file="«pageBaseName»_connect.asp" -->
    <%
    Set recordset2 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset2
    recordset2.CursorType = 3  ' adOpenStatic
    %>
    <%
    «guard»
    «changeToken»
    ' Sent back from a refusal of the add page (with the session's token),
    ' the inputs hold what the visitor typed.
    Dim keloRetry
    keloRetry = («retry»)
    Function keloTyped(name)
         keloTyped = ""
         If keloRetry Then keloTyped = Server.HTMLEncode(Request.Form(name) & "")
    End Function
    Function keloTicked(name)
         keloTicked = ""
         If keloTyped(name) = "«on»" Then keloTicked = " checked"
    End Function
    %>)");
}

}  // namespace

void writeAddFormPage(RunContext& run) {
  const AddFormFacts facts = addFormFacts(run);
  PageMember member = projectPageMember("_add_form", " Add", "Add Form already exists.  Do you wish to overwrite it.",
                                        BodyTag::AddFocus);
  member.preamble = [&](Printer& out) { run.dialect().pick(writePhpPreamble, writeAspPreamble)(out, run); };
  member.head = [&](Printer& out) { writeAddFormHead(out, run, facts); };
  member.body = [&](Printer& out) { writeAddFormBody(out, run, facts); };
  // A box with a default starts with it; sent back, it shows what the
  // visitor typed (the site's keloStarted).
  if (facts.anyStart()) {
    member.phpIncludes = {PhpInclude::Started};
    member.aspIncludes = {AspInclude::Started};
  }
  writePageFrame(run, member);
  writeIncludedFiles(run, member);
}

}  // namespace kelo
