#include "writers/common/asp_sql_text.h"

namespace kelo {

std::string aspSqlText(const std::string& expression, bool mysql) {
  const std::string quotesDoubled = ", \"'\", \"''\")";
  if (mysql) return "Replace(Replace(" + expression + ", \"\\\", \"\\\\\")" + quotesDoubled;
  return "Replace(" + expression + quotesDoubled;
}

}  // namespace kelo
