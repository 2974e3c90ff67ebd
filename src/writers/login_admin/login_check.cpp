/*
 * Writes the script that checks a posted log-in, in PHP or ASP as the run asks, and the page a
 * failed log-in lands on. writeLoginCheck picks the language, and that language's writer opens a
 * variable scope on the Printer with the check's values, so every template its parts print can
 * name «pageKey», «deviceKey», «invalidPage» and the rest. The parts then print in a fixed order:
 * the opening reads the posted name, password and login token; the user search applies the
 * failures' wait; the outcome logs the user in or counts the failure. ASP then adds its key
 * function, nets, cookie flags and site includes after its own script. writeLoginFailedPage writes
 * a separate file whose note turns into a wait message when the check redirected with a valid wait
 * value.
 */
#include "writers/login_admin/login_check.h"

#include "writers/common/cookie_flags.h"
#include "generate/login_keys.h"
#include "generate/session_names.h"
#include "generate/login_limits.h"
#include "generate/login_nets.h"
#include "generate/asp_site_includes.h"
#include "generate/page_fragments.h"
#include "writers/scripts/include_files.h"
#include "generate/run_context.h"
#include "generate/asp_page_close.h"
#include "writers/common/asp_sql_text.h"
#include "writers/common/change_token.h"
#include "writers/common/php_connect.h"
#include "writers/common/value_patterns.h"
#include "writers/login_admin/login_admin_blocks.h"

