#include "pages/advanced/advanced_query.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace kelo {

namespace {

bool isNull(const std::string& value) {
  return lowerAscii(value) == "null";
}

std::string doubled(const std::string& text, const std::string& marks) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (marks.find(c) != std::string::npos) out += c;
  }
  return out;
}

}  // namespace

std::string conditionQuote(const std::string& typeWord, bool mysql) {
  if (typeWord == "text") return "'";
  if (typeWord == "date") return mysql ? "'" : "#";
  return {};
}

std::string conditionExpression(const QueryCondition& c) {
  std::string quote = conditionQuote(c.typeWord, c.mysql);
  std::string value = c.value;
  if (c.op == "IS NOT" && isNull(c.value)) quote.clear();
  if (quote == "'") value = doubled(value, c.mysql ? "'\\" : "'");
  return c.field + " " + c.op + " " + quote + value + quote;
}

std::optional<std::string> conditionProblem(const QueryCondition& c) {
  const bool hashDate = conditionQuote(c.typeWord, c.mysql) == "#" && !(c.op == "IS NOT" && isNull(c.value));
  if (hashDate && c.value.find('#') != std::string::npos)
    return "A date value cannot contain the # sign.  Please remove it and try again.";
  return std::nullopt;
}

}  // namespace kelo
