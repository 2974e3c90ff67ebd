// The edit form's body. Its changed lines are listed at the top of
// edit_detail_page.cpp.

#include "generate/run_context.h"
#include "writers/common/back_to_results.h"
#include "writers/common/change_token.h"
#include "writers/common/report_frame.h"
#include "writers/record_entry/edit_detail_parts.h"
#include "writers/record_entry/form_layout.h"
#include "writers/record_entry/form_scripts.h"

namespace kelo {
namespace {

void writeFormStart(Printer& out, const RunContext& run) {
  writeEntryFormBodyStart(out, run, HeaderForm::IframeAware);
  out.raw("<tr>");
  out.raw("<td>");
  // A record that is no longer at its position (deleted meanwhile, or a
  // position past the end) gets a line saying so and no form.
  const Dialect d = run.dialect();
  out.lines(d.ifBlock(d.variable("keloFound")));
  out.line(d.pick(
      R"(<form onSubmit="validateForm();return document.returnValue" method="post" action="<?php echo htmlspecialchars($URL); ?>" name="edit">)",
      R"(<form onSubmit="validateForm();return document.returnValue" method="post" action="«pageBaseName»_edit_update«pageExt»?key=<%=Server.HTMLEncode(Server.URLEncode(key & ""))%>&itemNumber=<%=itemNumber%>" name="edit">)"));
  writeFormRowsStart(out, R"(<table class="report" width="100%" cellpadding="0" cellspacing="0">)", "EDIT RECORD");
}

void writeFormEnd(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  writeFormRowsEnd(out);
  for (const auto& f : facts.fields) {
    if (!f.shown() || !f.loginId) continue;
    // In its single-quoted attribute: VBScript's encoding leaves "'" alone.
    const Dialect d = run.dialect();
    const std::string value = d.pick(d.echo(d.htmlEncode(d.variable(f.var))),
                                     "<%=Replace(Server.HTMLEncode(" + f.var + " & \"\"), \"'\", \"&#39;\")%>");
    out.raw("<input name='loginID' type='hidden' id='loginID' value='" + value + "'>");
    break;
  }
  out.raw(changeTokenField(run));
  writeFormSubmit(out, "Update Record");
}

void writeBackLink(Printer& out, const RunContext& run) {
  const Dialect d = run.dialect();
  out.lines(d.elseBlock());
  out.raw("<p class=\"pagetext\" align=\"center\">Record not found</p>");
  out.lines(d.endIfBlock());
  writeBackToResults(out, d, d.pick("<p>", ""), d.echo(d.variable("backToSearch")));
  writeReportFrameEnd(out, run);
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
