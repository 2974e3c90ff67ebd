#include "writers/record_entry/entry_guard.h"

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "model/project_model.h"

namespace kelo {

void writeAspEntryGuard(Printer& out, const RunContext& run, const EntryGuard& guard) {
  if (!guard.returnPage.empty())
    out.raw("Session(\"SSS_page_" + run.model.shared.sessionKeySuffix + "\") = " + guard.returnPage);
  const std::string redirect = "     Response.Redirect (\"login_form.asp\") ' Send him/her to the login page!";
  out.raw("If Not IsNumeric(Session(\"SSS_privilege\") & \"\") Then ' Not logged in at all...");
  out.raw(redirect);
  out.raw("     Response.End");
  out.raw("ElseIf CDbl(Session(\"SSS_privilege\")) < " + std::to_string(guard.threshold) +
          " Then ' If person has not logged in with " + guard.aspWord + " privileges...");
  out.raw(redirect);
  out.raw("     Response.End");
  out.raw("end if");
}

void writePhpEntryGuard(Printer& out, const RunContext& run, const EntryGuard& guard) {
  LoginGuard login;
  login.threshold = guard.threshold;
  login.sessionKey = "SSS_page_" + run.model.shared.sessionKeySuffix;
  login.returnPage = guard.returnPage;
  login.phpBlankBeforePrivilegeCheck = true;
  writePhpLoginGuard(out, run, login);
}

}  // namespace kelo
