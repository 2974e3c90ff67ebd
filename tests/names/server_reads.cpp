#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "names/page_scan_parts.h"

namespace kelo::testing {
namespace {

// The PHP arrays a page reads the request, the session and the cookies
// through.
struct PhpArray {
  std::string_view name;
  NameKind kind;
};
constexpr PhpArray kPhpArrays[] = {
    {"$HTTP_GET_VARS", NameKind::Request},
    {"$HTTP_POST_VARS", NameKind::Request},
    {"$HTTP_COOKIE_VARS", NameKind::Cookie},
    {"$HTTP_SESSION_VARS", NameKind::Session},
    {"$_GET", NameKind::Request},
    {"$_POST", NameKind::Request},
    {"$_REQUEST", NameKind::Request},
    {"$_COOKIE", NameKind::Cookie},
    {"$_SESSION", NameKind::Session},
};

std::optional<NameKind> phpArrayNamed(std::string_view name) {
  for (const auto& array : kPhpArrays)
    if (array.name.substr(1) == name) return array.kind;
  return std::nullopt;
}

}  // namespace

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

namespace {

// `[index]` after a PHP array: a literal, a variable read, or what the
// check cannot read.
void readPhpIndex(FileScan& scan, std::size_t at, NameKind kind) {
  const std::string& t = scan.page.text;
  at = skipSpace(t, at);
  if (at >= t.size() || t[at] != '[') return;
  scan.readBy(skipSpace(t, at + 1), kind, false, readPlace(kind));
}

// The variable a page names just before `at` as `$v =` or `$v = &`, or
// none.
std::string assignedPhpVariable(const std::string& t, std::size_t at) {
  std::size_t i = at;
  while (i > 0 && (t[i - 1] == ' ' || t[i - 1] == '&')) --i;
  if (i == 0 || t[i - 1] != '=') return {};
  --i;
  if (i > 0 && std::string_view("=!<>.+-*/").find(t[i - 1]) != std::string_view::npos) return {};
  while (i > 0 && t[i - 1] == ' ') --i;
  std::size_t start = i;
  while (start > 0 && isWordChar(t[start - 1])) --start;
  if (start == 0 || t[start - 1] != '$' || start == i) return {};
  return t.substr(start - 1, i - start + 1);
}

// The PHP request, session and cookie arrays: read by a literal or a
// variable, copied into another variable (whose indexes are then read
// too), or looped over (the loop's name compared with literals).
void scanPhpArrays(FileScan& scan) {
  const std::string& t = scan.page.text;
  std::map<std::string, NameKind> aliases;
  for (const auto& array : kPhpArrays) {
    for (std::size_t at = t.find(array.name); at != std::string::npos; at = t.find(array.name, at + 1)) {
      const std::size_t after = at + array.name.size();
      if (after < t.size() && isWordChar(t[after])) continue;
      readPhpIndex(scan, after, array.kind);
      const std::string alias = assignedPhpVariable(t, at);
      if (!alias.empty() && skipSpace(t, after) < t.size() && t[skipSpace(t, after)] == ';')
        aliases[alias] = array.kind;
    }
  }
  // $GLOBALS['_GET']['name'], $GLOBALS[$source]['name']: the request.
  for (std::size_t at = t.find("$GLOBALS"); at != std::string::npos; at = t.find("$GLOBALS", at + 1)) {
    std::size_t i = skipSpace(t, at + 8);
    if (i >= t.size() || t[i] != '[') continue;
    const std::size_t close = t.find(']', i);
    if (close == std::string::npos) continue;
    NameKind kind = NameKind::Request;
    if (const auto source = literalAt(t, skipSpace(t, i + 1))) {
      const auto named = phpArrayNamed(source->text);
      if (!named) continue;
      kind = *named;
    }
    readPhpIndex(scan, close + 1, kind);
  }
  // parse_str($text, $into): $into holds the request's names.
  for (std::size_t at = t.find("parse_str"); at != std::string::npos; at = t.find("parse_str", at + 1)) {
    const auto arguments = callArguments(t, at + 9);
    if (arguments.size() == 2 && arguments[1].text.starts_with("$")) aliases[arguments[1].text] = NameKind::Request;
  }
  for (const auto& [alias, kind] : aliases) {
    for (std::size_t at = t.find(alias); at != std::string::npos; at = t.find(alias, at + 1)) {
      const std::size_t after = at + alias.size();
      if (after < t.size() && isWordChar(t[after])) continue;
      readPhpIndex(scan, after, kind);
    }
  }
}

// The names a loop over the request's names compares its name with:
// foreach ($HTTP_POST_VARS as $name => $value) ... $name === 'x'.
void scanPhpNameLoops(FileScan& scan) {
  const std::string& t = scan.page.text;
  for (std::size_t at = t.find("foreach"); at != std::string::npos; at = t.find("foreach", at + 1)) {
    std::size_t i = skipSpace(t, at + 7);
    if (i >= t.size() || t[i] != '(') continue;
    i = skipSpace(t, i + 1);
    std::optional<NameKind> kind;
    for (const auto& array : kPhpArrays)
      if (t.compare(i, array.name.size(), array.name) == 0 && !isWordChar(t[i + array.name.size()])) kind = array.kind;
    // $GLOBALS[$source]: one of the request's arrays.
    if (t.compare(i, 9, "$GLOBALS[") == 0) kind = NameKind::Request;
    if (!kind) continue;
    const std::size_t as = t.find(" as ", i);
    if (as == std::string::npos || as > t.find(')', i)) continue;
    const std::size_t name = skipSpace(t, as + 4);
    if (t[name] != '$') continue;
    const std::string variable = "$" + wordAt(t, name + 1);
    scan.nameWalkers.insert(variable);
    for (const auto& [where, literal] : comparedLiterals(scan.page, variable, false))
      scan.add(where, *kind, literal, "a comparison with each posted name");
  }
}

}  // namespace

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

namespace {

// PHP's other ways to the request and the cookies: filter_input(INPUT_GET,
// 'name'), session_name('name'), setcookie('name', ...).
void scanPhpCalls(FileScan& scan) {
  const std::string& t = scan.page.text;
  struct Call {
    std::string_view function;
    std::size_t argument;
  };
  // session_register('a', 'b'): each a session key (kelo_compat.php
  // stands in for it on a PHP without it).
  for (std::size_t at = t.find("session_register"); at != std::string::npos;
       at = t.find("session_register", at + 1)) {
    if ((at > 0 && isWordChar(t[at - 1])) || isWordChar(t[at + 16])) continue;
    const std::size_t before = t.rfind("function", at);
    if (before != std::string::npos && skipBlanks(t, before + 8) == at) continue;
    for (const Argument& argument : callArguments(t, at + 16))
      scan.readBy(argument.at, NameKind::Session, false, "session_register()");
  }
  for (const Call call : {Call{"filter_input", 1}, Call{"filter_has_var", 1}, Call{"session_name", 0},
                          Call{"setcookie", 0}, Call{"setrawcookie", 0}}) {
    for (std::size_t at = t.find(call.function); at != std::string::npos; at = t.find(call.function, at + 1)) {
      if ((at > 0 && isWordChar(t[at - 1])) || isWordChar(t[at + call.function.size()])) continue;
      const auto arguments = callArguments(t, at + call.function.size());
      if (arguments.size() <= call.argument) continue;
      NameKind kind = NameKind::Cookie;
      if (call.argument == 1) {
        const std::string& source = arguments[0].text;
        if (source == "INPUT_COOKIE")
          kind = NameKind::Cookie;
        else if (source == "INPUT_GET" || source == "INPUT_POST" || source == "INPUT_REQUEST")
          kind = NameKind::Request;
        else
          continue;
      }
      scan.readBy(arguments[call.argument].at, kind, false, std::string(call.function) + "()");
    }
  }
}

}  // namespace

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
  auto read = [&](std::size_t at, NameKind kind) {
    if (const std::size_t item = follow(at, "item"); item != std::string::npos) at = item;
    const std::size_t open = skipSpace(t, at);
    if (open >= t.size() || t[open] != '(') return;
    scan.readBy(skipSpace(t, open + 1), kind, true, readPlace(kind));
  };
  for (const std::string_view anchor : {"request", "session", "response"}) {
    for (std::size_t at = lower.find(anchor); at != std::string::npos; at = lower.find(anchor, at + 1)) {
      if (at > 0 && (isWordChar(t[at - 1]) || t[at - 1] == '.' || t[at - 1] == '$')) continue;
      const std::size_t end = at + anchor.size();
      if (end < t.size() && isWordChar(t[end])) continue;
      if (anchor == "request") {
        std::size_t part = end;
        NameKind kind = NameKind::Request;
        if (const std::size_t form = follow(end, "form"); form != std::string::npos) part = form;
        if (const std::size_t query = follow(end, "querystring"); query != std::string::npos) part = query;
        if (const std::size_t cookies = follow(end, "cookies"); cookies != std::string::npos) {
          part = cookies;
          kind = NameKind::Cookie;
        }
        read(part, kind);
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
    for (const auto& [where, literal] : comparedLiterals(scan.page, variable, true))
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

void scanPhpReads(FileScan& scan) {
  scanPhpArrays(scan);
  scanPhpNameLoops(scan);
  scanPhpCalls(scan);
}

}  // namespace kelo::testing
