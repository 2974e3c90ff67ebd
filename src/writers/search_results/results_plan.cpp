#include "writers/search_results/results_plan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "generate/run_context.h"
#include "base/text.h"
#include "writers/common/date_order.h"
#include "writers/common/default_search.h"
#include "generate/vbscript_names.h"
#include "writers/fields/search_controls.h"

namespace kelo {
namespace {

bool inList(const std::vector<std::string>& items, std::string_view name) {
  return std::find(items.begin(), items.end(), name) != items.end();
}

// The results page's own variables and the VBScript functions its script
// calls; VBScript's keywords and objects are taken as well.
constexpr std::array kAspTakenNames = {
    "connect", "recordset", "whereclause", "query", "key", "itemnumber", "lineindex", "begin_search",
    "preorder", "keloorder", "kelodesc", "fullorderby", "pagenumber", "uniqueid", "newid", "keloifr",
    "prefix", "suffix", "allrecords", "kelopages", "kelochapters", "kelochapter", "url", "start10",
    "stop10", "next1", "previous1", "nextbutton", "previousbutton", "nexturl", "previousurl", "noresults",
    "i", "sqltext", "sqlnumber", "sqlaccessdate", "mysql_date", "replace",
    "left", "right", "len", "cint", "clng", "cdbl", "cstr", "int", "isnumeric", "isnull", "isdate",
    "formatcurrency", "regexp", "date", "time", "now", "year", "month", "day", "hour", "minute", "second",
    "weekday", "string", "space", "mid", "instr", "lcase", "ucase", "abs", "round", "fix", "sgn", "err",
};

// "fld_" and the name with every character that VBScript does not allow in
// names made "_".
std::string prefixedName(const std::string& field) {
  std::string name = "fld_";
  for (char c : field) name += (asciiLetter(c) || asciiDigit(c)) ? c : '_';
  return name.substr(0, 200);
}

const std::array<std::string_view, 4> kDerived = {"", "_range2", "old", "_range2old"};

bool unclaimed(const std::set<std::string>& taken, const std::string& name) {
  return std::none_of(kDerived.begin(), kDerived.end(),
                      [&](std::string_view tail) {
    const std::string derived = name + std::string(tail);
    return taken.count(lowerAscii(derived)) > 0 || isVbScriptReservedName(derived);
  });
}

}  // namespace

std::map<std::string, std::string, std::less<>> aspVariableNames(const std::vector<std::string>& fields,
                                                                 const std::vector<std::string>& reserved) {
  std::set<std::string> taken;
  for (std::string_view name : kAspTakenNames) taken.insert(std::string(name));
  for (const auto& name : reserved) taken.insert(lowerAscii(name));
  std::map<std::string, std::string, std::less<>> names;
  for (const auto& field : fields) {
    if (names.count(field)) continue;
    std::string candidate = field;
    if (!isPlainVbScriptName(field, 200) || !unclaimed(taken, candidate)) {
      const std::string base = prefixedName(field);
      candidate = base;
      for (int n = 2; !unclaimed(taken, candidate); ++n) candidate = base + "_" + std::to_string(n);
    }
    for (std::string_view tail : kDerived) taken.insert(lowerAscii(candidate + std::string(tail)));
    names[field] = candidate;
  }
  return names;
}

std::vector<std::string> ResultsPlan::sortColumns() const {
  std::vector<std::string> names;
  for (const auto& column : columns)
    if (std::find(names.begin(), names.end(), column.facts.name) == names.end()) names.push_back(column.facts.name);
  return names;
}

const std::string& ResultsPlan::aspVar(std::string_view field) const {
  const auto it = aspVars.find(field);
  if (it == aspVars.end()) throw std::logic_error("no ASP variable for " + std::string(field));
  return it->second;
}

bool ResultsPlan::isCurrency(std::string_view field) const {
  return std::find(currency.begin(), currency.end(), field) != currency.end();
}

const std::string& ResultsPlan::totalStem(std::string_view column) const {
  const auto found = totalStems.find(column);
  if (found == totalStems.end()) throw std::logic_error("no total variable for " + std::string(column));
  return found->second;
}

std::map<std::string, std::string, std::less<>> totalVariableStems(const std::vector<std::string>& totals) {
  const auto plain = [](const std::string& name) {
    return !name.empty() && asciiLetter(name.front()) &&
           std::all_of(name.begin(), name.end(), [](char c) { return asciiLetter(c) || asciiDigit(c) || c == '_'; });
  };
  std::map<std::string, std::string, std::less<>> stems;
  std::set<std::string> taken;
  for (const auto& total : totals) {
    if (plain(total)) taken.insert(total);
  }
  for (const auto& total : totals) {
    if (stems.count(total)) continue;
    if (plain(total)) {
      stems[total] = total;
      continue;
    }
    std::string stem = "f_";
    for (char c : total) stem += (asciiLetter(c) || asciiDigit(c)) ? c : '_';
    std::string candidate = stem;
    for (int n = 2; taken.count(candidate); ++n) candidate = stem + std::to_string(n);
    taken.insert(candidate);
    stems[total] = candidate;
  }
  return stems;
}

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
    column.facts = std::move(facts);
    plan.columns.push_back(std::move(column));
  }
  plan.totals = options.totalledFields;
  plan.currency = options.currencyFields;
  plan.advanced = options.table.fixedConditions;

  std::vector<std::string> searchNames;
  for (const auto& field : plan.search) searchNames.push_back(field.name);
  plan.totalStems = totalVariableStems(plan.totals);
  std::vector<std::string> reserved;
  for (const auto& [total, stem] : plan.totalStems) {
    for (const char* tail : {"Query", "Total", "Recordset"}) reserved.push_back(stem + tail);
  }
  plan.aspVars = aspVariableNames(searchNames, reserved);
  return plan;
}

}  // namespace kelo
