#include "writers/record_entry/entry_guard.h"

#include "generate/login_keys.h"
#include "generate/run_context.h"

namespace kelo {

void writeAspEntryGuard(Printer& out, const RunContext& run, const EntryGuard& guard) {
  if (!guard.returnPage.empty())
    out.raw("Session(\"SSS_page_" + run.options().runToken + "\") = " + guard.returnPage);
  const std::string redirect = "     Response.Redirect (\"login_form.asp\") ' Send him/her to the login page!";
  const std::string level = "Session(\"" + loginKeys(run.options()).privilege + "\")";
  out.raw("If Not IsNumeric(" + level + " & \"\") Then ' Not logged in at all...");
  out.raw(redirect);
  out.raw("     Response.End");
  out.raw("ElseIf CDbl(" + level + ") < " + std::to_string(guard.threshold) +
          " Then ' If person has not logged in with " + guard.aspWord + " privileges...");
  out.raw(redirect);
  out.raw("     Response.End");
  out.raw("end if");
}

void writePhpEntryGuard(Printer& out, const RunContext& run, const EntryGuard& guard) {
  const std::string v = "SSS_page_" + run.options().runToken;
  out.raw("$redirect = \"login_form" + run.pageExt() + "\";");
  if (!guard.returnPage.empty()) {
    out.raw("$SSS_page = " + guard.returnPage + ";");
    out.raw("$" + v + " = $SSS_page;  // sets unique SSS_page");
    out.raw("if (!isset($HTTP_SESSION_VARS['" + v + "']))");
    out.raw("     session_register(\"" + v + "\");");
    out.raw("else");
    out.raw("     $HTTP_SESSION_VARS['" + v + "'] = $SSS_page;");
    out.raw("");
  }
  const LoginKeys keys = loginKeys(run.options());
  writePhpLevelReread(out, keys, keys.connectFile);
  const std::string level = "$HTTP_SESSION_VARS['" + keys.privilege + "']";
  // A privilege that is not a number compares as text ("abc" < 2 is false
  // on PHP 8): it counts as none.
  out.raw("if (isset(" + level + ") && is_numeric(" + level + "))");
  out.raw("{");
  out.raw(" if (" + level + " < " + std::to_string(guard.threshold) + ") // If person has not logged in with " +
          guard.phpWord + " privileges...");
  out.raw(" {");
  out.raw("     $HTTP_SESSION_VARS['" + keys.denied + "'] = 1;  // the login form says why");
  out.raw("     header(\"Location:$redirect\");  // Send him/her to the login page!");
  out.raw("     exit;");
  out.raw(" }");
  out.raw("}");
  out.raw("else");
  out.raw("{");
  out.raw("header(\"Location:$redirect\");  // Send him/her to the login page!");
  out.raw("     exit;");
  out.raw("}");
}

}  // namespace kelo
