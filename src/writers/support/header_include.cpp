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
  const auto home = [&] {
    if (options.login.pages) {
      out.print(R"(
        <a class=«q»headerlink«q» href=«q»logout«pageExt»?root=«pageBaseName»«q»>
           HOME / LOGOUT</a>
      )");
      return;
    }
    // The designer's own address, as typed.
    out.print({{"home", returnAddress.empty() ? options.pageBaseName + "_menu" + options.pageExt : returnAddress}}, R"(
      <a class=«q»headerlink«q» href=«q»«home»«q»>
              HOME</a>
    )");
  };
  const auto report = [&] {
    if (!pages.headerReflectsPages || !pages.report) return;
    out.print(R"(
      <a class=«q»headerlink«q» href=«q»«pageBaseName»_search_results«pageExt»«q»>
           REPORT</a>
    )");
  };
  const auto add = [&] {
    if (!pages.add) return;
    out.print(R"(
      <a class=«q»headerlink«q» href=«q»«pageBaseName»_add_form«pageExt»«q»>
              ADD</a>
    )");
  };
  out.print({{"home", home}, {"search", pages.editDetail ? "SEARCH/EDIT" : "SEARCH"}, {"report", report}, {"add", add}},
            R"(
    <table class=«q»header«q» width=«q»100%«q» cellpadding=«q»2«q» cellspacing=«q»0«q»>
      <tr>
         <td>
      «home»
      <a class=«q»headerlink«q» href=«q»«pageBaseName»_search_form«pageExt»«q»>
           «search»</a>
      «report»
      «add»
         </td>
      </tr>
    </table>
    <br>
  )");
  sink->close();
}

}  // namespace kelo
