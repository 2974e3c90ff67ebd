// What an .asp or .inc file's VBScript reads, as its tokenizer reads the
// file's server code (names/vbscript_tokens.h): strings, comments and the
// HTML between the blocks are the tokenizer's to tell apart.

#include <cctype>
#include <stdexcept>
#include <string_view>

#include "names/page_scan_parts.h"
#include "names/vbscript_tokens.h"

namespace kelo::testing {
namespace {

// The file's server code as one run of tokens, each at its place in the
// page; each block ends a statement.
struct Code {
  FileScan& scan;
  std::vector<VbTokenAt> tokens;

  bool is(std::size_t i, std::string_view word) const {
    if (i >= tokens.size()) return false;
    const VbTokenAt& t = tokens[i];
    return t.kind == VbToken::Word ? t.lower == word : t.kind == VbToken::Symbol && t.text == word;
  }
  bool kind(std::size_t i, VbToken k) const { return i < tokens.size() && tokens[i].kind == k; }
  bool ends(std::size_t i) const { return i >= tokens.size() || tokens[i].kind == VbToken::End; }
  // `.word` at i.
  bool member(std::size_t i, std::string_view word) const { return is(i, ".") && is(i + 1, word); }
  std::size_t offset(std::size_t i) const { return i < tokens.size() ? tokens[i].at : scan.page.text.size(); }
  // Whether token i starts a statement (after a line's end, ":", Then or
  // Else).
  bool startsStatement(std::size_t i) const {
    return i == 0 || ends(i - 1) || is(i - 1, "then") || is(i - 1, "else");
  }
  // The end of the statement token i stands in (an End, or a one-line If's
  // Else).
  std::size_t statementEnd(std::size_t i) const {
    while (!ends(i) && !is(i, "else")) ++i;
    return i;
  }
  std::size_t statementStart(std::size_t i) const {
    while (i > 0 && !startsStatement(i)) --i;
    return i;
  }
  // The page's text of tokens [from, to), blanks at its end left out.
  std::string text(std::size_t from, std::size_t to) const {
    const std::string& t = scan.page.text;
    std::size_t end = offset(to);
    const std::size_t start = offset(from);
    while (end > start && std::isspace(static_cast<unsigned char>(t[end - 1]))) --end;
    return t.substr(start, end - start);
  }
};

using Range = std::pair<std::size_t, std::size_t>;

// The arguments of the call whose "(" is at `open`, split at its commas;
// `close` is set to its ")".
std::vector<Range> argumentsAt(const Code& c, std::size_t open, std::size_t& close) {
  std::vector<Range> arguments;
  std::size_t start = open + 1;
  int depth = 0;
  for (std::size_t i = open; i < c.tokens.size() && !c.ends(i); ++i) {
    if (c.is(i, "(")) {
      ++depth;
    } else if (c.is(i, ")") && --depth == 0) {
      if (i > start || !arguments.empty()) arguments.emplace_back(start, i);
      close = i;
      return arguments;
    } else if (c.is(i, ",") && depth == 1) {
      arguments.emplace_back(start, i);
      start = i + 1;
    }
  }
  close = c.statementEnd(open);
  return arguments;
}

// What the tokens [from, to) name: a string (open when more is joined to
// it), a variable or a list's item by its number (open when more is joined
// to it, with the string joined right after it), or what the check cannot
// read.
NameExpression expressionOf(const Code& c, std::size_t from, std::size_t to) {
  NameExpression e;
  if (from >= to) return e;
  const auto joins = [&](std::size_t i) { return i < to && (c.is(i, "&") || c.is(i, "+")); };
  const VbTokenAt& first = c.tokens[from];
  if (first.kind == VbToken::String) {
    if (from + 1 == to || joins(from + 1)) {
      e.form = NameExpression::Form::Literal;
      e.literal = Literal{first.text, from + 1 < to};
      e.open = e.literal.open;
    }
    return e;
  }
  if (first.kind != VbToken::Word) return e;
  e.variable = first.lower;
  std::size_t i = from + 1;
  if (c.is(i, "(") && i + 2 < to && c.kind(i + 1, VbToken::Number) && c.is(i + 2, ")")) {
    e.variable += "(" + c.tokens[i + 1].text + ")";
    i += 3;
  }
  if (i == to) {
    e.form = NameExpression::Form::Variable;
  } else if (joins(i)) {
    e.form = NameExpression::Form::Variable;
    e.open = true;
    if (c.kind(i + 1, VbToken::String)) {
      e.tail = c.tokens[i + 1].text;
      e.open = i + 2 < to;
    }
  } else {
    e = NameExpression{};
  }
  return e;
}

// A read by the name in the "(" at `at` (after an .Item), of the object
// that starts at `object`; the object used any other way (Set f =
// Request.Form, With Request.Form) is a read the check cannot read, but
// for a loop over its names.
void readByName(Code& c, std::size_t object, std::size_t at, NameKind kind, NameSource source) {
  if (c.member(at, "item")) at += 2;
  if (c.is(at, "(")) {
    std::size_t close = at;
    const auto arguments = argumentsAt(c, at, close);
    const std::size_t from = arguments.empty() ? at + 1 : arguments[0].first;
    const std::size_t to = arguments.empty() ? at + 1 : arguments[0].second;
    c.scan.readAs(c.offset(from), kind, expressionOf(c, from, to), readPlace(kind), source);
    return;
  }
  if (c.is(object - 1, "in") && c.is(object - 4, "for")) return;  // For Each name In Request.Form
  const std::size_t start = c.statementStart(object);
  // Session.Contents.Remove "x": a call's argument without parentheses.
  if (start == object && !c.ends(at) && !c.is(at, "=") && !c.is(at, ".")) {
    const std::size_t end = c.statementEnd(at);
    c.scan.readAs(c.offset(at), kind, expressionOf(c, at, end), readPlace(kind), source);
    return;
  }
  c.scan.unread(c.offset(object), kind, c.text(start, c.statementEnd(object)),
                std::string(readPlace(kind)) + " by what is not a name");
}

// Request (.Form, .QueryString, .Cookies, .Item), Session (.Contents,
// .Remove) and Response.Cookies.
void scanReads(Code& c, std::size_t i) {
  const std::string& word = c.tokens[i].lower;
  std::size_t at = i + 1;
  auto skips = [&](std::initializer_list<std::string_view> members) {
    for (const std::string_view m : members)
      if (c.member(at, m)) return true;
    return false;
  };
  if (word == "request") {
    NameKind kind = NameKind::Request;
    NameSource source = NameSource::Any;
    if (c.member(at, "form")) {
      source = NameSource::Post;
      at += 2;
    } else if (c.member(at, "querystring")) {
      source = NameSource::Query;
      at += 2;
    } else if (c.member(at, "cookies")) {
      kind = NameKind::Cookie;
      at += 2;
    } else if (c.member(at, "servervariables")) {
      // The query string or the cookies' header read whole: the names a
      // page splits out of it by hand (handing it to a function) are past
      // the check, named by their statement; one joined to an address
      // goes on as it came.
      const std::size_t open = at + 2;
      if (!c.is(open, "(") || !c.kind(open + 1, VbToken::String) || !c.is(open + 2, ")")) return;
      const std::string variable = lowerCase(c.tokens[open + 1].text);
      if (variable != "query_string" && variable != "http_cookie") return;
      const bool cookies = variable == "http_cookie";
      const bool byHand = i > 0 && (c.is(i - 1, "(") || c.is(i - 1, ","));
      const std::string what = cookies ? "the cookies" : "the query string";
      if (byHand) {
        const std::size_t start = c.statementStart(i);
        c.scan.unread(c.offset(start), cookies ? NameKind::Cookie : NameKind::Request, c.text(start, c.statementEnd(i)),
                      what + " split by hand");
      } else {
        c.scan.unread(c.offset(i), cookies ? NameKind::Cookie : NameKind::Request, c.text(i, open + 3),
                      what + " read whole");
      }
      return;
    } else if (skips({"totalbytes", "binaryread", "clientcertificate"})) {
      return;  // no name of a form, an address or a cookie
    }
    if (skips({"count"})) return;
    readByName(c, i, at, kind, source);
  } else if (word == "session") {
    if (c.member(at, "contents")) {
      at += 2;
      if (c.member(at, "remove")) at += 2;
    }
    if (skips({"abandon", "sessionid", "timeout", "lcid", "codepage", "removeall", "count"})) return;
    readByName(c, i, at, NameKind::Session, NameSource::Any);
  } else if (word == "response" && c.member(at, "cookies")) {
    readByName(c, i, at + 2, NameKind::Cookie, NameSource::Any);
  }
}

// Response.AddHeader "Set-Cookie", "name=..." (or "name_" & ... & "="): a
// cookie set by its header.
void scanCookieHeader(Code& c, std::size_t i) {
  if (!c.is(i, "response") || !c.member(i + 1, "addheader")) return;
  std::size_t at = i + 3;
  if (c.is(at, "(")) ++at;
  if (!c.kind(at, VbToken::String) || lowerCase(c.tokens[at].text) != "set-cookie" || !c.is(at + 1, ",")) return;
  at += 2;
  if (!c.kind(at, VbToken::String)) {
    c.scan.unread(c.offset(at), NameKind::Cookie, c.text(at, c.statementEnd(at)), "a cookie's header");
    return;
  }
  const std::string& value = c.tokens[at].text;
  const std::size_t equals = value.find('=');
  const bool joined = c.is(at + 1, "&") || c.is(at + 1, "+");
  if (equals == std::string::npos && !joined) return;
  c.scan.add(c.offset(at), NameKind::Cookie, Literal{value.substr(0, equals), equals == std::string::npos},
             "a cookie's header");
}

// For Each v In ...: a loop over the request's or the session's names (v
// then reads whatever was sent), over a list of literals (v is given each,
// and v(0) each first member of a list of lists), or over what the check
// cannot follow.
void scanForEach(Code& c, std::size_t i) {
  if (!c.is(i, "for") || !c.is(i + 1, "each") || !c.kind(i + 2, VbToken::Word) || !c.is(i + 3, "in")) return;
  const std::string variable = c.tokens[i + 2].lower;
  std::size_t source = i + 4;
  if (c.is(source, "request") || c.is(source, "session")) {
    const bool session = c.is(source, "session");
    NameKind kind = session ? NameKind::Session : NameKind::Request;
    std::size_t end = source + 1;
    if (!session && c.member(end, "cookies")) kind = NameKind::Cookie;
    for (const std::string_view part : {"contents", "form", "querystring", "cookies"})
      if (c.member(end, part)) end += 2;
    if (c.ends(end)) {
      c.scan.nameWalkers.insert(variable);
      c.scan.walkKinds[variable] = kind;
      return;
    }
  }
  if (c.is(source, "array") && c.is(source + 1, "(")) {
    auto& given = c.scan.given[variable];  // Array() walks nothing
    std::size_t close = source + 1;
    for (const auto& [from, to] : argumentsAt(c, source + 1, close)) {
      if (to == from + 1 && c.kind(from, VbToken::String))
        given.emplace_back(c.offset(from), Literal{c.tokens[from].text});
      if (!c.is(from, "array") || !c.is(from + 1, "(")) continue;
      std::size_t inner = from + 1;
      const auto members = argumentsAt(c, from + 1, inner);
      for (std::size_t k = 0; k < members.size(); ++k)
        if (members[k].second == members[k].first + 1 && c.kind(members[k].first, VbToken::String))
          c.scan.given[variable + "(" + std::to_string(k) + ")"].emplace_back(
              c.offset(from), Literal{c.tokens[members[k].first].text});
    }
    return;
  }
  c.scan.assigned[variable].push_back(c.offset(i + 2));
}

// What a statement gives a variable (v = "x", Set v = ..., Const v = "x",
// For v = 1 To n): a literal, a literal with a variable joined to it,
// another variable's value with more joined to it, or what the check
// cannot follow.
void scanAssignment(Code& c, std::size_t i) {
  if (!c.startsStatement(i)) return;
  if (c.is(i, "for") && c.kind(i + 1, VbToken::Word) && c.is(i + 2, "=")) {
    c.scan.assigned[c.tokens[i + 1].lower].push_back(c.offset(i + 1));
    return;
  }
  std::size_t name = i;
  if (c.is(i, "set") || c.is(i, "const")) ++name;
  if (!c.kind(name, VbToken::Word) || !c.is(name + 1, "=")) return;
  const std::string variable = c.tokens[name].lower;
  const std::size_t from = name + 2;
  const std::size_t to = c.statementEnd(from);
  const std::size_t at = c.offset(name + 1);
  const NameExpression value = expressionOf(c, from, to);
  if (value.form == NameExpression::Form::Literal && !value.open) {
    c.scan.given[variable].emplace_back(at, value.literal);
  } else if (value.form == NameExpression::Form::Literal && to == from + 3 && c.kind(from + 2, VbToken::Word)) {
    c.scan.given[variable].emplace_back(at, value.literal);  // was = "keloWas_" & name
  } else if (value.form == NameExpression::Form::Variable && value.open) {
    c.scan.joinedFrom[variable].push_back({at, value.variable, value.tail, value.open});
  } else {
    c.scan.assigned[variable].push_back(at);
  }
}

// Function name(a, ByVal b) ... End Function, and Sub.
void scanFunction(Code& c, std::size_t i) {
  std::size_t at = i;
  if (c.is(at, "public") || c.is(at, "private")) ++at;
  if (!c.startsStatement(i) || !(c.is(at, "function") || c.is(at, "sub")) || !c.kind(at + 1, VbToken::Word)) return;
  const std::string ending = c.tokens[at].lower;
  ScanFunction function{c.tokens[at + 1].lower, {}, c.offset(at + 2), 0};
  std::size_t body = at + 2;
  if (c.is(body, "(")) {
    for (const auto& [from, to] : argumentsAt(c, body, body)) {
      std::size_t p = from;
      if (c.is(p, "byval") || c.is(p, "byref")) ++p;
      function.parameters.push_back(p < to ? c.tokens[p].lower : "");
    }
    function.begin = c.offset(body + 1);
  }
  for (std::size_t e = body; e + 1 < c.tokens.size(); ++e) {
    if (c.startsStatement(e) && c.is(e, "end") && c.is(e + 1, ending)) {
      function.end = c.offset(e);
      c.scan.functions.push_back(std::move(function));
      return;
    }
  }
}

// A call of a function: name(...) anywhere, or a statement's name and its
// arguments without parentheses; a method's, obj.M(...) and obj.M "x", is
// its function's too (a class's Function M may read the request by a
// parameter).
void scanCall(Code& c, std::size_t i) {
  if (!c.kind(i, VbToken::Word) || c.is(i - 1, "function") || c.is(i - 1, "sub")) return;
  // Where the name starts: its object's, a.b.M's a.
  std::size_t first = i;
  while (c.is(first - 1, ".") && c.kind(first - 2, VbToken::Word)) first -= 2;
  std::vector<Range> ranges;
  if (c.is(i + 1, "(")) {
    std::size_t close = i + 1;
    ranges = argumentsAt(c, i + 1, close);
  } else if (c.startsStatement(first) && !c.ends(i + 1) && !c.is(i + 1, "=") && !c.is(i + 1, ".")) {
    const std::size_t end = c.statementEnd(i + 1);
    int depth = 0;
    std::size_t start = i + 1;
    for (std::size_t k = i + 1; k < end; ++k) {
      depth += c.is(k, "(") - c.is(k, ")");
      if (depth == 0 && c.is(k, ",")) {
        ranges.emplace_back(start, k);
        start = k + 1;
      }
    }
    ranges.emplace_back(start, end);
  } else {
    return;
  }
  std::vector<Argument> arguments;
  for (const auto& [from, to] : ranges)
    arguments.push_back({c.offset(from), c.text(from, to), std::nullopt, expressionOf(c, from, to)});
  c.scan.calls[c.tokens[i].lower].push_back(std::move(arguments));
}

// The literals the loops' variables over the posted names are compared
// with: v = "x", v <> "x", "x" = v, and each Case of a Select Case over v.
void scanComparisons(Code& c) {
  std::vector<bool> over;  // the Select Cases open, each whether over a walker
  std::string selected;
  for (std::size_t i = 0; i < c.tokens.size(); ++i) {
    if (c.startsStatement(i) && c.is(i, "select") && c.is(i + 1, "case")) {
      const bool walker = c.kind(i + 2, VbToken::Word) && c.scan.nameWalkers.contains(c.tokens[i + 2].lower) &&
                          c.ends(i + 3);
      over.push_back(walker);
      if (walker) selected = c.tokens[i + 2].lower;
      continue;
    }
    if (c.startsStatement(i) && c.is(i, "end") && c.is(i + 1, "select") && !over.empty()) {
      over.pop_back();
      continue;
    }
    if (c.startsStatement(i) && c.is(i, "case") && !c.is(i + 1, "else") && !over.empty() && over.back()) {
      for (std::size_t j = i + 1; !c.ends(j); ++j)
        if (c.kind(j, VbToken::String))
          c.scan.add(c.offset(j), c.scan.walkKinds[selected], Literal{c.tokens[j].text},
                     "a comparison with each posted name");
      continue;
    }
    if (!c.kind(i, VbToken::Word) || !c.scan.nameWalkers.contains(c.tokens[i].lower) || c.is(i - 1, ".")) continue;
    const NameKind kind = c.scan.walkKinds[c.tokens[i].lower];
    const bool assigns = c.startsStatement(i) && c.is(i + 1, "=");
    if (!assigns && (c.is(i + 1, "=") || c.is(i + 1, "<>")) && c.kind(i + 2, VbToken::String))
      c.scan.add(c.offset(i + 2), kind, Literal{c.tokens[i + 2].text}, "a comparison with each posted name");
    if (i >= 2 && (c.is(i - 1, "=") || c.is(i - 1, "<>")) && c.kind(i - 2, VbToken::String))
      c.scan.add(c.offset(i - 2), kind, Literal{c.tokens[i - 2].text}, "a comparison with each posted name");
  }
}

}  // namespace

void scanVbScript(FileScan& scan) {
  Code c{scan, {}};
  const std::string& t = scan.page.text;
  auto blocks = vbScriptBlocks(t);
  if (t.find("<%") == std::string::npos) blocks = {{0, t.size()}};
  for (const auto& [start, end] : blocks) {
    try {
      for (VbTokenAt token : vbScriptTokens(std::string_view(t).substr(start, end - start))) {
        token.at += start;
        c.tokens.push_back(std::move(token));
      }
    } catch (const std::invalid_argument& e) {
      scan.unread(start, NameKind::Request, e.what(), "server code its tokenizer cannot read");
    }
    if (!c.tokens.empty() && c.tokens.back().kind != VbToken::End) c.tokens.push_back({VbToken::End, "", "", end});
  }
  for (std::size_t i = 0; i < c.tokens.size(); ++i) {
    if (c.kind(i, VbToken::Word) && !c.is(i - 1, ".")) {
      scanReads(c, i);
      scanCookieHeader(c, i);
      scanForEach(c, i);
      scanAssignment(c, i);
      scanFunction(c, i);
    }
    scanCall(c, i);
  }
  scanComparisons(c);
}

}  // namespace kelo::testing
