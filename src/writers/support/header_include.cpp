// The navigation bar include of the generated application: fixed text,
// the same for every project, except that ADD is written only when the run
// writes the add form (it linked to a page that did not exist).

#include "writers/support/header_include.h"

#include "generate/run_context.h"

namespace kelo {

void writeHeaderInclude(RunContext& run) {
  const RunOptions& options = run.options();
  const PageChoices& pages = options.pages;
  const std::string& returnAddress = options.layout.returnWebAddress;
  auto sink = run.create(options.pageBaseName + "_header.inc");
  Printer out(*sink, run.vars());
  out.lines(R"(<table class=«q»header«q» width=«q»100%«q» cellpadding=«q»2«q» cellspacing=«q»0«q»>
  <tr>
     <td>)");
  if (options.login.pages) {
    out.line("  <a class=«q»headerlink«q» href=«q»logout«pageExt»?root=«pageBaseName»«q»>");
    out.line("     HOME / LOGOUT</a>");
  } else {
    // The designer's own address, as typed.
    out.set("home", returnAddress.empty() ? options.pageBaseName + "_menu" + options.pageExt : returnAddress);
    out.line("  <a class=«q»headerlink«q» href=«q»«home»«q»>");
    out.line("          HOME</a>");
  }
  out.line("  <a class=«q»headerlink«q» href=«q»«pageBaseName»_search_form«pageExt»«q»>");
  out.line(pages.editDetail ? "       SEARCH/EDIT</a>" : "       SEARCH</a>");
  const bool reflects = pages.headerReflectsPages;
  if (reflects && pages.report) {
    out.line("  <a class=«q»headerlink«q» href=«q»«pageBaseName»_search_results«pageExt»«q»>");
    out.line("       REPORT</a>");
  }
  if (pages.add) {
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
