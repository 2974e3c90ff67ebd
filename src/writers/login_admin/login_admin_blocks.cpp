#include "writers/login_admin/login_admin_blocks.h"

#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"

namespace kelo {

void writeBrowserTestScript(Printer& out) {
  out.raw("<script language=\"javascript\">");
  out.raw("<!--");
  out.raw("var bName = navigator.appName;");
  out.raw("var bVer = parseFloat(navigator.appVersion);");
  out.raw("var browser;");
  out.raw("");
  out.raw("if (bName == \"Netscape\")");
  out.raw(" browser = \"Netscape Navigator\"");
  out.raw("else");
  out.raw(" browser = bName;");
  out.raw("");
  out.raw("  // return 1 for Internet Explorer");
  out.raw("  if (browser == \"Netscape Navigator\")");
  out.raw("document.write(\"<!-- This is Netscape //-->\")");
  out.raw("");
  out.raw("  // return 2 for Navigator");
  out.raw("  else");
  out.raw("document.write(\"<style type=\\\"text/css\\\">\")");
  out.raw("document.write(\"<!--\")");
  out.raw("document.write(\".fields{\")");
  out.raw("document.write(\"border : #000000;\")");
  out.raw("document.write(\"border-style: solid;\")");
  out.raw("document.write(\"border-width: 1px;\")");
  out.raw("document.write(\"}\")");
  out.raw("document.write(\"-->\")");
  out.raw("document.write(\"</style>\")");
  out.raw("");
  out.raw("  // return 0 for other browsers");
  out.raw("");
  out.raw("//-->");
  out.raw("");
  out.raw("</script>");
}

void writePhpDeniedRead(Printer& out, const RunContext& run) {
  out.print({{"denied", loginKeys(run.options()).denied}}, R"(
      $keloDenied = !empty($HTTP_SESSION_VARS['«denied»']);
      unset($HTTP_SESSION_VARS['«denied»']);
  )");
}

void writeDeniedNote(Printer& out, const RunContext& run) {
  if (!run.php()) return;
  out.print(R"(
      <?php if ($keloDenied) { ?>
      <div align="center"><b>Your login does not reach the privilege level of the page you asked for.  Please log in as a user who has it.</b></div><br>
      <?php } ?>
  )");
}

void writePhpAccountCheck(Printer& out, bool passwordRequired, const std::string& otherUsers) {
  out.print({{"passwordTest", passwordRequired ? "trim($password) != \"\"" : "($password == \"\" || trim($password) != \"\")"},
             {"otherUsers", otherUsers}},
            R"(
      // No empty or all-blank name or password, and no name another user has.
      $username = trim($username);
      $keloAccountOk = ($username != "" && «passwordTest»);
      if ($keloAccountOk)
      {
           $keloSame = mysql_query("SELECT COUNT(*) FROM login WHERE login.username = '" . mysql_real_escape_string($username, $Link) . "'«otherUsers»", $Link);
           $keloSameRow = $keloSame ? mysql_fetch_row($keloSame) : false;
           $keloAccountOk = ($keloSameRow && (int)$keloSameRow[0] == 0);
      }
  )");
}

void writeAspAccountCheck(Printer& out, bool passwordRequired) {
  out.print({{"passwordTest", passwordRequired ? "Trim(password) <> \"\"" : "(password = \"\" Or Trim(password) <> \"\")"}},
            R"(
      ' No empty or all-blank name or password.
      username = Trim(username)
      keloAccountOk = (username <> "" And «passwordTest»)
  )");
}

void writeAspNameTakenCheck(Printer& out, const std::string& otherUsers) {
  out.print({{"otherUsers", otherUsers}}, R"(
      If keloAccountOk Then                 ' no name another user has
           Set keloSame = connect.execute("SELECT COUNT(*) FROM login WHERE login.username = '" & username & "'«otherUsers»")
           If Err.Number <> 0 Then
                keloAccountOk = False
           ElseIf CLng(keloSame(0)) > 0 Then
                keloAccountOk = False
           End If
      End If
  )");
}

std::string loginDefaultPage(const RunContext& run) {
  const RunOptions& options = run.options();
  return options.pageBaseName + (options.pages.menu ? "_menu" : "_search_form") + options.pageExt;
}

void writeAdminGuard(Printer& out, const RunContext& run, const std::string& returnPage) {
  LoginGuard guard = withLoginKeys({}, run.options());
  guard.connectFile = "admin_connect" + run.pageExt();
  guard.threshold = 5;
  guard.word = "admin";
  guard.phpWord = "admin";
  guard.sessionKey = guard.keys.adminPage;
  guard.loginForm = "admin_login_form";
  guard.phpBraces = true;
  guard.storeReturnPage = !returnPage.empty();
  guard.returnPage = "\"" + returnPage + run.pageExt() + "\"";
  if (run.php()) {
    writePhpLoginGuard(out, run, guard);
  } else {
    // The guard reads the visitor's level over the page's connection.
    out.lines("%>\n<!--#include file=\"admin_connect.asp\" -->\n<%");
    writeAspLoginGuard(out, guard);
  }
}

void writeAdminPageHead(Printer& out, const AdminHead& head) {
  out.raw(head.capitals ? "<HTML>" : "<html>");
  if (head.headElement) out.raw("<head>");
  if (!head.title.empty()) out.raw("<title>" + head.title + "</title>");
  out.raw("<link rel=\"stylesheet\" href=\"admin_styles.css\" type=\"text/css\">");
  if (head.browserTest) writeBrowserTestScript(out);
  if (head.headElement) out.raw("</head>");
}

void writeAdminBodyOpen(Printer& out, const RunContext& run) {
  out.raw("<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>");
  if (run.php()) {
    out.lines("«scriptOpen»\nrequire(\"admin_header.inc\");\n«scriptClose»");
  } else {
    out.raw("<!--#include file=\"admin_header.inc\" -->");
  }
}

void writeAdminRuleRow(Printer& out) {
  out.raw("        <tr>");
  out.raw("          <td height=\"16\" colspan=\"3\" valign=\"top\"><hr class=\"line\" size=\"1\"></td>");
  out.raw("        </tr>");
}

void writeLabelCells(Printer& out, const std::string& label, bool topAligned) {
  out.raw("        <tr>");
  out.raw("          <td width=\"18%\" valign=\"top\"><div align=\"right\">");
  out.raw("            <table cellpadding=\"1\" cellspacing=\"0\" width=\"80%\">");
  out.raw("              <tr><td class=\"fieldname\">" + label + "</td></tr>");
  out.raw("            </table></div></td>");
  out.raw(topAligned ? "          <td width=\"2%\" valign=\"top\"></td>" : "          <td width=\"2%\"></td>");
}

void writeAdminFieldRow(Printer& out, const std::string& label, const std::string& inputCellClass,
                        const std::string& input, bool topAligned) {
  writeLabelCells(out, label, topAligned);
  out.raw(std::string("          <td width=\"80%\"") + (topAligned ? " valign=\"top\"" : "") + " class=\"" +
          inputCellClass + "\">" + input + "</td>");
  out.raw("        </tr>");
}

void writeUserRows(Printer& out, const UserRows& rows) {
  if (rows.rules) writeAdminRuleRow(out);
  writeAdminFieldRow(out, "USERNAME", rows.cellClass,
                     "<input type=\"text\" class=\"fields\" name=\"username\" size=\"40\" value=\"\">",
                     rows.topAligned);
  if (rows.password) {
    if (rows.rules) writeAdminRuleRow(out);
    writeAdminFieldRow(out, "PASSWORD", rows.cellClass,
                       "<input type=\"password\" class=\"fields\" name=\"password\" size=\"40\">", rows.topAligned);
  }
  if (rows.privileges) {
    writeAdminRuleRow(out);
    writeAdminPrivilegeRow(out);
  }
}

void writeAdminBoxOpen(Printer& out, const std::string& title) {
  out.raw("<table class=\"detail\" cellpadding=\"0\" cellspacing=\"0\" align=\"center\">");
  out.raw("  <tr>");
  out.raw("    <td class=\"strip\">&nbsp;&nbsp;" + title + "</td>");
  out.lines(R"(  </tr>
  <tr>
    <td class="data3">
      <table cellspacing="0" cellpadding="0" border="0" width="100%">)");
}

void writeBoxClose(Printer& out) {
  out.lines(R"(      </table>
    </td>
  </tr>
  <tr>
    <td class="strip">&nbsp;</td>
  </tr>)");
}

void writeAdminSpacerRow(Printer& out) {
  out.lines(R"(        <tr>
          <td valign="top" height="1" width="194"><img src="transparent.gif" width="194" height="1"></td>
          <td valign="top" height="1" width="6"><img src="transparent.gif" width="6" height="1"></td>
          <td valign="top" height="1" width="410"><img src="transparent.gif" width="410" height="1"></td>
        </tr>)");
}

void writeAdminPrivilegeRow(Printer& out) {
  writeLabelCells(out, "PRIVILEGES", true);
  out.raw("          <td width=\"80%\" valign=\"top\" class=\"data3\">");
  out.raw("<div class=\"data3\" align=\"left\">");
  const char* labels[] = {"View<br>", "Modify<br>", "Add<br>", "Delete<br>", "Administration</div>"};
  for (int level = 1; level <= 5; ++level) {
    out.raw("<input type=\"radio\" name=\"privilege\" value=\"" + std::to_string(level) + "\">");
    out.raw(labels[level - 1]);
  }
  out.raw("          </td>");
  out.raw("        </tr>");
}

void writeChangeOutcome(Printer& out, const RunContext& run, const ChangeOutcome& outcome) {
  const bool asp = !run.options().php();
  const std::string aspIndent(outcome.aspIndent, ' ');
  const auto page = [&](const std::vector<std::string>& lines, bool errorNote) {
    writeAdminPageHead(out, {});
    writeAdminBodyOpen(out, run);
    for (const auto& line : lines) out.line(line);
    if (errorNote) {
      out.line("<p><a href=\"admin_menu«pageExt»\">Continue</a>");
      if (asp) out.raw("<p>Error # <%=Err.Number%> : <%=Server.HTMLEncode(Err.Description)%>");
    }
    out.raw("</body>");
    out.raw("</html>");
  };
  page(outcome.success, false);
  out.lines(asp ? "<%\n" + aspIndent + "Else\n%>" : "«scriptOpen»\n}\nelse\n{\n«scriptClose»");
  page(outcome.error, true);
  out.lines(asp ? "<%\n" + aspIndent + "End If ' there was an error\n%>" : "«scriptOpen»\n}\n«scriptClose»");
}

void writePhpPageOpen(Printer& out, const RunContext& run) {
  if (!run.php()) return;
  writeCompatInclude(out);
  out.line("«scriptOpen»");
}

std::string phpRequestText(const std::string& array, const std::string& name) {
  const std::string value = array + "['" + name + "']";
  return "((isset(" + value + ") && is_string(" + value + ")) ? " + value + " : \"\")";
}

void writeAspTextEscape(Printer& out, const RunContext& run, const std::string& variable) {
  if (run.options().mysqlServer) {
    out.raw(variable + " = Replace(" + variable + ", \"\\\", \"\\\\\")");
  }
  out.raw(variable + " = Replace(" + variable + ", \"'\", \"''\")");
}

void writeAspPrivilegeCheck(Printer& out, const std::string& variable) {
  out.raw("If IsNumeric(" + variable + ") Then");
  out.raw("     " + variable + " = CDbl(" + variable + ")");
  out.raw("     If " + variable + " < 1 Then " + variable + " = 1");
  out.raw("     If " + variable + " > 5 Then " + variable + " = 5");
  out.raw("     " + variable + " = CInt(" + variable + ")");
  out.raw("Else");
  out.raw("     " + variable + " = \"\"");
  out.raw("End If");
}

void writePhpPostedText(Printer& out, const std::string& name) {
  out.raw("$" + name + " = " + phpRequestText("$HTTP_POST_VARS", name) + ";");
  out.raw("if (get_magic_quotes_gpc()) $" + name + " = stripslashes($" + name + ");");
}

void writeAspWholeNumber(Printer& out, const std::string& variable) {
  out.raw("If IsNumeric(" + variable + ") Then");
  out.raw("     If Abs(CDbl(" + variable + ")) < 2147483647 Then " + variable + " = CLng(" + variable + ") Else " +
          variable + " = 0");
  out.raw("Else");
  out.raw("     " + variable + " = 0");
  out.raw("End If");
}

void writePhpWholeNumber(Printer& out, const std::string& array, const std::string& name) {
  const std::string value = array + "['" + name + "']";
  out.raw("$" + name + " = (isset(" + value + ") && is_scalar(" + value + ")) ? intval(" + value + ") : 0;");
}

}  // namespace kelo
