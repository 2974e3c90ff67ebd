#include "writers/login_admin/login_admin_blocks.h"

#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/privilege.h"
#include "generate/run_context.h"
#include "writers/common/browser_test.h"
#include "writers/common/asp_sql_text.h"
#include "writers/common/change_token.h"
#include "writers/common/value_patterns.h"
#include "writers/common/php_connect.h"
#include "writers/common/asp_error_trap.h"
#include "writers/login_admin/admin_refusals.h"
#include "writers/common/requested_page.h"

namespace kelo {

void writeLoginSessionStart(Printer& out, const RunContext& run) {
  // A log-in must come from this site's login form: the form carries the
  // session's login token and the check compares it.
  const std::string loginToken = loginKeys(run.options()).loginToken;
  if (!run.options().php()) {
    writeAspDeniedRead(out, run);
    out.print({{"loginToken", loginToken}, {"aspNewToken", aspNewToken()}}, R"(
      <%
      Dim keloLogin
      If Session("«loginToken»") & "" = "" Then Session("«loginToken»") = «aspNewToken»
      keloLogin = Session("«loginToken»")
      %>
    )");
    return;
  }
  out.print({{"deniedRead", [&] { writePhpDeniedRead(out, run); }},
             {"loginToken", loginToken},
             {"phpNewToken", phpNewToken()}},
            R"(
    «scriptOpen»
    session_start();
    «deniedRead»
    if (!isset($HTTP_SESSION_VARS['«loginToken»']))  // the token a log-in from this form carries
         $HTTP_SESSION_VARS['«loginToken»'] = «phpNewToken»;
    $keloLogin = $HTTP_SESSION_VARS['«loginToken»'];
    «scriptClose»
  )");
}

std::string loginTokenField(Printer& out, const RunContext& run) {
  const std::string value = run.options().php() ? "<?php echo htmlspecialchars($keloLogin, ENT_QUOTES); ?>" : "<%=Server.HTMLEncode(keloLogin)%>";
  return out.filled({{"value", value}}, R"(<input type="hidden" name="«loginTokenParam»" value="«value»">)");
}

void writeBrowserTestScript(Printer& out) { writeBrowserTest(out, ScriptSpacing::Blank); }

void writePhpDeniedRead(Printer& out, const RunContext& run) {
  out.print({{"denied", loginKeys(run.options()).denied}}, R"(
      $keloDenied = !empty($HTTP_SESSION_VARS['«denied»']);
      unset($HTTP_SESSION_VARS['«denied»']);
  )");
}

void writeAspDeniedRead(Printer& out, const RunContext& run) {
  out.print({{"pageOpen", [&] { writeAspPageOpen(out); }}, {"denied", loginKeys(run.options()).denied}}, R"(
      «pageOpen»
      Dim keloDenied
      keloDenied = (Session("«denied»") & "" <> "")
      Session.Contents.Remove("«denied»")
      %>
  )");
}

void writeDeniedNote(Printer& out, const RunContext& run) {
  out.print({{"open", run.options().php() ? "<?php if ($keloDenied) { ?>" : "<% If keloDenied Then %>"},
             {"close", run.options().php() ? "<?php } ?>" : "<% End If %>"}},
            R"(
      «open»
      <div align="center"><b>Your login does not reach the privilege level of the page you asked for.  Please log in as a user who has it.</b></div><br>
      «close»
  )");
}

void writePhpAccountCheck(Printer& out, bool passwordRequired, const std::string& otherUsers) {
  const auto range = out.withVars(privilegeRangeVars());
  out.print({{"passwordTest", passwordRequired ? "keloTrim($password) != \"\"" : "($password == \"\" || keloTrim($password) != \"\")"},
             {"otherUsers", otherUsers}},
            R"(
      // No empty or all-blank name or password, no level outside «lowestLevel» to «highestLevel» and no
      // name another user has. Name and password are stored trimmed, as the
      // log-in reads what the user types.
      $username = keloTrim($username);
      $keloAccountOk = ($username != "" && «passwordTest» && $keloPrivilegeOk);
      $password = keloTrim($password);
      if ($keloAccountOk)
      {
           $keloSame = mysql_query("SELECT COUNT(*) FROM login WHERE login.username = '" . mysql_real_escape_string($username, $Link) . "'«otherUsers»", $Link);
           $keloSameRow = $keloSame ? mysql_fetch_row($keloSame) : false;
           $keloAccountOk = ($keloSameRow && (int)$keloSameRow[0] == 0);
      }
  )");
}

void writeAspAccountCheck(Printer& out, bool passwordRequired) {
  out.print({{"passwordTest", passwordRequired ? "keloTrim(password) <> \"\"" : "(password = \"\" Or keloTrim(password) <> \"\")"}},
            R"(
      ' No empty or all-blank name or password. Name and password are stored
      ' trimmed, as the log-in reads what the user types.
      username = keloTrim(username)
      keloAccountOk = (username <> "" And «passwordTest»)
      password = keloTrim(password)
  )");
}

void writeAspNameTakenCheck(Printer& out, const std::string& otherUsers) {
  const auto count = [&] {
    writeAspTrapped(out, R"(
      Set keloSame = connect.execute("SELECT COUNT(*) FROM login WHERE login.username = '" & username & "'«otherUsers»")
      If Err.Number <> 0 Then Set keloSame = Nothing)",
                    {.number = ""});
  };
  out.print({{"otherUsers", otherUsers}, {"count", count}, {"nameTaken", kNameTakenNote}}, R"(
      If keloAccountOk Then                 ' no name another user has
           Set keloSame = Nothing
           «count»
           If keloSame Is Nothing Then  ' not counted: not stored
                keloAccountOk = False
           ElseIf CLng(keloSame(0)) > 0 Then
                keloAccountOk = False
                keloRefused = keloRefused & "«nameTaken»" & vbCrLf
           End If
      End If
  )");
}

