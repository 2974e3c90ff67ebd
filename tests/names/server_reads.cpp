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

// The literals a file gives a variable: `$v = 'x';` (PHP), `v = "x"` (a
// VBScript statement of its own), and the items of a loop over a list of
// them.
void scanGivenLiterals(FileScan& scan, bool vbScript) {
  const std::string& t = scan.page.text;
  for (std::size_t at = t.find('='); at != std::string::npos; at = t.find('=', at + 1)) {
    if ((at + 1 < t.size() && t[at + 1] == '=') ||
        (at > 0 && std::string_view("=!<>.+-*/&|").find(t[at - 1]) != std::string_view::npos))
      continue;
    std::size_t end = at;
    while (end > 0 && t[end - 1] == ' ') --end;
    std::size_t start = end;
    while (start > 0 && isWordChar(t[start - 1])) --start;
    if (start == end) continue;
    std::string variable = t.substr(start, end - start);
    if (start > 0 && t[start - 1] == '$') {
      if (vbScript) continue;
      variable = "$" + variable;
    } else if (!vbScript) {
      continue;
    } else {
      // VBScript: the statement's first word (after a line's start, ":" or
      // Then), not a comparison.
      std::size_t before = start;
      while (before > 0 && (t[before - 1] == ' ' || t[before - 1] == '\t')) --before;
      const bool first = before == 0 || t[before - 1] == '\n' || t[before - 1] == ':' ||
                         (before >= 5 && scan.page.lower.compare(before - 5, 5, " then") == 0);
      if (!first) continue;
      variable = lowerCase(variable);
    }
    const std::size_t value = skipBlanks(t, at + 1);
    if (const NameExpression joined = nameExpressionAt(t, value, vbScript);
        joined.form == NameExpression::Form::Variable && joined.open)
      scan.joinedFrom[variable].push_back({at, joined.variable, joined.tail, joined.open});
    const auto literal = literalAt(t, value);
    if (!literal) continue;
    if (literal->open) {
      // A literal and a variable joined to it: `$was = 'keloWas_' . $name;`.
      const std::size_t join = skipBlanks(t, literal->end);
      const std::size_t operand = skipBlanks(t, join + 1);
      const NameExpression rest = nameExpressionAt(t, operand, vbScript);
      if (rest.form == NameExpression::Form::Variable && !rest.open) scan.given[variable].emplace_back(at, *literal);
      continue;
    }
    // The literal is the whole value: the statement ends after it.
    const std::size_t after = skipBlanks(t, literal->end);
    const bool ends =
        after >= t.size() ||
        (vbScript ? (t[after] == '\r' || t[after] == '\n' || t[after] == ':' || t[after] == '\'') : t[after] == ';');
    if (ends) scan.given[variable].emplace_back(at, *literal);
  }
  // foreach (array('a', 'b') as $v); For Each v In Array("a", "b").
  const std::string& search = vbScript ? scan.page.lower : t;
  const std::string_view loop = vbScript ? "for each " : "foreach";
  for (std::size_t at = search.find(loop); at != std::string::npos; at = search.find(loop, at + 1)) {
    std::size_t i = skipSpace(t, at + loop.size());
    std::string variable;
    if (vbScript) {
      variable = lowerCase(wordAt(t, i));
      i = skipSpace(t, i + variable.size());
      if (search.compare(i, 3, "in ") != 0) continue;
      i = skipSpace(t, i + 3);
    } else if (t[i] == '(') {
      i = skipSpace(t, i + 1);
    }
    if (search.compare(i, 5, "array") != 0) continue;
    const auto items = callArguments(t, i + 5);
    std::size_t after = i + 5;
    if (!vbScript) {
      const std::size_t as = t.find(" as ", i);
      if (as == std::string::npos) continue;
      const std::size_t name = skipSpace(t, as + 4);
      if (t[name] != '$') continue;
      variable = "$" + wordAt(t, name + 1);
      after = as;
    }
    scan.given[variable];  // Array() walks nothing
    for (const auto& item : items) {
      if (item.literal && !item.literal->open) scan.given[variable].emplace_back(after, *item.literal);
      // A list of lists: each member of each.
      if (lowerCase(item.text).starts_with("array")) {
        const auto members = callArguments(t, item.at + 5);
        for (std::size_t k = 0; k < members.size(); ++k) {
          const std::string member =
              vbScript ? variable + "(" + std::to_string(k) + ")" : variable + "[" + std::to_string(k) + "]";
          if (members[k].literal && !members[k].literal->open)
            scan.given[member].emplace_back(after, *members[k].literal);
        }
      }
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

void takePhpReads(FileScan& scan, const PhpReading& php) {
  for (const TokenRead& read : php.reads) {
    if (read.file != scan.path) continue;
    NameExpression expression;
    switch (read.form) {
      case TokenRead::Form::Literal:
        expression.form = NameExpression::Form::Literal;
        expression.literal = Literal{read.text, read.open};
        break;
      case TokenRead::Form::Variable:
        expression.form = NameExpression::Form::Variable;
        expression.variable = read.text;
        expression.tail = read.tail;
        expression.open = read.open;
        break;
      case TokenRead::Form::Unread:
        scan.unread(read.offset, read.kind, read.text, read.place.empty() ? readPlace(read.kind) : read.place);
        continue;
    }
    scan.readAs(read.offset, read.kind, expression, read.place.empty() ? readPlace(read.kind) : read.place,
                read.source);
  }
  for (const TokenWalk& walk : php.walks)
    if (walk.file == scan.path) scan.nameWalkers.insert(walk.variable);
  for (const TokenCompare& compared : php.compares)
    if (compared.file == scan.path)
      scan.add(compared.offset, compared.kind, Literal{compared.literal, false}, "a comparison with each posted name");
}

}  // namespace kelo::testing
