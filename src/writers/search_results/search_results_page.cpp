// The search results page.
//
// Lines that differ from the page as it was first written, and why:
//
// Both languages
// - Records per page is written as the whole number it stands for (so
//   "&H10" or "1e1" cannot break the script); zero, a negative number or no
//   number turns paging off like an empty box, so no page divides by zero.
// - A sort request (keloOrder) is used only when it names one of the page's
//   result columns; anything else is ignored and the stored order stays.
//   PHP: $keloOrderOK = array(...) and an in_array test around the three
//   lines that use it. ASP: a Select Case that empties keloOrder.
// - Advanced query entries are escaped for the string literal that holds
//   them, so they reach the SQL text as typed.
// - The currency format of the rows follows the currency list, like the
//   headings and the totals (the check list beside it is not kept in
//   project files), and a column named twice in the currency list is
//   formatted, headed and totalled once. A first column that is a currency
//   column gets its spacer cell in the rows too, so cells stay under their
//   headings.
// - The records are counted with SELECT COUNT(*) of the search and only the
//   shown page is read (the page read every matching record to count them:
//   at a million records 85 MiB of PHP memory a request, past the stock
//   128M limit at about 1.5 million). ASP: MySQL reads the page with LIMIT,
//   other databases stop at the page's last record (MaxRecords); PREVIOUS
//   and NEXT follow the page count, as in PHP.
// - The frame flag (keloIfr, the page inside a detail page's frame) holds for
//   the request that carries it and the page's own paging, chapter and sort
//   links, which pass it on; kept in the session, it took the header and the
//   back links from every later page of the table.
// - Values from the database are HTML-encoded in the rows and the thumbnail
//   and picture addresses (not those of memo fields edited with the rich-text
//   editor, which hold HTML); the key in the detail links is URL-encoded.
//
// PHP
// - Script blocks open with "<?php"; the compatibility include comes first
//   (the frame writes it).
// - A date criterion is split with array_pad(..., 3, '') so a date with fewer
//   than three parts leaves no variable undefined, and is written
//   year-month-day with two-digit month and day when its parts are numbers
//   (sprintf), as MySQL writes dates; "1/2/2004" found nothing before.
//   With a date format the pages do not know, a date criterion is used as
//   typed (its parts were never split and it became "--").
// - The count no longer depends on "if (!isset($total_records))", which a
//   request could satisfy on servers that turned request values into
//   variables.
// - screen is cast to an integer and kept between 1 and the number of pages;
//   a negative or huge value broke the LIMIT and was echoed into the sort
//   links.
// - Row values: htmlspecialchars((string)..., ENT_QUOTES); the key:
//   urlencode((string)...).
// - Currency values and totals go through number_format((float) ...): an
//   empty (NULL) value or total is deprecated input on PHP 8.1 and later.
//
// ASP
// - The view guard ends the page (Response.End) after the redirect.
// - keloDesc is " DESC" for "1" and empty for anything else.
// - pageNumber: any number from 1 on, as a Long (CLng); anything else is page
//   1; a page past the last shows the last (by the record count), a search
//   without records page 1. The detail position uses CLng, and without
//   paging it is itemNumber alone (the default page size took part before).
// - Criteria reach the SQL text through sqlText (quotes doubled; on MySQL
//   backslashes too), sqlNumber (a number, else NULL, which matches
//   nothing) and sqlAccessDate (no "#"), written at the end of the script.
// - A MySQL date outside the range list is turned into year-month-day with
//   mysql_date like the range dates; it was compared as typed and never
//   matched.
// - Access stores Yes as -1: a ticked "boolean" criterion tests "<> 0".
// - SQL Server dates get a condition in single quotes; they were dropped.
// - A field whose name is not a plain VBScript name, or one the page or the
//   language already uses, keeps its criterion in a variable "fld_..."; each
//   name is declared once.
// - A currency total of a search without records shows as 0 (FormatCurrency
//   of Null stopped the page).

#include "writers/search_results/search_results_page.h"

#include "generate/page_frame.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "writers/search_results/results_parts.h"

namespace kelo {

void setResultsVars(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  out.set("key", run.model.shared.sessionKeySuffix);
  out.set("base", run.pageBaseName());
  out.set("ext", run.pageExt());
  out.set("table", plan.table);
}

void writeSearchResultsHead(Printer& out, const RunContext& run) {
  const auto& design = run.model.frmDesign;
  out.set("width", design.PopupWidth.text());
  out.set("height", design.PopupHeight.text());
  out.lines(R"(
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
)");
  out.line("");
  writeStyleLink(out, run);
}

void writeSearchResultsPhpScript(Printer& out, const ResultsPlan& plan) {
  writePhpSearchState(out, plan);
  writePhpPageQuery(out, plan);
}

void writeSearchResultsAspScript(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  writeAspSearchState(out, run, plan);
  writeAspPageQuery(out, plan);
}

void writeSearchResultsBody(Printer& out, const RunContext& run, const ResultsPlan& plan,
                            const std::string& pageNumberKey) {
  setResultsVars(out, run, plan);
  writeResultsHeader(out, run, plan, pageNumberKey);
  writeResultRows(out, run, plan);
  writeResultsFooter(out, run, plan);
}

void writeSearchResultsPage(RunContext& run) {
  const ResultsPlan plan = planResults(run);
  const std::string pageNumberKey = plan.php ? "screen" : "pageNumber";

  PageMember member;
  member.suffix = "_search_results";
  member.baseInTitle = true;
  member.titleWord = " Search Results";
  member.overwrite = OverwriteQuestion{"The Search Results Page already exists.  Overwrite it.", 36, "File Exists"};
  member.bodyTag = BodyTag::LinkColours;
  member.preamble = [&](Printer& out) {
    setResultsVars(out, run, plan);
    if (plan.php) {
      writeSearchResultsPhpScript(out, plan);
    } else {
      writeSearchResultsAspScript(out, run, plan);
    }
  };
  member.head = [&](Printer& out) { writeSearchResultsHead(out, run); };
  member.body = [&](Printer& out) { writeSearchResultsBody(out, run, plan, pageNumberKey); };
  writePageFrame(run, member);
}

}  // namespace kelo
