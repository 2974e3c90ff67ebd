// The Advanced page's query builder: one fixed condition of the results
// page, "field operator value", the value quoted as the field's type asks.
#pragma once

#include <optional>
#include <string>

namespace kelo {

struct QueryCondition {
  std::string field;
  std::string op;
  std::string value;     // as typed
  std::string typeWord;  // the field's type word ("text", "date", ...)
  bool mysql = false;    // a MySQL project: dates are quoted like texts
};

// The quote mark around the value: "'" for texts (and dates on MySQL), "#"
// for dates elsewhere, "" for every other type.
std::string conditionQuote(const std::string& typeWord, bool mysql);

// "field op value" with the value quoted and escaped for its quote: a quote
// inside a quoted text is doubled, and on MySQL a backslash too, so the
// value reaches the database as typed. IS NOT NULL stays unquoted.
std::string conditionExpression(const QueryCondition& condition);

// Why the condition cannot be stored, or nothing: a "#" date cannot hold "#".
std::optional<std::string> conditionProblem(const QueryCondition& condition);

}  // namespace kelo
