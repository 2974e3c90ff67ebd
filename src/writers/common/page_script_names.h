// The script names a page uses itself (its variables, functions and
// constants), kept in one list per page. The one list gives the names a
// field's variable may not take, the names the page's VBScript declarations
// never declare again and the page's own Dim lines, so the three cannot
// drift apart: a column named like one of them gets a variable of its own.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generate/dialect.h"
#include "generate/printer.h"
#include "generate/page_names.h"
#include "generate/vbscript_names.h"

namespace kelo {

class PageScriptNames {
 public:
  // Names the pages' shared pieces and included files keep for themselves
  // start so (keloBadRequest, KeloCleanHtml, ...): no field's variable does.
  static constexpr std::string_view kOwnPrefix = "kelo";

  // Names of the PHP page's script, "$" left off: its variables, those of
  // the pieces it shares with other pages and of the files it includes.
  PageScriptNames& php(std::initializer_list<std::string_view> names);
  PageScriptNames& php(std::span<const std::string_view> names);
  // One Dim line of the ASP page's own, written by writeAspDims.
  PageScriptNames& aspDim(std::initializer_list<std::string_view> names);
  // VBScript names the page uses but declares elsewhere: in the pieces it
  // shares (the request check's keloBadRequest and keloParam), in the
  // functions it defines or the files it includes.
  PageScriptNames& aspShared(std::initializer_list<std::string_view> names);
  PageScriptNames& aspShared(std::span<const std::string_view> names);

  // Every own name of the page in language.
  std::vector<std::string> names(ScriptLanguage language) const;
  // The variables of the page's fields start from these.
  PageNames variables(ScriptLanguage language) const;
  PageNames variables(const Dialect& dialect) const;
  // Declarations of the fields' variables, which never declare an own name.
  VbDeclarations declarations(Printer& out) const;
  // The page's own Dim lines.
  void writeAspDims(Printer& out) const;

 private:
  std::vector<std::string> php_;
  std::vector<std::vector<std::string>> aspDims_;
  std::vector<std::string> aspShared_;
};

}  // namespace kelo
