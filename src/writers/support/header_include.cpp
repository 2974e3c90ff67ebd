// The navigation bar include of the generated application: fixed text,
// the same for every project, except that it links only to pages the run
// writes: ADD only with the add form, SEARCH only with the search form, and
// HOME (without login pages or an address of the designer's) to the menu
// page, else the search form. With login pages, HOME / LOGOUT is the
// submit button of a form that posts the session's login token to the
// logout page (no script needed), so that a link of another site logs
// nobody out.

#include "writers/support/header_include.h"

#include "generate/run_context.h"
#include "writers/common/header_bar.h"

namespace kelo {
namespace {

// HOME: with login pages, the log-out button; else the designer's own
// address, as typed, else the first page of the run's own that it writes
// (none: no HOME).
void writeHomeLink(Printer& out, const RunContext& run) {
  const RunOptions& options = run.options();
  if (options.login.pages) {
    writeLogoutLink(out, run, options.pageBaseName, "   HOME / LOGOUT</button></form>");
    return;
  }
  const std::string& returnAddress = options.layout.returnWebAddress;
  const std::string homePage = !returnAddress.empty()  ? returnAddress
                               : options.pages.menu      ? options.pageBaseName + "_menu" + options.pageExt
                               : options.pages.searchForm ? options.pageBaseName + "_search_form" + options.pageExt
                                                          : std::string();
  if (homePage.empty()) return;
  out.print({{"home", homePage}}, R"(
    <a class="headerlink" href="«home»">
            HOME</a>
  )");
}

}  // namespace

void writeHeaderInclude(RunContext& run) {
  const RunOptions& options = run.options();
  const PageChoices& pages = options.pages;
  auto sink = run.create(options.pageBaseName + "_header.inc");
  Printer out(*sink, run.vars());
  const auto home = [&] { writeHomeLink(out, run); };
  const auto report = [&] {
    if (!pages.headerReflectsPages || !pages.report) return;
    out.print(R"(
      <a class="headerlink" href="«pageBaseName»_search_results«pageExt»">
           REPORT</a>
    )");
  };
  const auto search = [&] {
    if (!pages.searchForm) return;
    out.print({{"caption", pages.editDetail ? "SEARCH/EDIT" : "SEARCH"}}, R"(
      <a class="headerlink" href="«pageBaseName»_search_form«pageExt»">
           «caption»</a>
    )");
  };
  const auto add = [&] {
    if (!pages.add) return;
    out.print(R"(
      <a class="headerlink" href="«pageBaseName»_add_form«pageExt»">
              ADD</a>
    )");
  };
  writeHeaderBar(out, R"(<table class="header" width="100%" cellpadding="2" cellspacing="0">)", [&] {
    const auto indent = out.withIndent(2);
    out.print({{"home", home}, {"search", search}, {"report", report}, {"add", add}}, R"(
      «home»
      «search»
      «report»
      «add»
    )");
  });
  sink->close();
}

}  // namespace kelo
