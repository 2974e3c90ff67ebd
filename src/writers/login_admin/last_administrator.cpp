#include "writers/login_admin/last_administrator.h"

#include <functional>
#include <string_view>
#include <vector>

#include "generate/privilege.h"
#include "generate/run_context.h"
#include "writers/common/asp_error_trap.h"

namespace kelo {
namespace {

// The level of an administrator.
std::string administratorLevel() { return levelText(Privilege::Administration); }

// How the statement asks whether another administrator (kelo_other)
// stays: MySQL reads its target table again only under another name,
// joined; Access and SQL Server ask in a subquery, SQL Server holding what
// it read.
enum class OtherAsked { Joined, InSubquery, InLockedSubquery };

// A value of the page's between the statement's SQL pieces.
enum class Spliced { None, SetList, Id, Level };

struct StatementPiece {
  std::string sql;
  Spliced then = Spliced::None;
};

// The one statement, in SQL pieces and the page's values between them:
// the user changes (or goes) only while a level of 5 is kept, the user is
// no administrator, or another administrator stays.
std::vector<StatementPiece> userChangeStatement(UserChange change, OtherAsked asked) {
  const bool joined = asked == OtherAsked::Joined;
  const std::string admin = administratorLevel();
  const std::string join =
      joined ? " LEFT JOIN login AS kelo_other ON kelo_other.privilege = " + admin + " AND kelo_other.ID <> login.ID" : "";
  const std::string other =
      joined ? "kelo_other.ID IS NOT NULL"
             : std::string("EXISTS (SELECT kelo_other.ID FROM login AS kelo_other") +
                   (asked == OtherAsked::InLockedSubquery ? " WITH (UPDLOCK, HOLDLOCK)" : "") +
                   " WHERE kelo_other.privilege = " + admin + " AND kelo_other.ID <> login.ID)";
  const std::string stays = "login.privilege IS NULL OR login.privilege <> " + admin + " OR " + other;
  if (change == UserChange::Update)
    return {{"UPDATE login" + join + " SET ", Spliced::SetList},
            {" WHERE login.ID = ", Spliced::Id},
            {" AND (", Spliced::Level},
            {" = " + admin + " OR " + stays + ")"}};
  return {{std::string("DELETE ") + (joined ? "login FROM login" : "FROM login") + join + " WHERE login.ID = ", Spliced::Id},
          {" AND (" + stays + ")"}};
}

// The statement as a script's string: each SQL piece quoted, each value
// joined to it by the language's operator.
std::string statementText(const std::vector<StatementPiece>& pieces, std::string_view joinOp,
                          const std::function<std::string(Spliced)>& value) {
  std::string text = "\"";
  for (const StatementPiece& piece : pieces) {
    text += piece.sql;
    if (piece.then != Spliced::None) text += "\" " + std::string(joinOp) + " " + value(piece.then) + " " + std::string(joinOp) + " \"";
  }
  return text + "\"";
}

constexpr const char* kStatementComment[] = {"the user changes only while another administrator stays.",
                                             "the user goes only while another administrator stays."};

const char* commentOf(UserChange change) { return kStatementComment[change == UserChange::Update ? 0 : 1]; }

// The verdict once the statement changed no row and the user is still
// there: it kept the last administrator when it was a delete, or an update
// from an administrator's level to a lower one; else the user held these
// values already. Each script spells the stored level, the new one and
// its operators its own way.
struct VerdictSpelling {
  std::string stored;
  // The stored level is read as text (VBScript's recordset field & "").
  bool storedAsText = false;
  std::string_view equals;
  std::string_view andOp;
  std::string newLevel;
};

std::string lastAdministratorKept(const VerdictSpelling& s) {
  const std::string level = administratorLevel();
  return s.stored + " " + std::string(s.equals) + " " + (s.storedAsText ? "\"" + level + "\"" : level) + " " +
         std::string(s.andOp) + " " + s.newLevel + " < " + level;
}

}  // namespace

bool lastAdministratorVerdictMarkedBy(std::string_view line) { return line == "// kelo:last-administrator"; }

void writePhpLastAdministratorVerdict(Printer& out) {
  // keloUserChange takes no level for a delete.
  out.print({{"kept", lastAdministratorKept(
                                       {.stored = "(int)$row[0]", .equals = "==", .andOp = "&&", .newLevel = "(int)$level"})}}, R"(
    return ($level === null || («kept»)) ? 'last' : 'done';
  )");
}

void writePhpUserChangeStatement(Printer& out, UserChange change) {
  const auto value = [](Spliced v) -> std::string {
    return v == Spliced::SetList ? "$updatefields" : v == Spliced::Id ? "$ID" : "$privilege";
  };
  out.print({{"comment", commentOf(change)},
             {"statement", statementText(userChangeStatement(change, OtherAsked::Joined), ".", value)}},
            R"X(
    // One statement: «comment»
    $Query = «statement»;
  )X");
}

std::string phpUserChangeRun(UserChange change) {
  return change == UserChange::Update ? "($keloChange = keloUserChange($Link, $Query, $ID, $privilege)) == 'done'"
                                      : "($keloChange = keloUserChange($Link, $Query, $ID, null)) == 'done'";
}

void writeAspUserChangeStatement(Printer& out, const RunContext& run, UserChange change) {
  // MySQL's SQL joins the other administrator; a SQL Server database locks
  // what its subquery reads only when told, any other as it reads.
  const OtherAsked asked = run.options().sqlDialect() == Database::MySql ? OtherAsked::Joined
                           : run.options().is(Database::SqlServer)       ? OtherAsked::InLockedSubquery
                                                                         : OtherAsked::InSubquery;
  const auto value = [](Spliced v) -> std::string {
    return v == Spliced::SetList ? "updatefield" : v == Spliced::Id ? "ID" : "privilege";
  };
  out.print({{"comment", commentOf(change)}, {"statement", statementText(userChangeStatement(change, asked), "&", value)}},
            R"~(
    ' One statement: «comment»
    query = «statement»
  )~");
}

void writeAspUserChangeRun(Printer& out, UserChange change) {
  out.print({{"last", change == UserChange::Update ? lastAdministratorKept({.stored = "keloFound(0) & \"\"",
                                                                                  .storedAsText = true,
                                                                                  .equals = "=",
                                                                                  .andOp = "And",
                                                                                  .newLevel = "privilege"}) : "True"},
             {"change", [&] { writeAspTrapped(out, "connect.execute query, affected", kAspUserTrap); }},
             {"read", [&] { writeAspTrapped(out, R"(Set keloFound = connect.execute("SELECT login.privilege FROM login WHERE login.ID = " & ID))", kAspUserTrap); }}},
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
