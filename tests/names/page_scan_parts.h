#pragma once

// The parts of the names check's reading of one file (page_name_scan.h):
// each finds the names one kind of place spells, or the variables and
// functions the page reads a name through, which namesUsedIn follows.

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "names/page_name_scan.h"
#include "names/page_text.h"

namespace kelo::testing {

// A variable the page reads the request, the session or a cookie by.
struct VariableRead {
  std::size_t at;
  std::string variable;
  NameKind kind;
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
  std::map<std::string, std::vector<std::pair<std::size_t, std::string>>> given;

  void add(std::size_t at, NameKind kind, const Literal& literal, std::string place) {
    if (literal.text.empty()) return;
    uses.push_back({path, page.lineOf(at), kind, literal.text, literal.open, std::move(place)});
  }
};

const char* readPlace(NameKind kind);

// PHP: the request, session and cookie arrays (by a literal, a variable, a
// copy of the array, parse_str's), the loops over the posted names, and
// filter_input, session_name and setcookie.
void scanPhpReads(FileScan& scan);
// VBScript: Request (.Form, .QueryString, .Cookies, .Item), Session
// (.Contents, .Remove) and Response.Cookies, and the loops over the posted
// names.
void scanVbScriptReads(FileScan& scan);
// The literals a file gives a variable (`$v = 'x';`, `v = "x"`, a loop over
// a list of them).
void scanGivenLiterals(FileScan& scan, bool vbScript);
// A form's and its fields' names in HTML, however quoted, and a script
// setting a field's name.
void scanHtmlNames(FileScan& scan);
// ?name= and &name=, and http_build_query's keys.
void scanQueryParts(FileScan& scan);
// A script's reach into a form: document.forms..., document.form.field,
// .elements[...], getElementsByName(...), a variable holding a form.
void scanScriptReaches(FileScan& scan);

}  // namespace kelo::testing