std::string loginDefaultPage(const RunContext& run) {
  const RunOptions& options = run.options();
  return options.pageBaseName + (options.pages.menu ? "_menu" : "_search_form") + options.pageExt;
}

void writeAdminGuard(Printer& out, const RunContext& run, const std::string& returnPage, AdminReturn how) {
  LoginGuard guard = withLoginKeys({}, run.options());
  guard.connectFile = "admin_connect" + run.pageExt();
  guard.threshold = thresholdOf(GuardedPage::Administration);
  guard.word = "admin";
  guard.phpWord = "admin";
  guard.sessionKey = guard.keys.adminPage;
  guard.loginForm = "admin_login_form";
  guard.phpBraces = true;
  guard.storeReturnPage = !returnPage.empty();
  guard.returnPage = how == AdminReturn::AsRequested
                         ? requestedPage(run, returnPage + run.pageExt())
                         : out.filled({{"page", returnPage}}, R"("«page»«pageExt»")");
  if (run.options().php()) {
    writePhpLoginGuard(out, run, guard);
  } else {
    // The guard reads the visitor's level over the page's connection.
    out.print({{"guard", [&] { writeAspLoginGuard(out, guard); }}}, R"(
      %>
      <!--#include file="admin_connect.asp" -->
      <%
      «guard»
    )");
  }
}

void writeAdminPageHead(Printer& out, const AdminHead& head) {
  out.print({{"html", head.capitals ? "<HTML>" : "<html>"},
             {"headStart", [&] { if (head.headElement) out.line("<head>"); }},
             {"title", [&] { if (!head.title.empty()) out.print({{"text", head.title}}, "<title>«text»</title>"); }},
             {"browserTest", [&] { if (head.browserTest) writeBrowserTestScript(out); }},
             {"headEnd", [&] { if (head.headElement) out.line("</head>"); }}},
            R"(
    «html»
    «headStart»
    «title»
    <link rel="stylesheet" href="admin_styles.css" type="text/css">
    «browserTest»
    «headEnd»
  )");
}

