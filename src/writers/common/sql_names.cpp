#include "writers/common/sql_names.h"

#include <algorithm>

namespace kelo {

bool isPlainSqlName(std::string_view name) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (name.empty() || !letter(name[0])) return false;
  return std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c); });
}

std::string sqlName(std::string_view name, bool mysql) {
  if (isPlainSqlName(name)) return std::string(name);
  std::string quoted;
  const char close = mysql ? '`' : ']';
  quoted += mysql ? '`' : '[';
  for (char c : name) {
    quoted += c;
    if (c == close) quoted += c;
  }
  quoted += close;
  return quoted;
}

}  // namespace kelo
