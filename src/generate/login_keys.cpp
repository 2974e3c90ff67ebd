#include "generate/login_keys.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>

#include "base/text.h"

namespace kelo {
namespace {

// FNV-1a: the same digits on every platform and in every run.
std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string lowered(std::string text) { return lowerAscii(text); }

}  // namespace

std::string returnPageKey(const RunOptions& options) { return "SSS_page_" + options.runToken; }

std::string loginKeySuffix(Database database, const ConnectionOptions& connection) {
  // Server names are not case-sensitive; database names may be.
  std::string identity;
  switch (database) {
    case Database::MySql: identity = "mysql\n" + lowered(connection.server); break;
    case Database::SqlServer:
      identity = "sqlserver\n" + lowered(connection.sqlServer) + "\n" + lowered(connection.dataSource);
      break;
    case Database::Access:
      identity = "access\n" + lowered(connection.dataSource) + "\n" + lowered(connection.accessFolder);
      break;
  }
  identity += "\n" + connection.database;
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(fnv1a(identity)));
  return digits;
}

LoginKeys loginKeys(const RunOptions& options) {
  LoginKeys keys;
  keys.suffix = loginKeySuffix(options.database.value_or(Database::MySql), options.connection);
  keys.privilege = "SSS_privilege_" + keys.suffix;
  keys.user = "SSS_user_" + keys.suffix;
  keys.denied = "SSS_denied_" + keys.suffix;
  keys.adminPage = "SSS_page_admin_" + keys.suffix;
  keys.whereClause = "whereclause_admin_" + keys.suffix;
  keys.totalResults = "total_results_admin_" + keys.suffix;
  keys.adminQuery = "SSS_query_admin_" + keys.suffix;
  keys.adminCount = "allRecords_admin_" + keys.suffix;
  keys.connectFile = options.pageBaseName + "_connect" + options.pageExt;
  return keys;
}

void writePhpLevelReread(Printer& out, const LoginKeys& keys, const std::string& connectFile) {
  out.print({{"user", keys.user}, {"privilege", keys.privilege}, {"connectFile", connectFile}}, R"(
      if (isset($HTTP_SESSION_VARS['«user»']) && is_numeric($HTTP_SESSION_VARS['«user»']))  // the level as the login table holds it now
      {
           require("«connectFile»");
           $keloLevelLink = mysql_pconnect($Host, $User, $Password);
           mysql_select_db($DBName, $keloLevelLink);
           $keloLevelRows = mysql_query("SELECT privilege FROM login WHERE ID = " . (int)$HTTP_SESSION_VARS['«user»'], $keloLevelLink);
           $keloLevelRow = $keloLevelRows ? mysql_fetch_row($keloLevelRows) : false;
           if ($keloLevelRow && is_numeric($keloLevelRow[0]))
                $HTTP_SESSION_VARS['«privilege»'] = (int)$keloLevelRow[0];
           else
                unset($HTTP_SESSION_VARS['«user»'], $HTTP_SESSION_VARS['«privilege»']);  // the user is gone: logged out
      }
      else
           unset($HTTP_SESSION_VARS['«privilege»']);
  )");
}

void writeAspLevelReread(Printer& out, const LoginKeys& keys) {
  out.print({{"user", keys.user}, {"privilege", keys.privilege}}, R"(
      Dim keloLevel, keloLevelRows
      keloLevel = ""
      If IsNumeric(Session("«user»") & "") Then  ' the level as the login table holds it now
           On Error Resume Next
           Set keloLevelRows = connect.Execute("SELECT privilege FROM login WHERE ID = " & CLng(Session("«user»")))
           If Err.Number = 0 Then
                If Not keloLevelRows.EOF Then keloLevel = keloLevelRows(0) & ""
                keloLevelRows.Close
           End If
           Err.Clear
           On Error GoTo 0
      End If
      If IsNumeric(keloLevel) Then
           Session("«privilege»") = CDbl(keloLevel)
      Else
           Session.Contents.Remove("«user»")  ' the user is gone: logged out
           Session.Contents.Remove("«privilege»")
      End If
  )");
}

}  // namespace kelo
