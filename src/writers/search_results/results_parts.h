#pragma once

// The generators the search results page is made of, each writing its lines
// to the open page through the page's printer. The page's plan is made once
// per page; besides the run's own variables the printer carries «table» for
// all of them (see withResultsVars).

#include <string>

#include "generate/printer.h"
#include "writers/common/chapter_paging.h"
#include "writers/search_results/results_plan.h"

namespace kelo {

class RunContext;

// «table» until the returned scope ends.
Printer::Scope withResultsVars(Printer& out, const ResultsPlan& plan);

// The server script at the top of the page, in one language or the other.
void writeSearchResultsPhpScript(Printer& out, const RunContext& run, const ResultsPlan& plan);
void writeSearchResultsAspScript(Printer& out, const RunContext& run, const ResultsPlan& plan);

// Its halves. PHP: request, search state and WHERE clause; then the count,
// totals, page query and chapter arithmetic. ASP: request, search state and
// WHERE clause and query of a new search; then the default or stored
// search, the page of records and the totals.
void writePhpSearchState(Printer& out, const RunContext& run, const ResultsPlan& plan);
void writePhpPageQuery(Printer& out, const ResultsPlan& plan);
void writeAspSearchState(Printer& out, const RunContext& run, const ResultsPlan& plan);
void writeAspPageQuery(Printer& out, const RunContext& run, const ResultsPlan& plan);
// ASP: each column total's query over whereclause, kept in the session.
void writeAspTotalQueries(Printer& out, const ResultsPlan& plan);
// ASP: the recordsets the page keeps open to its end, closed at each way
// out: the columns' facts (keloColumns) where a criterion is read against
// them; "" for none.
std::string aspResultsRecordsets(const ResultsPlan& plan);
// ASP: whether a criterion's box takes a date and a time of day after it,
// read by the page's keloMomentForm, which calls the site's keloMoment.
bool aspResultsReadMoments(const ResultsPlan& plan);

// The head extras after the title: the popup-window script and the
// stylesheet link.
void writeSearchResultsHead(Printer& out, const RunContext& run);

// The body. `pageNumberKey` is "screen" (PHP) or "pageNumber" (ASP), the
// request key of the page number in the sort links.
void writeSearchResultsBody(Printer& out, const RunContext& run, const ResultsPlan& plan,
                            const std::string& pageNumberKey);

// Its sections: header includes, outer tables and header row; the record
// loop with a row per record; totals, record count, navigation and closing.
void writeResultsHeader(Printer& out, const RunContext& run, const ResultsPlan& plan,
                        const std::string& pageNumberKey);
void writeRecordLoop(Printer& out, const RunContext& run, const ResultsPlan& plan);
void writeResultsFooter(Printer& out, const RunContext& run, const ResultsPlan& plan);
// The chapters of ten page links under the results: counted in the page's
// script (PHP) or in the footer (ASP), linked in the footer.
ChapterPaging resultsChapterPaging(const Printer& out);

}  // namespace kelo
