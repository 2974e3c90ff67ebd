// The start of the results body: the header includes with the iframe switch,
// the centred outer tables and the column headings with their sort links
// (or the strip of the Rows layout).

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/search_results/results_parts.h"

namespace kelo {
namespace {

void writeOuterTables(Printer& out, const RunContext& run) {
  out.set("width", resultsWidth(run));
  out.lines(R"(<div align="center"> 
<table width="«width»" cellpadding="0" cellspacing="0">
<tr>
<td>

<table width="100%" cellpadding="0" cellspacing="0">
  <tr>
    <td>
      <table width="100%" border="0" cellpadding="0" cellspacing="0">
        <tr> )");
}

void writeHeadings(Printer& out, const ResultsPlan& plan, const std::string& pageNumberKey) {
  if (plan.rowsLayout) {
    out.line("          <td width=\"2%\" class=\"strip\">&nbsp;</td>");
    if (plan.thumbnails) {
      out.line("          <td width=\"78%\" class=\"strip\">Search Results</td>");
      out.line("          <td width=\"20%\" class=\"strip\">&nbsp;</td>");
    } else {
      out.line("          <td width=\"98%\" class=\"strip\">Search Results</td>");
    }
    out.line("</tr>");
    return;
  }
  out.set("pagearg", pageNumberKey + "=«exprOpen»" + pageNumberKey + "«scriptClose»«exprOpen»keloIfrArg«scriptClose»");
  out.set("pagearg", out.substitute(out.get("pagearg")));
  out.line("          <td width=\"10\" class=\"strip\">&nbsp;</td>");
  for (const auto& column : plan.columns) {
    out.set("field", column.facts.name);
    out.set("label", column.facts.label);
    // One heading per column, also when the currency list names it twice.
    if (column.facts.isCurrency()) {
      out.lines(R"(          <td class="strip"><div align="right">«label»<br>sort <a class='orderby' href='«pageBaseName»_search_results«pageExt»?keloOrder=«field»&«pagearg»'>/\</a>
          <a class='orderby' href='«pageBaseName»_search_results«pageExt»?keloOrder=«field»&keloDesc=1&«pagearg»'>\/</a></div></td>
          <td class="strip"><img src="trans.gif" width="4"></td>)");
    } else {
      out.lines(R"(          <td class="strip">«label»<br>sort <a class='orderby' href='«pageBaseName»_search_results«pageExt»?keloOrder=«field»&«pagearg»'>/\</a>
          <a class='orderby' href='«pageBaseName»_search_results«pageExt»?keloOrder=«field»&keloDesc=1&«pagearg»'>\/</a></td>)");
    }
  }
  out.line("</tr>");
}

}  // namespace

void writeResultsHeader(Printer& out, const RunContext& run, const ResultsPlan& plan,
                        const std::string& pageNumberKey) {
  writeBodyHeaderBlock(out, run, HeaderForm::IframeAwareWithLinkPrefix, AspHeaderSpacing::NoBlank);
  writeOuterTables(out, run);
  writeHeadings(out, plan, pageNumberKey);
}

}  // namespace kelo
