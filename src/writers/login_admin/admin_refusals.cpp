/*
 * Generates the PHP and ASP (VBScript) code that the administration's add and update pages run
 * when a user cannot be stored. The account checks test the name and the password for being empty,
 * holding a control character or being longer than their column, then test the privilege, and they
 * collect one reason per field. The completeness check names any posted field that is missing. The
 * error view picks a reason from the change token, the update's state or the database's error
 * number, then posts the typed name and level back to the form. The field checks are spliced
 * inside a loop over the two fields that the page's own code sets up, and the error number
 * branches continue an if chain that the view's template opens and closes.
 */
#include "writers/login_admin/admin_refusals.h"

#include "writers/login_admin/account_checks.h"

#include <utility>
#include <vector>

#include "generate/page_names.h"
#include "generate/privilege.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/own_text.h"
#include "writers/common/asp_error_trap.h"
#include "writers/record_entry/record_refusals.h"
#include "writers/common/text_checks.h"
#include "writers/common/value_patterns.h"

namespace kelo {

// Built once on first call and returned by reference, so every caller walks the same table in the
// same order. An entry may list several numbers: 1062 and 1586 both give kNameTakenNote.
const std::vector<UserRefusal>& userRefusals() {
  static const std::vector<UserRefusal> refusals = {
      {{1062, 1586}, kNameTakenNote},
      {{1406}, "The name or the password is too long for its field."},
  };
  return refusals;
}

namespace {

// The refusals' branches of an if chain, each testing the error number in
// `number` with the language's operators.
void writeRefusalBranches(Printer& out, Script pages, const std::string& number) {
  const bool php = pages == Script::Php;
  for (const UserRefusal& refusal : userRefusals()) {
    std::string test;
    // The numbers of one entry are joined into a single test. For {1062, 1586} and number
    // "$keloErrno", PHP gets "$keloErrno == 1062 || $keloErrno == 1586". ASP with "keloNative"
    // gets "keloNative = 1062 Or keloNative = 1586".
    for (int n : refusal.numbers)
      test += (test.empty() ? "" : php ? " || " : " Or ") + number + (php ? " == " : " = ") + std::to_string(n);
    // Every branch is an elseif or ElseIf, so the caller's template must already have opened the
    // chain and must close it with its own else.
    out.print({{"test", test}, {"note", refusal.note}}, php ? R"(
      elseif («test»)
           $keloRefused[] = '«note»';)"
                                                              : R"(
      ElseIf «test» Then
           keloRefused = "«note»")");
  }
}

}  // namespace

