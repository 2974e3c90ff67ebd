#include "schema/column_defaults.h"

#include <cctype>
#include <regex>

namespace kelo::schema {
namespace {

std::string trimmedDefault(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A number as a literal default is written: optional sign, digits, point.
bool isNumber(const std::string& text) {
  static const std::regex number(R"([-+]?(\d+(\.\d*)?|\.\d+)([eE][-+]?\d+)?)");
  return std::regex_match(text, number);
}

char unescaped(char c) {
  switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case '0': return '\0';
    case 'b': return '\b';
    case 'Z': return '\x1a';
    default: return c;
  }
}

// The value of a literal quoted with `quote` (the quote doubled inside, and
// on MySQL a backslash escape); nullopt when the text is not one such literal.
std::optional<std::string> unquoted(const std::string& text, char quote, bool backslashes) {
  if (text.size() < 2 || text.front() != quote || text.back() != quote) return std::nullopt;
  std::string value;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    const char c = text[i];
    if (backslashes && c == '\\' && i + 2 < text.size()) {
      value += unescaped(text[++i]);
    } else if (c == quote) {
      if (i + 2 >= text.size() || text[i + 1] != quote) return std::nullopt;  // two literals, or an expression
      value += quote;
      ++i;
    } else {
      value += c;
    }
  }
  return value;
}

// SQL Server wraps a default in brackets, once or twice.
std::string withoutBrackets(std::string text) {
  while (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = trimmedDefault(text.substr(1, text.size() - 2));
  return text;
}

}  // namespace

ColumnDefault columnDefaultOf(const std::optional<std::string>& given, DefaultSpelling spelling) {
  if (!given) return {};
  std::string text = trimmedDefault(*given);
  if (spelling == DefaultSpelling::Odbc) text = withoutBrackets(text);
  if (spelling == DefaultSpelling::Access && text.starts_with('=')) text = trimmedDefault(text.substr(1));
  if (text.empty()) return {};
  // A default of NULL is none: a nullable column is NULL without it.
  if (text == "NULL" || text == "null") return {};
  if (isNumber(text)) return {ColumnDefault::Kind::Literal, text};
  std::optional<std::string> value;
  switch (spelling) {
    case DefaultSpelling::MySql: value = unquoted(text, '\'', true); break;
    case DefaultSpelling::Odbc:
      value = unquoted(text.starts_with("N'") ? text.substr(1) : text, '\'', false);
      break;
    case DefaultSpelling::Access: value = unquoted(text, '"', false); break;
  }
  if (value) return {ColumnDefault::Kind::Literal, *value};
  return {ColumnDefault::Kind::Expression, text};
}

}  // namespace kelo::schema
