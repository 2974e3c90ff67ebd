// The administration edit detail and edit update pages.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/login_admin/expected/CHANGES.md.

#include <array>
#include <optional>

#include "generate/login_keys.h"
#include "generate/asp_page_close.h"
#include "base/page_file_name.h"
#include "generate/page_fragments.h"
#include "generate/privilege.h"
#include "generate/run_context.h"
#include "writers/common/asp_record_position.h"
#include "writers/common/change_token.h"
#include "generate/records_per_page.h"
#include "writers/common/query_parts.h"
#include "writers/record_entry/record_refusals.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/admin_refusals.h"
#include "writers/login_admin/last_administrator.h"
#include "writers/login_admin/login_admin_blocks.h"
#include "writers/common/request_source.h"
#include "writers/scripts/include_files.h"

namespace kelo {
namespace {

std::optional<int> recordsPerPage(const RunContext& run) { return run.options().recordsPerPage; }

// The results page that lists the user: its first page at the first
// position or without paging, else by the position over the page size.
void writePhpResultsPage(Printer& out, std::optional<int> rows) {
  out.print({{"screen",
              [&] {
                if (!rows) {
                  out.line("$screen = 1;");
                  return;
                }
                const auto indent = out.withIndent(6);
                out.print({{"n", std::to_string(*rows)}}, R"(
                  if ($itemNumber / «n» < ceil($itemNumber / «n»))
                  {
                  $screen = ceil($itemNumber / «n»);
                  }
                  else
                  {
                  $screen = ceil($itemNumber / «n») + 1;
                  }
                )");
              }}},
            R"(
    if ($itemNumber == 0)
    {
    $screen = 1;
    }
    else
    {
    «screen»
    }
  )");
}

void writePrivilegeLevel(Printer& out, const RunContext& run, Privilege level) {
  out.print({{"level", levelText(level)}, {"label", privilegeName(level)}}, run.dialect().pick(R"(
      <tr>
        <td height="20" class="data3">
    «scriptOpen»
    if ($privilege == «level»)
    {
    «scriptClose»
    <input type="radio" name="«privilegeField»" value="«level»" checked>
    «scriptOpen»
    }
    else
    {
    «scriptClose»
    <input type="radio" name="«privilegeField»" value="«level»">
    «scriptOpen»
    }
    «scriptClose»
    «label» </td>
      </tr>
  )",
                                                                                    R"(
      <tr>
        <td height="20" class="data3">
                        <%if privilege = «level» then%>
    <input type="radio" name="«privilegeField»" value="«level»" checked>
                        <%else%>
    <input type="radio" name="«privilegeField»" value="«level»">
                        <%end if%>
    «label» </td>
      </tr>
  )"));
}

void writePhpEditDetailServerPart(Printer& out, const RunContext& run, std::optional<int> rows) {
  out.print({{"pageOpen", [&] { writePhpPageOpen(out, run); }},
             {"guard", [&] { writeAdminGuard(out, run, "admin_edit_detail", AdminReturn::AsRequested); }},
             {"changeToken", [&] { writePhpChangeToken(out, run); }},
             {"itemNumber", [&] { writePhpWholeNumber(out, "$HTTP_GET_VARS", PageParameters::kItemNumber, "itemNumber"); }},
             {"id", [&] { writePhpWholeNumber(out, "$HTTP_GET_VARS", PageParameters::kIdField, "ID"); }},
             {"resultsPage", [&] { writePhpResultsPage(out, rows); }},
             {"connect", [&] { writeAdminConnect(out, AdminConnect::Spaced); }},
             {"retry", phpRetryCondition(out, run)}},
            R"(
    «pageOpen»

    session_start();
    «guard»
    «changeToken»

    «itemNumber»
    $itemNumber = max(0, $itemNumber);
    «id»
    «connect»
    «resultsPage»
    $backToSearch = "admin_edit_search_results.php?«screenParam»=" . $screen;

    $Query = "SELECT * FROM login WHERE  login.ID = " . $ID;

    $Result = mysql_query($Query, $Link);

    $Row = mysql_fetch_assoc($Result);

    $username = $Row ? $Row['username'] : "";
    $privilege = $Row ? $Row['privilege'] : "";
    // Sent back from a refusal, the form shows the typed name and level.
    if ($Row && «retry»)
    {
         if (isset($HTTP_POST_VARS['«usernameField»']) && is_string($HTTP_POST_VARS['«usernameField»']))
              $username = $HTTP_POST_VARS['«usernameField»'];
         if (isset($HTTP_POST_VARS['«privilegeField»']) && keloLevelOf($HTTP_POST_VARS['«privilegeField»']) !== null)
              $privilege = keloLevelOf($HTTP_POST_VARS['«privilegeField»']);
    }

    «scriptClose»
  )");
}

// ASP: the user asked for, by a whole-number ID.
void writeAspEditDetailRequest(Printer& out, const RunContext& run) {
  out.print({{"pageOpen", [&] { writeAspPageOpen(out); }},
             {"query", requestCollection(Script::Asp, RequestSource::Query)},
             {"guard", [&] { writeAdminGuard(out, run, "admin_edit_detail", AdminReturn::AsRequested); }},
             {"changeToken", [&] { writeAspChangeToken(out, run); }},
             {"wholeNumbers",
              [&] {
                writeAspWholeNumber(out, "ID");
                writeAspWholeNumber(out, "itemNumber");
              }}},
            R"(
    «pageOpen»
    Dim connect, query, recordset, itemNumber, pageNumber, intPages, longPages, backToSearch, allRecords, keloToken
    Dim ID
    Dim username
    Dim password
    Dim privilege
    «guard»
    «changeToken»
    ID = «query»("«idField»")
    itemNumber = «query»("«itemNumberParam»")
    «wholeNumbers»
    If itemNumber < 0 Then itemNumber = 0
    If keloBadRequest Then ID = 0  ' a refused request names no user
    Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
    query = "SELECT * FROM login WHERE login.ID = " & ID
    keloRead recordset, query       ' Execute query to get recordset
  )");
}

// ASP: the count of the search's users, the page of results to go back to
// and the user's values (a refused form's own, sent back).
void writeAspFoundUser(Printer& out, const RunContext& run, std::optional<int> rows) {
  out.print({{"adminCount", loginKeys(run.options()).adminCount},
             {"allRecords",
              [&] {
                if (rows) {
                  out.line(R"(allRecords = Session("«adminCount»"))");
                } else {
                  out.print(R"(
                    allRecords = recordset.RecordCount
                    Session("«adminCount»") = allRecords
                  )");
                }
              }},
             {"resultsPage", [&] { writeAspResultsPageNumber(out, rows); }},
             {"retry", aspRetryCondition(out, run)}},
            R"(
    «allRecords»
    «resultsPage»
    If Not recordset.EOF Then
    ID = recordset("ID")
    username = recordset("username")
    privilege = recordset("privilege")
    ' Sent back from a refusal, the form shows the typed name and level.
    If «retry» Then
         username = Request.Form("«usernameField»") & ""
         If keloLevelOf(Request.Form("«privilegeField»") & "") & "" <> "" Then privilege = keloLevelOf(Request.Form("«privilegeField»") & "")
    End If
    End If
    backToSearch = "admin_edit_search_results.asp?«pageNumberParam»=" + CStr(pageNumber)
    %>
  )");
}

void writeAspEditDetailServerPart(Printer& out, const RunContext& run, std::optional<int> rows) {
  writeAspEditDetailRequest(out, run);
  writeAspFoundUser(out, run, rows);
}

// Under the fields: the update button, the button that asks to delete the
// user, and the small form that posts the delete.
void writeEditButtons(Printer& out, const RunContext& run) {
  const Dialect d = run.dialect();
  out.print({{"tokenField", changeTokenField(out, run)},
             {"deleteLink", deleteLinkScript(out)},
             {"deleteForm", deleteForm(out, run, "admin_delete" + run.pageExt(), {{std::string(PageParameters::kIdField), d.echo(d.pageVariable("ID"))}})}},
            R"(
      <tr>
        <td width="600" colspan="2"><div align="center">
          <input type="hidden" name="«itemNumberParam»" value="«exprOpen»itemNumber«scriptClose»">
          <input type="hidden" name="«idField»" value="«exprOpen»ID«scriptClose»">
          «tokenField»
              <input type="submit" name="«updateName»" value="Update Individual"></div></td>
      </tr>
    </table>
      <br>
    <table width="250" border="1" cellspacing="0" cellpadding="0" align="center" bordercolor="#000000" bgcolor="#CCCCCC">
      <tr>
        <td class="button"><p align="center"><a class="button" href="«deleteLink»">Remove This Individual</a></p></td>
      </tr>
    </table>
    </form>
    «deleteForm»
  )");
}

// The form that edits the user found: the user name (HTML-encoded), a new
// password, the privilege levels, and the form that deletes the user.
void writeEditForm(Printer& out, const RunContext& run) {
  const Dialect d = run.dialect();
  out.print({{"boxOpen", [&] { writeAdminBoxOpen(out, "EDIT RECORD"); }},
             {"rule", [&] { writeAdminRuleRow(out); }},
             {"userName",
              [&] {
                writeAdminFieldRow(out, "USERNAME", "data3",
                                   out.filled({}, d.pick(R"(<input type="text" name="«usernameField»" size="40" value="<?=htmlspecialchars((string)$username, ENT_QUOTES)?>">)",
                                          R"(<input type="text" name="«usernameField»" size="40" value="<%=Server.HTMLEncode(username & "")%>">)")));
              }},
             {"password",
              [&] {
                writeAdminFieldRow(out, "PASSWORD", "data3",
                                   out.filled({}, R"(<input type="password" name="«passwordField»" value=""> (left empty, the password stays as it is))"));
              }},
             {"privilegeLabel", [&] { writeAdminLabelCells(out, "PRIVILEGE", true); }},
             {"levels",
              [&] {
                for (const Privilege level : kPrivileges) writePrivilegeLevel(out, run, level);
              }},
             {"spacerRow", [&] { writeAdminSpacerRow(out); }},
             {"boxClose", [&] { writeBoxClose(out); }},
             {"buttons", [&] { writeEditButtons(out, run); }}},
            R"(
    <form method="post" action="admin_edit_update«pageExt»" name="«adminEditFormName»">
    «boxOpen»
    «rule»
    «userName»
    «rule»
    «password»
    «rule»
    «privilegeLabel»
              <td width="80%" valign="top" class="data3">
    <table border="0" cellspacing="0" cellpadding="0" width="100%">
    «levels»
    </table>
              </td>
            </tr>
    «spacerRow»
    «boxClose»
    «buttons»
  )");
}

void writePhpEditUpdate(Printer& out, const RunContext& run, std::optional<int> rows) {
  out.print({{"pageOpen", [&] { writePhpPageOpen(out, run, std::array{PhpInclude::UserChange}); }},
             {"itemNumber", [&] { writePhpWholeNumber(out, "$HTTP_POST_VARS", PageParameters::kItemNumber, "itemNumber"); }},
             {"id", [&] { writePhpWholeNumber(out, "$HTTP_POST_VARS", PageParameters::kIdField, "ID"); }},
             {"postedUser", [&] { writePhpPostedUser(out); }},
             {"guard", [&] { writeAdminGuard(out, run, "admin_edit_search_form"); }},
             {"resultsPage", [&] { writePhpResultsPage(out, rows); }},
             {"connect", [&] { writeAdminConnect(out, AdminConnect::Spaced); }},
             {"accountCheck",
              [&] {
                writePhpAccountCheck(out, false, "\" . \" AND login.ID <> \" . $ID . \"");
                writePhpAccountRefusals(out, false);
                writePhpFormComplete(out, true);
              }},
             {"statement", [&] { writePhpUserChangeStatement(out, UserChange::Update); }}},
            R"(
    «pageOpen»
    session_start();

    «itemNumber»
    $itemNumber = max(0, $itemNumber);
    «id»
    «postedUser»
    «guard»
    «resultsPage»
    $backToSearch = "admin_edit_search_results.php?«screenParam»=" . $screen;

    «connect»
    «accountCheck»
    $username = mysql_real_escape_string($username, $Link);
    $updatefields = "";
    $updatefields = $updatefields . "login.username='" . $username . "',";
    if ($password <> "")
    {
    $updatefields = $updatefields . "login.password='" . mysql_real_escape_string($password, $Link) . "',";
    }
    $updatefields = $updatefields . "login.privilege=" . $privilege;
    «statement»

  )");
}

// ASP: the request's user checked, and the page of results to go back to.
void writeAspUpdateRequest(Printer& out, const RunContext& run, std::optional<int> rows) {
  out.print({{"head", [&] { writeAspPageOpen(out, {.adoConstants = true}); }},
             {"guard", [&] { writeAdminGuard(out, run, "admin_menu"); }},
             {"wholeNumbers",
              [&] {
                writeAspWholeNumber(out, "ID");
                writeAspWholeNumber(out, "itemNumber");
              }},
             {"userChecks", [&] { writeAspUserChecks(out, run, false); }},
             {"adminCount", loginKeys(run.options()).adminCount},
             {"resultsPage", [&] { writeAspResultsPageNumber(out, rows); }}},
            R"~(
    «head»
    Dim connect, query, updatefield, updated, keloAccountOk, keloSame
    Dim keloRefused, keloLimits, keloName, keloText, keloLabel, keloLimit, keloControl
    Dim keloMissing, keloFields, keloFieldAt, affected, keloFound, keloChange
    Dim keloPrivilegeOk, keloErr, keloNative, keloState, keloError
    Dim ID
    Dim username
    Dim password
    Dim privilege
    Dim allRecords
    Dim itemNumber
    Dim intPages
    Dim longPages
    Dim backToSearch
    Dim pageNumber
    «guard»
    ID = Request.Form("«idField»")
    itemNumber = Request.Form("«itemNumberParam»")
    username = Request.Form("«usernameField»")
    password = Request.Form("«passwordField»")
    privilege = Request.Form("«privilegeField»")
    «wholeNumbers»
    If itemNumber < 0 Then itemNumber = 0
    «userChecks»
    allRecords = Session("«adminCount»")
    «resultsPage»
    backToSearch = "admin_edit_search_results.asp?«pageNumberParam»=" + CStr(pageNumber)
  )~");
}

// ASP: the update of a user that is there, when the name is free and the
// change token matches.
void writeAspUpdateStatement(Printer& out, const RunContext& run) {
  out.print({{"nameTaken",
              [&] {
                writeAspAccountRefusals(out, false);
                writeAspNameTakenCheck(out, "\" & \" AND login.ID <> \" & ID & \"");
                writeAspFormComplete(out, true);
              }},
             {"statement", [&] { writeAspUserChangeStatement(out, run, UserChange::Update); }},
             {"run", [&] { writeAspUserChangeRun(out, UserChange::Update); }},
             {"lastAdministrator", kLastAdministratorNote},
             {"userGone", kUserGoneNote}},
            R"~(
    updatefield = updatefield + "login.username='" + username + "',"
    If password <> "" Then
    updatefield = updatefield + "login.password='" + password + "',"
    End If
    updatefield = updatefield & "login.privilege=" & privilege & ","
    updatefield = Left(updatefield, Len(updatefield) - 1)  'strip off ','
    «statement»
    updated = False
    keloErr = 0
    keloNative = 0
    «nameTaken»
    If privilege <> "" And keloAccountOk And «tokenMatches» Then
         «run»
         If keloChange = "done" Then
              updated = True
         ElseIf keloChange = "last" Then
              keloRefused = keloRefused & "«lastAdministrator»" & vbCrLf
         ElseIf keloChange = "gone" Then
              keloRefused = keloRefused & "«userGone»" & vbCrLf
         End If
    End If
  )~");
}

void writeAspEditUpdate(Printer& out, const RunContext& run, std::optional<int> rows) {
  writeAspUpdateRequest(out, run, rows);
  writeAspUpdateStatement(out, run);
}

// The user found shown in the edit form, else the note that there is none,
// and the way back to the results.
void writeFoundUser(Printer& out, const RunContext& run) {
  out.print({{"editForm", [&] { writeEditForm(out, run); }},
             {"banner", [&] { writeGeneratedBanner(out, run); }}},
            run.dialect().pick(R"(
    «scriptOpen»
    if ($Row)
    {
    «scriptClose»
    «editForm»
    «scriptOpen»
    }
    else
    {
    «scriptClose»
    <p><div align="center"><b>Sorry, this individual could not be found.</b></div>
    «scriptOpen»
    }
    «scriptClose»
    <div align="center"><a href="«exprOpen»backToSearch«scriptClose»">Back To Search Results</a></div>
    «banner»
    </body>
    </html>
  )",
                               R"(
    <% If Not recordset.EOF Then %>
    «editForm»
    <% Else %>
    <p><div align="center"><b>Sorry, this individual could not be found.</b></div>
    <% End If %>
    <div align="center"><a href="«exprOpen»backToSearch«scriptClose»">Back To Search Results</a></div>
    «banner»
    </body>
    </html>
  )"));
}

}  // namespace

void writeAdminEditDetail(RunContext& run) {
  const auto rows = recordsPerPage(run);
  auto sink = run.create(std::string(fixed_pages::kAdminEditDetail) + run.pageExt());
  Printer out(*sink, run.vars());
  if (run.options().php()) {
    writePhpEditDetailServerPart(out, run, rows);
  } else {
    writeAspEditDetailServerPart(out, run, rows);
  }
  writeAdminPageHead(out, {.title = "Edit Detail", .headElement = true});
  writeAdminBodyOpen(out, run);
  writeFoundUser(out, run);
  if (!run.options().php()) writeAspPageEnd(out, "recordset");
  sink->close();
}

void writeAdminEditUpdate(RunContext& run) {
  const auto rows = recordsPerPage(run);
  auto sink = run.create(std::string(fixed_pages::kAdminEditUpdate) + run.pageExt());
  Printer out(*sink, run.vars());
  writeChangeOutcome(
      out, run,
      {.change = [&] { run.dialect().pick(writePhpEditUpdate, writeAspEditUpdate)(out, run, rows); },
       .condition = run.options().php()
                        ? out.filled({{"run", phpUserChangeRun(UserChange::Update)}}, "$keloAccountOk && «run»")
                        : "updated",
       .success = {"<br><div align=\"center\"><b>Record successfully updated!</b>",
                   "<p><a href=\"«exprOpen»backToSearch«scriptClose»\">Back To Search Results</a></div>"},
       .error = run.options().php()
                    ? std::vector<std::string>{"<p><b>ERROR:</b></p>"}
                    : std::vector<std::string>{"<p><b>ERROR:</b></p>"},
       .errorView = run.options().php() ? Printer::Callback([&] {
         writePhpAccountRefusalView(
             out, run, out.filled({}, R"("admin_edit_detail.php?«idField»=" . $ID . "&«itemNumberParam»=" . $itemNumber)"));
       })
                                        : Printer::Callback([&] {
                                            writeAspAccountRefusalView(
                                                out, run,
                                                out.filled({}, R"("admin_edit_detail.asp?«idField»=" & ID & "&«itemNumberParam»=" & itemNumber)"));
                                          })});
  if (!run.options().php()) writeAspPageEnd(out, "keloLimits, keloSame, keloFound");
  sink->close();
  if (run.options().php()) writeIncludedFiles(run, std::array{PhpInclude::UserChange});
}

}  // namespace kelo
