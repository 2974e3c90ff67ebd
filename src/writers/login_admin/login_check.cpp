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

void writeAspLoginCheck(Printer& out, const RunContext& run, const LoginCheck& check) {
  auto vars = checkVars(run, check);
  vars.emplace_back("escapeBackslashes", [&] {
    if (run.options().mysqlServer) out.line(R"(username = Replace(username, "\", "\\"))");
  });
  vars.emplace_back("singleValueCheck", [&] { writeAspSingleValueCheck(out); });
  vars.emplace_back("aspNewToken", aspNewToken());
  vars.emplace_back("fingerprint", [&] {
    out.line("password = recordset(\"password\") & \"\"");
    writeAspPasswordFingerprint(out, "password");
  });
  out.print(std::move(vars), R"(
    <%@ LANGUAGE=VBScript CODEPAGE=65001 %>
    <%«openerTail»
    Option Explicit
    Response.Buffer = True 
    «singleValueCheck»

    Dim username, password, connect, recordset, query, found, privilege, keloUntil, keloLoginOk, keloPrint, keloAt

    username = Trim(Request.Form("username"))     ' Get user's name from form on previous page
    password = Trim(Request.Form("password"))     ' Get password from form on previous page
    «escapeBackslashes»
    username = Replace(username, "'", "''")

    ' A failed login costs a second, and an empty name or password (or one
    ' sent twice) never logs in, nor does a login without the token of this
    ' session's login form (one posted from another site).
    keloLoginOk = (Session("«loginTokenKey»") & "" <> "" And Request.Form("«loginTokenParam»") & "" = Session("«loginTokenKey»") & "")
    keloUntil = Timer + 1
    If username = "" Or password = "" Or keloBadRequest Or Not keloLoginOk Then
      Do While Timer < keloUntil And Timer > keloUntil - 2
      Loop
      Response.Redirect("«invalidPage»")
      Response.End
    End If

    %>
    <!--#include file="«connectFile».asp" -->
    <%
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
      Do While Timer < keloUntil And Timer > keloUntil - 2
      Loop
      Response.Redirect("«invalidPage»")
    End If
    %> 
  )");
}

void writePhpLoginCheck(Printer& out, const RunContext& run, const LoginCheck& check) {
  auto vars = checkVars(run, check);
  vars.insert(vars.end(),
              {{"compatInclude", [&] { writeCompatInclude(out, run); }},
               {"connect", [&] { writePhpConnect(out, {check.connectFile + ".php", false, true}); }},
               {"postedUsername", phpRequestText("$HTTP_POST_VARS", "username")},
               {"postedPassword", phpRequestText("$HTTP_POST_VARS", "password")},
               {"postedLoginToken", phpRequestText("$HTTP_POST_VARS", kLoginTokenParam)},
               {"phpNewToken", phpNewToken()},
               {"storedFingerprint", phpPasswordFingerprint("$storedPassword")},
               {"head", [&] { check.phpHead(out); }},
               {"beforeStoredPage", [&] { if (check.phpBeforeStoredPage) check.phpBeforeStoredPage(out); }},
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
         sleep(1);
         header("Location:$invalid");
         exit;
    }

    «connect»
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
                   $storedPassword = (string)$Row['password'];
                   $found = 1;
              }
          }
      }
    mysql_free_result($Recordset);
    if ($found == 1)
    {
    «found»
    «redirect»
    }
    else
    {
    sleep(1);  // each failed attempt costs a second
    header("Location:$invalid");  // Send him/her login invalid!
    exit;
    }

    «scriptClose»
  )");
}

}  // namespace

void writeLoginCheck(Printer& out, const RunContext& run, const LoginCheck& check) {
  if (run.options().php()) {
    writePhpLoginCheck(out, run, check);
  } else {
    writeAspLoginCheck(out, run, check);
  }
}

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
             {"note", page.note},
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
