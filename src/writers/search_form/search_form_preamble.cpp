// The search form's server script: declarations, the connection and the
// view guard.

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "base/text.h"
#include "writers/common/search_form_guard.h"
#include "writers/common/session_release.h"
#include "generate/page_names.h"
#include "generate/vbscript_names.h"
#include "writers/common/request_source.h"
#include "writers/search_form/search_form_parts.h"
#include "generate/literals.h"

namespace kelo {
namespace {

// The page's own variables: no field variable may take their names.
constexpr std::array<std::string_view, 15> kPageNames = {
    "connect",        "query",     "query2",          "recordset",      "recordset2", "key",
    "itemnumber",     "kelobadrequest", "keloparam", "keloagainrefused", "keloagaintyped", "kelotyped", "kelorequestvalue",
    "keloprobe",      "kelolonglist"};

namespace {

// The fields the page declares, one per name: VBScript compares names
// without letter case.
std::vector<const FieldFacts*> aspDeclaredFields(const SearchFields& fields) {
  // The result points into fields, so fields must outlive it and must not be resized while it is
  // in use.
  std::vector<const FieldFacts*> declared;
  // seen holds lower-cased names, and insert reports false for a repeat, so of "Price" and "PRICE"
  // only the first in list order is declared.
  std::set<DbName> seen;
  for (const auto& field : fields) {
    if (aspDeclarableName(field.name) && seen.insert(PageNames::lowerCased(field.name)).second)
      declared.push_back(&field);
  }
  return declared;
}

// The opening: the page's variables, the connection and the recordsets.
void writeAspPreambleOpening(Printer& out, const std::vector<const FieldFacts*>& declared, PageNames& names) {
  // The fixed Dim line declares the page's own variables, and each declared field then gets one
  // Dim line of its own.
  out.print({{"singleValueCheck", [&] { writeAspSingleValueCheck(out); }},
             {"dims",
              [&] {
                // Each variable name comes from names, the same PageNames the reads use, so the
                // Dim line and the assignments spell it alike.
                for (const auto* field : declared) out.print({{"var", names.variable(field->name)}}, "Dim «var»");
              }}},
            R"(
    «scriptOpen»@ LANGUAGE=VBScript CODEPAGE=65001 «scriptClose»
    «scriptOpen»
    Option Explicit
    Response.Buffer = True
    «singleValueCheck»
    Dim connect, query, query2, recordset, recordset2, key, itemNumber, keloProbe, keloLongList
    «dims»
    «scriptClose»
    <!--#include file="«pageBaseName»_connect.asp" -->
    «scriptOpen»
    Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
    Set recordset2 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset2
    recordset.CursorType = 3  ' adOpenStatic
    recordset2.CursorType = 3  ' adOpenStatic
  )");
}

// The guard, then the request's values; a refused request shows the form
// without the values it sent.
void writeAspPreambleReads(Printer& out, const RunContext& run, const std::vector<const FieldFacts*>& declared,
                           PageNames& names) {
  // The login guard is written only when viewing needs a login, and it comes before any request
  // value is read.
  if (run.options().login.toView) run.dialect().writeLoginGuard(out, searchFormGuard(run.options()));
  // With no declared field there is nothing to read, and this return keeps the page from an empty
  // If block.
  if (declared.empty()) return;
  const auto fieldReads = [&] {
    for (const auto* field : declared) {
      // Each variable takes the trimmed value posted under its field's name; when the single-value
      // check sets keloBadRequest, the reads are skipped and the variables stay empty.
      out.print({{"var", names.variable(field->name)}, {"field", PageNames::posted(field->name)}},
                R"(«var» = Trim(keloRequestValue("«field»")))");
    }
  };
  out.print({{"fieldReads", fieldReads}}, R"(
    If Not keloBadRequest Then
    «fieldReads»
    End If
  )");
}

// A search the results page refused comes back once.
void writeAspSearchAgain(Printer& out) {
  // Both session keys are removed right after they are read, so a refusal shows only once.
  // keloTyped walks the array as key/value pairs: for Array("a","x","b","y"), UBound is 3, i takes
  // 0 and 2, and keloTyped("b") gives "y".
  out.print(R"(
    ' A search the results page refused comes back once: its reasons, and
    ' the values as they were typed for the inputs (keloTyped).
    Dim keloAgainRefused, keloAgainTyped
    keloAgainRefused = Session("«searchRefusedSession»") & ""
    keloAgainTyped = Session("«searchTypedSession»")
    Session.Contents.Remove "«searchRefusedSession»"
    Session.Contents.Remove "«searchTypedSession»"
    Function keloTyped(keloKey)
         Dim i
         keloTyped = ""
         If Not IsArray(keloAgainTyped) Then Exit Function
         For i = 0 To UBound(keloAgainTyped) - 1 Step 2
              If keloAgainTyped(i) = keloKey Then keloTyped = keloAgainTyped(i + 1) & ""
         Next
    End Function
    «scriptClose»
  )");
}

}  // namespace

// The page's script in the order it runs.
void writeAspPreamble(Printer& out, const RunContext& run, const SearchFields& fields) {
  const auto declared = aspDeclaredFields(fields);
  PageNames names = PageNames::sharedPages(ScriptLanguage::VbScript);
  // Every declared field's variable is asked for here, before anything is printed, so the names
  // are settled in list order before the opening and the reads ask for them again.
  for (const auto* field : declared) names.variable(field->name);
  // The opening must come before the reads, because it declares the variables and writes the
  // single-value check that sets keloBadRequest.
  writeAspPreambleOpening(out, declared, names);
  writeAspPreambleReads(out, run, declared, names);
  writeAspSearchAgain(out);
}

// The PHP script takes no fields: it declares no per-field variables, and it clears the saved
// search from the session with unset once it has been read.
void writePhpPreamble(Printer& out, const RunContext& run) {
  const auto viewGuard = [&] {
    if (!run.options().login.toView) return;
    LoginGuard guard = searchFormGuard(run.options());
    // These settings change a local copy of the guard, so the value searchFormGuard returns is
    // left as it is for the ASP path.
    guard.phpBraces = true;
    guard.phpCommentBlanks = 1;
    guard.phpBlankBeforeRegistration = true;
    // The blank line is written only when a guard follows it.
    out.line("");
    run.dialect().writeLoginGuard(out, guard);
  };
  out.print({{"viewGuard", viewGuard}, {"sessionRelease", [&] { writePhpSessionRelease(out); }}}, R"(
    «scriptOpen»
    session_start();

    «viewGuard»
    // A search the results page refused comes back once: its reasons, and
    // the values as they were typed for the inputs (keloTyped).
    $keloAgain = isset($HTTP_SESSION_VARS['«searchAgainSession»']) ? $HTTP_SESSION_VARS['«searchAgainSession»'] : array();
    unset($HTTP_SESSION_VARS['«searchAgainSession»']);
    $keloRefused = isset($keloAgain['refused']) && is_array($keloAgain['refused']) ? $keloAgain['refused'] : array();
    $keloTyped = isset($keloAgain['typed']) && is_array($keloAgain['typed']) ? $keloAgain['typed'] : array();
    function keloTyped($key)
    {
         global $keloTyped;
         return isset($keloTyped[$key]) ? (string) $keloTyped[$key] : '';
    }
    «sessionRelease»
    require("«pageBaseName»_connect.php");
    $Link = mysql_pconnect ($Host, $User, $Password);
    mysql_select_db($DBName, $Link); 

    «scriptClose»
  )");
}

}  // namespace

// The field's name is checked against kPageNames, the page's own variables, which no field
// variable may reuse.
bool aspDeclarableName(const DbName& name) { return PageNames::plainVbScriptVariable(name, kPageNames); }

void writeSearchFormScriptHeader(Printer& out, const RunContext& run, const SearchFields& fields) {
  // The php option picks the script language; every other setting gets the ASP preamble, which is
  // the only one that uses the field list.
  if (run.options().php()) {
    writePhpPreamble(out, run);
  } else {
    writeAspPreamble(out, run, fields);
  }
}

}  // namespace kelo
