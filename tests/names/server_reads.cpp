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

// The literals a VBScript file gives a variable: `v = "x"` (a statement of
// its own), and the items of a loop over a list of them.
void scanGivenLiterals(FileScan& scan) {
  const std::string& t = scan.page.text;
  for (std::size_t at = t.find('='); at != std::string::npos; at = t.find('=', at + 1)) {
    if ((at + 1 < t.size() && t[at + 1] == '=') ||
        (at > 0 && std::string_view("=!<>.+-*/&|").find(t[at - 1]) != std::string_view::npos))
      continue;
    std::size_t end = at;
    while (end > 0 && t[end - 1] == ' ') --end;
    std::size_t start = end;
    while (start > 0 && isWordChar(t[start - 1])) --start;
    if (start == end || (start > 0 && t[start - 1] == '$')) continue;
    // The statement's first word (after a line's start, ":" or Then), not a
    // comparison.
    std::size_t before = start;
    while (before > 0 && (t[before - 1] == ' ' || t[before - 1] == '\t')) --before;
    const bool first = before == 0 || t[before - 1] == '\n' || t[before - 1] == ':' ||
                       (before >= 5 && scan.page.lower.compare(before - 5, 5, " then") == 0);
    if (!first) continue;
    const std::string variable = lowerCase(t.substr(start, end - start));
    const std::size_t value = skipBlanks(t, at + 1);
    if (const NameExpression joined = nameExpressionAt(t, value, true);
        joined.form == NameExpression::Form::Variable && joined.open)
      scan.joinedFrom[variable].push_back({at, joined.variable, joined.tail, joined.open});
    const auto literal = literalAt(t, value);
    if (!literal) continue;
    if (literal->open) {
      // A literal and a variable joined to it: `was = "keloWas_" & name`.
      const std::size_t join = skipBlanks(t, literal->end);
      const NameExpression rest = nameExpressionAt(t, skipBlanks(t, join + 1), true);
      if (rest.form == NameExpression::Form::Variable && !rest.open) scan.given[variable].emplace_back(at, *literal);
      continue;
    }
    // The literal is the whole value: the statement ends after it.
    const std::size_t after = skipBlanks(t, literal->end);
    if (after >= t.size() || t[after] == '\r' || t[after] == '\n' || t[after] == ':' || t[after] == '\'')
      scan.given[variable].emplace_back(at, *literal);
  }
  // For Each v In Array("a", "b"), and a list of lists: v(0) each first
  // member.
  const std::string& lower = scan.page.lower;
  for (std::size_t at = lower.find("for each "); at != std::string::npos; at = lower.find("for each ", at + 1)) {
    std::size_t i = skipSpace(t, at + 9);
    const std::string variable = lowerCase(wordAt(t, i));
    i = skipSpace(t, i + variable.size());
    if (lower.compare(i, 3, "in ") != 0) continue;
    i = skipSpace(t, i + 3);
    if (lower.compare(i, 5, "array") != 0) continue;
    const std::size_t after = i + 5;
    scan.given[variable];  // Array() walks nothing
    for (const auto& item : callArguments(t, after)) {
      if (item.literal && !item.literal->open) scan.given[variable].emplace_back(after, *item.literal);
      if (!lowerCase(item.text).starts_with("array")) continue;
      const auto members = callArguments(t, item.at + 5);
      for (std::size_t k = 0; k < members.size(); ++k)
        if (members[k].literal && !members[k].literal->open)
          scan.given[variable + "(" + std::to_string(k) + ")"].emplace_back(after, *members[k].literal);
    }
  }
}

