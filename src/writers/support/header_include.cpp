// The navigation bar include of the generated application. Its lines are
// the original ones; nothing in it differs.

#include "writers/support/header_include.h"

#include "generate/run_context.h"
#include "model/project_model.h"

namespace kelo {

void writeHeaderInclude(RunContext& run) {
  const auto& model = run.model;
  const auto& g = model.frmGenerate;
  const std::string& returnAddress = model.frmDesign.returnWebAddress.text();
  auto sink = run.create(run.pageBaseName() + "_header.inc");
  Printer out(*sink, run.vars());
  out.lines(R"(<table class=«q»header«q» width=«q»100%«q» cellpadding=«q»2«q» cellspacing=«q»0«q»>
  <tr>
     <td>)");
  if (model.frmOptions.loginGenerateLoginPages.ticked()) {
    out.line("  <a class=«q»headerlink«q» href=«q»logout«pageExt»?root=«pageBaseName»«q»>");
    out.line("     HOME / LOGOUT</a>");
  } else {
    // The designer's own address, as typed.
    out.set("home", returnAddress.empty() ? run.pageBaseName() + "_menu" + run.pageExt() : returnAddress);
    out.line("  <a class=«q»headerlink«q» href=«q»«home»«q»>");
    out.line("          HOME</a>");
  }
  out.line("  <a class=«q»headerlink«q» href=«q»«pageBaseName»_search_form«pageExt»«q»>");
  out.line(g.GenEditDetailCheck.ticked() ? "       SEARCH/EDIT</a>" : "       SEARCH</a>");
  const bool reflects = g.GenHeaderReflectsCheck.value() != 0;
  if (reflects && g.GenReportCheck.ticked()) {
    out.line("  <a class=«q»headerlink«q» href=«q»«pageBaseName»_search_results«pageExt»«q»>");
    out.line("       REPORT</a>");
  }
  if (!reflects || g.GenAddFormCheck.ticked()) {
    out.line("  <a class=«q»headerlink«q» href=«q»«pageBaseName»_add_form«pageExt»«q»>");
    out.line("          ADD</a>");
  }
  out.lines(R"(     </td>
  </tr>
</table>
<br>)");
  sink->close();
}

}  // namespace kelo
