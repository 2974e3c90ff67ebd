#include "names/page_text.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "names/vbscript_tokens.h"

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

NameExpression nameExpressionAt(const std::string& t, std::size_t at, bool vbScript) {
  NameExpression expression;
  if (const auto literal = literalAt(t, at)) {
    expression.form = NameExpression::Form::Literal;
    expression.literal = *literal;
    expression.open = literal->open;
    return expression;
  }
  std::size_t end = at;
  if (!vbScript) {
    if (at >= t.size() || t[at] != '$') return expression;
    expression.variable = "$" + wordAt(t, at + 1);
    end = at + expression.variable.size();
    if (expression.variable.size() == 1) return expression;
  } else {
    expression.variable = lowerCase(wordAt(t, at));
    end = at + expression.variable.size();
    if (expression.variable.empty() || std::isdigit(static_cast<unsigned char>(expression.variable[0])))
      return expression;
  }
  // An item of a list by its number: v(0), $v[0].
  const char open = vbScript ? '(' : '[';
  if (end < t.size() && t[end] == open) {
    std::size_t close = end + 1;
    while (close < t.size() && std::isdigit(static_cast<unsigned char>(t[close]))) ++close;
    if (close > end + 1 && close < t.size() && t[close] == (vbScript ? ')' : ']')) {
      expression.variable += t.substr(end, close + 1 - end);
      end = close + 1;
    }
  }
  const std::size_t after = skipBlanks(t, end);
  const char next = after < t.size() ? t[after] : ')';
  if (next == ')' || next == ']' || next == ',' || next == ';' || next == '\r' || next == '\n') {
    expression.form = NameExpression::Form::Variable;
  } else if (vbScript ? next == '&' : (next == '.' && (after + 1 >= t.size() || t[after + 1] != '='))) {
    expression.form = NameExpression::Form::Variable;
    expression.open = true;
    if (const auto tail = literalAt(t, skipBlanks(t, after + 1))) {
      expression.tail = tail->text;
      expression.open = tail->open;
    }
  }
  return expression;
}

namespace {

// The literals of the cases of each Select Case over the variable.
void caseLiterals(const PageText& page, const std::string& variable,
                  std::vector<std::pair<std::size_t, Literal>>& found) {
  const std::string& t = page.text;
  for (const auto& [start, end] : vbScriptBlocks(t)) {
    std::vector<VbTokenAt> tokens;
    try {
      tokens = vbScriptTokens(std::string_view(t).substr(start, end - start));
    } catch (const std::invalid_argument&) {
      continue;  // not VBScript this check reads: the page's run shows it
    }
    // The Select Cases open here, each whether it is over the variable.
    std::vector<bool> over;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const bool first = i == 0 || tokens[i - 1].kind == VbToken::End;
      if (!first || tokens[i].kind != VbToken::Word) continue;
      const std::string& word = tokens[i].lower;
      const std::string next = i + 1 < tokens.size() ? tokens[i + 1].lower : "";
      if (word == "select" && next == "case") {
        over.push_back(i + 3 < tokens.size() && tokens[i + 2].lower == variable && tokens[i + 3].kind == VbToken::End);
      } else if (word == "end" && next == "select" && !over.empty()) {
        over.pop_back();
      } else if (word == "case" && next != "else" && !over.empty() && over.back()) {
        for (std::size_t j = i + 1; j < tokens.size() && tokens[j].kind != VbToken::End; ++j)
          if (tokens[j].kind == VbToken::String) found.emplace_back(start + tokens[j].at, Literal{tokens[j].text, false});
      }
    }
  }
}

}  // namespace

std::vector<std::pair<std::size_t, Literal>> comparedLiterals(const PageText& page, const std::string& variable) {
  std::vector<std::pair<std::size_t, Literal>> found;
  const std::string& t = page.text;
  for (std::size_t at = page.lower.find(variable); at != std::string::npos; at = page.lower.find(variable, at + 1)) {
    if (at > 0 && (isWordChar(t[at - 1]) || t[at - 1] == '.')) continue;
    const std::size_t after = at + variable.size();
    if (after < t.size() && isWordChar(t[after])) continue;
    const std::size_t op = skipBlanks(t, after);
    for (const std::string_view sign : {"<>", "="}) {
      if (t.compare(op, sign.size(), sign) != 0) continue;
      if (const auto literal = literalAt(t, skipBlanks(t, op + sign.size()))) found.emplace_back(op, *literal);
      break;
    }
  }
  caseLiterals(page, variable, found);
  return found;
}

}  // namespace kelo::testing
