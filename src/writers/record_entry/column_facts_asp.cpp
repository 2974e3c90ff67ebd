// ASP's checks of a value against its column, before any SQL.

#include "writers/record_entry/column_facts.h"

#include <optional>

#include "writers/common/asp_error_trap.h"
#include "writers/common/number_ranges.h"

namespace kelo {
namespace {

// What the recordset does not tell, from MySQL's catalogue: an ENUM's or a
// SET's list, a decimal's sign (UNSIGNED), and the decimals of a second a
// date and time or a TIME keeps (DATETIME_PRECISION). Elsewhere none.
void writeAspCatalogueFacts(Printer& out, const DbName& table, std::optional<Database> database) {
  if (!database) {
    out.line(R"(Set keloChoices = Server.CreateObject("Scripting.Dictionary"))");
    return;
  }
  const auto read = [&] {
    if (database != Database::MySql) return;
    const auto scope = out.withVars({{"table", OutsideText{table}}, {"wholeNumberTypes", aspCatalogueWholeNumberTypes()}});
    writeAspTrapped(out, R"X(
      Set keloLists = connect.execute("SELECT COLUMN_NAME, DATA_TYPE, COLUMN_TYPE, CHARACTER_SET_NAME, DATETIME_PRECISION FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '«table:sqltext,vb»' AND (DATA_TYPE IN ('enum', 'set', 'datetime', 'timestamp', 'time'«wholeNumberTypes») OR (DATA_TYPE IN ('decimal', 'numeric') AND COLUMN_TYPE LIKE '%unsigned%'))")
      If Err.Number <> 0 Then Set keloLists = Nothing)X",
                    {.number = ""});
  };
  // A list that cannot be read leaves the database to refuse a value.
  out.print({{"read", read}}, R"X(
    ' Each ENUM's, SET's, unsigned decimal's, MEDIUMINT's, date and time's
    ' and TIME's type, from the catalogue: a value outside a list or a
    ' range, below 0 or finer than the decimals of a second kept, is
    ' refused, its field named, before any SQL.
    Set keloChoices = Server.CreateObject("Scripting.Dictionary")
    keloChoices.CompareMode = 1
    Set keloLists = Nothing
    «read»
    If Not keloLists Is Nothing Then
         Do Until keloLists.EOF
              keloChoices(keloLists(0) & "") = Array(LCase(keloLists(1) & ""), keloLists(2) & "", LCase(keloLists(3) & ""), keloLists(4) & "")
              keloLists.MoveNext
         Loop
         keloLists.Close
    End If)X");
}

}  // namespace

void writeAspColumnFacts(Printer& out, const DbName& table, std::optional<Database> database) {
  // keloUnfit, which reads these, stands in the site's kelo_column_checks.asp.
  out.print({{"table", OutsideText{table}}, {"catalogue", [&] { writeAspCatalogueFacts(out, table, database); }}},
            R"X(
    ' What each column takes, from an empty recordset of the table: a value
    ' that does not fit is refused, its field and the reason named, before
    ' any SQL runs.
    Set keloColumns = Server.CreateObject("ADODB.Recordset")
    On Error Resume Next
    keloColumns.Open "SELECT * FROM «table:sqlid,vb» WHERE 1 = 0", connect
    If Err.Number <> 0 Then Set keloColumns = Nothing
    Err.Clear
    On Error GoTo 0
    «catalogue»)X");
}

void writeAspColumnFacts(Printer& out, const RecordFacts& facts) { writeAspColumnFacts(out, facts.table, facts.database); }

}  // namespace kelo