void writeAdminBodyOpen(Printer& out, const RunContext& run) {
  out.print(run.dialect().pick(R"(
    <body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
    «scriptOpen»
    require("admin_header.inc");
    «scriptClose»
  )",
                               R"(
    <body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>
    <!--#include file="admin_header.inc" -->
  )"));
}

// The rows of the forms stand in their table at this indent.
constexpr std::size_t kRowIndent = 8;

void writeAdminRuleRow(Printer& out) {
  const auto indent = out.withIndent(kRowIndent);
  out.print(R"(
    <tr>
      <td height="16" colspan="3" valign="top"><hr class="line" size="1"></td>
    </tr>
  )");
}

void writeAdminLabelCells(Printer& out, const std::string& label, bool topAligned) {
  const auto indent = out.withIndent(kRowIndent);
  out.print({{"label", label}, {"gapAlign", topAligned ? " valign=\"top\"" : ""}}, R"(
    <tr>
      <td width="18%" valign="top"><div align="right">
        <table cellpadding="1" cellspacing="0" width="80%">
          <tr><td class="fieldname">«label»</td></tr>
        </table></div></td>
      <td width="2%"«gapAlign»></td>
  )");
}

void writeAdminFieldRow(Printer& out, const std::string& label, const std::string& inputCellClass,
                        const std::string& input, bool topAligned) {
  writeAdminLabelCells(out, label, topAligned);
  const auto indent = out.withIndent(kRowIndent);
  out.print({{"cellAlign", topAligned ? " valign=\"top\"" : ""}, {"cellClass", inputCellClass}, {"input", input}},
            R"(
      <td width="80%"«cellAlign» class="«cellClass»">«input»</td>
    </tr>
  )");
}

void writeUserRows(Printer& out, const UserRows& rows) {
  if (rows.rules) writeAdminRuleRow(out);
  writeAdminFieldRow(out, "USERNAME", rows.cellClass,
                     out.filled({{"value", rows.nameValue}}, R"(<input type="text" class="fields" name="«usernameField»" size="40" value="«value»">)"),
                     rows.topAligned);
  if (rows.password) {
    if (rows.rules) writeAdminRuleRow(out);
    writeAdminFieldRow(out, "PASSWORD", rows.cellClass,
                       out.filled({}, R"(<input type="password" class="fields" name="«passwordField»" size="40">)"), rows.topAligned);
  }
  if (rows.privileges) {
    writeAdminRuleRow(out);
    writeAdminPrivilegeRow(out, rows.levelTicked);
  }
}

void writeAdminBoxOpen(Printer& out, const std::string& title) {
  out.print({{"title", title}}, R"(
    <table class="detail" cellpadding="0" cellspacing="0" align="center">
      <tr>
        <td class="strip">&nbsp;&nbsp;«title»</td>
      </tr>
      <tr>
        <td class="data3">
          <table cellspacing="0" cellpadding="0" border="0" width="100%">
  )");
}

void writeBoxClose(Printer& out) {
  const auto indent = out.withIndent(2);
  out.print(R"(
        </table>
      </td>
    </tr>
    <tr>
      <td class="strip">&nbsp;</td>
    </tr>
  )");
}

void writeAdminSpacerRow(Printer& out) {
  const auto indent = out.withIndent(kRowIndent);
  out.print(R"(
    <tr>
      <td valign="top" height="1" width="194"><img src="transparent.gif" width="194" height="1"></td>
      <td valign="top" height="1" width="6"><img src="transparent.gif" width="6" height="1"></td>
      <td valign="top" height="1" width="410"><img src="transparent.gif" width="410" height="1"></td>
    </tr>
  )");
}

