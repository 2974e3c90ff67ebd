// The search results page.
//
// The lines that differ from the page as it was first written, and why, are
// listed in tests/writers/search_results/expected/CHANGES.md.

#include "writers/search_results/search_results_page.h"

#include "generate/page_names.h"

#include "generate/page_frame.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/page_member.h"
#include "writers/scripts/include_files.h"
#include "writers/common/spacer_image.h"
#include "writers/search_results/results_parts.h"

namespace kelo {

// «table» stands only in the page's SQL texts (and the field kinds' ones),
// so it is written once, as an SQL name inside the query's string.
// «keptSearch», the condition under which the page stores its search (its
// order, count and totals too) as the visitor's, one rule for both
// languages: not a related frame's, whose search is its own, and not a
// refused one: a refusal stores nothing, so the visitor's last search
// stays for the results page, the detail page's walk and the way back.
Printer::Scope withResultsVars(Printer& out, const ResultsPlan& plan) {
  const std::string contexts = "sqlid," + std::string(plan.dialect.queryContext());
  return out.withVars({{"table", out.inContexts(plan.table, contexts)},
                       {"keptSearch", plan.dialect.php() ? "!isset($keloIfr) && count($keloRefused) == 0"
                                                         : R"(keloIfr = "" And keloRefused = "")"}});
}

void writeSearchResultsHead(Printer& out, const RunContext& run) {
  out.print({{"width", run.options().layout.popupWidth},
             {"height", run.options().layout.popupHeight},
             {"styleLink", [&] { writeStyleLink(out, run); }}},
            R"(

    <SCRIPT LANGUAGE=JAVASCRIPT>
    <!-- Hide script form old browsers
    var win=null;
    function newWindow(url) {
    var winl = (screen.width-«width»)/2;
    var wint = (screen.height-«height»)/2;
     mapWindow = window.open(url, 'Kelo','left='+winl+',top='+wint+',width=«width»,height=«height»,scrollbars=yes')
    }

    // End hiding script from old browsers -->
    </SCRIPT>

    «styleLink»
  )");
}

void writeSearchResultsPhpScript(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  writePhpSearchState(out, run, plan);
  writePhpPageQuery(out, plan);
}

void writeSearchResultsAspScript(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  writeAspSearchState(out, run, plan);
  writeAspPageQuery(out, run, plan);
}

void writeSearchResultsBody(Printer& out, const RunContext& run, const ResultsPlan& plan,
                            const std::string& pageNumberKey) {
  const auto vars = withResultsVars(out, plan);
  writeResultsHeader(out, run, plan, pageNumberKey);
  writeRecordLoop(out, run, plan);
  writeResultsFooter(out, run, plan);
}

void writeSearchResultsPage(RunContext& run) {
  const ResultsPlan plan = planResults(run);
  const std::string pageNumberKey(plan.dialect.php() ? PageParameters::kScreen : PageParameters::kPageNumber);

  PageMember member = projectPageMember("_search_results", " Search Results",
                                        "The Search Results Page already exists.  Overwrite it.", BodyTag::LinkColours);
  member.cleansRichText = true;
  member.aspCloses = aspResultsRecordsets(plan);
  member.phpIncludes = {PhpInclude::Order};
  member.aspIncludes = aspRecordPageIncludes(true, plan.rowKey, plan.storedKey.form);
  // A criterion read against its column: keloUnfit's and keloUnsearchable's
  // fixed parts.
  if (!aspResultsRecordsets(plan).empty()) {
    member.phpIncludes.push_back(PhpInclude::ColumnChecks);
    member.aspIncludes.push_back(AspInclude::ColumnChecks);
  }
  member.preamble = [&](Printer& out) {
    const auto vars = withResultsVars(out, plan);
    if (plan.dialect.php()) {
      writeSearchResultsPhpScript(out, run, plan);
    } else {
      writeSearchResultsAspScript(out, run, plan);
    }
  };
  member.head = [&](Printer& out) { writeSearchResultsHead(out, run); };
  member.body = [&](Printer& out) { writeSearchResultsBody(out, run, plan, pageNumberKey); };
  writePageFrame(run, member);
  writeIncludedFiles(run, member);
  // A currency column's cells are parted by the spacer picture.
  for (const auto& column : plan.columns)
    if (column.facts().isCurrency()) return writeSpacerImage(run);
}

}  // namespace kelo