namespace kelo {
namespace {

// The prefixes of the keys a table's search keeps in the session, as a
// pattern's alternatives.
std::string searchKeyPrefixes() {
  // Joined with "|", with no bar before the first name: the thirteen names give thirteen
  // alternatives and twelve bars, so two names "a" and "b" would give "a|b".
  std::string alternatives;
  for (const std::string_view name :
       {SessionNames::kWhereClause, SessionNames::kFullOrderBy, SessionNames::kOrderTerms, SessionNames::kQuery,
        SessionNames::kUniqueId, SessionNames::kTotalResults, SessionNames::kTotalChanged, SessionNames::kAllRecords,
        SessionNames::kSearchAgain, SessionNames::kSearchTyped, SessionNames::kSearchRefused, SessionNames::kKey,
        SessionNames::kItemNumber}) {
    if (!alternatives.empty()) alternatives += "|";
    alternatives += name;
  }
  return alternatives;
}

// The check's values: the keys, pages and tests both scripts name.
Printer::VarList checkVars(const RunContext& run, const LoginCheck& check) {
  // Each pair is a name and its text; the templates below replace «name» with the text, so a key
  // spelled here is the same in every part of both scripts.
  const LoginKeys keys = loginKeys(run.options());
  return {{"connectFile", check.connectFile},
          {"privilegeKey", keys.privilege},
          {"userKey", keys.user},
          {"denied", keys.denied},
          {"tokenKey", changeTokenSessionKey(run)},
          {"fingerprintKey", keys.fingerprint},
          {"loginTokenKey", keys.loginToken},
          {"sessionCookie", keys.sessionCookie},
          {"deviceKey", keys.device},
          {"phpExtraTest", check.phpExtraTest},
          {"pageKey", check.returnPageKey},
          {"defaultPage", check.defaultPage},
          {"invalidPage", check.invalidPage},
          {"openerTail", check.aspOpenerTail},
          {"extraTest", check.aspExtraTest}};
}

// ASP: the check's values and the keys' prefixes and limits.
Printer::VarList aspCheckVars(const RunContext& run, const LoginCheck& check) {
  // ASP adds the login counts' names for keloLoginTries, and the device age in both seconds and
  // days, so the Const and its comment state the same age.
  auto vars = checkVars(run, check);
  auto counts = loginCountVars("keloLoginTries");
  vars.insert(vars.end(), counts.begin(), counts.end());
  vars.emplace_back("deviceAgeSeconds", std::to_string(kDeviceAgeSeconds));
  vars.emplace_back("deviceAgeDays", std::to_string(kDeviceAgeDays));
  return vars;
}

// The check's opening: the posted name and password, refused at once when
// either is empty or the login form's token is missing.
void writeAspCheckOpening(Printer& out, const RunContext& run) {
  Printer::VarList vars;
  // These callbacks capture out and run when print reaches «sqlText» or «singleValueCheck»,
  // writing their lines at that spot; the name is escaped here, before the user search puts it
  // into SQL text, while the password is only compared in VBScript.
  vars.emplace_back("sqlText", [&] { writeAspSqlTextInPlace(out, "username", run.options().sqlDialect()); });
  vars.emplace_back("singleValueCheck", [&] { writeAspSingleValueCheck(out); });
  out.print(std::move(vars), R"(
    <%@ LANGUAGE=VBScript CODEPAGE=65001 %>
    <%«openerTail»
    Option Explicit
    Response.Buffer = True 
    «singleValueCheck»

    Dim username, password, connect, recordset, query, found, privilege, keloLoginOk, keloPrint, keloAt, keloTries, keloWait
    Dim keloAddress, keloId, keloIds, keloDevice, keloDeviceId, keloFound, keloIssued, keloReturn, keloPattern
    Const keloDeviceAge = «deviceAgeSeconds»   ' a device token ends after «deviceAgeDays» days, or with its account's password

    username = keloTrim(Request.Form("«usernameField»"))     ' Get user's name from form on previous page
    password = keloTrim(Request.Form("«passwordField»"))     ' Get password from form on previous page
    keloAddress = Request.ServerVariables("REMOTE_ADDR") & ""
    «sqlText»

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

// The rows the database matches to the name, the wait their failures ask,
// then the row of that password.
void writeAspUserSearch(Printer& out) {
  // close stays alive until the function returns, so «close» can be named in the print below.
  const auto close = out.withVars({{"close", [&] { writeAspClose(out, "recordset"); }}});
  out.print(R"(

    %>
    <!--#include file="«connectFile».asp" -->
    <%
    ' The rows the database matches to the name: failures count against
    ' their accounts (the collation may match other spellings), this
    ' address, and this browser when it has logged in to one of them before.
    Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
    query = "SELECT * FROM login WHERE login.username = '" & username & "'"
    keloRead recordset, query       ' Execute query to get recordset

    found = False ' We haven't found this username / password pair yet!
    keloDevice = ""
    keloIds = ""
    Do Until recordset.EOF
      keloId = CLng(recordset("ID"))
      keloIds = keloIds & " " & keloId
      If keloDevice = "" Then
        keloDevice = keloDeviceOf(keloSiteKey, "«deviceKey»", keloDeviceAge, keloId, recordset("username") & "", recordset("password") & "")
        If keloDevice <> "" Then
          keloDevice = "«devicePrefix»" & keloId & "." & keloDevice
          keloDeviceId = keloId
        End If
      End If
      If Not found And password = recordset("password")«extraTest» Then
        found = True
        keloFound = Array(recordset("privilege").Value, recordset("ID").Value, recordset("username") & "", recordset("password") & "")
      End If
      recordset.MoveNext
    Loop
    recordset.Close
    ' Done with the database: the rest reads the rows kept.
    «close»

    ' Past a limit the log-in is refused at once, whatever the password,
    ' until the failures are old enough; else it is counted as a failure
    ' now, in one step, and given back if it is let in.
    keloTries = keloLoginKeys(username, keloAddress, keloIds, keloDevice, keloDeviceId)
    keloWait = keloLoginWait(keloTries, False)
    If keloWait > 0 Then
      Response.Redirect("«invalidPage»?«waitParam»=" & keloWait)
      Response.End
    End If
  )");
}

// Found: the session's login values, the browser's device token and the
// page asked for; else the failure counted and the invalid page.
void writeAspCheckOutcome(Printer& out) {
  // The fingerprint is built from keloFound(1), (2) and (3), the ID, name and password the user
  // search stored; keloFound(0) holds the privilege.
  Printer::VarList vars;
  vars.emplace_back("aspNewToken", aspNewToken());
  vars.emplace_back("fingerprint", [&] {
    writeAspUserFingerprint(out, "keloFound(1)", "keloFound(2)", "keloFound(3)");
  });
  // The same ReturnPage pattern the PHP opening uses, so a stored return page is judged alike in
  // both languages.
  vars.emplace_back("returnPattern", valuePattern(ValueForm::ReturnPage));
  // keloReturn is read before Session.Contents.RemoveAll, or the stored page would be lost. The
  // return page must match the pattern, must not start with ".", and its part before "?" must name
  // an existing file: "admin_add_form.asp?x=1" is checked as "admin_add_form.asp". keloLoginGive
  // runs only on success, giving back the failure counted before the password was compared.
  out.print(std::move(vars), R"(

    If found = True Then
      ' Nothing of the session before the log-in stays (a search, a page
      ' kept to return to, another user's log-in or tokens): the page asked
      ' for is read first. IIS keeps the session's ID; the token set below
      ' tells this browser from any other that holds the ID.
      keloReturn = Session("«pageKey»") & ""
      Session.Contents.RemoveAll
      Session("«privilegeKey»") = keloFound(0)
      Session("«userKey»") = keloFound(1)
      «fingerprint»
      Session("«fingerprintKey»") = CStr(keloPrint)   ' a new password ends this login
      Session("«loginTokenKey»") = «aspNewToken»   ' a new login, new tokens
      ' The session's own token, in a cookie the guards ask for: a session
      ' ID fixed before the log-in is no use without it.
      Session("«sessionCookie»") = Replace(«aspNewToken», "-", "")
      Response.AddHeader "Set-Cookie", "«sessionCookie»=" & Session("«sessionCookie»") & keloCookieFlags()
      ' This browser is the owner's from now on, until the password changes:
      ' its device token, issued anew.
      keloDevice = keloDeviceOf(keloSiteKey, "«deviceKey»", keloDeviceAge, CLng(keloFound(1)), keloFound(2), keloFound(3))
      If keloDevice = "" Then keloDevice = Replace(«aspNewToken», "-", "")
      keloIssued = keloUtcSeconds()   ' seconds of UTC, as the store counts them
      keloPrint = keloDeviceMac(keloSiteKey, keloFound(1), keloFound(2), keloFound(3), keloDevice, keloIssued)
      Response.AddHeader "Set-Cookie", "«deviceKey»_" & CLng(keloFound(1)) & "=" & keloDevice & "." & keloIssued & "." & keloPrint & "; Max-Age=" & keloDeviceAge & keloCookiePath() & keloCookieFlags()
      ' Back to the page that asked: a page beside this one, as a page of the
      ' site stored it, never an address from elsewhere; else the menu.
      Set keloPattern = New RegExp
      keloPattern.Pattern = "«returnPattern»"
      If Not keloPattern.Test(keloReturn) Or Left(keloReturn, 1) = "." Then
        keloReturn = "«defaultPage»"
      ElseIf Not CreateObject("Scripting.FileSystemObject").FileExists(Server.MapPath(Split(keloReturn, "?")(0))) Then
        keloReturn = "«defaultPage»"
      End If
      keloLoginGive keloTries   ' let in: the log-in counted before the password was looked at is given back
      Response.Redirect(keloReturn)
    Else
      ' Counted already: the failure costs the next guesses, not the server.
      Response.Redirect("«invalidPage»")
    End If

  )");
}

// The keys a log-in is counted on, each with its limit, as PHP's
// keloLoginLimits makes them; the counts' prefixes and limits come from
// the check's frame.
void writeAspLoginKeys(Printer& out) {
  // The device branch returns three keys at once and skips the address. Otherwise keloIds " 1 5"
  // becomes "1 5" through Mid, so IDs 1 and 5 each add a from-address key and an account key to
  // the nets. A name that matched no row is lower-cased, URL-encoded and cut to 120 characters
  // before it becomes a key.
  out.print(R"(
    ' The keys a log-in is counted on, as "key limit" texts, from the IDs of
    ' the rows the database matched to the typed name (" 1 5"; its collation
    ' may match other spellings: the account's ID is counted, not the
    ' spelling). A browser with a sound device token (keloDevice, "d", the ID,
    ' "." and its random part): that token, the account's tokens together
    ' (four times as many, so minting more buys no more guesses), and the
    ' account from anywhere, only counted (the minus: others' failures there
    ' never keep it out). Else the address (an IPv6 address by its nets),
    ' each matched account from this address and from anywhere; a name that
    ' matched no account is counted as an account would be, so the lock-out
    ' answers alike for both.
    Function keloLoginKeys(keloName, keloAddress, keloIds, keloDevice, keloDeviceId)
         Dim keloKeys, keloMatchedId, keloTyped
         If keloDevice <> "" Then
              keloLoginKeys = Array(keloDevice & " " & «deviceLimit», "«accountDevicesPrefix»" & keloDeviceId & " " & «accountDevicesLimit», "«accountPrefix»" & keloDeviceId & " -" & «accountLimit»)
              Exit Function
         End If
         keloKeys = keloLoginNets(keloAddress)
         If keloIds = "" Then
              keloTyped = Left(Server.URLEncode(LCase(keloName)), 120)
              keloKeys = keloKeys & vbLf & "«nameFromAddressPrefix»" & keloTyped & "@" & keloAddress & " " & «nameFromAddressLimit» & vbLf & "«namePrefix»" & keloTyped & " " & «nameLimit»
         Else
              For Each keloMatchedId In Split(Mid(keloIds, 2), " ")
                   keloKeys = keloKeys & vbLf & "«accountFromAddressPrefix»" & keloMatchedId & "@" & keloAddress & " " & «accountFromAddressLimit» & vbLf & "«accountPrefix»" & keloMatchedId & " " & «accountLimit»
              Next
         End If
         keloLoginKeys = Split(keloKeys, vbLf)
    End Function
  )");
}

// The signature's functions (keloHmacText, keloSameText), the failed
// log-ins' store (keloLoginWait) and the device tokens (keloDeviceOf,
// keloDeviceMac): the site's includes, after the page's own script.
void writeAspLoginIncludes(Printer& out) {
  // Closes the page's script block, so the include lines that follow stand outside it, after the
  // functions they come with.
  out.line("%>");
  writeAspIncludes(out, kAspLoginCheckIncludes);
}

// The values scope opens first and lasts through every part. The order is the page's order: the
// opening holds the @ LANGUAGE line and Option Explicit, the functions follow the main script, and
// the includes end it.
void writeAspLoginCheck(Printer& out, const RunContext& run, const LoginCheck& check) {
  // The check's values, which its parts name.
  const auto values = out.withVars(aspCheckVars(run, check));
  writeAspCheckOpening(out, run);
  writeAspUserSearch(out);
  writeAspCheckOutcome(out);
  writeAspLoginKeys(out);
  out.line("");
  writeAspLoginNets(out);
  out.line("");
  writeAspCookieFlags(out);
  writeAspLoginIncludes(out);
}

// The check's opening: the posted name and password and the page to go
// to, refused at once when either is empty or the login form's token is
// missing.
void writePhpCheckOpening(Printer& out, const RunContext& run, const LoginCheck& check) {
  // phpRequestText gives "" for a missing or non-string value, so a posted array can never pass as
  // a name, password or token.
  Printer::VarList vars;
  vars.insert(vars.end(),
              {{"compatInclude", [&] { writePageInclude(out, run, kLoginCheckIncludes); }},
               {"postedUsername", phpRequestText("$HTTP_POST_VARS", std::string(PageParameters::kUsernameField))},
               {"postedPassword", phpRequestText("$HTTP_POST_VARS", std::string(PageParameters::kPasswordField))},
               {"postedLoginToken", phpRequestText("$HTTP_POST_VARS", std::string(PageParameters::kLoginToken))},
               {"head", [&] { check.phpHead(out); }},
               {"beforeStoredPage", [&] { if (check.phpBeforeStoredPage) check.phpBeforeStoredPage(out); }}});
  // The template reads $username, $password and $invalid without setting them here. $typed keeps
  // the password after the slashes are removed; the username alone is escaped later, for the SQL
  // query. The /D modifier makes $ match only at the very end, so a trailing newline cannot slip
  // through; capture 1 is the file name that is then checked for a leading dot and for a file
  // beside the script.
  vars.emplace_back("returnPattern", valuePattern(ValueForm::ReturnPage));
  // The stored token is cast to string and compared with ===, and it must be set first, so a
  // session that has no login form's token never passes.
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
    // Back to the page that asked: a page beside this one, as a page of the
    // site stored it (its file name and query), never an address from
    // elsewhere; else the menu.
    $SSS_page = $HTTP_SESSION_VARS['«pageKey»'];
    if (!is_string($SSS_page) || !preg_match('/«returnPattern»/D', $SSS_page, $keloReturn)
        || $keloReturn[1][0] == '.' || !is_file(__DIR__ . '/' . $keloReturn[1]))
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
void writePhpUserSearch(Printer& out, const LoginCheck& check) {
  // $keloName keeps the unescaped name for the limits' keys. The wait is checked before any
  // password is compared, so a locked-out name learns nothing. Every row is read; each matching
  // row overwrites the user's values, so the last matching row is the one kept.
  Printer::VarList vars;
  vars.emplace_back("connect", [&] { writePhpConnect(out, {check.connectFile + ".php", false, true}); });
  out.print(std::move(vars), R"(

    «connect»
    // The rows the database matches to the name: failures count against
    // their accounts (the collation may match other spellings), this
    // address, and this browser when it has logged in to one of them before.
    // Past a limit the log-in is refused at once, without a look at the
    // password, until the failures are old enough.
    $keloAddress = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
    $keloName = $username;
    $username = mysql_real_escape_string($username, $Link);
    $Query = "SELECT * FROM login WHERE login.username = '" . $username . "'";
    $Recordset = mysql_query($Query, $Link);
    $keloRows = array();
    while ($Recordset && ($Row = mysql_fetch_assoc($Recordset)))
         $keloRows[] = $Row;
    $keloLimits = keloLoginLimits($KeloSiteKey, '«deviceKey»', $keloRows, $keloName, $keloAddress, $KeloLoginTries);
    $keloWait = keloLoginWait($KeloSiteKey, $keloLimits, $KeloLoginWindow, false);
    if ($keloWait > 0)
    {
         header("Location:$invalid?«waitParam»=" . $keloWait);
         exit;
    }
    $found = 0;
    foreach ($keloRows as $Row)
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
    if ($Recordset)
         mysql_free_result($Recordset);
  )");
}

// Found: a new session id with the login values, and the page asked for;
// else the failure counted and the invalid page.
void writePhpCheckOutcome(Printer& out, const LoginCheck& check) {
  // The found block is indented by phpFoundIndent; the redirect takes the same indent only when
  // indentPhpRedirect is set, and otherwise starts at column zero.
  Printer::VarList vars;
  vars.insert(vars.end(),
              {{"searchKeys", phpStartsWith(searchKeyPrefixes())},
               {"phpNewToken", phpNewToken()},
               {"storedFingerprint", phpUserFingerprint("$userId", "$storedName", "$storedPassword")},
               {"found",
                [&] {
                  // session_regenerate_id(true) gives the login a new ID and drops the old one.
                  // The search keys are unset by pattern, and the denied note and change token are
                  // unset by name, so nothing left under the earlier ID survives the login.
                  const auto indent = out.withIndent(static_cast<std::size_t>(check.phpFoundIndent));
                  out.print(R"(
                    session_regenerate_id(true);
                    // No search of the session before the log-in stays (a
                    // browser that planted the session's ID may have left it),
                    // as on ASP; the page asked for was read above.
                    foreach (array_keys($_SESSION) as $keloKey)
                         if (preg_match('/«searchKeys»/', (string)$keloKey)) unset($_SESSION[$keloKey]);
                    $SSS_privilege = (int)$privilege;
                    $HTTP_SESSION_VARS['«privilegeKey»'] = $SSS_privilege;
                    $HTTP_SESSION_VARS['«userKey»'] = $userId;
                    $HTTP_SESSION_VARS['«fingerprintKey»'] = «storedFingerprint»;  // a new password ends this login
                    $HTTP_SESSION_VARS['«loginTokenKey»'] = «phpNewToken»;  // a new login, new tokens
                    unset($HTTP_SESSION_VARS['«denied»'], $HTTP_SESSION_VARS['«tokenKey»']);
                    // This browser is the owner's from now on, until the password changes.
                    keloDeviceKeep($KeloSiteKey, '«deviceKey»', array('ID' => $userId, 'username' => $storedName, 'password' => $storedPassword));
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
  // Unlike the ASP check, PHP counts a failure only here, with keloLoginWait's last argument true;
  // the earlier call with false only reads the wait.
  out.print(std::move(vars), R"(
    if ($found == 1)
    {
    «found»
    «redirect»
    }
    else
    {
    // Counted: the failure costs the next guesses, not the server.
    keloLoginWait($KeloSiteKey, $keloLimits, $KeloLoginWindow, true);
    header("Location:$invalid");  // Send him/her login invalid!
    exit;
    }

    «scriptClose»
  )");
}

// Same order as ASP: the values scope first, then opening, search and outcome, each part relying
// on the variables the one before it set.
void writePhpLoginCheck(Printer& out, const RunContext& run, const LoginCheck& check) {
  // The check's values, which its parts name.
  const auto values = out.withVars(checkVars(run, check));
  writePhpCheckOpening(out, run, check);
  writePhpUserSearch(out, check);
  writePhpCheckOutcome(out, check);
}

}  // namespace

// One check file per run, written in the language the run's options choose.
void writeLoginCheck(Printer& out, const RunContext& run, const LoginCheck& check) {
  if (run.options().php()) {
    writePhpLoginCheck(out, run, check);
  } else {
    writeAspLoginCheck(out, run, check);
  }
}

// Each language writes the same include list its check names: kLoginCheckIncludes for PHP's
// writePageInclude, kAspLoginCheckIncludes for ASP's writeAspIncludes.
void writeLoginCheckIncludedFiles(RunContext& run) {
  if (run.options().php()) {
    writeIncludedFiles(run, kLoginCheckIncludes);
  } else {
    writeIncludedFiles(run, kAspLoginCheckIncludes);
  }
}

namespace {

// The failed login's note, or, when the check refused the log-in for too
// many failures ("?wait=" and the seconds), the wait in their place; any
// other value (a sign, a point, an exponent, more digits) is no wait the
// check gives, so the plain note is shown.
void writeFailedNote(Printer& out, const RunContext& run, const std::string& note) {
  // The wait note is built once with the language's own expression opener and closer, so it echoes
  // keloWait in PHP or ASP alike.
  const RunOptions& o = run.options();
  const std::string waitNote =
      out.filled({{"open", o.exprOpen}, {"close", o.scriptClose}},
                 R"(<div align="center"><b>Too many failed log-ins for this user name or address. )"
                 R"(Please try again in «open»keloWait«close» seconds.</b><br><br>)");
  // The wait parameter is converted to a number only after it matches the WaitSeconds pattern;
  // anything else leaves keloWait at 0, and 0 shows the plain note. "?wait=30" shows the wait,
  // while "?wait=-5" or "?wait=3e2" shows the note.
  if (run.options().php()) {
    out.print({{"note", note}, {"waitNote", waitNote}, {"waitPattern", valuePattern(ValueForm::WaitSeconds)}}, R"(
      <?php $keloWait = isset($HTTP_GET_VARS['«waitParam»']) && preg_match('/«waitPattern»/D', (string)$HTTP_GET_VARS['«waitParam»']) ? (int)$HTTP_GET_VARS['«waitParam»'] : 0; ?>
      <?php if ($keloWait > 0) { ?>
      «waitNote»
      <?php } else { ?>
      «note»
      <?php } ?>
    )");
  } else {
    out.print({{"note", note}, {"waitNote", waitNote}, {"waitPattern", valuePattern(ValueForm::WaitSeconds)}}, R"(
      <%
      Dim keloWait
      keloWait = 0
      With New RegExp
           .Pattern = "«waitPattern»"
           If .Test(Request.QueryString("«waitParam»") & "") Then keloWait = CLng(Request.QueryString("«waitParam»"))
      End With
      %>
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
  // The page gets its own file, named from fileName and the run's page extension; the Printer
  // writes through the sink, which is closed once the whole page is printed.
  auto sink = run.create(page.fileName + run.pageExt());
  Printer out(*sink, run.vars());
  out.print({{"pageOpen",
              [&] {
                if (run.options().php()) {
                  writePageInclude(out, run);
                } else {
                  // The line after writeAspPageOpen closes its script block before the HTML
                  // starts.
                  writeAspPageOpen(out);
                  out.line("%>");
                }
              }},
             {"preamble", [&] { if (page.preamble) page.preamble(out); }},
             {"styleAndBodyOpen", [&] { page.styleAndBodyOpen(out); }},
             {"note", [&] { writeFailedNote(out, run, page.note); }},
             {"formName", page.formName},
             {"banner", [&] { writeGeneratedBanner(out, run); }}},
            R"(
    «pageOpen»
    «preamble»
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
