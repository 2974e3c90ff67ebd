#include "writers/search_results/results_plan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "generate/page_names.h"
#include "writers/common/page_script_names.h"
#include "generate/run_context.h"
#include "base/text.h"
#include "writers/common/date_order.h"
#include "writers/fields/access_dates.h"
#include "writers/common/default_search.h"
#include "generate/vbscript_names.h"
#include "writers/fields/search_controls.h"

namespace kelo {
namespace {

bool inList(const std::vector<DbName>& items, const DbName& name) {
  return std::find(items.begin(), items.end(), name) != items.end();
}

}  // namespace

// The one list of the ASP results page's own names: its Dim lines, then
// the names it declares where it uses them (the request check's, the date
// and number tests', the paging's) and the functions its script calls;
// VBScript's keywords and objects are taken as well (keepsItsName).
PageScriptNames aspResultsScriptNames() {
  PageScriptNames names;
  names.aspDim({"connect", "recordset", "whereclause", "query", "key", "itemNumber"})
      .aspDim({"lineIndex", "begin_search", "preOrder", "keloOrder", "keloDesc", "fullOrderBy"})
      .aspDim({"pageNumber", "uniqueID", "newID", "keloIfr", "keloIfrArg", "keloIfrOrderArg", "keloSearch", "prefix",
               "suffix"})
      .aspDim({"keloRefused", "keloRelated", "keloUnrelated", "keloValue", "keloAsked"})
      .aspShared({"keloBadRequest", "keloParam", "keloDateForm", "keloMomentForm", "keloRelatedMoment", "dateserial", "keloColumns", "keloNumber", "keloUnfit"})
      .aspShared(kAspPagingNames)
      .aspShared({"NoResults", "i", "sqlText", "sqlLike", "sqlNumber", "sqlAccessDate", "mysql_date", "replace", "left", "right",
                  "len", "cint", "clng", "cdbl", "cstr", "int", "isnumeric", "isnull", "isdate", "formatcurrency",
                  "regexp", "date", "time", "now", "year", "month", "day", "hour", "minute", "second", "weekday",
                  "string", "space", "mid", "instr", "lcase", "ucase", "abs", "round", "fix", "sgn", "err"});
  return names;
}

std::vector<std::string> aspResultsPageNames() { return aspResultsScriptNames().names(ScriptLanguage::VbScript); }

std::vector<DbName> ResultsPlan::sortColumns() const {
  std::vector<DbName> names;
  for (const auto& column : columns)
    if (std::find(names.begin(), names.end(), column.facts.name) == names.end()) names.push_back(column.facts.name);
  return names;
}

bool ResultsPlan::isCurrency(const DbName& field) const {
  return std::find(currency.begin(), currency.end(), field) != currency.end();
}

const std::string& ResultsPlan::totalStem(const DbName& column) const {
  const auto found = totalStems.find(column);
  if (found == totalStems.end()) throw std::logic_error("no total variable for a totalled column");
  return found->second;
}

namespace {

// The page's names: the criteria's variables first (ASP's with the names
// its page makes from them), then the totals' names, so a column named
// like one ("priceTotal") keeps its own; the field generators' derived
// names last.
void namePage(ResultsPlan& plan) {
  const bool php = plan.dialect.php();
  PageNames names = php ? PageNames::sharedPages(ScriptLanguage::Php)
                        : PageNames(ScriptLanguage::VbScript, aspResultsPageNames());
  for (const auto& field : plan.search) {
    if (php) {
      names.variable(field.name);
    } else {
      names.variableWithDerived(field.name);
    }
  }
  for (const auto& column : plan.columns) names.variable(column.facts.name);
  names.columns(plan.totals);
  for (const auto& total : plan.totals) plan.totalStems[total] = names.totals(total).stem;
  plan.fields = FieldGeneratorTable(names, plan.search);
  for (const auto& column : plan.columns) plan.fields.add(names, column.facts);
  for (const auto& field : plan.related) plan.fields.add(names, field);
}

}  // namespace

ResultsPlan planResults(const RunContext& run) {
  const RunOptions& options = run.options();
  ResultsPlan plan(run.dialect());
  plan.table = options.table.name;
  plan.uniqueKey = options.table.uniqueKey;
  plan.rules.mysqlServer = options.mysqlServer;
  // The search's names stand inside the query's string of the language.
  const DefaultSearch search = defaultSearch(options, "sqlid," + std::string(plan.dialect.queryContext()));
  plan.order = search.order;
  plan.tieBreak = search.tieBreak;
  plan.rowKey = rowKeyOf(run);
  plan.rowsPerPage = options.recordsPerPage;
  plan.rules.database = options.database;
  plan.viewGuard = options.login.toView;
  plan.searchFormBack = options.pages.searchForm;
  plan.directSessionStore = options.directSessionStore;
  plan.rowsLayout = options.layout.resultsInRows;
  plan.thumbnails = options.pictures.thumbnailsOnResults;
  plan.reportOnly = options.pages.report;
  plan.raw = options.raw;

  if (const auto order = dateOrderOf(options.dateFormat)) {
    plan.rules.dateSplit = "list(" + std::string(order->phpParts) + ")";
    plan.rules.dateFormat = options.dateFormat;
    plan.datePattern = order->mysqlPattern;
  }

  // The controls the search form posts (one under each name).
  plan.search = searchFieldFacts(options, plan.dialect);
  for (auto& facts : fieldFactsOf(options, FieldList::Results)) {
    ResultColumn column;
    column.richText = options.richText.holds(facts.name);
    column.totalled = inList(options.totalledFields, facts.name);
    column.aspDateForm = aspAccessDateTimeForm(options, facts);
    column.facts = std::move(facts);
    plan.columns.push_back(std::move(column));
  }
  const auto relate = [&](const FieldFacts& facts) {
    if (!fieldKindRules(facts)->relatable()) return;
    for (const auto& known : plan.related)
      if (known.name == facts.name) return;
    plan.related.push_back(facts);
  };
  if (!plan.uniqueKey.empty()) relate(fieldFacts(options, plan.uniqueKey));
  for (const auto& facts : plan.search) relate(facts);
  for (const auto& column : plan.columns) relate(column.facts);
  plan.totals = options.totalledFields;
  plan.currency = options.currencyFields;
  plan.advanced = options.table.fixedConditions;
  plan.aspDates = !options.php() && (options.mysqlServer || aspAccessDates(options));

  namePage(plan);
  return plan;
}

}  // namespace kelo
