/*
 * Derives the session keys that tie a generated application to its login table, and writes the PHP
 * and ASP lines that check a logged-in visitor against that table. The database's identity text is
 * hashed into a sixteen-digit suffix. loginKeys appends this suffix to every session key name, and
 * returnPageKey and sessionName use the same suffix, so all of them agree for one database (MySQL
 * when the options name none). The reread writers fetch the user's row by the session's ID and
 * accept only a listed level with a matching fingerprint; otherwise they remove the session's
 * login keys.
 */
#include "generate/login_keys.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>

#include "base/text.h"
#include "generate/privilege.h"
#include "generate/session_names.h"

namespace kelo {
namespace {

// FNV-1a: the same digits on every platform and in every run.
std::uint64_t fnv1a(const std::string& text) {
  // Starts from a fixed 64-bit basis and, for each byte, XORs and then multiplies by a fixed
  // prime, wrapping modulo 2^64 as unsigned arithmetic does; reading the bytes as unsigned char
  // keeps the result independent of char's signedness.
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string lowered(std::string text) { return lowerAscii(text); }

}  // namespace

std::string returnPageKey(const RunOptions& options) {
  // Falls back to MySQL when the options name no database, as loginKeys does, so this key ends in
  // the same suffix as the other login keys.
  return SessionNames::key(SessionNames::kReturnPage,
                           loginKeySuffix(options.database().value_or(Database::MySql), options.connection));
}

std::string databaseIdentity(Database database, const ConnectionOptions& connection) {
  // Server names are not case-sensitive; database names may be.
  std::string identity;
  switch (database) {
    // Each part goes on its own line so that neighbouring fields cannot run together; for example,
    // MySQL on server Host1 with database Shop gives mysql, host1 and Shop on three lines.
    case Database::MySql: identity = "mysql\n" + lowered(connection.server); break;
    case Database::SqlServer:
      identity = "sqlserver\n" + lowered(connection.sqlServer) + "\n" + lowered(connection.dataSource);
      break;
    case Database::Access:
      identity = "access\n" + lowered(connection.dataSource) + "\n" + lowered(connection.accessFolder);
      break;
  }
  // The database name is appended without lowering, so Shop and shop give different suffixes.
  return identity + "\n" + connection.database;
}

std::string hashDigits(const std::string& text, int digits) {
  char hex[17];
  // The hash is printed as exactly sixteen zero-padded lowercase hex digits (seventeen bytes with
  // the terminator), and the first `digits` of them are kept after clamping to 1..16: a request
  // for 0 keeps one digit, and a request for 20 keeps sixteen.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(text)));
  return std::string(hex, static_cast<std::size_t>(std::clamp(digits, 1, 16)));
}

std::string loginKeySuffix(Database database, const ConnectionOptions& connection) {
  return hashDigits(databaseIdentity(database, connection), 16);
}

bool usesLogin(const RunOptions& options) {
  const LoginOptions& login = options.login;
  // Any one of these flags is enough; with none of them set, sessionName names the session after
  // the run token instead.
  return login.pages || login.toView || login.toModify || login.toAdd || login.toDelete;
}

std::string sessionName(const RunOptions& options) {
  // With a login, the cookie name takes the login keys' suffix, so the applications on that login
  // table read one PHP session; without a login, the hash of the run token is used.
  if (usesLogin(options)) return SessionNames::key(CookieNames::kPhpSession, loginKeys(options).suffix);
  return SessionNames::key(CookieNames::kPhpSession, hashDigits("application\n" + options.runToken, 16));
}

std::string phpUserFingerprint(const std::string& id, const std::string& name, const std::string& password) {
  // Builds PHP source rather than a value: the three arguments are pasted in as expressions, so
  // callers pass code such as a cast session read.
  return "keloLoginPrint($KeloSiteKey, " + id + ", " + name + ", " + password + ")";
}

// The arguments are VBScript expressions pasted into the template. After each character, both
// hashes are reduced by subtracting Int(x / m) * m, which keeps each one below its modulus m. The
// loop starts at position 1 because Mid counts from 1, and the two results joined with - are left
// in keloPrint.
void writeAspUserFingerprint(Printer& out, const std::string& id, const std::string& name,
                             const std::string& password) {
  // VBScript has no keyed hash: two polynomial ones over the secret and the
  // user (the name's length keeps name and password apart), each kept below
  // 2^31 so that doubles hold every step exactly.
  out.print({{"id", id}, {"name", name}, {"password", password}}, R"(
      keloPrint = keloSiteKey & Chr(10) & CStr(«id») & Chr(10) & Len(«name») & ":" & «name» & «password» & Chr(10) & keloSiteKey
      keloAt = Array(1, 0, 0)   ' the character, and the two hashes
      Do While keloAt(0) <= Len(keloPrint)
           keloAt(1) = keloAt(1) * 31 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
           keloAt(1) = keloAt(1) - Int(keloAt(1) / 2147483647) * 2147483647
           keloAt(2) = keloAt(2) * 37 + AscW(Mid(keloPrint, keloAt(0), 1)) + 65536
           keloAt(2) = keloAt(2) - Int(keloAt(2) / 2147483629) * 2147483629
           keloAt(0) = keloAt(0) + 1
      Loop
      keloPrint = CStr(keloAt(1)) & "-" & CStr(keloAt(2))
  )");
}

LoginKeys loginKeys(const RunOptions& options) {
  LoginKeys keys;
  // Uses the same MySQL fallback as returnPageKey, so a guard's return page and these keys share
  // one suffix.
  keys.suffix = loginKeySuffix(options.database().value_or(Database::MySql), options.connection);
  using S = SessionNames;
  keys.privilege = S::key(S::kPrivilege, keys.suffix);
  keys.user = S::key(S::kUser, keys.suffix);
  keys.fingerprint = S::key(S::kFingerprint, keys.suffix);
  keys.loginToken = S::key(S::kLoginToken, keys.suffix);
  keys.sessionCookie = S::key(S::kSessionCookie, keys.suffix);
  keys.denied = S::key(S::kDenied, keys.suffix);
  keys.returnCompany = S::key(S::kReturnCompany, keys.suffix);
  // company is the designer's text as it stands, not a session key.
  keys.company = options.layout.companyName;
  keys.device = S::key(S::kDevice, keys.suffix);
  keys.adminPage = S::key(S::kAdminPage, keys.suffix);
  keys.whereClause = S::key(S::kAdminWhereClause, keys.suffix);
  keys.totalResults = S::key(S::kAdminTotalResults, keys.suffix);
  keys.adminQuery = S::key(S::kAdminQuery, keys.suffix);
  keys.adminCount = S::key(S::kAdminCount, keys.suffix);
  // For example, base name shop and extension .php give shop_connect.php.
  keys.connectFile = options.pageBaseName + "_connect" + options.pageExt;
  return keys;
}

namespace {

// The levels as the login table holds them, each through one template.
std::string eachLevel(Printer& out, std::string_view each, std::string_view separator) {
  // Builds one VarList per level in kPrivileges order; joined fills `each` with each level's text
  // and puts `separator` between the results.
  std::vector<Printer::VarList> levels;
  for (const Privilege level : kPrivileges) levels.push_back({{"level", levelText(level)}});
  return out.joined(levels, each, separator);
}

}  // namespace

void writePhpLevelReread(Printer& out, const LoginKeys& keys, const std::string& connectFile) {
  // range supplies «lowestLevel» and «highestLevel», which the print list below does not set, and
  // it is held until the function returns.
  const auto range = out.withVars(privilegeRangeVars());
  // The stored ID is cast with (int) inside the SQL. The row's level is cast to string and must
  // strictly equal one of the level texts. A missing or mismatched fingerprint drops all three
  // keys, while a session without a numeric user loses only the privilege.
  out.print({{"levels", eachLevel(out, "'«level»'", ", ")},
             {"user", keys.user},
             {"privilege", keys.privilege},
             {"fingerprint", keys.fingerprint},
             {"stored", phpUserFingerprint("(int)$HTTP_SESSION_VARS['" + keys.user + "']", "$keloLevelRow[2]",
                                           "$keloLevelRow[1]")},
             {"connectFile", connectFile}},
            R"(
      if (isset($HTTP_SESSION_VARS['«user»']) && is_numeric($HTTP_SESSION_VARS['«user»']))  // the level as the login table holds it now
      {
           require("«connectFile»");
           $keloLevelLink = mysql_pconnect($Host, $User, $Password);
           mysql_select_db($DBName, $keloLevelLink);
           $keloLevelRows = mysql_query("SELECT privilege, password, username FROM login WHERE ID = " . (int)$HTTP_SESSION_VARS['«user»'], $keloLevelLink);
           $keloLevelRow = $keloLevelRows ? mysql_fetch_row($keloLevelRows) : false;
           // A level from «lowestLevel» to «highestLevel», and still the user (ID, name and password) the session logged in as.
           if ($keloLevelRow && in_array((string)$keloLevelRow[0], array(«levels»), true)
               && isset($HTTP_SESSION_VARS['«fingerprint»'])
               && (string)$HTTP_SESSION_VARS['«fingerprint»'] === «stored»)
                $HTTP_SESSION_VARS['«privilege»'] = (int)$keloLevelRow[0];
           else  // the user is gone or another, has a level outside «lowestLevel» to «highestLevel» or a new password: logged out
                unset($HTTP_SESSION_VARS['«user»'], $HTTP_SESSION_VARS['«privilege»'], $HTTP_SESSION_VARS['«fingerprint»']);
      }
      else
           unset($HTTP_SESSION_VARS['«privilege»']);
  )");
}

void writeAspLevelReread(Printer& out, const LoginKeys& keys) {
  // As in the PHP writer, range supplies «lowestLevel» and «highestLevel» for the template below.
  const auto range = out.withVars(privilegeRangeVars());
  // notALevel expands to a keloLevel <> test for each level joined with And, so only a value equal
  // to one of the levels survives. The print entry is a callback that writes the fingerprint lines
  // at «print». A missing row leaves keloLevel empty, IsNumeric fails on it, and the three keys
  // are removed; keloBrowser is left set for the guard.
  out.print({{"notALevel", eachLevel(out, R"(keloLevel <> "«level»")", " And ")},
             {"user", keys.user},
             {"privilege", keys.privilege},
             {"fingerprint", keys.fingerprint},
             {"sessionCookie", keys.sessionCookie},
             {"print", [&] { writeAspUserFingerprint(out, "CLng(Session(\"" + keys.user + "\"))", "keloLevelName", "keloLevelPass"); }}},
            R"(
      Dim keloLevel, keloLevelRows, keloLevelPass, keloLevelName, keloPrint, keloAt, keloBrowser
      keloLevel = ""
      ' Only the browser that logged in sends the session's own token: a
      ' request without it (a session ID planted or guessed) is not logged in,
      ' and leaves the log-in as it is.
      keloBrowser = Session("«sessionCookie»") & "" <> "" And Request.Cookies("«sessionCookie»") & "" = Session("«sessionCookie»") & ""
      If IsNumeric(Session("«user»") & "") Then  ' the level as the login table holds it now
           ' A read the database refuses ends the page (keloRead): the visitor
           ' is told so rather than sent to log in again.
           Set keloLevelRows = Server.CreateObject("ADODB.Recordset")
           keloRead keloLevelRows, "SELECT privilege, password, username FROM login WHERE ID = " & CLng(Session("«user»"))
           If Not keloLevelRows.EOF Then
                keloLevel = keloLevelRows(0) & ""
                keloLevelPass = keloLevelRows(1) & ""
                keloLevelName = keloLevelRows(2) & ""
           End If
           keloLevelRows.Close
      End If
      If «notALevel» Then keloLevel = ""  ' a level from «lowestLevel» to «highestLevel» only
      If IsNumeric(keloLevel) Then  ' still the user (ID, name and password) the session logged in as
           «print»
           If Session("«fingerprint»") & "" <> keloPrint Then keloLevel = ""
      End If
      If IsNumeric(keloLevel) Then
           Session("«privilege»") = CDbl(keloLevel)
      Else
           Session.Contents.Remove("«user»")  ' the user is gone or another, has a level outside «lowestLevel» to «highestLevel» or a new password: logged out
           Session.Contents.Remove("«privilege»")
           Session.Contents.Remove("«fingerprint»")
      End If
  )");
}

}  // namespace kelo
