#include "writers/record_entry/entry_guard.h"

#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"

namespace kelo {

void writeAspEntryGuard(Printer& out, const RunContext& run, const EntryGuard& guard) {
  LoginGuard login = withLoginKeys({}, run.options());
  login.threshold = guard.threshold;
  login.word = guard.aspWord;
  login.returnPage = guard.returnPage;
  login.storeReturnPage = !guard.returnPage.empty();
  login.sessionKey = "SSS_page_" + run.options().runToken;
  writeAspLoginGuard(out, login);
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
