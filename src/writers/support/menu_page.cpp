// The menu page of the generated application.
//
// How the page is written, and why:
// - PHP: the preamble opens with "<?php" and the site's includes come first
//   (the frame writes both).
// - PHP: the preamble tests and sets the session value itself, not the bare
//   global $SSS_privilege, which holds the session value only with
//   register_globals on; without it the test would always fail and every
//   visit to the menu would set a logged-in visitor's privilege back to 0:
//     if (!isset($HTTP_SESSION_VARS['SSS_privilege']))
//     {
//     $HTTP_SESSION_VARS['SSS_privilege'] = 0;
//     }
//   with no session_register("SSS_privilege"): the assignment stores the
//   value in the session already, and registering the (unset) global
//   afterwards would replace the 0 with null.
// - PHP: the session is released (session_write_close) once the privilege
//   is stored, so the visitor's other pages need not wait for this one.

#include "writers/support/menu_page.h"

#include "generate/login_keys.h"
#include "generate/page_frame.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "generate/session_names.h"
#include "writers/common/menu_blocks.h"
#include "writers/common/report_frame.h"
#include "writers/common/session_release.h"

namespace kelo {
namespace {

// A log-in from the menu comes back to it, kept under the project's own
// key in both languages (as the administration's menu keeps its own).
void writeMenuPreamble(Printer& out, const RunContext& run) {
  MenuSession session;
  session.pageKey = returnPageKey(run.options());
  session.page = run.pageBaseName() + "_menu.asp";
  session.phpEnd = [&out, key = session.pageKey, page = run.pageBaseName() + "_menu.php"] {
    out.print({{"key", key}, {"page", page}}, R"($HTTP_SESSION_VARS['«key»'] = "«page»";)");
    writePhpSessionRelease(out);
  };
  writeMenuSession(out, run, session);
}

void writeMenuBody(Printer& out, const RunContext& run) {
  const std::string company = run.options().layout.companyName;
  const std::string remarks = run.options().layout.welcomingRemarks;
  WelcomeBox box;
  box.table = R"(<table class="report" width=")" + reportWidth(run) + R"(" cellpadding="0" cellspacing="0">)";
  box.innerWidth = "100%";
  box.greetingBlank = " ";
  box.nameCellStart = "<br><br>";
  box.greeting = [&] {
    out.print({{"welcome", company.empty() ? "Welcome to:" : capitalize(company)}},
              R"(<span class="welcome">«welcome»</span>)");
  };
  box.userName = [&] {
    const auto welcomingRemarks = [&] {
      if (remarks.empty()) return;
      out.print({{"WelcomingRemarks", capitalize(remarks)}},
                R"(<br><span class="welcomemessage">«WelcomingRemarks»</span>)");
    };
    out.print({{"PageBaseName", capitalize(run.pageBaseName())}, {"welcomingRemarks", welcomingRemarks}}, R"(
       <div align="center">
      <span class="tablename">«PageBaseName»</span>
      «welcomingRemarks»
       </div>
    )");
  };
  box.online = [&] { out.print(R"(<span class="online">Online</span>)"); };
  out.print({{"header", [&] { writeBodyHeaderBlock(out, run, HeaderForm::Plain); }},
             {"welcomeBox", [&] { writeWelcomeBox(out, box); }},
             {"frameEnd", [&] { writeReportFrameEnd(out, run, FrameIndent::Nested); }}},
            R"(
    «header»
    <div align="center">
    «welcomeBox»
    <table border="0" cellspacing="0" cellpadding="0" align="center">
      <tr>
        <td>
          <div class='pagetext' align='center'>Just click on one of the hyperlinks above to get started.</div>
    «frameEnd»
  )");
}

}  // namespace

std::string capitalize(std::string_view text) {
  std::string out(text);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

void writeMenuPage(RunContext& run) {
  PageMember member;
  member.suffix = "_menu";
  member.baseInTitle = false;
  member.titleWord = " Menu";
  member.overwrite = OverwriteQuestion{"Menu Files already exists.   Do you wish to overwrite it.",
                                       MessageStyle::YesNo | MessageStyle::Information, "Generate Warning"};
  member.bodyTag = BodyTag::Plain;
  member.preamble = [&run](Printer& out) { writeMenuPreamble(out, run); };
  member.head = [&run](Printer& out) { writeStyleLink(out, run); };
  member.body = [&run](Printer& out) { writeMenuBody(out, run); };
  writePageFrame(run, member);
}

}  // namespace kelo
