// The navigation bar include of the generated application: fixed text,
// the same for every project, except that it links only to pages the run
// writes: ADD only with the add form, SEARCH only with the search form, and
// HOME (without login pages or an address of the designer's) to the menu
// page, else the search form.

#include "writers/support/header_include.h"

#include "generate/run_context.h"

namespace kelo {
namespace {

// Where HOME leads without login pages: the designer's own address, as
// typed, else the first page of the run's own that it writes; empty when it
// writes neither the menu nor the search form.
std::string homePage(const RunOptions& options) {
  if (!options.layout.returnWebAddress.empty()) return options.layout.returnWebAddress;
  if (options.pages.menu) return options.pageBaseName + "_menu" + options.pageExt;
  if (options.pages.searchForm) return options.pageBaseName + "_search_form" + options.pageExt;
  return "";
}

}  // namespace

void writeHeaderInclude(RunContext& run) {
  const RunOptions& options = run.options();
  const PageChoices& pages = options.pages;
  auto sink = run.create(options.pageBaseName + "_header.inc");
  Printer out(*sink, run.vars());
  out.lines(R"(<table class=«q»header«q» width=«q»100%«q» cellpadding=«q»2«q» cellspacing=«q»0«q»>
  <tr>
     <td>)");
  if (options.login.pages) {
    out.line("  <a class=«q»headerlink«q» href=«q»logout«pageExt»?root=«pageBaseName»«q»>");
    out.line("     HOME / LOGOUT</a>");
  } else if (const std::string home = homePage(options); !home.empty()) {
    out.set("home", home);
    out.line("  <a class=«q»headerlink«q» href=«q»«home»«q»>");
    out.line("          HOME</a>");
  }
  if (pages.searchForm) {
    out.line("  <a class=«q»headerlink«q» href=«q»«pageBaseName»_search_form«pageExt»«q»>");
    out.line(pages.editDetail ? "       SEARCH/EDIT</a>" : "       SEARCH</a>");
  }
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
