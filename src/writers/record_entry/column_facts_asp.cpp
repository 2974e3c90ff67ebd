// ASP's checks of a value against its column, before any SQL.

#include "writers/record_entry/column_facts.h"

#include <optional>

#include "generate/page_sentences.h"
#include "writers/common/asp_error_trap.h"
#include "writers/common/number_ranges.h"
#include "writers/common/number_refusals.h"
#include "writers/common/value_patterns.h"

namespace kelo {
namespace {

// What the recordset does not tell, from MySQL's catalogue: an ENUM's or a
// SET's list, and a decimal's sign (UNSIGNED). Elsewhere none.
void writeAspCatalogueFacts(Printer& out, const DbName& table, std::optional<Database> database) {
  if (!database) {
    out.line(R"(Set keloChoices = Server.CreateObject("Scripting.Dictionary"))");
    return;
  }
  const auto read = [&] {
    if (database != Database::MySql) return;
    const auto scope = out.withVars({{"table", OutsideText{table}}, {"wholeNumberTypes", aspCatalogueWholeNumberTypes()}});
    writeAspTrapped(out, R"X(
      Set keloLists = connect.execute("SELECT COLUMN_NAME, DATA_TYPE, COLUMN_TYPE, CHARACTER_SET_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '«table:sqltext,vb»' AND (DATA_TYPE IN ('enum', 'set'«wholeNumberTypes») OR (DATA_TYPE IN ('decimal', 'numeric') AND COLUMN_TYPE LIKE '%unsigned%'))")
      If Err.Number <> 0 Then Set keloLists = Nothing)X",
                    {.number = ""});
  };
  // A list that cannot be read leaves the database to refuse a value.
  out.print({{"read", read}}, R"X(
    ' Each ENUM's, SET's, unsigned decimal's and MEDIUMINT's type, from the
    ' catalogue: a value outside a list or a range, or below 0, is refused,
    ' its field named, before any SQL.
    Set keloChoices = Server.CreateObject("Scripting.Dictionary")
    keloChoices.CompareMode = 1
    Set keloLists = Nothing
    «read»
    If Not keloLists Is Nothing Then
         Do Until keloLists.EOF
              keloChoices(keloLists(0) & "") = Array(LCase(keloLists(1) & ""), keloLists(2) & "", LCase(keloLists(3) & ""))
              keloLists.MoveNext
         Loop
         keloLists.Close
    End If)X");
}

}  // namespace

void writeAspColumnFacts(Printer& out, const DbName& table, std::optional<Database> database) {
  out.print({{"table", OutsideText{table}},
             {"catalogue", [&] { writeAspCatalogueFacts(out, table, database); }},
             {"numberRange", [&] { writeAspNumberRange(out); }},
             {"wholeTypes", aspWholeNumberTypes()},
             {"notWhole", std::string(kNotAWholeNumber)},
             {"notANumber", std::string(kNotANumber)},
             {"numberPattern", valuePattern(ValueForm::TypedNumber)},
             {"wholePattern", valuePattern(ValueForm::WholeNumber)},
             {"wholeWithZerosPattern", valuePattern(ValueForm::WholeWithZeros)},
             {"tooManyDecimal", sentenceExpression(Script::Asp, kTooManyDecimal.text, {{"typed", "(Len(value) - point)"}})},
             {"tooManyDecimals", sentenceExpression(Script::Asp, kTooManyDecimals.text,
                                                    {{"most", "places"}, {"typed", "(Len(value) - point)"}})}},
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
    «catalogue»
    ' Why a value does not fit its column, in the visitor's words; "" when it fits.
    Function keloUnfit(name, value, number)
         Dim column, places, point, digits, top, low, range, keloUnsigned, keloFact, keloDecimals, keloForm
         keloUnfit = ""
         If keloColumns Is Nothing Then Exit Function
         On Error Resume Next
         Set column = keloColumns.Fields(name)
         If Err.Number <> 0 Then
              Err.Clear
              Exit Function
         End If
         On Error GoTo 0
         If number Then
              Select Case column.Type
              Case «wholeTypes»
                   places = 0
              Case keloAdDecimal, keloAdNumeric
                   places = column.NumericScale
              Case Else
                   places = -1
              End Select
              ' Its form first, as the column asks: digits alone where it holds
              ' whole numbers (a decimal of no places takes a point and zeros
              ' after them), any number elsewhere.
              Set keloForm = New RegExp
              keloForm.Pattern = "«numberPattern»"
              If places = 0 Then keloForm.Pattern = "«wholePattern»"
              If places = 0 And (column.Type = keloAdDecimal Or column.Type = keloAdNumeric) Then keloForm.Pattern = "«wholeWithZerosPattern»"
              If Not keloForm.Test(value & "") Then
                   If places = 0 Then keloUnfit = "«notWhole»" Else keloUnfit = "«notANumber»"
                   Exit Function
              End If
              ' A decimal is judged by its value: zeros after its last digit
              ' lose nothing (93.60 is 93.6, 93.0 a whole 93).
              point = InStr(value, ".")
              keloDecimals = 0
              If point > 0 Then keloDecimals = Len(value) - point
              Do While keloDecimals > 0
                   If Mid(value, point + keloDecimals, 1) <> "0" Then Exit Do
                   keloDecimals = keloDecimals - 1
              Loop
              If places > 0 And keloDecimals > places Then
                   If places = 1 Then keloUnfit = «tooManyDecimal» Else keloUnfit = «tooManyDecimals»
              End If
              If keloUnfit <> "" Then Exit Function
              «numberRange»
         ElseIf column.DefinedSize > 0 Then
              keloUnfit = keloTextUnfit(column, value)
         End If
    End Function)X");
}

void writeAspColumnFacts(Printer& out, const RecordFacts& facts) { writeAspColumnFacts(out, facts.table, facts.database); }

}  // namespace kelo
