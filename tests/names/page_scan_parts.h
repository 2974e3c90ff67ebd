#pragma once

// The parts of the names check's reading of one file (page_name_scan.h):
// each finds the names one kind of place spells, or the variables and
// functions the page reads a name through, which namesUsedIn follows.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "names/page_name_scan.h"
#include "names/page_text.h"
#include "names/parser_reads.h"

namespace kelo::testing {

// A variable the page reads the request, the session or a cookie by.
struct VariableRead {
  std::size_t at;
  std::string variable;
  NameKind kind;
  // The literal joined to the variable's value, and whether more is.
  std::string tail;
  bool open = false;
  NameSource source = NameSource::Any;
  // The variable is given what the check cannot follow where it is read.
  bool spoilt = false;
};

// A variable given another's value with a literal and maybe more joined
// to it.
struct JoinedVariable {
  std::size_t at;
  std::string from;
  std::string tail;
  bool open;
};

// A function of the file (PHP's or VBScript's): its name in lower case
// (both languages call a function in any case), its parameters and the
// bytes of its body.
struct ScanFunction {
  std::string name;
  std::vector<std::string> parameters;
  std::size_t begin;
  std::size_t end;
};

// What one file holds before the variables and functions are followed.
struct FileScan {
  FileScan(const std::string& path, const std::string& text) : path(path), page(text) {}

  const std::string& path;
  PageText page;
  std::vector<NameUse> uses;
  std::vector<VariableRead> variableReads;
  // The literals the file gives each variable (VBScript's in lower case),
  // with where.
  // An item of a list a loop walks is given as "v(0)" (VBScript), "$v[0]"
  // (PHP); a literal with more joined to it is given open.
  std::map<std::string, std::vector<std::pair<std::size_t, Literal>>> given;
  // The variables a file gives another variable's value with more joined
  // to it (`$name = $cookie . '_' . $id;`), with where.
  std::map<std::string, std::vector<JoinedVariable>> joinedFrom;
  // The variables given what the check cannot follow (`$n .= 'x'`, `v =
  // f(x)`), with where: a read by one in the same function cannot be read.
  std::map<std::string, std::vector<std::size_t>> assigned;
  // The variables that walk the request's or the cookies' names (foreach
  // ($_POST as $name => ...), For Each name In Request.Form): a read by
  // one reads whatever was posted. VBScript's with what they walk.
  std::set<std::string> nameWalkers;
  std::map<std::string, NameKind> walkKinds;
  std::vector<ScanFunction> functions;
  // The calls, as the language's tokenizer read them: each call's
  // arguments, by the function's name in lower case.
  std::map<std::string, std::vector<std::vector<Argument>>> calls;

  void add(std::size_t at, NameKind kind, const Literal& literal, std::string place, NameRole role = NameRole::Read,
           NameSource source = NameSource::Any) {
    if (literal.text.empty()) return;
    uses.push_back({path, page.lineOf(at), kind, literal.text, literal.open, std::move(place), role, false, source});
  }
  // Where the line starts, for what a parser finds by its line.
  std::size_t lineStart(std::size_t line) const {
    return line > 0 && line <= page.lineStarts.size() ? page.lineStarts[line - 1] : 0;
  }
  // A name the page gives by what the check cannot read.
  void unread(std::size_t at, NameKind kind, std::string expression, std::string place) {
    uses.push_back({path, page.lineOf(at), kind, std::move(expression), false, std::move(place), NameRole::Read, true});
  }
  // A read by what names it: a literal, a variable (followed later) or an
  // expression the check cannot read.
  void readAs(std::size_t at, NameKind kind, const NameExpression& expression, const std::string& place,
              NameSource source) {
    switch (expression.form) {
      case NameExpression::Form::Literal:
        add(at, kind, expression.literal, place, NameRole::Read, source);
        break;
      case NameExpression::Form::Variable:
        variableReads.push_back({at, expression.variable, kind, expression.tail, expression.open, source});
        break;
      case NameExpression::Form::Unread:
        unread(at, kind, expressionText(at), place);
        break;
    }
  }
  // The text of the expression at `at`, to its line's end at most.
  std::string expressionText(std::size_t at) const;

};

const char* readPlace(NameKind kind);

// PHP: the reads, the loops over the posted names and the literals they
// are compared with, as PHP's tokenizer found them in the file.
void takePhpReads(FileScan& scan, const PhpReading& php);
// PHP: what the file gives its variables, and its calls.
void takePhpGiven(FileScan& scan, const PhpReading& php);
NameExpression tokenExpression(TokenRead::Form form, const std::string& text, const std::string& tail, bool open);
// VBScript, as its tokenizer reads the file's server code: Request (.Form,
// .QueryString, .Cookies, .Item), Session (.Contents, .Remove),
// Response.Cookies and a cookie's header; the loops over the posted names
// and the literals they are compared with; what the file gives its
// variables, its functions and its calls.
void scanVbScript(FileScan& scan);
// A form's and its fields' names, as the HTML parser found them in the
// file (in its HTML and in the HTML its server code's strings write).
void takeHtmlNames(FileScan& scan, const HtmlReading& html);
// ?name= and &name=, and http_build_query's keys.
void scanQueryParts(FileScan& scan);
// A script's reach into a form: document.forms..., document.form.field,
// .elements[...], getElementsByName(...), a variable holding a form; and a
// script setting a field's name (setAttribute).
void scanScriptReaches(FileScan& scan);

}  // namespace kelo::testing
