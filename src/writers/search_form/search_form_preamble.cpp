// The search form's server script: declarations, the connection and the
// view guard.

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "base/text.h"
#include "writers/common/session_release.h"
#include "writers/common/vbscript_names.h"
#include "writers/search_form/search_form_parts.h"

namespace kelo {
namespace {

// The page's own variables: no field variable may take their names.
constexpr std::array<std::string_view, 9> kPageNames = {"connect",    "query", "query2",     "recordset",
                                                        "recordset2", "key",   "itemnumber", "kelobadrequest",
                                                        "keloparam"};

void writeAspPreamble(Printer& out, const RunContext& run, const SearchFields& fields) {
  // One declaration per name: VBScript compares names without letter case.
  std::vector<const FieldFacts*> declared;
  std::set<std::string> seen;
  for (const auto& field : fields) {
    if (aspDeclarableName(field.name) && seen.insert(lowerAscii(field.name)).second) declared.push_back(&field);
  }

  out.line("«scriptOpen»@ LANGUAGE=VBScript «scriptClose»");
  out.line("«scriptOpen»");
  out.line("Option Explicit");
  out.line("Response.Buffer = True");
  writeAspSingleValueCheck(out);
  out.line("Dim connect, query, query2, recordset, recordset2, key, itemNumber");
  for (const auto* field : declared) {
    out.set("field", field->name);
    out.line("Dim «field»");
  }
  out.line("Session(\"SSS_query_«sessionKeySuffix»\") = \"\"");
  out.line("«scriptClose»");
  out.line("<!--#include file=\"«pageBaseName»_connect.asp\" -->");
  out.line("«scriptOpen»");
  out.line("Set recordset = Server.CreateObject(\"ADODB.Recordset\")          ' Create a recordset");
  out.line("Set recordset2 = Server.CreateObject(\"ADODB.Recordset\")          ' Create a recordset2");
  out.line("recordset.CursorType = 3  ' adOpenStatic");
  out.line("recordset2.CursorType = 3  ' adOpenStatic");
  if (run.options().login.toView) {
    LoginGuard guard;
    guard.returnPage = "\"" + run.options().pageBaseName + "_search_form.asp\"";
    guard.sessionKey = "SSS_page_" + run.options().runToken;
    run.dialect().writeLoginGuard(out, guard);
  }
  // A refused request shows the form without the values it sent.
  if (!declared.empty()) out.line("If Not keloBadRequest Then");
  for (const auto* field : declared) {
    out.set("field", field->name);
    out.line("«field» = Trim(Request(\"«field»\"))");
  }
  if (!declared.empty()) out.line("End If");
  out.line("«scriptClose»");
}

void writePhpPreamble(Printer& out, const RunContext& run) {
  out.line("«scriptOpen»");
  out.line("session_start();");
  out.line("");
  if (run.options().login.toView) {
    out.line("");
    LoginGuard guard;
    guard.returnPage = "\"" + run.options().pageBaseName + "_search_form" + run.options().pageExt + "\"";
    guard.sessionKey = "SSS_page_" + run.options().runToken;
    guard.phpBraces = true;
    guard.phpCommentBlanks = 1;
    guard.phpBlankBeforeRegistration = true;
    run.dialect().writeLoginGuard(out, guard);
  }
  writePhpSessionRelease(out);
  out.line("require(\"«pageBaseName»_connect.php\");");
  out.line("$Link = mysql_pconnect ($Host, $User, $Password);");
  out.line("mysql_select_db($DBName, $Link); ");
  out.line("");
  out.line("«scriptClose»");
}

}  // namespace

bool aspDeclarableName(const std::string& name) {
  if (!isPlainVbScriptName(name) || isVbScriptReservedName(name)) return false;
  const std::string key = lowerAscii(name);
  return std::find(kPageNames.begin(), kPageNames.end(), key) == kPageNames.end();
}

void writeSearchFormScriptHeader(Printer& out, const RunContext& run, const SearchFields& fields) {
  if (run.options().php()) {
    writePhpPreamble(out, run);
  } else {
    writeAspPreamble(out, run, fields);
  }
}

}  // namespace kelo