// VBScript's Request, Request.Form, Request.QueryString, Request.Cookies
// (with or without .Item), Response.Cookies and Session (Session.Contents,
// .Remove): read by a literal or a variable.
void scanVbScriptReads(FileScan& scan) {
  const std::string& t = scan.page.text;
  const std::string& lower = scan.page.lower;
  auto follow = [&](std::size_t at, std::string_view word) {
    const std::size_t i = skipSpace(t, at);
    if (i < t.size() && t[i] == '.' && lower.compare(skipSpace(t, i + 1), word.size(), word) == 0) {
      const std::size_t end = skipSpace(t, i + 1) + word.size();
      if (!isWordChar(t[end])) return end;
    }
    return std::string::npos;
  };
  auto read = [&](std::size_t at, NameKind kind, NameSource source = NameSource::Any) {
    if (const std::size_t item = follow(at, "item"); item != std::string::npos) at = item;
    const std::size_t open = skipSpace(t, at);
    if (open >= t.size() || t[open] != '(') return;
    scan.readBy(skipSpace(t, open + 1), kind, true, readPlace(kind), source);
  };
  for (const std::string_view anchor : {"request", "session", "response"}) {
    for (std::size_t at = lower.find(anchor); at != std::string::npos; at = lower.find(anchor, at + 1)) {
      if (at > 0 && (isWordChar(t[at - 1]) || t[at - 1] == '.' || t[at - 1] == '$')) continue;
      const std::size_t end = at + anchor.size();
      if (end < t.size() && isWordChar(t[end])) continue;
      if (anchor == "request") {
        std::size_t part = end;
        NameKind kind = NameKind::Request;
        NameSource source = NameSource::Any;
        if (const std::size_t form = follow(end, "form"); form != std::string::npos) {
          part = form;
          source = NameSource::Post;
        }
        if (const std::size_t query = follow(end, "querystring"); query != std::string::npos) {
          part = query;
          source = NameSource::Query;
        }
        if (const std::size_t cookies = follow(end, "cookies"); cookies != std::string::npos) {
          part = cookies;
          kind = NameKind::Cookie;
        }
        read(part, kind, source);
      } else if (anchor == "session") {
        std::size_t part = end;
        if (const std::size_t contents = follow(end, "contents"); contents != std::string::npos) {
          part = contents;
          if (const std::size_t remove = follow(contents, "remove"); remove != std::string::npos) part = remove;
        }
        read(part, NameKind::Session);
      } else if (const std::size_t cookies = follow(end, "cookies"); cookies != std::string::npos) {
        read(cookies, NameKind::Cookie);
      }
    }
  }
  // For Each name In Request.Form ... If name <> "x": the loop's name
  // compared with literals.
  for (std::size_t at = lower.find("for each "); at != std::string::npos; at = lower.find("for each ", at + 1)) {
    const std::size_t name = skipSpace(t, at + 9);
    const std::string variable = lowerCase(wordAt(t, name));
    const std::size_t in = skipSpace(t, name + variable.size());
    if (lower.compare(in, 3, "in ") != 0) continue;
    const std::size_t source = skipSpace(t, in + 3);
    // For Each key In Session.Contents: whatever the session holds.
    if (lower.compare(source, 16, "session.contents") == 0) scan.nameWalkers.insert(variable);
    if (lower.compare(source, 7, "request") != 0) continue;
    const NameKind kind = lower.compare(source, 15, "request.cookies") == 0 ? NameKind::Cookie : NameKind::Request;
    scan.nameWalkers.insert(variable);
    for (const auto& [where, literal] : comparedLiterals(scan.page, variable))
      scan.add(where, kind, literal, "a comparison with each posted name");
  }
}

// Response.AddHeader "Set-Cookie", "name=..." (or "name_" & ... & "="):
// a cookie set by its header.
void scanVbScriptCookieHeaders(FileScan& scan) {
  const std::string& t = scan.page.text;
  const std::string& lower = scan.page.lower;
  for (std::size_t at = lower.find(".addheader"); at != std::string::npos; at = lower.find(".addheader", at + 1)) {
    std::size_t i = skipBlanks(t, at + 10);
    if (i < t.size() && t[i] == '(') i = skipBlanks(t, i + 1);
    const auto header = literalAt(t, i);
    if (!header || lowerCase(header->text) != "set-cookie") continue;
    i = skipBlanks(t, header->end);
    if (i >= t.size() || t[i] != ',') continue;
    i = skipBlanks(t, i + 1);
    const auto value = literalAt(t, i);
    if (!value) {
      scan.unread(i, NameKind::Cookie, scan.expressionText(i), "a cookie's header");
      continue;
    }
    const std::size_t equals = value->text.find('=');
    if (equals == std::string::npos && !value->open) continue;
    scan.add(i, NameKind::Cookie, Literal{value->text.substr(0, equals), equals == std::string::npos},
             "a cookie's header");
  }
}

void takePhpGiven(FileScan& scan, const PhpReading& php) {
  scan.php = true;
  for (const TokenGiven& given : php.given) {
    if (given.file != scan.path) continue;
    auto& literals = scan.given[given.variable];  // a loop over Array() walks nothing
    if (!given.list) literals.emplace_back(given.offset, Literal{given.literal, given.open});
  }
  for (const TokenJoined& joined : php.joined)
    if (joined.file == scan.path)
      scan.joinedFrom[joined.variable].push_back({joined.offset, joined.from, joined.tail, joined.open});
  // Each call's arguments: a call's rows stand together, in order.
  std::string last;
  for (const TokenArgument& argument : php.arguments) {
    if (argument.file != scan.path) continue;
    auto& calls = scan.phpCalls[argument.function];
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