namespace {

// The checks of one field, printed as an if chain in the table's order: PHP's over
// $keloText, $keloLabel, $keloLength and the limits read into $keloLimits;
// ASP's over keloText, keloLabel and keloLimit (0: none read).
void writeFieldChecks(Printer& out, Script script, bool passwordRequired) {
  const bool php = script == Script::Php;
  // The first check opens the chain with if and the rest use elseif. Each field therefore gets at
  // most one reason: the first check in kFieldRefusals' order that holds.
  bool first = true;
  for (const FieldRefusal& refusal : kFieldRefusals) {
    std::string test;
    switch (refusal.check) {
      case FieldCheck::Empty:
        // When passwordRequired is false, an empty password is allowed only while the raw posted
        // password is itself empty. An update posting "" is let through, but "   " trims to empty
        // and is refused. PHP compares with the literal 'username' because its loop keys are
        // literal, while ASP loops over the form's field names.
        test = php ? out.filled({{"passwordChecked", passwordRequired ? "true" : "$password != \"\""}},
                                "keloTrim($keloText) == \"\" && ($keloName == 'username' || «passwordChecked»)")
                   : out.filled({{"passwordChecked", passwordRequired ? "True" : "(Request.Form(keloName) & \"\" <> \"\")"}},
                                R"(keloTrim(keloText) = "" And (keloName = "«usernameField»" Or «passwordChecked»))");
        break;
      case FieldCheck::ControlCharacter:
        // PHP wraps the shared pattern in a preg_match. ASP uses keloControl, the regular
        // expression object that writeAspAccountRefusals prepares through writeAspControlPattern
        // before the loop.
        test = php ? "preg_match('/" + textPattern(TextPattern::ControlCharacter) + "/', $keloText)" : "keloControl.Test(keloText)";
        break;
      case FieldCheck::TooLong:
        // The limit may be absent from $keloLimits or null, which the catalogue gives for a column
        // with no character length; either way no length reason is given. In ASP a keloLimit of 0
        // means no limit was read. With a limit of 20, a 21-character name is refused.
        test = php ? "isset($keloLimits[$keloName]) && $keloLimits[$keloName] !== null && $keloLength > (int)$keloLimits[$keloName]"
                   : "keloLimit > 0 And Len(keloText) > keloLimit";
        break;
    }
    // The reason's text is built at page run time from the language's own expressions, so the
    // message carries the actual label, limit and length.
    const std::string reason = php ? fieldRefusalText(script, refusal, "$keloLabel", "$keloLimits[$keloName]", "$keloLength")
                                   : fieldRefusalText(script, refusal, "keloLabel", "keloLimit", "Len(keloText)");
    // PHP appends each reason to an array. ASP appends it as a line ending in vbCrLf, which the
    // ASP view later turns into one paragraph per reason.
    const char* form = php ? (first ? "\nif («test»)\n     $keloRefused[] = «reason»;"
                                     : "\nelseif («test»)\n     $keloRefused[] = «reason»;")
                           : (first ? "\nIf «test» Then\n     keloRefused = keloRefused & «reason» & vbCrLf"
                                    : "\nElseIf «test» Then\n     keloRefused = keloRefused & «reason» & vbCrLf");
    out.print({{"test", test}, {"reason", reason}}, form);
    first = false;
  }
  // Only VBScript's block If needs closing; each PHP branch is a single statement.
  if (!php) out.line("End If");
}

// A field's label from its name, the table's: PHP's over $keloName, ASP's
// over keloName.
std::string fieldLabel(Printer& out, Script script) {
  // Returns the line as text, which the callers place in their loop before the checks that use
  // keloLabel.
  return out.filled({{"username", kUsernameLabel}, {"password", kPasswordLabel}},
                    script == Script::Php ? "$keloLabel = ($keloName == 'username') ? '«username»' : '«password»';"
                                          : R"(If keloName = "«usernameField»" Then keloLabel = "«username»" Else keloLabel = "«password»")");
}

}  // namespace

void writePhpAccountRefusals(Printer& out, bool passwordRequired) {
  // The guard keeps the privilege range's variables in effect while kPrivilegeRefusal is filled,
  // so it must outlive the print below.
  const auto range = out.withVars(privilegeRangeVars());
  // The limits come from information_schema. If that query fails, $keloLimits stays empty and no
  // length reason can arise. The length counts UTF-8 characters with preg_match_all. Invalid UTF-8
  // makes it return false, and the byte count is used instead. The name-taken note is added only
  // when no other reason stands and a row counted by $keloSameRow exists.
  out.print({{"checks", [&] { writeFieldChecks(out, Script::Php, passwordRequired); }},
             {"label", fieldLabel(out, Script::Php)},
             {"privilege", out.filled({}, kPrivilegeRefusal)},
             {"nameTaken", kNameTakenNote}},
            R"X(
    // Why the account is refused, each reason naming its field; the limits
    // are the login table's own, read from the database's catalogue.
    $keloRefused = array();
    $keloTypedName = $username;
    $keloLimits = array();
    $keloFacts = mysql_query("SELECT LOWER(COLUMN_NAME), CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'login'", $Link);
    while ($keloFacts && ($keloFact = mysql_fetch_row($keloFacts)))
         $keloLimits[$keloFact[0]] = $keloFact[1];
    foreach (array('username' => $username, 'password' => $password) as $keloName => $keloText)
    {
         $keloLength = preg_match_all('/./su', $keloText);
         if ($keloLength === false)
              $keloLength = strlen($keloText);
         «label»
         «checks»
    }
    if (isset($keloPrivilegeOk) && !$keloPrivilegeOk)
         $keloRefused[] = '«privilege»';
    // The name another user has: asked only of an account no other reason refuses.
    if (count($keloRefused) == 0 && $username != "" && isset($keloSameRow) && $keloSameRow && (int)$keloSameRow[0] > 0)
         $keloRefused[] = '«nameTaken»';
    if (count($keloRefused) > 0)
         $keloAccountOk = false;
  )X");
}

