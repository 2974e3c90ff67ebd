/*
 * Builds VBScript Replace calls that double the characters special in a single-quoted SQL text,
 * wrapped around an expression or assigned to a variable in place.
 */
#include "writers/common/asp_sql_text.h"

#include <array>
#include <span>
#include <string_view>

#include "generate/printer.h"

namespace kelo {
namespace {

struct Doubled {
  std::string_view from;
  std::string_view to;
};

// In the order they apply: a backslash doubled first, so the quote's
// doubling adds none.
constexpr std::array<Doubled, 2> kMysqlDoubled{{{R"(\)", R"(\\)"}, {"'", "''"}}};

std::span<const Doubled> doubled(Database database) {
  // MySQL gets both rules, backslash first; any other database gets only the last entry, the quote
  // doubling.
  return database == Database::MySql ? std::span<const Doubled>(kMysqlDoubled) : std::span<const Doubled>(kMysqlDoubled).last(1);
}

std::string replaced(const std::string& expression, const Doubled& d) {
  return "Replace(" + expression + ", \"" + std::string(d.from) + "\", \"" + std::string(d.to) + "\")";
}

}  // namespace

std::string aspSqlText(const std::string& expression, Database database) {
  std::string text = expression;
  // Each rule wraps the text before it, so on MySQL x becomes Replace(Replace(x, "\", "\\"), "'",
  // "''").
  for (const Doubled& d : doubled(database)) text = replaced(text, d);
  return text;
}

void writeAspSqlTextInPlace(Printer& out, const std::string& variable, Database database) {
  for (const Doubled& d : doubled(database)) out.print({{"statement", variable + " = " + replaced(variable, d)}}, "«statement»");
}

}  // namespace kelo
