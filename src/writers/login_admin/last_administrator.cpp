#include "writers/login_admin/last_administrator.h"

#include "generate/run_context.h"
#include "writers/common/asp_error_trap.h"

namespace kelo {
namespace {

// Whether the statement may change the user: a level of 5 kept, a user who
// is no administrator, or another administrator (kelo_other) there.
constexpr const char* kOtherAdministratorStays =
    "login.privilege IS NULL OR login.privilege <> 5 OR kelo_other.ID IS NOT NULL";

}  // namespace

void writePhpUserChangeStatement(Printer& out, UserChange change) {
  // MySQL reads its target table again only under another name, joined.
  out.print({{"stays", kOtherAdministratorStays}},
            change == UserChange::Update ? R"X(
    // One statement: the user changes only while another administrator stays.
    $Query = "UPDATE login LEFT JOIN login AS kelo_other ON kelo_other.privilege = 5 AND kelo_other.ID <> login.ID SET " . $updatefields . " WHERE login.ID = " . $ID . " AND (" . $privilege . " = 5 OR «stays»)";
  )X"
                                         : R"X(
    // One statement: the user goes only while another administrator stays.
    $Query = "DELETE login FROM login LEFT JOIN login AS kelo_other ON kelo_other.privilege = 5 AND kelo_other.ID <> login.ID WHERE login.ID = " . $ID . " AND («stays»)";
  )X");
}

std::string phpUserChangeRun(UserChange change) {
  return change == UserChange::Update ? "($keloChange = keloUserChange($Link, $Query, $ID, $privilege)) == 'done'"
                                      : "($keloChange = keloUserChange($Link, $Query, $ID, null)) == 'done'";
}

void writeAspUserChangeStatement(Printer& out, const RunContext& run, UserChange change) {
  const bool mysql = run.options().php() || run.options().mysqlServer;
  // MySQL reads its target table again only under another name, joined;
  // Access and SQL Server ask in a subquery, SQL Server holding what it read.
  const std::string other =
      mysql ? "kelo_other.ID IS NOT NULL"
            : std::string("EXISTS (SELECT kelo_other.ID FROM login AS kelo_other") +
                  (run.options().is(Database::SqlServer) ? " WITH (UPDLOCK, HOLDLOCK)" : "") +
                  " WHERE kelo_other.privilege = 5 AND kelo_other.ID <> login.ID)";
  const std::string join = mysql ? " LEFT JOIN login AS kelo_other ON kelo_other.privilege = 5 AND kelo_other.ID <> login.ID" : "";
  const std::string stays = "login.privilege IS NULL OR login.privilege <> 5 OR " + other;
  out.print({{"join", join}, {"stays", stays}, {"target", mysql ? "login FROM login" : "FROM login"}},
            change == UserChange::Update ? R"~(
    ' One statement: the user changes only while another administrator stays.
    query = "UPDATE login«join» SET " & updatefield & " WHERE login.ID = " & ID & " AND (" & privilege & " = 5 OR «stays»)"
  )~"
                                         : R"~(
    ' One statement: the user goes only while another administrator stays.
    query = "DELETE «target»«join» WHERE login.ID = " & ID & " AND («stays»)"
  )~");
}

void writeAspUserChangeRun(Printer& out, UserChange change) {
  out.print({{"last", change == UserChange::Update ? "keloFound(0) & \"\" = \"5\" And privilege < 5" : "True"},
             {"change", [&] { writeAspTrapped(out, "connect.execute query, affected"); }},
             {"read", [&] { writeAspTrapped(out, R"(Set keloFound = connect.execute("SELECT login.privilege FROM login WHERE login.ID = " & ID))"); }}},
            R"~(
    keloChange = ""
    affected = 0
    «change»
    If keloErr = 0 Then
         keloChange = "done"
         If affected = 0 Then  ' the user is gone, the last administrator, or held these values already
              «read»
              If keloErr <> 0 Then
                   keloChange = ""
              ElseIf keloFound.EOF Then
                   keloChange = "gone"
              ElseIf «last» Then
                   keloChange = "last"
              End If
         End If
    End If
  )~");
}

}  // namespace kelo
