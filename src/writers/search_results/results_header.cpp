// The start of the results body: the header includes with the iframe switch,
// the centred outer tables and the column headings with their sort links
// (or the strip of the Rows layout).

#include "writers/common/spacer_image.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/search_results/results_parts.h"

namespace kelo {
namespace {

void writeOuterTables(Printer& out, const RunContext& run) {
  out.print({{"width", resultsWidth(run)}}, R"(
    <div align="center"> 
    <table width="«width»" cellpadding="0" cellspacing="0">
    <tr>
    <td>

    <table width="100%" cellpadding="0" cellspacing="0">
      <tr>
        <td>
          <table width="100%" border="0" cellpadding="0" cellspacing="0">
            <tr> 
  )");
}

// The Rows layout's strip: one heading over the records (and an empty one
// over the thumbnails).
void writeStrip(Printer& out, const ResultsPlan& plan) {
  out.print({{"width", plan.thumbnails ? "78%" : "98%"},
             {"thumbnails", [&] {
                if (plan.thumbnails) out.line(R"(          <td width="20%" class="strip">&nbsp;</td>)");
              }}},
            R"(
              <td width="2%" class="strip">&nbsp;</td>
              <td width="«width»" class="strip">Search Results</td>
    «thumbnails»
    </tr>
  )");
}

// One heading per column, also when the currency list names it twice, with
// its sort links; they keep the page number and the iframe switch. A
// currency column is right-aligned, with a spacer cell after it.
void writeHeadings(Printer& out, const ResultsPlan& plan, const std::string& pageNumberKey) {
  const auto headings = [&] {
    for (const auto& column : plan.columns) {
      const bool currency = column.facts().isCurrency();
      // The sort link carries the name as a URL parameter inside the
      // single-quoted address; the label is HTML (labelHtml).
      out.print({{"field", OutsideText{column.name()}},
                 {"label", labelHtml(column.facts(), LabelFallback::Unknown)},
                 {"alignRight", currency ? R"(<div align="right">)" : ""},
                 {"alignEnd", currency ? "</div>" : ""},
                 {"spacer", [&] {
                    if (currency)
                      out.print({{"spacer", spacerImage()}}, R"(          <td class="strip"><img src="«spacer»" width="4"></td>)");
                  }}},
                R"(
                  <td class="strip">«alignRight»«label»<br>sort <a class='orderby' href='«pageBaseName»_search_results«pageExt»?«orderParam»=«field:url,html»&«pageKey»=«exprOpen»«pageKey»«scriptClose»«exprOpen»keloIfrArg«scriptClose»'>/\</a>
                  <a class='orderby' href='«pageBaseName»_search_results«pageExt»?«orderParam»=«field:url,html»&«descParam»=1&«pageKey»=«exprOpen»«pageKey»«scriptClose»«exprOpen»keloIfrArg«scriptClose»'>\/</a>«alignEnd»</td>
        «spacer»
      )");
    }
  };
  out.print({{"pageKey", pageNumberKey}, {"headings", headings}}, R"(
              <td width="10" class="strip">&nbsp;</td>
    «headings»
    </tr>
  )");
}

}  // namespace

void writeResultsHeader(Printer& out, const RunContext& run, const ResultsPlan& plan,
                        const std::string& pageNumberKey) {
  writeBodyHeaderBlock(out, run, HeaderForm::IframeAwareWithLinkPrefix, AspHeaderSpacing::NoBlank);
  writeOuterTables(out, run);
  if (plan.rowsLayout) {
    writeStrip(out, plan);
  } else {
    writeHeadings(out, plan, pageNumberKey);
  }
}

}  // namespace kelo
