#include "writers/login_admin/login_check.h"

#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/php_connect.h"
#include "writers/login_admin/login_admin_blocks.h"

namespace kelo {
namespace {

// The check's values: the keys, pages and tests both scripts name.
Printer::VarList checkVars(const RunContext& run, const LoginCheck& check) {
  const LoginKeys keys = loginKeys(run.options());
  return {{"connectFile", check.connectFile},
          {"privilegeKey", keys.privilege},
          {"userKey", keys.user},
          {"denied", keys.denied},
          {"tokenKey", changeTokenSessionKey(run)},
          {"fingerprintKey", keys.fingerprint},
          {"loginTokenKey", keys.loginToken},
          {"loginTokenParam", kLoginTokenParam},
          {"phpExtraTest", check.phpExtraTest},
          {"pageKey", check.returnPageKey},
          {"defaultPage", check.defaultPage},
          {"invalidPage", check.invalidPage},
          {"openerTail", check.aspOpenerTail},
          {"extraTest", check.aspExtraTest}};
}

// The check's opening: the posted name and password, refused at once when
// either is empty or the login form's token is missing.
void writeAspCheckOpening(Printer& out, const RunContext& run, const LoginCheck& check) {
  auto vars = checkVars(run, check);
  vars.emplace_back("escapeBackslashes", [&] {
    if (run.options().mysqlServer) out.line(R"(username = Replace(username, "\", "\\"))");
  });
  vars.emplace_back("singleValueCheck", [&] { writeAspSingleValueCheck(out); });
  out.print(std::move(vars), R"(
    <%@ LANGUAGE=VBScript CODEPAGE=65001 %>
    <%«openerTail»
    Option Explicit
    Response.Buffer = True 
    «singleValueCheck»

    Dim username, password, connect, recordset, query, found, privilege, keloLoginOk, keloPrint, keloAt, keloTries, keloWait

    username = Trim(Request.Form("username"))     ' Get user's name from form on previous page
    password = Trim(Request.Form("password"))     ' Get password from form on previous page
    keloTries = Array("keloLoginN_" & LCase(username), "keloLoginA_" & Request.ServerVariables("REMOTE_ADDR"))
    «escapeBackslashes»
    username = Replace(username, "'", "''")

    ' An empty name or password (or one sent twice) never logs in, nor does
    ' a login without the token of this session's login form (one posted
    ' from another site).
    keloLoginOk = (Session("«loginTokenKey»") & "" <> "" And Request.Form("«loginTokenParam»") & "" = Session("«loginTokenKey»") & "")
    If username = "" Or password = "" Or keloBadRequest Or Not keloLoginOk Then
      Response.Redirect("«invalidPage»")
      Response.End
    End If
  )");
}

// The wait after too many failures, then the user of that name and
// password.
void writeAspUserSearch(Printer& out, const RunContext& run, const LoginCheck& check) {
  out.print(checkVars(run, check), R"(

    %>
    <!--#include file="«connectFile».asp" -->
    <%
    ' Too many failed log-ins of this name or address: refused at once,
    ' without a look at the password, until they are old enough.
    keloWait = keloLoginWait(keloTries, False)
    If keloWait > 0 Then
      Response.Redirect("«invalidPage»?wait=" & keloWait)
      Response.End
    End If

    Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
    query = "SELECT * FROM login WHERE login.username = '" & username & "'"
    recordset.Open query, connect       ' Execute query to get recordset

    found = False ' We haven't found this username / password pair yet!

    Do Until (recordset.EOF Or found)

      If password = recordset("password")«extraTest» Then
        found = True
      else
        recordset.MoveNext
      End if

    Loop
  )");
}

// Found: the session's login values and the page asked for; else the
// failure counted and the invalid page.
void writeAspCheckOutcome(Printer& out, const RunContext& run, const LoginCheck& check) {
  auto vars = checkVars(run, check);
  vars.emplace_back("aspNewToken", aspNewToken());
  vars.emplace_back("fingerprint", [&] {
    out.line("password = recordset(\"password\") & \"\"");
    writeAspUserFingerprint(out, "recordset(\"ID\")", "(recordset(\"username\") & \"\")", "password");
  });
  out.print(std::move(vars), R"(

    If found = True Then
      Session("«privilegeKey»") = recordset("privilege")
      Session("«userKey»") = recordset("ID")
      «fingerprint»
      Session("«fingerprintKey»") = CStr(keloPrint)   ' a new password ends this login
      Session("«loginTokenKey»") = «aspNewToken»   ' a new login, new tokens
      Session.Contents.Remove("«tokenKey»")
      Session.Contents.Remove("«denied»")
      If Session("«pageKey»") = "" Then
        Response.Redirect("«defaultPage»")
      End If
      Response.Redirect(session("«pageKey»"))
    Else
      keloLoginWait keloTries, True   ' counted: the failure costs the next guesses, not the server
      Response.Redirect("«invalidPage»")
    End If

  )");
}

// The script's one function, keloLoginWait.
void writeAspLoginWait(Printer& out) {
  out.print(R"(
    ' Failed log-ins, counted per user name and per address in the
    ' application's state, which every request of the site sees, under its
    ' lock. With keloFailed the failure is counted. The seconds a log-in
    ' must wait: past keloLoginTries failures of the name (the first key),
    ' or four times as many of the address, within keloLoginWindow seconds,
    ' until the oldest of them is that old; else 0.
    Function keloLoginWait(keloKeys, keloFailed)
         Dim keloNow, keloKey, keloTimes, keloKept, keloEach, keloLeft, keloLimit, keloIndex
         keloNow = DateDiff("s", #1/1/2000#, Now())
         keloLoginWait = 0
         Application.Lock
         For keloIndex = 0 To UBound(keloKeys)
              keloKey = keloKeys(keloIndex)
              keloLimit = keloLoginTries
              If keloIndex > 0 Then keloLimit = 4 * keloLoginTries
              keloTimes = Split(Trim(Application(keloKey) & ""), " ")
              keloKept = ""
              For keloEach = 0 To UBound(keloTimes)
                   If IsNumeric(keloTimes(keloEach)) Then
                        If CDbl(keloTimes(keloEach)) > keloNow - keloLoginWindow Then keloKept = Trim(keloKept & " " & keloTimes(keloEach))
                   End If
              Next
              If keloFailed Then keloKept = Trim(keloKept & " " & keloNow)
              keloTimes = Split(keloKept, " ")
              If UBound(keloTimes) + 1 > keloLimit Then   ' only the newest count
                   keloKept = ""
                   For keloEach = UBound(keloTimes) + 1 - keloLimit To UBound(keloTimes)
                        keloKept = Trim(keloKept & " " & keloTimes(keloEach))
                   Next
                   keloTimes = Split(keloKept, " ")
              End If
              If keloKept = "" Then
                   Application.Contents.Remove(keloKey)
              Else
                   Application(keloKey) = keloKept
              End If
              If Not keloFailed And UBound(keloTimes) + 1 >= keloLimit Then
                   keloLeft = CDbl(keloTimes(UBound(keloTimes) + 1 - keloLimit)) + keloLoginWindow - keloNow
                   If keloLeft > keloLoginWait Then keloLoginWait = keloLeft
              End If
         Next
         Application.UnLock
    End Function
    %> 
  )");
}

void writeAspLoginCheck(Printer& out, const RunContext& run, const LoginCheck& check) {
  writeAspCheckOpening(out, run, check);
  writeAspUserSearch(out, run, check);
  writeAspCheckOutcome(out, run, check);
  writeAspLoginWait(out);
}

// The check's opening: the posted name and password and the page to go
// to, refused at once when either is empty or the login form's token is
// missing.
void writePhpCheckOpening(Printer& out, const RunContext& run, const LoginCheck& check) {
  auto vars = checkVars(run, check);
  vars.insert(vars.end(),
              {{"compatInclude", [&] { writeCompatInclude(out, run); }},
               {"postedUsername", phpRequestText("$HTTP_POST_VARS", "username")},
               {"postedPassword", phpRequestText("$HTTP_POST_VARS", "password")},
               {"postedLoginToken", phpRequestText("$HTTP_POST_VARS", kLoginTokenParam)},
               {"head", [&] { check.phpHead(out); }},
               {"beforeStoredPage", [&] { if (check.phpBeforeStoredPage) check.phpBeforeStoredPage(out); }}});
  out.print(std::move(vars), R"(
    «compatInclude»
    «head»
    if (get_magic_quotes_gpc())
    {
         $username = stripslashes($username);
         $password = stripslashes($password);
    }
    $typed = $password;
    «beforeStoredPage»
    $SSS_page = $HTTP_SESSION_VARS['«pageKey»'];
    if (!is_string($SSS_page) || $SSS_page == "")
         $SSS_page = "«defaultPage»";
    // An empty name or password never logs in, nor does a login without the
    // token of this session's login form (one posted from another site).
    $keloLoginOk = isset($HTTP_SESSION_VARS['«loginTokenKey»']) && «postedLoginToken» === (string)$HTTP_SESSION_VARS['«loginTokenKey»'];
    if ($username == "" || $password == "" || !$keloLoginOk)
    {
         header("Location:$invalid");
         exit;
    }
  )");
}

// The wait after too many failures, then the user of that name and
// password.
void writePhpUserSearch(Printer& out, const RunContext& run, const LoginCheck& check) {
  auto vars = checkVars(run, check);
  vars.emplace_back("connect", [&] { writePhpConnect(out, {check.connectFile + ".php", false, true}); });
  out.print(std::move(vars), R"(

    «connect»
    // Too many failed log-ins of this name or address: refused at once,
    // without a look at the password, until they are old enough.
    $keloAddress = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
    $keloWait = keloLoginWait($KeloSiteKey, $username, $keloAddress, $KeloLoginTries, $KeloLoginWindow, false);
    if ($keloWait > 0)
    {
         header("Location:$invalid?wait=" . $keloWait);
         exit;
    }
    $keloName = $username;
    $username = mysql_real_escape_string($username, $Link);
    $password = mysql_real_escape_string($password, $Link);
    $Query = "SELECT * FROM login WHERE login.username = '" . $username . "' AND login.password = '" . $password . "'";
    $Recordset = mysql_query($Query, $Link);
    $rows = mysql_num_rows($Recordset);
    $found = 0;
    if ($rows > 0)
      {
      while ($Row = mysql_fetch_assoc($Recordset)) 
          {
              if ((string)$Row['password'] === $typed«phpExtraTest»)
              {
                   $privilege = $Row['privilege'];
                   $userId = (int)$Row['ID'];
                   $storedName = (string)$Row['username'];
                   $storedPassword = (string)$Row['password'];
                   $found = 1;
              }
          }
      }
    mysql_free_result($Recordset);
  )");
}

// Found: a new session id with the login values, and the page asked for;
// else the failure counted and the invalid page.
void writePhpCheckOutcome(Printer& out, const RunContext& run, const LoginCheck& check) {
  auto vars = checkVars(run, check);
  vars.insert(vars.end(),
              {{"phpNewToken", phpNewToken()},
               {"storedFingerprint", phpUserFingerprint("$userId", "$storedName", "$storedPassword")},
               {"found",
                [&] {
                  const auto indent = out.withIndent(static_cast<std::size_t>(check.phpFoundIndent));
                  out.print(R"(
                    session_regenerate_id(true);
                    $SSS_privilege = (int)$privilege;
                    $HTTP_SESSION_VARS['«privilegeKey»'] = $SSS_privilege;
                    $HTTP_SESSION_VARS['«userKey»'] = $userId;
                    $HTTP_SESSION_VARS['«fingerprintKey»'] = «storedFingerprint»;  // a new password ends this login
                    $HTTP_SESSION_VARS['«loginTokenKey»'] = «phpNewToken»;  // a new login, new tokens
                    unset($HTTP_SESSION_VARS['«denied»'], $HTTP_SESSION_VARS['«tokenKey»']);
                  )");
                }},
               {"redirect",
                [&] {
                  const auto indent =
                      out.withIndent(check.indentPhpRedirect ? static_cast<std::size_t>(check.phpFoundIndent) : 0);
                  out.print(R"(
                    header("Location:$SSS_page");  // Send him/her to the page they requested!
                    exit;
                  )");
                }}});
  out.print(std::move(vars), R"(
    if ($found == 1)
    {
    «found»
    «redirect»
    }
    else
    {
    // Counted: the failure costs the next guesses of this name and address, not the server.
    keloLoginWait($KeloSiteKey, $keloName, $keloAddress, $KeloLoginTries, $KeloLoginWindow, true);
    header("Location:$invalid");  // Send him/her login invalid!
    exit;
    }

    «scriptClose»
  )");
}

void writePhpLoginCheck(Printer& out, const RunContext& run, const LoginCheck& check) {
  writePhpCheckOpening(out, run, check);
  writePhpUserSearch(out, run, check);
  writePhpCheckOutcome(out, run, check);
}

}  // namespace

void writeLoginCheck(Printer& out, const RunContext& run, const LoginCheck& check) {
  if (run.options().php()) {
    writePhpLoginCheck(out, run, check);
  } else {
    writeAspLoginCheck(out, run, check);
  }
}

namespace {

// The failed login's note, or, when the check refused the log-in for too
// many failures ("?wait=" and the seconds), the wait in their place.
void writeFailedNote(Printer& out, const RunContext& run, const std::string& note) {
  const RunOptions& o = run.options();
  const std::string waitNote = "<div align=\"center\"><b>Too many failed log-ins for this user name or address. "
                               "Please try again in " + o.exprOpen + "keloWait" + o.scriptClose + " seconds.</b><br><br>";
  if (run.options().php()) {
    out.print({{"note", note}, {"waitNote", waitNote}}, R"(
      <?php $keloWait = isset($HTTP_GET_VARS['wait']) && ctype_digit((string)$HTTP_GET_VARS['wait']) ? (int)$HTTP_GET_VARS['wait'] : 0; ?>
      <?php if ($keloWait > 0) { ?>
      «waitNote»
      <?php } else { ?>
      «note»
      <?php } ?>
    )");
  } else {
    out.print({{"note", note}, {"waitNote", waitNote}}, R"(
      <% Dim keloWait : keloWait = 0 : If IsNumeric(Request.QueryString("wait") & "") And Len(Request.QueryString("wait") & "") < 7 Then keloWait = CLng(Request.QueryString("wait")) %>
      <% If keloWait > 0 Then %>
      «waitNote»
      <% Else %>
      «note»
      <% End If %>
    )");
  }
}

}  // namespace

void writeLoginFailedPage(RunContext& run, const LoginFailedPage& page) {
  auto sink = run.create(page.fileName + run.pageExt());
  Printer out(*sink, run.vars());
  out.print({{"pageOpen",
              [&] {
                if (run.options().php()) {
                  writeCompatInclude(out, run);
                } else {
                  writeAspPageOpen(out);
                  out.line("%>");
                }
              }},
             {"styleAndBodyOpen", [&] { page.styleAndBodyOpen(out); }},
             {"note", [&] { writeFailedNote(out, run, page.note); }},
             {"formName", page.formName},
             {"banner", [&] { writeGeneratedBanner(out, run); }}},
            R"(
    «pageOpen»
    <html>
    «styleAndBodyOpen»
    «note»
    <a href="«formName»«pageExt»">Try Again</a></div>
    «banner»
    </body>
    </html>
  )");
  sink->close();
}

}  // namespace kelo