void writeAdminPrivilegeRow(Printer& out, const std::function<std::string(const std::string&)>& levelTicked) {
  writeAdminLabelCells(out, "PRIVILEGES", true);
  // Each level's button and name, the last closing the list.
  const auto levels = [&] {
    for (const Privilege privilege : kPrivileges) {
      const std::string value = levelText(privilege);
      out.print({{"value", value},
                 {"ticked", levelTicked ? levelTicked(value) : std::string()},
                 {"name", privilegeName(privilege)},
                 {"end", privilege == kPrivileges.back() ? "</div>" : "<br>"}},
                R"(
        <input type="radio" name="«privilegeField»" value="«value»"«ticked»>
        «name»«end»)");
    }
  };
  out.print({{"levels", levels}},
            R"(
              <td width="80%" valign="top" class="data3">
    <div class="data3" align="left">
    «levels»
              </td>
            </tr>
  )");
}

void writeAdminConnect(Printer& out, AdminConnect layout) {
  const bool spaced = layout == AdminConnect::Spaced;
  writePhpConnect(out, {"admin_connect.php", true, spaced, !spaced});
}

std::string postedTokenMatches(Printer& out, const RunContext& run) {
  return run.options().php() ? phpChangeTokenMatches(out, run, "$HTTP_POST_VARS") : aspChangeTokenMatches(out, run);
}

namespace {

// One outcome's page: its note (and on an error, the error's view and the
// way on).
void writeOutcomePage(Printer& out, const RunContext& run, const ChangeOutcome& outcome,
                      const std::vector<std::string>& lines, bool errorNote) {
  out.print({{"head", [&] { writeAdminPageHead(out, {}); }},
             {"bodyOpen", [&] { writeAdminBodyOpen(out, run); }},
             {"note",
              [&] {
                for (const auto& line : lines) out.line(line);
                if (errorNote && outcome.errorView) outcome.errorView();
              }},
             {"errorNote",
              [&] {
                if (!errorNote) return;
                out.print(run.dialect().pick(R"(
                  <p><a href="admin_menu«pageExt»">Continue</a>
                )",
                                             R"(
                  <p><a href="admin_menu«pageExt»">Continue</a>
                )"));
              }}},
            R"(
    «head»
    «bodyOpen»
    «note»
    «errorNote»
    </body>
    </html>
  )");
}

}  // namespace

void writeChangeOutcome(Printer& out, const RunContext& run, const ChangeOutcome& outcome) {
  const auto token = out.withVars({{"tokenMatches", postedTokenMatches(out, run)}});
  Printer::VarList vars{{"change", outcome.change},
                        {"condition", outcome.condition},
                        {"successPage", [&] { writeOutcomePage(out, run, outcome, outcome.success, false); }},
                        {"errorPage", [&] { writeOutcomePage(out, run, outcome, outcome.error, true); }}};
  if (!run.options().php()) vars.emplace_back("aspIndent", std::string(outcome.aspIndent, ' '));
  out.print(std::move(vars), run.dialect().pick(R"(
    «change»
    if («tokenMatches» && «condition»)
    {
    «scriptClose»
    «successPage»
    «scriptOpen»
    }
    else
    {
    «scriptClose»
    «errorPage»
    «scriptOpen»
    }
    «scriptClose»
  )",
                               R"(
    «change»
    «aspIndent»If «condition» Then
    %>
    «successPage»
    <%
    «aspIndent»Else
    %>
    «errorPage»
    <%
    «aspIndent»End If ' there was an error
    %>
  )"));
}

void writePhpPageOpen(Printer& out, const RunContext& run, std::span<const PhpInclude> besides) {
  if (!run.options().php()) return;
  writePageInclude(out, run, besides);
  out.line("«scriptOpen»");
}

void writePageOpen(Printer& out, const RunContext& run) {
  if (run.options().php()) {
    writePhpPageOpen(out, run);
  } else {
    writeAspPageOpen(out);
  }
}

std::string phpRequestText(const std::string& array, const std::string& name) {
  return Printer::filledAlone({{"array", array}, {"name", name}},
                              R"(((isset(«array»['«name»']) && is_string(«array»['«name»'])) ? «array»['«name»'] : ""))");
}

