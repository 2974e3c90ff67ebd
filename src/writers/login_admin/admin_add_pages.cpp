// The administration add pages: the form for a new user and the page that
// inserts it.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/login_admin/expected/CHANGES.md.

#include "generate/page_fragments.h"
#include "generate/asp_page_close.h"
#include "base/page_file_name.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/admin_refusals.h"
#include "writers/login_admin/login_admin_blocks.h"
#include "writers/common/asp_error_trap.h"

namespace kelo {
namespace {

void writeAddFormServerPart(Printer& out, const RunContext& run) {
  out.print({{"pageOpen", [&] { writePageOpen(out, run); }},
             {"guard", [&] { writeAdminGuard(out, run, "admin_add_form", AdminReturn::AsRequested); }},
             {"changeToken",
              [&] {
                if (run.options().php()) {
                  writePhpChangeToken(out, run);
                } else {
                  writeAspChangeToken(out, run);
                }
              }}},
            run.dialect().pick(R"(
    «pageOpen»

    session_start();

    «guard»
    «changeToken»

    «scriptClose»
  )",
                               R"(
    «pageOpen»
    Dim connect, keloToken
    «guard»
    «changeToken»
    %>
  )"));
}

void writeAspAddServerPart(Printer& out, const RunContext& run) {
  out.print({{"head", [&] { writeAspPageOpen(out, {.adoConstants = true}); }},
             {"guard", [&] { writeAdminGuard(out, run, ""); }},
             {"userChecks", [&] { writeAspUserChecks(out, run, true); }},
             {"insert", [&] { writeAspTrapped(out, "connect.execute query", kAspUserTrap); }},
             {"nameTaken",
              [&] {
                writeAspAccountRefusals(out, true);
                writeAspNameTakenCheck(out, "");
                writeAspFormComplete(out, false);
              }}},
            R"~(
    «head»
    Dim connect, query1, query2, query, recordset, key, fieldname, insertfield, added, keloAccountOk, keloSame
    Dim keloRefused, keloLimits, keloName, keloText, keloLabel, keloLimit, keloControl
    Dim keloMissing, keloFields, keloFieldAt, keloPrivilegeOk, keloErr, keloNative, keloState, keloError
    Dim username
    Dim password
    Dim privilege
    «guard»
    username = Request.Form("«usernameField»")
    password = Request.Form("«passwordField»")
    privilege = Request.Form("«privilegeField»")
    «userChecks»
    fieldname = fieldname + "username,"
    fieldname = fieldname + "password,"
    fieldname = fieldname + "privilege"
    insertfield = insertfield + "'" + username + "',"
    insertfield = insertfield + "'" + password + "',"
    insertfield = insertfield & privilege
    query1 = "INSERT INTO login (" & fieldname & ")"
    query2 = "VALUES (" & insertfield & ")"
    query = query1 + query2
    added = False
    keloErr = 0
    keloNative = 0
    «nameTaken»
    If privilege <> "" And keloAccountOk And «tokenMatches» Then
         «insert»
         If keloErr = 0 Then added = True
    End If
  )~");
}

void writePhpAddServerPart(Printer& out, const RunContext& run) {
  out.print({{"pageOpen", [&] { writePhpPageOpen(out, run); }},
             {"guard", [&] { writeAdminGuard(out, run, "admin_add_form"); }},
             {"postedUser", [&] { writePhpPostedUser(out); }},
             {"connect", [&] { writeAdminConnect(out, AdminConnect::TrailingBlank); }},
             {"accountCheck",
              [&] {
                writePhpAccountCheck(out, true, "");
                writePhpAccountRefusals(out, true);
                writePhpFormComplete(out, false);
              }}},
            R"~(
    «pageOpen»

    session_start();

    «guard»
    «postedUser»

    «connect»
    «accountCheck»
    $username = mysql_real_escape_string($username, $Link);
    $password = mysql_real_escape_string($password, $Link);
    $fieldname = "";
    $fieldname = $fieldname . "username,";
    $fieldname = $fieldname . "password,";
    $fieldname = $fieldname . "privilege";
    $insertfield = "";
    $insertfield = $insertfield . "'" . $username . "',";
    $insertfield = $insertfield . "'" . $password . "',";
    $insertfield = $insertfield . $privilege;
    $query1 = "INSERT INTO login (" . $fieldname . ")";
    $query2 = " VALUES (" . $insertfield . ")";
    $Query = $query1 . $query2;
  )~");
}

}  // namespace

void writeAdminAddForm(RunContext& run) {
  auto sink = run.create(std::string(fixed_pages::kAdminAddForm) + run.pageExt());
  Printer out(*sink, run.vars());
  out.print({{"serverPart", [&] { writeAddFormServerPart(out, run); }},
             {"head", [&] { writeAdminPageHead(out, {.title = "Add Individual", .browserTest = true}); }},
             {"bodyOpen", [&] { writeAdminBodyOpen(out, run); }},
             {"boxOpen", [&] { writeAdminBoxOpen(out, "ADD NEW INDIVIDUAL"); }},
             {"userRows",
              [&] {
                const bool php = run.options().php();
                writeUserRows(out, {.privileges = true,
                                    .nameValue = php ? phpTypedNameValue(out, run) : aspTypedNameValue(out, run),
                                    .levelTicked = [&out, &run, php](const std::string& level) {
                                      return php ? phpLevelTicked(out, run, level) : aspLevelTicked(out, run, level);
                                    }});
              }},
             {"boxClose", [&] { writeBoxClose(out); }},
             {"tokenField", changeTokenField(out, run)},
             {"banner", [&] { writeGeneratedBanner(out, run); }}},
            R"(
    «serverPart»
    «head»
    «bodyOpen»
    <form name="«addFormName»" method="post" action="admin_add«pageExt»">
    «boxOpen»
    «userRows»
    «boxClose»
      <tr>
        <td width="600" colspan="2"><div align="center">
          «tokenField»
          <input type="submit" name="«buttonName»" value="Add New Individual"></div></td>
      </tr>
    </table>
    </form>
      <br>
    «banner»
    </body>
    </html>
  )");
  if (!run.options().php()) writeAspPageEnd(out, "");
  sink->close();
}

void writeAdminAdd(RunContext& run) {
  auto sink = run.create(std::string(fixed_pages::kAdminAdd) + run.pageExt());
  Printer out(*sink, run.vars());
  writeChangeOutcome(out, run,
                     {.change = [&] { run.dialect().pick(writePhpAddServerPart, writeAspAddServerPart)(out, run); },
                      .condition = std::string(run.dialect().pick(
                          "$keloAccountOk && ($Result = mysql_query($Query, $Link))", "added")),
                      .success = {"<p><div align=\"center\"><b>Record successfully added!</b></div>"},
                      .error = run.options().php()
                                   ? std::vector<std::string>{"<p><b>ERROR:  Record was not successfully added</b></p>"}
                                   : std::vector<std::string>{
                                         "<p><b>ERROR:  Record was not successfully added</b></p>"},
                      .errorView = run.options().php() ? Printer::Callback([&] {
                        writePhpAccountRefusalView(out, run, "\"admin_add_form.php\"");
                      })
                                                       : Printer::Callback([&] {
                                                           writeAspAccountRefusalView(out, run, "\"admin_add_form.asp\"");
                                                         }),
                      .aspIndent = 5});
  if (!run.options().php()) writeAspPageEnd(out, "keloLimits, keloSame");
  sink->close();
}

}  // namespace kelo
