#pragma once

// What the search results page is made of, looked up once per page: the
// settings its script and body read, and the facts of its search fields and
// result columns. Every list membership is an exact, case-sensitive
// comparison of the field name with the list's items.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generate/dialect.h"
#include "generate/run_options.h"
#include "writers/common/field_facts.h"
#include "writers/common/order_terms.h"
#include "generate/records_per_page.h"
#include "writers/common/page_script_names.h"
#include "writers/common/row_key.h"
#include "writers/common/stored_key.h"
#include "writers/fields/field_generator_table.h"
#include "writers/fields/field_ref.h"

namespace kelo {

class RunContext;

// A result column: its generator (the field's facts and its kind's
// answers) and what this page adds to it.
struct ResultColumn : FieldRef {
  explicit ResultColumn(const FieldGenerator& generator) : FieldRef(generator) {}

  // The column is in the column totals list.
  bool totalled = false;
};

struct ResultsPlan {
  ResultsPlan(const Dialect& dialect, SearchRules rules) : dialect(dialect), rules(std::move(rules)) {}

  Dialect dialect;
  DbName table;
  DbName uniqueKey;
  // The default order: " ORDER BY «table».«orderby»" (and " DESC") and
  // the key columns that break its ties (DefaultSearch::order).
  std::string order;
  // Those key columns, each "«table».«column»": a sort request ends with
  // them, in its own direction.
  std::vector<std::string> tieBreak;
  // The default order as terms, and the tieBreak columns as terms (their
  // direction the sort request's).
  std::vector<OrderTerm> orderTerms;
  std::vector<OrderTerm> tieBreakTerms;
  // How each column of the table compares in an order.
  std::map<DbName, OrderCompare> columnCompare;
  // The table's columns, which the page's query names (phpNamedColumns).
  std::vector<DbName> storedColumns;
  // The rest of the table's key, which the detail links carry beside the
  // key field.
  RowKey rowKey;
  // The key field as stored, which the detail links carry.
  StoredKey storedKey;
  // Records per page as a positive whole number; none turns paging off.
  std::optional<int> rowsPerPage;
  // The search criteria's database rules, for quoting, escaping and dates.
  SearchRules rules;
  // Viewing needs a login.
  bool viewGuard = false;
  // The project has a search form: a criterion the page cannot read sends
  // the visitor back to it, named, with every value as typed.
  bool searchFormBack = false;
  // PHP: first session stores assign $HTTP_SESSION_VARS directly.
  bool directSessionStore = false;
  bool rowsLayout = false;
  bool thumbnails = false;
  bool reportOnly = false;
  bool raw = false;
  // PHP: the MySQL pattern that formats stored dates (with the split of a
  // visitor's date in rules); empty for a format the pages do not know.
  std::string datePattern;
  // ASP: the page includes mysql_date.asp (a MySQL server's dates, an
  // Access file's Date/Time columns).
  bool aspDates = false;

  // The search fields, the result columns and the related columns, each
  // held by its generator in fields (below).
  std::vector<FieldRef> search;
  std::vector<ResultColumn> columns;
  // The columns a related table's frame or link may ask for, the value
  // exactly: the key, each searched and each shown column, once each (no
  // bytes). A column the page neither searches nor shows is none: its
  // values stay unseen.
  std::vector<FieldRef> related;
  // The column totals list, the currency list and the advanced query
  // entries, in list order.
  std::vector<DbName> totals;
  std::vector<DbName> currency;
  std::vector<std::string> advanced;
  // The generators of the search fields, the result columns and the
  // related columns, named by the page's names. A name given twice keeps
  // the facts of its first list (search, columns, related), which differ
  // only in what the search form leaves out of a control.
  FieldGeneratorTable fields;
  // The stem of each totalled column's variables («stem»Query, «stem»Total,
  // «stem»Recordset) and of its sum's alias in the SQL, as the page's names
  // (PageNames::totals) give it.
  std::map<DbName, std::string> totalStems;

  // The result columns once each, in list order: the sort columns a visitor
  // may ask for.
  std::vector<DbName> sortColumns() const;
  const std::string& totalStem(const DbName& column) const;
  OrderCompare compareOf(const DbName& column) const;
  // The currency list names the field (once or more often).
  bool isCurrency(const DbName& field) const;
};

ResultsPlan planResults(const RunContext& run);

// ASP: the results page's paging variables, declared with paging alone.
inline constexpr std::string_view kAspPagingNames[] = {
    "allRecords", "keloPages", "keloChapters", "keloChapter", "URL", "start10", "stop10",
    "next1", "previous1", "Nextbutton", "Previousbutton", "nexturl", "previousurl", "i"};

// ASP: the results page's own names, in one list: its Dim lines, the
// names it declares where it uses them and the VBScript functions its
// script calls. No criterion's variable, nor a name its page makes from
// one, takes them (PageNames::variable with the made names' tails), and
// its declarations never declare them again.
PageScriptNames aspResultsScriptNames();
std::vector<std::string> aspResultsPageNames();

}  // namespace kelo