void writeAspTextEscape(Printer& out, const RunContext& run, const std::string& variable) {
  writeAspSqlTextInPlace(out, variable, run.options().sqlDialect());
}

void writeAspPrivilegeCheck(Printer& out, const std::string& variable, const std::string& refused) {
  const auto range = out.withVars(privilegeRangeVars());
  out.print({{"level", variable}, {"refused", refused}}, R"(
    ' A level from «lowestLevel» to «highestLevel» (the site's keloLevelOf), nothing else: any other value is named.
    «level» = keloLevelOf(«level»)
    If «level» & "" = "" Then «refused» = True
  )");
}

void writePhpPostedText(Printer& out, const std::string& variable, std::string_view name) {
  out.print({{"name", variable}, {"posted", phpRequestText("$HTTP_POST_VARS", std::string(name))}}, R"(
    $«name» = «posted»;
    if (get_magic_quotes_gpc()) $«name» = stripslashes($«name»);
  )");
}

void writePhpPostedUser(Printer& out) {
  const auto range = out.withVars(privilegeRangeVars());
  out.print({{"username", [&] { writePhpPostedText(out, "username", PageParameters::kUsernameField); }},
             {"password", [&] { writePhpPostedText(out, "password", PageParameters::kPasswordField); }}},
            R"(
    «username»
    «password»
    $privilege = «lowestLevel»;
    $keloPrivilegeOk = true;
    if (isset($HTTP_POST_VARS['«privilegeField»']))
    {
    // A level from «lowestLevel» to «highestLevel» (the site's keloLevelOf), nothing else: any other value stores nothing.
    $keloPrivilegeOk = keloLevelOf($HTTP_POST_VARS['«privilegeField»']) !== null;
    $privilege = $keloPrivilegeOk ? keloLevelOf($HTTP_POST_VARS['«privilegeField»']) : «lowestLevel»;
    }
  )");
}

void writeAspUserChecks(Printer& out, const RunContext& run, bool passwordRequired) {
  writeAspAccountCheck(out, passwordRequired);
  writeAspTextEscape(out, run, "username");
  writeAspTextEscape(out, run, "password");
  writeAspPostedLevel(out);
}

void writeAspPostedLevel(Printer& out) {
  const auto range = out.withVars(privilegeRangeVars());
  out.print(R"(
    ' A level from «lowestLevel» to «highestLevel» (the site's keloLevelOf), nothing else: any other
    ' value stores nothing and is named; none posted is level «lowestLevel».
    keloPrivilegeOk = True
    If Request.Form("«privilegeField»").Count = 0 Then
         privilege = «lowestLevel»
    Else
         privilege = keloLevelOf(privilege)
         keloPrivilegeOk = privilege & "" <> ""
    End If
  )");
}

// Only an optional sign and digits: " 1e3", "1.0" and "0x10" are 0, which
// names no user.
void writeAspWholeNumber(Printer& out, const std::string& variable) {
  out.print({{"number", variable}, {"keyPattern", valuePattern(ValueForm::WholeNumber)}}, R"(
    With New RegExp
         .Pattern = "«keyPattern»"
         If Not .Test(«number» & "") Then
              «number» = 0
         ElseIf Abs(CDbl(«number»)) < 2147483647 Then
              «number» = CLng(«number»)
         Else
              «number» = 0
         End If
    End With
  )");
}

void writePhpWholeNumber(Printer& out, const std::string& array, std::string_view name, const std::string& variable) {
  const std::string value = out.filled({{"array", array}, {"name", name}}, "«array»['«name»']");
  out.print({{"array", array}, {"name", name}, {"variable", variable}, {"isKey", phpHasForm(ValueForm::WholeNumber, value)}}, R"(
    $«variable» = (isset(«array»['«name»']) && is_string(«array»['«name»']) && «isKey») ? intval(«array»['«name»']) : 0;
  )");
}

}  // namespace kelo
