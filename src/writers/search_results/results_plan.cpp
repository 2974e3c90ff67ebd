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
      .aspDim({"keloOrderCompare", "keloOrderName", "keloOrderTerms"})
      .aspDim({"pageNumber", "uniqueID", "newID", "keloIfr", "keloIfrArg", "keloIfrOrderArg", "keloSearch", "prefix",
               "suffix"})
      .aspDim({"keloRefused", "keloRelated", "keloUnrelated", "keloValue", "keloAsked"})
      .aspShared({"keloBadRequest", "keloParam", "keloDateForm", "keloMomentForm", "keloRelatedMoment", "dateserial", "keloColumns", "keloChoices", "keloLists", "keloTypedNumber", "keloUnfit", "keloControl", "keloUnsearchable"})
      .aspShared(kAspPagingNames)
      .aspShared({"NoResults", "i", "sqlText", "sqlLike", "keloSqlNumber", "sqlAccessDate", "mysql_date", "replace", "left", "right",
                  "len", "cint", "clng", "cdbl", "cstr", "int", "isnumeric", "isnull", "isdate", "formatcurrency",
                  "regexp", "date", "time", "now", "year", "month", "day", "hour", "minute", "second", "weekday",
                  "string", "space", "mid", "instr", "lcase", "ucase", "abs", "round", "fix", "sgn", "err"});
  return names;
}

std::vector<std::string> aspResultsPageNames() { return aspResultsScriptNames().names(ScriptLanguage::VbScript); }

std::vector<DbName> ResultsPlan::sortColumns() const {
  std::vector<DbName> names;
  for (const auto& column : columns)
    if (std::find(names.begin(), names.end(), column.name()) == names.end()) names.push_back(column.name());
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

// The page's fields as the project's lists give them, before the page
// holds their generators.
struct PlannedFields {
  std::vector<FieldFacts> search;
  std::vector<FieldFacts> columns;
  std::vector<FieldFacts> related;
};

// The columns a related table may ask for: the key, then each searched and
// each shown column, once each, as far as its kind lets a related table
// ask for it (holdFields).
std::vector<FieldFacts> relatedFields(const RunOptions& options, const ResultsPlan& plan, const PlannedFields& fields) {
  std::vector<FieldFacts> related;
  if (!plan.uniqueKey.empty()) related.push_back(fieldFacts(options, plan.uniqueKey));
  related.insert(related.end(), fields.search.begin(), fields.search.end());
  related.insert(related.end(), fields.columns.begin(), fields.columns.end());
  return eachNameOnce(related);
}

// The page's names: the criteria's variables first (ASP's with the names
// its page makes from them), then the totals' names, so a column named
// like one ("priceTotal") keeps its own; the field generators' derived
// names last.
void namePage(ResultsPlan& plan, const PlannedFields& fields) {
  const bool php = plan.dialect.php();
  PageNames names = php ? PageNames::sharedPages(ScriptLanguage::Php)
                        : PageNames(ScriptLanguage::VbScript, aspResultsPageNames());
  for (const auto& field : fields.search) {
    if (php) {
      names.variable(field.name);
    } else {
      names.variableWithDerived(field.name);
    }
  }
  for (const auto& column : fields.columns) names.variable(column.name);
  names.columns(plan.totals);
  for (const auto& total : plan.totals) plan.totalStems[total] = names.totals(total).stem;
  // A column both searched and shown takes its search facts: they differ
  // only in what the search form leaves out of a control
  // (searchFieldFacts), which no other member reads.
  std::vector<FieldFacts> all = fields.search;
  all.insert(all.end(), fields.columns.begin(), fields.columns.end());
  all.insert(all.end(), fields.related.begin(), fields.related.end());
  plan.fields = FieldGeneratorTable(names, eachNameOnce(all));
}

// Each field held by its generator, with what the page adds to a column.
void holdFields(const RunOptions& options, ResultsPlan& plan, const PlannedFields& fields) {
  for (const auto& field : fields.search) plan.search.emplace_back(plan.fields[field]);
  for (const auto& field : fields.columns) {
    ResultColumn column(plan.fields[field]);
    column.totalled = inList(options.totalledFields, field.name);
    plan.columns.push_back(column);
  }
  for (const auto& field : fields.related)
    if (plan.fields[field].relatable()) plan.related.emplace_back(plan.fields[field]);
}

}  // namespace

OrderCompare ResultsPlan::compareOf(const DbName& column) const {
  const auto found = columnCompare.find(column);
  return found == columnCompare.end() ? OrderCompare::Value : found->second;
}

ResultsPlan planResults(const RunContext& run) {
  const RunOptions& options = run.options();
  const auto dateOrder = dateOrderOf(options.dateFormat);
  ResultsPlan plan(run.dialect(),
                   {.database = options.sqlDialect(),
                    .dateOrder = dateOrder ? std::string(dateOrder->letters) : std::string(),
                    .dateFormat = dateOrder ? options.dateFormat : std::string()});
  plan.table = options.table.name;
  plan.uniqueKey = options.table.uniqueKey;
  // The search's names stand inside the query's string of the language.
  const DefaultSearch search = defaultSearch(options, "sqlid," + std::string(plan.dialect.queryContext()));
  plan.order = search.order;
  plan.tieBreak = search.tieBreak;
  plan.orderTerms = search.terms;
  plan.tieBreakTerms = search.tieBreakTerms;
  for (const Column& column : options.fieldLists.columns) {
    plan.columnCompare[column.name] = orderCompareOf(column.type, column.sqlType);
    plan.storedColumns.push_back(column.name);
  }
  plan.rowKey = rowKeyOf(run);
  plan.storedKey = storedKeyOf(options);
  plan.rowsPerPage = options.recordsPerPage;
  plan.viewGuard = options.login.toView;
  plan.searchFormBack = options.pages.searchForm;
  plan.directSessionStore = options.directSessionStore;
  plan.rowsLayout = options.layout.resultsInRows;
  plan.thumbnails = options.pictures.thumbnailsOnResults;
  plan.reportOnly = options.pages.report;
  plan.raw = options.raw;

  if (dateOrder) plan.datePattern = dateOrder->mysqlPattern;

  plan.totals = options.totalledFields;
  plan.currency = options.currencyFields;
  plan.advanced = options.table.fixedConditions;
  plan.aspDates = aspSiteHasMysqlDate(options);

  // The controls the search form posts (one under each name).
  PlannedFields fields;
  fields.search = searchFieldFacts(options, plan.dialect);
  fields.columns = fieldFactsOf(options, FieldList::Results);
  fields.related = relatedFields(options, plan, fields);
  namePage(plan, fields);
  holdFields(options, plan, fields);
  return plan;
}

}  // namespace kelo
