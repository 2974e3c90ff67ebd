// Names in the generated ASP pages' VBScript: which ones a field's variable
// may take, and one declaration per name.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "generate/printer.h"

namespace kelo {

// VBScript's keywords, functions and constants, the ASP objects every
// page's script uses (Request, Response, Session, Server, ...) and the
// functions of the pages' includes, compared without letter case.
bool isVbScriptReservedName(std::string_view name);

// A name VBScript takes as a variable: an ASCII letter, then ASCII letters,
// digits and "_", at most maxLength characters.
bool isPlainVbScriptName(std::string_view name, std::size_t maxLength = 255);

// Writes "Dim «name»" once per name: VBScript compares names without letter
// case, and a name declared twice stops the page from compiling. The page's
// own names, declared elsewhere, are never declared again.
class VbDeclarations {
 public:
  VbDeclarations(Printer& out, std::initializer_list<std::string_view> pageNames);
  VbDeclarations(Printer& out, const std::vector<std::string>& pageNames);
  void dim(const std::string& name);

 private:
  Printer& out_;
  std::set<std::string> declared_;
};

}  // namespace kelo
