// The search the results page starts with before the visitor has searched:
// the fixed conditions of the advanced page and the default order. A record
// page opened without a stored search (a lost session, a bookmark) walks
// this one, so its positions match the results page's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generate/name_escapes.h"
#include "writers/common/order_terms.h"

namespace kelo {

struct RunOptions;

struct DefaultSearch {
  // "WHERE t.a AND t.b", or empty.
  std::string where;
  // " ORDER BY t.f [DESC]" followed by the table's key columns (in the
  // same direction) that break its ties, or " ORDER BY" the key alone when
  // no sort field is chosen; empty without either. Rows that share a sort
  // value would otherwise come back in any order, differently for each
  // page of a LIMIT, so some would show twice and others never.
  std::string order;
  // Every key column, each "t.k": a sort request puts them after the
  // column it sorts by.
  std::vector<std::string> tieBreak;
  // The order as terms (the record pages' neighbour queries read these):
  // the same columns and directions as order.
  std::vector<OrderTerm> terms;
  // The key columns of tieBreak as terms (their direction the sort
  // request's).
  std::vector<OrderTerm> tieBreakTerms;
};

// How the table's column compares in an order (OrderCompare::Value for a
// column the Fields page did not read).
OrderCompare orderCompareOfColumn(const RunOptions& options, const DbName& column);

// contexts: the escaping contexts (generate/name_escapes.h) the table's and
// the columns' names are written through, innermost first: by default as
// the server's SQL takes them ("sqlid": quoted unless plain), for the
// caller to put into its string literal whole; a page may name the
// literal's context too ("sqlid,phpq").
DefaultSearch defaultSearch(const RunOptions& options, std::string_view contexts = "sqlid");

}  // namespace kelo
