#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "names/page_scan_parts.h"

namespace kelo::testing {

const char* readPlace(NameKind kind) {
  switch (kind) {
    case NameKind::Request:
      return "a request read";
    case NameKind::Session:
      return "a session key";
    case NameKind::Cookie:
      return "a cookie";
  }
  return "";
}

void takePhpGiven(FileScan& scan, const PhpReading& php) {
  for (const TokenGiven& given : php.given) {
    if (given.file != scan.path) continue;
    auto& literals = scan.given[given.variable];  // a loop over Array() walks nothing
    if (!given.list) literals.emplace_back(given.offset, Literal{given.literal, given.open});
  }
  for (const TokenJoined& joined : php.joined)
    if (joined.file == scan.path)
      scan.joinedFrom[joined.variable].push_back({joined.offset, joined.from, joined.tail, joined.open});
  for (const TokenAssigned& assigned : php.assigned)
    if (assigned.file == scan.path) scan.assigned[assigned.variable].push_back(assigned.offset);
  for (const TokenFunction& f : php.functions)
    if (f.file == scan.path) scan.functions.push_back({f.name, f.parameters, f.begin, f.end});
  // Each call's arguments: a call's rows stand together, in order.
  std::string last;
  for (const TokenArgument& argument : php.arguments) {
    if (argument.file != scan.path) continue;
    auto& calls = scan.calls[argument.function];
    if (calls.empty() || argument.function != last || argument.index < calls.back().size()) calls.emplace_back();
    last = argument.function;
    calls.back().resize(argument.index + 1, Argument{argument.offset, "", std::nullopt, std::nullopt});
    calls.back()[argument.index] =
        Argument{argument.offset, argument.whole, std::nullopt,
                 tokenExpression(argument.form, argument.text, argument.tail, argument.open)};
  }
}

std::string FileScan::expressionText(std::size_t at) const {
  const std::string& t = page.text;
  int depth = 0;
  std::size_t end = at;
  for (; end < t.size() && t[end] != '\n' && t[end] != '\r'; ++end) {
    const char c = t[end];
    if (c == '(' || c == '[') ++depth;
    if ((c == ')' || c == ']') && --depth < 0) break;
    if ((c == ';' || c == ',') && depth == 0) break;
  }
  return t.substr(at, end - at);
}

NameExpression tokenExpression(TokenRead::Form form, const std::string& text, const std::string& tail, bool open) {
  NameExpression expression;
  switch (form) {
    case TokenRead::Form::Literal:
      expression.form = NameExpression::Form::Literal;
      expression.literal = Literal{text, open};
      expression.open = open;
      break;
    case TokenRead::Form::Variable:
      expression.form = NameExpression::Form::Variable;
      expression.variable = text;
      expression.tail = tail;
      expression.open = open;
      break;
    case TokenRead::Form::Unread:
      break;
  }
  return expression;
}

void takePhpReads(FileScan& scan, const PhpReading& php) {
  for (const TokenRead& read : php.reads) {
    if (read.file != scan.path) continue;
    const std::string place = read.place.empty() ? readPlace(read.kind) : read.place;
    if (read.form == TokenRead::Form::Unread)
      scan.unread(read.offset, read.kind, read.text, place);
    else
      scan.readAs(read.offset, read.kind, tokenExpression(read.form, read.text, read.tail, read.open), place,
                  read.source);
  }
  for (const TokenWalk& walk : php.walks)
    if (walk.file == scan.path) scan.nameWalkers.insert(walk.variable);
  for (const TokenCompare& compared : php.compares)
    if (compared.file == scan.path)
      scan.add(compared.offset, compared.kind, Literal{compared.literal, false}, "a comparison with each posted name");
}

}  // namespace kelo::testing
