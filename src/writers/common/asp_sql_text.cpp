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

std::span<const Doubled> doubled(bool mysql) {
  return mysql ? std::span<const Doubled>(kMysqlDoubled) : std::span<const Doubled>(kMysqlDoubled).last(1);
}

std::string replaced(const std::string& expression, const Doubled& d) {
  return "Replace(" + expression + ", \"" + std::string(d.from) + "\", \"" + std::string(d.to) + "\")";
}

}  // namespace

std::string aspSqlText(const std::string& expression, bool mysql) {
  std::string text = expression;
  for (const Doubled& d : doubled(mysql)) text = replaced(text, d);
  return text;
}

void writeAspSqlTextInPlace(Printer& out, const std::string& variable, bool mysql) {
  for (const Doubled& d : doubled(mysql)) out.print({{"statement", variable + " = " + replaced(variable, d)}}, "«statement»");
}

}  // namespace kelo