namespace {

// The fields an add or update form posts, each with its label, as the
// items of a PHP array (name => label) or of a VBScript Array (name, label).
std::string formFields(Printer& out, bool update, Script pages) {
  using P = PageParameters;
  // Order matters for the message: the labels of missing fields are listed in this order.
  std::vector<std::pair<std::string_view, std::string>> fields = {
      {P::kUsernameField, "Username"}, {P::kPasswordField, "Password"}, {P::kPrivilegeField, "Privilege"}};
  // An update's form also posts the user's ID and item number, which go first. Its order is then
  // ID, Item number, Username, Password, Privilege.
  if (update) fields.insert(fields.begin(), {{P::kIdField, "ID"}, {P::kItemNumber, "Item number"}});
  std::vector<Printer::VarList> items;
  for (const auto& [name, label] : fields) items.push_back({{"name", std::string(name)}, {"label", label}});
  // PHP items become name => label pairs of an associative array. ASP items become a flat list of
  // name, label, name, label..., which the ASP loop walks two at a time.
  return out.joined(items, pages == Script::Php ? "'«name»' => '«label»'" : R"("«name»", "«label»")", ", ");
}

}  // namespace

void writePhpFormComplete(Printer& out, bool update) {
  // A field that is absent or not a string, such as an array posted as name[], counts as missing.
  // With Password and Privilege missing, the reason ends "Missing: Password, Privilege.".
  out.print({{"incompleteForm", kIncompleteFormNote}, {"fields", formFields(out, update, Script::Php)}}, R"X(
    $keloMissing = array();
    foreach (array(«fields») as $keloField => $keloLabel)
         if (!isset($HTTP_POST_VARS[$keloField]) || !is_string($HTTP_POST_VARS[$keloField]))
              $keloMissing[] = $keloLabel;
    if (count($keloMissing) > 0)
    {
         $keloRefused[] = '«incompleteForm»' . implode(', ', $keloMissing) . '.';
         $keloAccountOk = false;
    }
  )X");
}

void writeAspFormComplete(Printer& out, bool update) {
  // Each missing label is prefixed with ", ", and Mid(..., 3) drops the first prefix. For example,
  // ", Password, Privilege" becomes "Password, Privilege". Only a field absent from the post
  // counts; an empty value does not.
  out.print({{"incompleteForm", kIncompleteFormNote}, {"fields", formFields(out, update, Script::Asp)}}, R"~(
    keloMissing = ""
    keloFields = Array(«fields»)
    For keloFieldAt = 0 To UBound(keloFields) Step 2
         If Request.Form(keloFields(keloFieldAt)).Count = 0 Then keloMissing = keloMissing & ", " & keloFields(keloFieldAt + 1)
    Next
    If keloMissing <> "" Then
         keloRefused = keloRefused & "«incompleteForm»" & Mid(keloMissing, 3) & "." & vbCrLf
         keloAccountOk = False
    End If
  )~");
}

