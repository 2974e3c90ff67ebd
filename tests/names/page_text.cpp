#include "names/page_text.h"

#include <algorithm>
#include <cctype>


namespace kelo::testing {

PageText::PageText(const std::string& t) : text(t), lower(lowerCase(t)) {
  lineStarts.push_back(0);
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == '\n') lineStarts.push_back(i + 1);
}

std::size_t PageText::lineOf(std::size_t at) const {
  return static_cast<std::size_t>(std::upper_bound(lineStarts.begin(), lineStarts.end(), at) - lineStarts.begin());
}

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::size_t skipSpace(const std::string& t, std::size_t at) {
  while (at < t.size() && std::isspace(static_cast<unsigned char>(t[at]))) ++at;
  return at;
}

std::size_t skipBlanks(const std::string& t, std::size_t at) {
  while (at < t.size() && (t[at] == ' ' || t[at] == '\t')) ++at;
  return at;
}

std::string wordAt(const std::string& t, std::size_t at) {
  std::size_t end = at;
  while (end < t.size() && isWordChar(t[end])) ++end;
  return t.substr(at, end - at);
}

namespace {

// Whether more is joined to what ends at `at`: '.', '&' or '+' next.
bool joinedAfter(const std::string& t, std::size_t at) {
  at = skipBlanks(t, at);
  if (at >= t.size()) return false;
  if (t[at] == '&') return at + 1 >= t.size() || t[at + 1] != '&';
  if (t[at] == '+') return at + 1 >= t.size() || (t[at + 1] != '+' && t[at + 1] != '=');
  if (t[at] == '.')
    return at + 1 >= t.size() || (t[at + 1] != '=' && !std::isdigit(static_cast<unsigned char>(t[at + 1])));
  return false;
}

}  // namespace

std::optional<Literal> literalAt(const std::string& t, std::size_t at) {
  if (at >= t.size()) return std::nullopt;
  std::string quote;
  if (t[at] == '\\' && at + 1 < t.size() && (t[at + 1] == '"' || t[at + 1] == '\'')) {
    quote = t.substr(at, 2);
  } else if (t[at] == '"' || t[at] == '\'') {
    quote = t.substr(at, 1);
  } else {
    return std::nullopt;
  }
  Literal literal;
  for (std::size_t i = at + quote.size(); i < t.size() && t[i] != '\n'; ++i) {
    if (t.compare(i, quote.size(), quote) == 0) {
      literal.end = i + quote.size();
      literal.open = joinedAfter(t, literal.end);
      return literal;
    }
    const char c = t[i];
    if (quote.size() == 1 && c == '\\' && i + 1 < t.size()) {
      literal.text += t[++i];
      continue;
    }
    // PHP writes a variable into a double-quoted string.
    if (quote.back() == '"' && (c == '$' || (c == '{' && i + 1 < t.size() && t[i + 1] == '$')) && i + 1 < t.size() &&
        (isWordChar(t[i + 1]) || t[i + 1] == '$')) {
      literal.open = true;
      literal.end = i;
      return literal;
    }
    literal.text += c;
  }
  return std::nullopt;
}

std::vector<Argument> callArguments(const std::string& t, std::size_t at) {
  std::vector<Argument> arguments;
  std::size_t i = skipBlanks(t, at);
  if (i >= t.size() || t[i] != '(') return arguments;
  int depth = 0;
  std::size_t start = i + 1;
  auto finish = [&](std::size_t end) {
    const std::size_t first = skipSpace(t, start);
    std::size_t last = end;
    while (last > first && std::isspace(static_cast<unsigned char>(t[last - 1]))) --last;
    if (last > first || !arguments.empty())
      arguments.push_back({first, t.substr(first, last - first), literalAt(t, first), std::nullopt});
  };
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = t.find(c, i + 1);
      if (close == std::string::npos) break;
      i = close;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0) {
        finish(i);
        return arguments;
      }
    } else if (c == ',' && depth == 1) {
      finish(i);
      start = i + 1;
    }
  }
  return {};
}

}  // namespace kelo::testing
