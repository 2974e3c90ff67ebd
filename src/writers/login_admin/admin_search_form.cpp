// The administration search form.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/login_admin/expected/CHANGES.md.

#include "generate/asp_page_close.h"
#include "base/page_file_name.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/login_admin_blocks.h"

namespace kelo {

namespace {

// The page's script: the guard (the last search stays until the form
// posts another).
void writeServerPart(Printer& out, const RunContext& run) {
  // The guard names this page and the AsRequested return, so it is written where «guard» stands in
  // the template below.
  Printer::VarList vars{{"pageOpen", [&] { writePageOpen(out, run); }},
                        {"guard", [&] { writeAdminGuard(out, run, "admin_edit_search_form", AdminReturn::AsRequested); }}};
  // PHP starts the session before the guard's lines run. The ASP version declares connect ahead of
  // the guard and closes its script block itself with %>.
  out.print(std::move(vars), run.dialect().pick(R"(
    «pageOpen»

    session_start();

    «guard»

    «scriptClose»
  )",
                               R"(
    «pageOpen»
    Dim connect
    «guard»
    %>
  )"));
}

}  // namespace

void writeAdminSearchForm(RunContext& run) {
  // The page's file name is the fixed page name plus the run's extension, for example ".php" or
  // ".asp".
  auto sink = run.create(std::string(fixed_pages::kAdminSearchForm) + run.pageExt());
  Printer out(*sink, run.vars());
  // The form posts to the results page with the hidden begin-search field set to 1. That field
  // tells the results page to build a new search instead of reusing the one kept in the session.
  out.print({{"serverPart", [&] { writeServerPart(out, run); }},
             {"head", [&] { writeAdminPageHead(out, {.title = "/Login Edit search", .browserTest = true}); }},
             {"bodyOpen", [&] { writeAdminBodyOpen(out, run); }},
             {"boxOpen", [&] { writeAdminBoxOpen(out, "SEARCH INDIVIDUALS"); }},
             {"userRows", [&] { writeUserRows(out, {.password = false, .privileges = true}); }},
             {"boxClose", [&] { writeBoxClose(out); }},
             {"banner", [&] { writeGeneratedBanner(out, run); }}},
            R"(
    «serverPart»
    «head»
    «bodyOpen»
    <form method="POST" action="admin_edit_search_results«pageExt»">
    «boxOpen»
    «userRows»
    «boxClose»
      <tr>
        <td width="600" colspan="2"><div align="center"><input name='«beginSearchParam»' type='hidden' id='«beginSearchParam»' value='1'>
          <input type="submit" name="«buttonName»" value="Search Users"></div></td>
      </tr>
    </table>
    <div align="center"><br>
    <table width="540" border="0" cellspacing="0" cellpadding="0">
      <tr>
        <td><div align="left">
              Leave all fields blank to see all records. Enter information you may 
              know about the record you are searching for into any of the fields and 
              then click <b>Search</b>.<br>
              <br>
              Follow partial entries with the % symbol. For example, entering <b>A%</b> 
              into a field would narrow your search to records in which that field 
              contains text beginning with the letter <b>A</b>.</div>
        </td>
      </tr>
    </table>
    </div>
    </form>
    «banner»
    </body>
    </html>
  )");
  // Only the ASP page gets the closing lines from writeAspPageEnd.
  if (!run.options().php()) writeAspPageEnd(out, "");
  // The sink is closed only after every part, including the ASP ending, has been written.
  sink->close();
}

}  // namespace kelo