// The chain runs only when no check gave a reason, and the first match wins. The token is tested
// first, then the update's 'gone' and 'last', then the error number branches, and finally
// kUserNotStoredNote. The back form reposts the typed name, the privilege as an integer, the
// posted token and a retry flag of 1, but never the password.
void writePhpAccountRefusalView(Printer& out, const RunContext& run, const std::string& formPage) {
  out.print({{"tokenOk", phpChangeTokenMatches(out, run, "$HTTP_POST_VARS")},
             {"expired", std::string(ownText(kExpiredFormReason))},
             {"formPage", formPage},
             {"userGone", kUserGoneNote},
             {"lastAdministrator", kLastAdministratorNote},
             {"refusals", [&] { writeRefusalBranches(out, Script::Php, "$keloErrno"); }},
             {"notStored", kUserNotStoredNote}},
            R"X(
    <?php
    // The database's refusal is read from its error number, never its text.
    if (count($keloRefused) == 0)
    {
         $keloErrno = mysql_errno($Link);
         if (!(«tokenOk»))
              $keloRefused[] = '«expired»';
         elseif (isset($keloChange) && $keloChange == 'gone')
              $keloRefused[] = '«userGone»';
         elseif (isset($keloChange) && $keloChange == 'last')
              $keloRefused[] = '«lastAdministrator»';
         «refusals»
         else
              $keloRefused[] = '«notStored»';
    }
    foreach ($keloRefused as $keloReason)
         echo '<p>' . htmlspecialchars($keloReason, ENT_QUOTES, 'ISO-8859-1') . "\n";
    ?>
    <form method="post" action="<?=htmlspecialchars(«formPage», ENT_QUOTES, 'ISO-8859-1')?>" name="«backFormName»">
    <input type="hidden" name="«usernameField»" value="<?=htmlspecialchars(isset($keloTypedName) ? $keloTypedName : '', ENT_QUOTES, 'ISO-8859-1')?>">
    <input type="hidden" name="«privilegeField»" value="<?=(int)$privilege?>">
    <input type="hidden" name="«tokenParam»" value="<?=htmlspecialchars(isset($HTTP_POST_VARS['«tokenParam»']) ? (string)$HTTP_POST_VARS['«tokenParam»'] : '', ENT_QUOTES, 'ISO-8859-1')?>">
    <input type="hidden" name="«retryParam»" value="1">
    <p><input type="submit" value="Back to the form">
    </form>
  )X");
}

std::string phpTypedNameValue(Printer& out, const RunContext& run) {
  // The name is shown again only when the retry condition holds and the posted name is a string;
  // otherwise the value is empty.
  return out.filled({{"retry", phpRetryCondition(out, run)}},
                    "<?=htmlspecialchars((«retry» && isset($HTTP_POST_VARS['«usernameField»']) && "
                    "is_string($HTTP_POST_VARS['«usernameField»'])) ? $HTTP_POST_VARS['«usernameField»'] : '', ENT_QUOTES, "
                    "'ISO-8859-1')?>");
}

std::string phpLevelTicked(Printer& out, const RunContext& run, const std::string& level) {
  // The comparison is strict, so level "3" is ticked only for a posted "3", not for "03" or 3.
  return out.filled({{"retry", phpRetryCondition(out, run)}, {"level", level}},
                    "<?=(«retry» && isset($HTTP_POST_VARS['«privilegeField»']) && $HTTP_POST_VARS['«privilegeField»'] === '«level»') "
                    "? ' checked' : ''?>");
}

