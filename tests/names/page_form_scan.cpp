/*
 * Collects the request names a page sends or reads and records them on a FileScan: literal names
 * go through scan.add and names known only at run time go into scan.uses. takeHtmlNames copies the
 * form, field and unread entries of an HtmlReading that belong to the scan's own path.
 * scanQueryParts reads names from address query strings and from http_build_query arrays.
 * scanScriptReaches finds the form and field names a script reaches through document, a form's
 * elements, lookups by name, and variables that hold a form. A trailing "..." marks an open name,
 * which is stored without the dots and with the Literal's flag set.
 */
#include <cctype>
#include <filesystem>
#include <set>
#include <string_view>

#include "names/page_scan_parts.h"

namespace kelo::testing {
void takeHtmlNames(FileScan& scan, const HtmlReading& html) {
  for (const HtmlForm& form : html.forms) {
    // Entries for other files are skipped. A form with no name, or named "?" (a name written at
    // run time), has nothing to match, so it adds no name.
    if (form.file != scan.path || form.name.empty() || form.name == "?") continue;
    // For example, "edit..." becomes Literal{"edit", true}, an open name, while "edit" stays
    // Literal{"edit", false}.
    const bool open = form.name.ends_with("...");
    scan.add(scan.lineStart(form.line), NameKind::Request,
             Literal{open ? form.name.substr(0, form.name.size() - 3) : form.name, open}, "a form's name",
             NameRole::Reach);
  }
  // Unread entries bypass scan.add and go straight into scan.uses with their written text and the
  // trailing true, the same way a "?" field is recorded below.
  for (const HtmlUnread& unread : html.unread)
    if (unread.file == scan.path)
      scan.uses.push_back({scan.path, unread.line, NameKind::Request, unread.written, false, unread.what,
                           NameRole::Posted, true});
  for (const HtmlField& field : html.fields) {
    if (field.file != scan.path) continue;
    // Every name a field adds is placed at the offset of the field's first line.
    const std::size_t at = scan.lineStart(field.first);
    if (field.name == "?") {
      // The page writes the whole name at run time.
      scan.uses.push_back({scan.path, field.first, NameKind::Request, field.code, false, "a form field's name",
                           NameRole::Posted, true});
    } else if (field.name.ends_with("...")) {
      scan.add(at, NameKind::Request, Literal{field.name.substr(0, field.name.size() - 3), true}, "a form field's name",
               NameRole::Posted);
    } else {
      scan.add(at, NameKind::Request, Literal{field.name, false}, "a form field's name", NameRole::Posted);
    }
  }
}

// ?name= and &name= (&amp;name=): a query part of an address.
void scanQueryParts(FileScan& scan) {
  const std::string& t = scan.page.text;
  for (std::size_t at = 0; at < t.size(); ++at) {
    // For example, "a.php?id=3&amp;page=2" yields "id" and then "page".
    if (t[at] != '?' && t[at] != '&') continue;
    std::size_t start = at + 1;
    if (t[at] == '&') {
      // "&&" is a script's logical and. Stepping at past the second '&' stops it from being read
      // as the start of a query part.
      if (start < t.size() && t[start] == '&') {
        ++at;
        continue;
      }
      // HTML writes & as &amp;, so the name starts after that entity.
      if (t.compare(start, 4, "amp;") == 0) start += 4;
    }
    // A name must start with a letter or an underscore, so "?1=" and "& x=" add nothing.
    if (start >= t.size() || !(std::isalpha(static_cast<unsigned char>(t[start])) || t[start] == '_')) continue;
    std::size_t end = start;
    while (end < t.size() && (isWordChar(t[end]) || t[end] == '-')) ++end;
    // The name must be followed by exactly one '=', so comparisons such as "?a==b" and "&x == y"
    // are not taken as query parts.
    if (end >= t.size() || t[end] != '=' || (end + 1 < t.size() && t[end + 1] == '=')) continue;
    scan.uses.push_back({scan.path, scan.page.lineOf(start), NameKind::Request, t.substr(start, end - start), false,
                         "a query part", NameRole::Posted});
  }
  // http_build_query(array('name' => ...)).
  for (std::size_t at = t.find("http_build_query"); at != std::string::npos; at = t.find("http_build_query", at + 1)) {
    // 16 is the length of "http_build_query", so the arguments are read from just after the call's
    // name.
    const auto arguments = callArguments(t, at + 16);
    if (arguments.empty() || !arguments[0].text.starts_with("array")) continue;
    // Skipping the 5 letters of "array" reads the items of that first argument; any later
    // arguments are ignored.
    for (const auto& item : callArguments(t, arguments[0].at + 5)) {
      const std::size_t arrow = item.text.find("=>");
      if (arrow == std::string::npos) continue;
      // Only an item with "=>" and a literal key counts. For example, 'page' => 2 gives "page",
      // while a variable key adds nothing.
      if (const auto literal = literalAt(t, item.at)) scan.add(item.at, NameKind::Request, *literal, "a query part", NameRole::Posted);
    }
  }
}

namespace {

// The members of `document` that are not a form of the page, and of a form
// that are not one of its fields.
const std::set<std::string> kDocumentMembers = {"activeElement",
                                                "addEventListener",
                                                "all",
                                                "anchors",
                                                "body",
                                                "captureEvents",
                                                "close",
                                                "compatMode",
                                                "cookie",
                                                "createElement",
                                                "createTextNode",
                                                "defaultView",
                                                "designMode",
                                                "documentElement",
                                                "domain",
                                                "execCommand",
                                                "forms",
                                                "frames",
                                                "getElementById",
                                                "getElementsByClassName",
                                                "getElementsByName",
                                                "getElementsByTagName",
                                                "getSelection",
                                                "head",
                                                "images",
                                                "layers",
                                                "links",
                                                "location",
                                                "onclick",
                                                "onkeydown",
                                                "onkeyup",
                                                "onload",
                                                "onmousedown",
                                                "onmousemove",
                                                "onmouseout",
                                                "onmouseover",
                                                "onmouseup",
                                                "open",
                                                "parentWindow",
                                                "pgH",
                                                "pgW",
                                                "queryCommandEnabled",
                                                "queryCommandState",
                                                "queryCommandValue",
                                                "querySelector",
                                                "querySelectorAll",
                                                "readyState",
                                                "referrer",
                                                "releaseEvents",
                                                "removeEventListener",
                                                "returnValue",
                                                "selection",
                                                "styleSheets",
                                                "title",
                                                "URL",
                                                "write",
                                                "writeln"};
// A word after a form reference that appears here is a form property or method, not a field, so
// f.submit or document.forms.length adds no name.
const std::set<std::string> kFormMembers = {
    "action", "appendChild",  "checkValidity", "elements", "encoding", "enctype",   "focus",    "getAttribute",
    "id",     "item",         "length",        "method",   "name",     "namedItem", "onsubmit", "removeChild",
    "reset",  "setAttribute", "style",         "submit",   "target",   "value"};

constexpr const char* kReach = "a script's reach into a form";

// The field a script reaches after a form at `at`: .field, ["field"],
// .elements[...].
void reachField(FileScan& scan, std::size_t at) {
  const std::string& t = scan.page.text;
  if (at >= t.size()) return;
  // For example, f["user"] adds "user", while f[0] or f[i] has no literal and adds nothing.
  if (t[at] == '[') {
    const std::size_t inside = skipSpace(t, at + 1);
    if (const auto literal = literalAt(t, inside)) scan.add(inside, NameKind::Request, *literal, kReach, NameRole::Reach);
    return;
  }
  if (t[at] != '.') return;
  const std::string member = wordAt(t, at + 1);
  // .elements is passed over, so f.elements.user and f.elements["user"] both reach "user", just as
  // f.user does.
  if (member == "elements") {
    reachField(scan, at + 1 + member.size());
  } else if (!member.empty() && !kFormMembers.contains(member)) {
    scan.add(at + 1, NameKind::Request, Literal{member, false}, kReach, NameRole::Reach);
  }
}

// document.forms.name, document.forms["name"], document.forms[0].field,
// document.name.field.
void reachFromDocument(FileScan& scan, std::size_t after) {
  const std::string& t = scan.page.text;
  // after is the offset just past the word "document".
  if (after >= t.size() || t[after] != '.') return;
  const std::string member = wordAt(t, after + 1);
  const std::size_t next = after + 1 + member.size();
  // document.forms.edit.user adds the form "edit" and then the field "user". Even when the word is
  // a form member, such as length, reachField still runs after it.
  if (member == "forms") {
    if (next < t.size() && t[next] == '.') {
      const std::string form = wordAt(t, next + 1);
      if (!form.empty() && !kFormMembers.contains(form))
        scan.add(next + 1, NameKind::Request, Literal{form, false}, kReach, NameRole::Reach);
      reachField(scan, next + 1 + form.size());
    } else if (next < t.size() && t[next] == '[') {
      const std::size_t inside = skipSpace(t, next + 1);
      if (const auto literal = literalAt(t, inside)) scan.add(inside, NameKind::Request, *literal, kReach, NameRole::Reach);
      // The field is read after the first ']' following the '['. So document.forms[0].user reaches
      // "user" even though the index itself adds no form name.
      const std::size_t close = t.find(']', next);
      if (close != std::string::npos) reachField(scan, close + 1);
    }
  } else if (!member.empty() && !kDocumentMembers.contains(member)) {
    scan.add(after + 1, NameKind::Request, Literal{member, false}, kReach, NameRole::Reach);
    reachField(scan, next);
  }
}

// The variables a script gives a form: `f = document.forms[0]`, `f =
// this.form`, `f = box.form`, `f = document.edit`.
std::set<std::string> formVariables(const std::string& t) {
  std::set<std::string> variables;
  for (std::size_t at = t.find('='); at != std::string::npos; at = t.find('=', at + 1)) {
    // Only plain assignments count: "==" is skipped by the next character, and "!=", "<=", "+=",
    // "&=" and similar by the previous one.
    if ((at + 1 < t.size() && t[at + 1] == '=') ||
        (at > 0 && std::string_view("=!<>+-*/&|").find(t[at - 1]) != std::string_view::npos))
      continue;
    std::size_t end = at;
    while (end > 0 && t[end - 1] == ' ') --end;
    std::size_t start = end;
    while (start > 0 && isWordChar(t[start - 1])) --start;
    // A name after '$' is a PHP variable and one after '.' is a property, so neither is taken as a
    // script variable. start == end means there is no word before the '='.
    if (start == end || (start > 0 && (t[start - 1] == '$' || t[start - 1] == '.'))) continue;
    const std::size_t value = skipBlanks(t, at + 1);
    std::size_t i = value;
    // The value runs over word characters, dots, brackets and quotes, so "f =
    // document.forms['edit'];" reads "document.forms['edit']".
    while (i < t.size() &&
           (isWordChar(t[i]) || t[i] == '.' || t[i] == '[' || t[i] == ']' || t[i] == '\'' || t[i] == '"'))
      ++i;
    const std::string expression = t.substr(value, i - value);
    // 9 is the length of "document.". The last case accepts document.X with no further dot when X
    // is not a document member, such as "document.edit", but not "document.body" or
    // "document.edit.user".
    const bool form = expression.starts_with("document.forms") || expression.ends_with(".form") ||
                      (expression.starts_with("document.") && expression.find('.', 9) == std::string::npos &&
                       !kDocumentMembers.contains(expression.substr(9)));
    if (form && !expression.empty()) variables.insert(t.substr(start, end - start));
  }
  return variables;
}

}  // namespace

void scanScriptReaches(FileScan& scan) {
  const std::string& t = scan.page.text;
  // setAttribute("name", "user") adds "user" as a posted field name. The call needs exactly two
  // arguments, and both must be literal. 12 is the length of "setAttribute".
  for (std::size_t at = t.find("setAttribute"); at != std::string::npos; at = t.find("setAttribute", at + 1)) {
    const auto arguments = callArguments(t, at + 12);
    if (arguments.size() == 2 && arguments[0].literal && arguments[0].literal->text == "name" && arguments[1].literal)
      scan.add(arguments[1].at, NameKind::Request, *arguments[1].literal, "a form field's name", NameRole::Posted);
  }
  for (std::size_t at = t.find("document"); at != std::string::npos; at = t.find("document", at + 1)) {
    // "document" counts only as a whole word that is not a property (x.document) or a PHP variable
    // ($document). 8 is its length.
    if ((at > 0 && (isWordChar(t[at - 1]) || t[at - 1] == '.' || t[at - 1] == '$')) || isWordChar(t[at + 8])) continue;
    reachFromDocument(scan, at + 8);
  }
  // Covers this.form.user, box.form["user"] and x.elements.user. The word-character check stops
  // ".form" from matching inside ".forms".
  for (const std::string_view member : {".elements", ".form"}) {
    for (std::size_t at = t.find(member); at != std::string::npos; at = t.find(member, at + 1)) {
      const std::size_t after = at + member.size();
      if (after < t.size() && isWordChar(t[after])) continue;
      reachField(scan, after);
    }
  }
  for (const std::string_view call : {"getElementsByName", "namedItem"}) {
    for (std::size_t at = t.find(call); at != std::string::npos; at = t.find(call, at + 1)) {
      const auto arguments = callArguments(t, at + call.size());
      // Only a literal first argument adds a name; getElementsByName(n) with a variable adds
      // nothing.
      if (!arguments.empty() && arguments[0].literal)
        scan.add(arguments[0].at, NameKind::Request, *arguments[0].literal, kReach, NameRole::Reach);
    }
  }
  // For example, "f = document.forms[0]; f.user.value" gives the variable "f", and "f.user" adds
  // "user". At the assignment, "f" is followed by a space, so reachField adds nothing there.
  for (const std::string& variable : formVariables(t)) {
    // Every whole-word occurrence in the page is checked, including those before the assignment.
    for (std::size_t at = t.find(variable); at != std::string::npos; at = t.find(variable, at + 1)) {
      const std::size_t after = at + variable.size();
      if ((at > 0 && (isWordChar(t[at - 1]) || t[at - 1] == '.' || t[at - 1] == '$')) ||
          (after < t.size() && isWordChar(t[after])))
        continue;
      reachField(scan, after);
    }
  }
}

}  // namespace kelo::testing
