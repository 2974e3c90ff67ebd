// The login pages of the generated application.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/login_admin/expected/CHANGES.md.

#include "writers/login_admin/login_pages.h"

#include "base/page_file_name.h"
#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/page_frame.h"
#include "generate/run_context.h"
#include "writers/common/report_frame.h"
#include "writers/login_admin/asking_project.h"
#include "writers/login_admin/login_admin_blocks.h"
#include "writers/login_admin/login_check.h"

namespace kelo {
namespace {

// Only these values are passed in; «pageExt» and «loginName» in the text are not among them. The
// form posts to login«pageExt», which writeLoginCheckPage writes. The submit button uses the same
// name as the form.
void writeLoginFormBody(Printer& out, const RunContext& run) {
  // User rows get rules unless the raw option is set, and are never top-aligned.
  out.print({{"header", [&] { writeAskingProjectHeader(out, run); }},
             {"width", reportWidth(run)},
             {"deniedNote", [&] { writeDeniedNote(out, run); }},
             {"loginToken", loginTokenField(out, run)},
             {"userRows", [&] { writeUserRows(out, {.rules = !run.options().raw, .topAligned = false}); }},
             {"boxClose", [&] { writeBoxClose(out); }},
             {"frameEnd", [&] { writeReportFrameEnd(out, run, FrameIndent::Nested); }}},
            R"(
    «header»
    <div align="center">
    <table width="«width»" cellpadding="0" cellspacing="0">
      <tr>
        <td>
    <form method="post" action="login«pageExt»" name="«loginName»">
    «loginToken»
    <div class="welcomemessage" align="center">Please Log In</div><br>
    «deniedNote»
    <div align="center"><br>
    <table class="report" width="100%" cellpadding="0" cellspacing="0" align="center">
      <tr>
        <td class="strip"></td>
      </tr>
      <tr>
        <td class="data3">
          <table cellspacing="0" cellpadding="0" border="0" width="100%">
    «userRows»
    «boxClose»
      <tr>
        <td colspan="2"><div align="center"><input type="submit" name="«loginName»" value="Log In"></div></td>
      </tr>
    </table>
    <br>
    </div>
    </form>
    <div align="center">If you are immediately returned to this page, you may not have the access<br>privileges required to complete the transaction you requested.<br><br></div>
    «frameEnd»
  )");
}

}  // namespace

// The page is handed to writePageFrame as a PageMember. The preamble starts the login session and
// reads the asking project. The head links its stylesheet and the browser-test script, and the
// body is the form below. The lambdas capture run by reference; member is local, so they can only
// be called while run is alive.
void writeLoginFormPage(RunContext& run) {
  PageMember member;
  member.fileName = fixed_pages::kLoginForm;
  member.baseInTitle = false;
  member.titleWord = " Login";
  member.titleCompany = askingProjectCompany(run);
  member.preamble = [&run](Printer& out) {
    writeLoginSessionStart(out, run);
    writeAskingProjectRead(out, run, AskingCompany::Read);
  };
  member.head = [&run](Printer& out) {
    writeAskingProjectStyleLink(out, run);
    writeBrowserTestScript(out);
  };
  member.body = [&run](Printer& out) { writeLoginFormBody(out, run); };
  writePageFrame(run, member);
}

// Writes login«ext» through a Printer over the run's variables. The check page's sink is closed
// before writeLoginCheckIncludedFiles writes the files it includes, each once in a run.
void writeLoginCheckPage(RunContext& run) {
  auto sink = run.create(std::string(fixed_pages::kLoginCheck) + run.pageExt());
  Printer out(*sink, run.vars());
  // The three ASP and PHP extra-test strings stay empty, meaning the password test adds nothing.
  // phpFoundIndent keeps its default of 5, and the redirect stays unindented.
  LoginCheck check;
  check.connectFile = run.pageBaseName() + "_connect";
  check.returnPageKey = returnPageKey(run.options());
  check.defaultPage = loginDefaultPage(run);
  // For example, with a pageExt of ".php" a failed login goes to "login_invalid.php".
  check.invalidPage = "login_invalid" + run.pageExt();
  // The PHP script opens, starts the session, and trims the posted user name and password into
  // $username and $password. Its closing blank line separates this from the magic-quotes test that
  // follows.
  check.phpHead = [](Printer& out) {
    out.print(R"(
      «scriptOpen»
      session_start();
      $username = keloTrim(«postedUsername»);     // Get user's name from form on previous page
      $password = keloTrim(«postedPassword»);     // Get password from form on previous page

    )");
  };
  // $invalid is set before the stored return page is read.
  check.phpBeforeStoredPage = [](Printer& out) { out.print(R"($invalid = "«invalidPage»";)"); };
  writeLoginCheck(out, run, check);
  sink->close();
  writeLoginCheckIncludedFiles(run);
}

// The failed-login page is login_invalid, and its link leads back to login_form.
void writeLoginInvalidPage(RunContext& run) {
  writeLoginFailedPage(
      run, {.fileName = std::string(fixed_pages::kLoginInvalid),
            .preamble =
                [&run](Printer& out) {
                  // Only PHP starts a session here; an ASP page gets no such line.
                  if (run.options().php()) out.line("<?php session_start(); ?>");
                  writeAskingProjectRead(out, run);
                },
            .styleAndBodyOpen =
                [&run](Printer& out) {
                  // The stylesheet link comes first, then a body with zero margins, then the
                  // asking project's header.
                  out.print({{"styleLink", [&] { writeAskingProjectStyleLink(out, run); }},
                             {"header", [&] { writeAskingProjectHeader(out, run); }}},
                            R"(
                    «styleLink»
                    <body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
                    «header»
                  )");
                },
            .note = "<div align=\"center\"><b>Sorry, login failed.  Please check your User Name and Password.  Then "
                    "try again.</b><br><br>",
            .formName = "login_form"});
}

}  // namespace kelo