void writeAspAccountRefusals(Printer& out, bool passwordRequired) {
  // Limits that cannot be read leave the database to refuse a value.
  const auto limits = [&] {
    writeAspTrapped(out, R"(
      Set keloLimits = connect.execute("SELECT username, password FROM login WHERE 1 = 0")
      If Err.Number <> 0 Then Set keloLimits = Nothing)",
                    {.number = ""});
  };
  const auto range = out.withVars(privilegeRangeVars());
  // keloLimits is set to Nothing before the limits are read, so the If Not ... Is Nothing test
  // stays valid when the read fails. The name-taken check is not made here.
  out.print({{"checks", [&] { writeFieldChecks(out, Script::Asp, passwordRequired); }},
             {"label", fieldLabel(out, Script::Asp)},
             {"privilege", out.filled({}, kPrivilegeRefusal)},
             {"limits", limits},
             {"controlPattern", [&] { writeAspControlPattern(out); }}},
            R"X(
    ' Why the account is refused, each reason naming its field; the limits
    ' are the login table's own, read from an empty recordset of it.
    keloRefused = ""
    ' A name or password no one can type at the log-in: control characters.
    «controlPattern»
    Set keloLimits = Nothing
    «limits»
    For Each keloName In Array("«usernameField»", "«passwordField»")
         keloText = Request.Form(keloName) & ""
         «label»
         keloLimit = 0
         If Not keloLimits Is Nothing Then keloLimit = keloLimits.Fields(keloName).DefinedSize
         «checks»
    Next
    If Not keloPrivilegeOk Then keloRefused = keloRefused & "«privilege»" & vbCrLf
    If keloRefused <> "" Then keloAccountOk = False
  )X");
}

void writeAspAccountRefusalView(Printer& out, const RunContext& run, const std::string& formPage) {
  // The token goes back only when the one posted was the session's.
  const bool mysql = run.options().sqlDialect() == Database::MySql;
  // On MySQL the error number branches sit between the token test and the Else; on any other
  // database every failure gives kUserNotStoredNote. The reasons are HTML-encoded before vbCrLf
  // becomes "<p>", so the markup added is the only markup shown.
  out.print({{"tokenOk", aspChangeTokenMatches(out, run)},
             {"expired", std::string(ownText(kExpiredFormReason))},
             {"tokenKey", changeTokenSessionKey(run)},
             {"formPage", formPage},
             {"refusals", [&] { if (mysql) writeRefusalBranches(out, Script::Asp, "keloNative"); }},
             {"notStored", kUserNotStoredNote}},
            R"X(
    <%
    ' The database's refusal is read from its error number, never its text.
    If keloRefused = "" Then
         If Not («tokenOk») Then
              keloRefused = "«expired»"
         «refusals»
         Else
              keloRefused = "«notStored»"
         End If
    End If
    %>
    <p><%=Replace(Server.HTMLEncode(keloRefused), vbCrLf, "<p>")%>
    <form method="post" action="<%=Server.HTMLEncode(«formPage»)%>" name="«backFormName»">
    <input type="hidden" name="«usernameField»" value="<%=Server.HTMLEncode(Trim(Request.Form("«usernameField»") & ""))%>">
    <input type="hidden" name="«privilegeField»" value="<%=Server.HTMLEncode(privilege & "")%>">
    <input type="hidden" name="«tokenParam»" value="<%If «tokenOk» Then Response.Write Server.HTMLEncode(Session("«tokenKey»") & "")%>">
    <input type="hidden" name="«retryParam»" value="1">
    <p><input type="submit" value="Back to the form">
    </form>
  )X");
}

std::string aspTypedNameValue(Printer& out, const RunContext& run) {
  // Same rule as phpTypedNameValue: the posted name is written back only under the retry
  // condition.
  return out.filled({{"retry", aspRetryCondition(out, run)}},
                    R"(<%If «retry» Then Response.Write Server.HTMLEncode(Request.Form("«usernameField»") & "")%>)");
}

std::string aspLevelTicked(Printer& out, const RunContext& run, const std::string& level) {
  // The posted privilege is compared as text with level, so only an exact match ticks the button.
  return out.filled({{"retry", aspRetryCondition(out, run)}, {"level", level}},
                    R"(<%If «retry» And Request.Form("«privilegeField»") = "«level»" Then Response.Write " checked"%>)");
}

}  // namespace kelo
