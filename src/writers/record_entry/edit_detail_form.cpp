// The edit form's body. Its changed lines are listed at the top of
// edit_detail_page.cpp.

#include "generate/run_context.h"
#include "writers/common/back_to_results.h"
#include "writers/common/change_token.h"
#include "writers/common/row_key.h"
#include "writers/common/saved_nothing.h"
#include "writers/common/report_frame.h"
#include "writers/record_entry/edit_detail_parts.h"
#include "writers/record_entry/form_layout.h"
#include "writers/record_entry/form_scripts.h"
#include "writers/record_entry/post_size.h"
#include "writers/record_entry/shown_values.h"

namespace kelo {
namespace {

void writeFormStart(Printer& out, const RunContext& run) {
  const Dialect d = run.dialect();
  writeEntryFormBodyStart(out, run, HeaderForm::IframeAware);
  // A record that is no longer at its position (deleted meanwhile, or a
  // position past the end) gets a line saying so and no form.
  out.print({{"savedNothing", [&] { writeSavedNothingNote(out, d); }},
             {"ifFound", [&] { out.lines(d.ifBlock(d.pageVariable("keloFound"))); }},
             {"postNote", [&] { writePostSizeNote(out, run); }},
             {"form", [&] {
                // ASP: the rest of a key of several columns follows the key.
                out.print(d.php() ? Printer::VarList{}
                                  : Printer::VarList{{"restOfKey", rowKeyOf(run.options()).empty()
                                                                       ? ""
                                                                       : "<%=Server.HTMLEncode(keloRowLink)%>"}},
                          d.pick(
                              R"(<form onSubmit="validateForm();return document.returnValue" method="post" action="<?php echo htmlspecialchars($URL); ?>" name="«editFormName»">)",
                              R"(<form onSubmit="validateForm();return document.returnValue" method="post" action="«pageBaseName»_edit_update«pageExt»?«keyParam»=<%=Server.HTMLEncode(Server.URLEncode(key & ""))%>«restOfKey»&«itemNumberParam»=<%=itemNumber%>" name="«editFormName»">)"));
              }}},
            R"(
    <tr>
    <td>
    «savedNothing»
    «ifFound»
    «postNote»
    «form»)");
  writeFormRowsStart(out, R"(<table class="report" width="100%" cellpadding="0" cellspacing="0">)", "EDIT RECORD", " ");
}

void writeFormEnd(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  const Dialect d = run.dialect();
  // The hidden "loginID" input, in its single-quoted attribute: VBScript's
  // encoding leaves "'" alone.
  const auto loginId = [&] {
    for (const auto& f : facts.fields) {
      if (!f.inForm() || !f.loginId) continue;
      out.print({{"value", d.pick(d.echo(d.htmlEncode(d.pageVariable(f.var()))),
                                  out.filled({{"loginVar", f.var()}},
                                             R"(<%=Replace(Server.HTMLEncode(«loginVar» & ""), "'", "&#39;")%>)"))}},
                "<input name='loginID' type='hidden' id='loginID' value='«value»'>");
      break;
    }
  };
  writeFormRowsEnd(out);
  // The fingerprint of the record the form shows (record_fingerprint.h): the update changes
  // it only while it still holds that.
  const std::string fingerprint = out.joined(
      {Printer::VarList{}}, d.pick(R"(<input type="hidden" name="«shownParam»" value="<?php echo htmlspecialchars($keloShown, ENT_QUOTES); ?>">)",
                                   R"(<input type="hidden" name="«shownParam»" value="<%=Server.HTMLEncode(keloShown & "")%>">)"),
      "");
  out.print({{"loginId", loginId},
             {"token", changeTokenField(out, run) + fingerprint},
             {"shownValues", [&] { writeShownValueInputs(out, run, facts); }},
             {"submit", [&] { writeFormSubmit(out, PageParameters::kButton, "Update Record"); }}},
            R"(
    «loginId»
    «token»
    «shownValues»
    «submit»)");
}

void writeBackLink(Printer& out, const RunContext& run) {
  const Dialect d = run.dialect();
  out.print({{"else", [&] { out.lines(d.elseBlock()); }},
             {"endIf", [&] { out.lines(d.endIfBlock()); }},
             {"back", [&] { writeBackToResults(out, d, d.pick("<p>", ""), d.echo(d.pageVariable("backToSearch"))); }},
             {"frameEnd", [&] { writeReportFrameEnd(out, run); }}},
            R"(
    «else»
    <p class="pagetext" align="center">Record not found</p>
    «endIf»
    «back»
    «frameEnd»)");
}

}  // namespace

void writeEditDetailForm(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  writeFormStart(out, run);

  const auto layout = layoutFields(facts);
  writeFormRows(out, facts.twoColumns ? twoColumnLayout(layout) : oneColumnLayout(layout), formLabels(facts, run.options().dateFormat),
                formRowsText(run.options()),
                [&](std::size_t i) { writeEditFieldInput(out, run, facts, facts.fields[i]); });

  writeFormEnd(out, run, facts);
  writeEditDetailNavigation(out, run);
  writeBackLink(out, run);
}

}  // namespace kelo
