// The administration login: its form, its check and its failure page, the
// menu page and the header include, and the spacer image.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/login_admin/expected/CHANGES.md.

#include "generate/generation_error.h"
#include "base/page_file_name.h"
#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/privilege.h"
#include "generate/run_context.h"
#include "writers/common/header_bar.h"
#include "writers/common/menu_blocks.h"
#include "writers/common/spacer_image.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/login_admin_blocks.h"
#include "writers/login_admin/login_check.h"

namespace kelo {
namespace {

// The login form's head: the stylesheet and the browser test.
void writeLoginFormHead(Printer& out) {
  out.print({{"browserTest", [&] { writeBrowserTestScript(out); }}}, R"(
    <html>
    <head>
    <title>Admin Login</title>
    <link rel="stylesheet" href="admin_styles.css" type="text/css">
    «browserTest»
    <meta http-equiv="Content-Type" content="text/html; charset=utf-8">
    </head>
  )");
}

}  // namespace

void writeAdminLoginForm(RunContext& run) {
  auto sink = run.create(std::string(fixed_pages::kAdminLoginForm) + run.pageExt());
  Printer out(*sink, run.vars());
  out.print({{"sessionStart",
              [&] {
                if (run.options().php()) writePageInclude(out, run);
                writeLoginSessionStart(out, run);
              }},
             {"head", [&] { writeLoginFormHead(out); }},
             {"bodyOpen", [&] { writeAdminBodyOpen(out, run); }},
             {"deniedNote", [&] { writeDeniedNote(out, run); }},
             {"loginToken", loginTokenField(out, run)},
             {"boxOpen", [&] { writeAdminBoxOpen(out, "ADMIN LOGIN"); }},
             {"userRows", [&] { writeUserRows(out, {.cellClass = "data1"}); }},
             {"spacerRow", [&] { writeAdminSpacerRow(out); }},
             {"boxClose", [&] { writeBoxClose(out); }},
             {"banner", [&] { writeGeneratedBanner(out, run); }}},
            R"(
    «sessionStart»
    «head»

    «bodyOpen»
    <form method="post" action="admin_login«pageExt»" name="«loginName»">
    «loginToken»
    <div class="welcomemessage" align="center">Please Log In</div>
    «deniedNote»
    <div align="center"><br>
    «boxOpen»
    «userRows»
    «spacerRow»
    «boxClose»
      <tr>
        <td width="600" colspan="2"><div align="center"><input type="submit" name="«loginName»" value="                     Log In                     "></div></td>
      </tr>
    </table>
    <br>
    </div>
    </form>
    <p>&nbsp;</p>
    «banner»
    </body>
    </html>
  )");
  sink->close();
  writeSpacerImage(run);
}

void writeAdminLogin(RunContext& run) {
  auto sink = run.create(std::string(fixed_pages::kAdminLoginCheck) + run.pageExt());
  Printer out(*sink, run.vars());
  LoginCheck check;
  check.connectFile = "admin_connect";
  check.returnPageKey = loginKeys(run.options()).adminPage;
  check.defaultPage = "admin_menu" + run.pageExt();
  check.invalidPage = "admin_login_invalid" + run.pageExt();
  check.aspOpenerTail = " ";
  // Only a row of the administration's level logs in here; anyone else
  // gets the invalid-login page.
  const int administration = levelOf(thresholdOf(GuardedPage::Administration));
  check.aspExtraTest = " and recordset(\"privilege\") > " + std::to_string(administration - 1);
  check.phpExtraTest = " && (int)$Row['privilege'] >= " + std::to_string(administration);
  check.phpHead = [](Printer& out) {
    out.print(R"(
      «scriptOpen»

      session_start();

      $invalid = "«invalidPage»";
      $username = keloTrim(«postedUsername»);
      $password = keloTrim(«postedPassword»);
    )");
  };
  check.phpFoundIndent = 1;
  check.indentPhpRedirect = true;
  writeLoginCheck(out, run, check);
  sink->close();
  writeLoginCheckIncludedFiles(run);
}

void writeAdminLoginInvalid(RunContext& run) {
  writeLoginFailedPage(run, {.fileName = std::string(fixed_pages::kAdminLoginInvalid),
                             .preamble = {},
                             .styleAndBodyOpen =
                                 [&run](Printer& out) {
                                   out.print({{"bodyOpen", [&] { writeAdminBodyOpen(out, run); }}}, R"(
                                     <link rel="stylesheet" href="admin_styles.css" type="text/css">
                                     «bodyOpen»
                                   )");
                                 },
                             .note = "<div align=\"center\"><b>Sorry, login failed.</b><br><br>",
                             .formName = "admin_login_form"});
}

namespace {

// The menu's session: the page a guard returns to is the menu.
MenuSession adminMenuSession(Printer& out, const RunContext& run) {
  MenuSession session;
  session.pageKey = loginKeys(run.options()).adminPage;
  session.page = "admin_menu.asp";
  session.phpEnd = [&out, page = session.pageKey] {
    out.print({{"page", page}}, R"($HTTP_SESSION_VARS['«page»'] = "admin_menu.php";)");
  };
  return session;
}

// The menu's welcome box, naming the administration.
WelcomeBox adminWelcomeBox(Printer& out) {
  WelcomeBox box;
  box.table =
      R"(<p>&nbsp;</p><table width="650" border="1" cellspacing="0" cellpadding="0" align="center" bordercolor="#000000">)";
  box.innerWidth = "650";
  box.greeting = [&out] {
    out.print(R"(
      <div id="Layer1" style="position:relative; z-index:5; left: 15px; top: 2px" class="welcome">Welcome 
        to:</div>
    )");
  };
  box.userName = [&out] {
    out.print(
        R"(<div id="Layer3" style="position:relative; z-index:5; left: 85px; top: 30px" class="tablename">Admin Login</div>)");
  };
  box.online = [&out] {
    const auto indent = out.withIndent(6);
    out.print(R"(<div id="Layer2" style="position:relative; z-index:5; left: 85px; top: 0px" class="online">Online</div>)");
  };
  return box;
}

}  // namespace

void writeAdminMenu(RunContext& run) {
  auto sink = run.create(std::string(fixed_pages::kAdminMenu) + run.pageExt());
  Printer out(*sink, run.vars());
  const MenuSession session = adminMenuSession(out, run);
  const WelcomeBox box = adminWelcomeBox(out);
  out.print({{"compatInclude", [&] { if (run.options().php()) writePageInclude(out, run); }},
             {"session", [&] { writeMenuSession(out, run, session); }},
             {"bodyOpen", [&] { writeAdminBodyOpen(out, run); }},
             {"welcomeBox", [&] { writeWelcomeBox(out, box); }},
             {"banner", [&] { writeGeneratedBanner(out, run); }}},
            R"(
    «compatInclude»
    «session»
    <html>
    <script language="JavaScript">
    <!--
    function reloadPage(init) {  //reloads the window if Nav4 resized
      if (init==true) with (navigator) {if ((appName=="Netscape")&&(parseInt(appVersion)==4)) {
        document.pgW=innerWidth; document.pgH=innerHeight; onresize=reloadPage; }}
      else if (innerWidth!=document.pgW || innerHeight!=document.pgH) location.reload();
    }
    reloadPage(true);
    // -->
    </script>
    <title>Admministration Menu</title>
    <link rel="stylesheet" href="admin_styles.css" type="text/css">
    «bodyOpen»
    «welcomeBox»
    <table width="600" border="0" cellspacing="0" cellpadding="0" align="center">
      <tr>
        <td><div align="center">Just click on one of the hyperlinks above to get started.</div></td>
      </tr>
    </table>
    «banner»
    </body>
    </html>
  )");
  sink->close();
}

void writeAdminHeader(RunContext& run) {
  auto sink = run.create(std::string(fixed_pages::kAdminHeader));
  Printer out(*sink, run.vars());
  const auto links = [&] {
    out.print(R"(
        <a class="headerlink" href="admin_edit_search_form«pageExt»">
      Search/ Edit Individual</a>
        <a class="headerlink" href="admin_add_form«pageExt»">
      Add Individual</a>
    )");
    const auto indent = out.withIndent(2);
    writeLogoutLink(out, run, "admin", "Logout</button></form>");
  };
  writeHeaderBar(
      out,
      R"(<table class="header" width="100%" border="1" bordercolor="#000000" height="30" cellpadding="5" cellspacing="0">)",
      links);
  sink->close();
}

}  // namespace kelo
