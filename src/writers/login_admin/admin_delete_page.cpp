// The administration's delete page: the user goes when the change token
// matches and another administrator (level 5) stays.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/login_admin/expected/CHANGES.md.

#include <array>

#include "base/page_file_name.h"
#include "generate/asp_page_close.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/admin_refusals.h"
#include "writers/login_admin/last_administrator.h"
#include "writers/login_admin/login_admin_blocks.h"
#include "writers/scripts/include_files.h"

namespace kelo {
namespace {

// PHP: the delete, guarded by the change token, and its outcome, in the
// administration's page whether it was deleted or not (a refusal under
// the administration's heading).
void writePhpDelete(Printer& out, const RunContext& run) {
  out.print({{"tokenMatches", postedTokenMatches(out, run)},
             {"refused", kAdminRefusalHeading},
             {"lastAdministrator", kLastAdministratorDeleteNote},
             {"notDeleted", kUserNotDeletedNote},
             {"phpPageOpen", [&] { writePhpPageOpen(out, run, std::array{PhpInclude::UserChange}); }},
             {"guard", [&] { writeAdminGuard(out, run, "admin_edit_search_form"); }},
             {"phpId", [&] { writePhpWholeNumber(out, "$HTTP_POST_VARS", PageParameters::kIdField, "ID"); }},
             {"connect", [&] { writeAdminConnect(out, AdminConnect::TrailingBlank); }},
             {"statement", [&] { writePhpUserChangeStatement(out, UserChange::Delete); }},
             {"deleted", phpUserChangeRun(UserChange::Delete)},
             {"head", [&] { writeAdminPageHead(out, {}); }},
             {"bodyOpen", [&] { writeAdminBodyOpen(out, run); }}},
            R"(
    «phpPageOpen»
    session_start();
    «guard»
    «phpId»
    «connect»
    «statement»
    $keloChange = '';
    $keloDeleted = «tokenMatches» && «deleted»;
    «scriptClose»
    «head»
    «bodyOpen»
    <p><div align="center">
    «scriptOpen»
    if ($keloDeleted)
    {
    «scriptClose»
    <b>Record successfully deleted!</b>
    «scriptOpen»
    }
    elseif ($keloChange == 'last')
    {
    «scriptClose»
    «refused»
    <p>«lastAdministrator»
    «scriptOpen»
    }
    else
    {
    «scriptClose»
    «refused»
    <p>«notDeleted»
    «scriptOpen»
    }
    «scriptClose»
    </div>
    </body>
    </html>
  )");
}

// ASP: the same.
void writeAspDelete(Printer& out, const RunContext& run) {
  out.print({{"tokenMatches", postedTokenMatches(out, run)},
             {"refused", kAdminRefusalHeading},
             {"lastAdministrator", kLastAdministratorDeleteNote},
             {"notDeleted", kUserNotDeletedNote},
             {"statement", [&] { writeAspUserChangeStatement(out, run, UserChange::Delete); }},
             {"run", [&] { writeAspUserChangeRun(out, UserChange::Delete); }},
             {"aspHead", [&] { writeAspPageOpen(out, {.adoConstants = true}); }},
             {"guard", [&] { writeAdminGuard(out, run, "admin_menu"); }},
             {"aspId", [&] { writeAspWholeNumber(out, "ID"); }},
             {"head", [&] { writeAdminPageHead(out, {}); }},
             {"bodyOpen", [&] { writeAdminBodyOpen(out, run); }}},
            R"(
    «aspHead»
    Dim connect, query, ID, affected, keloFound, keloChange, keloErr, keloNative, keloState, keloError
    «guard»
    ID = Request.Form("«idField»")
    «aspId»
    «statement»
    keloChange = ""
    keloErr = 0
    keloNative = 0
    If «tokenMatches» Then
    «run»
    End If
    %>
    «head»
    «bodyOpen»
    <p><div align="center">
    <%
    If keloErr = 0 And keloChange = "done" Then
    %>
    <b>Record successfully deleted!</b>
    <%
    ElseIf keloErr = 0 And keloChange = "last" Then
    %>
    «refused»
    <p>«lastAdministrator»
    <%
    Else
    %>
    «refused»
    <p>«notDeleted»
    <%
    End If ' there was an error
    %>
    </div>
    </body>
    </html>
  )");
}

}  // namespace

void writeAdminDelete(RunContext& run) {
  auto sink = run.create(std::string(fixed_pages::kAdminDelete) + run.pageExt());
  Printer out(*sink, run.vars());
  if (run.options().php()) {
    writePhpDelete(out, run);
  } else {
    writeAspDelete(out, run);
  }
  if (!run.options().php()) writeAspPageEnd(out, "keloFound");
  sink->close();
  if (run.options().php()) writeIncludedFiles(run, std::array{PhpInclude::UserChange});
}

}  // namespace kelo
