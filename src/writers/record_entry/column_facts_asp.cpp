// ASP's checks of a value against its column, before any SQL.

#include "writers/record_entry/column_facts.h"

#include <optional>
#include "writers/common/asp_error_trap.h"
#include "writers/common/number_ranges.h"
#include "writers/common/number_refusals.h"
#include "writers/common/text_checks.h"

namespace kelo {
namespace {

// keloUnfit's length of a text: characters, or a long text's UTF-8 bytes.
void writeAspTextLength(Printer& out) {
  out.print(R"X(
    Select Case column.Type
    Case 129, 130, 200, 202            ' char, varchar: a length in characters
         If Len(value) > column.DefinedSize Then keloUnfit = "too long, at most " & column.DefinedSize & " characters (" & Len(value) & " typed)."
    Case 201, 203                      ' long texts: a length in bytes, as UTF-8 stores them
         ' More characters than bytes allowed is too long whatever they
         ' are: said without counting each one.
         If Len(value) > column.DefinedSize Then
              keloUnfit = "too long, at most " & column.DefinedSize & " bytes (" & Len(value) & " characters typed)."
              Exit Function
         End If
         bytes = 0
         For keloCharAt = 1 To Len(value)
              c = AscW(Mid(value, keloCharAt, 1)) And &HFFFF&
              If c < &H80 Then
                   bytes = bytes + 1
              ElseIf c < &H800 Then
                   bytes = bytes + 2
              ElseIf c >= &HD800& And c < &HDC00& Then
                   bytes = bytes + 4   ' with the low half that follows, one sign
              ElseIf c < &HD800& Or c >= &HE000& Then
                   bytes = bytes + 3
              End If
         Next
         If bytes > column.DefinedSize Then keloUnfit = "too long, at most " & column.DefinedSize & " bytes (" & bytes & " typed: accented letters and other signs take two bytes or more)."
    End Select)X");
}

// What the recordset does not tell, from MySQL's catalogue: an ENUM's or a
// SET's list, and a decimal's sign (UNSIGNED). Elsewhere none.
void writeAspCatalogueFacts(Printer& out, const DbName& table, std::optional<Database> database) {
  if (!database) {
    out.line(R"(Set keloChoices = Server.CreateObject("Scripting.Dictionary"))");
    return;
  }
  const auto read = [&] {
    if (database != Database::MySql) return;
    const auto scope = out.withVars({{"table", OutsideText{table}}});
    writeAspTrapped(out, R"X(
      Set keloLists = connect.execute("SELECT COLUMN_NAME, DATA_TYPE, COLUMN_TYPE, CHARACTER_SET_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '«table:sqltext,vb»' AND (DATA_TYPE IN ('enum', 'set') OR (DATA_TYPE IN ('decimal', 'numeric') AND COLUMN_TYPE LIKE '%unsigned%'))")
      If Err.Number <> 0 Then Set keloLists = Nothing)X",
                    {.number = ""});
  };
  // A list that cannot be read leaves the database to refuse a value.
  out.print({{"read", read}}, R"X(
    ' Each ENUM's, SET's and unsigned decimal's type, from the catalogue:
    ' a value outside a list, or below 0, is refused, its field named,
    ' before any SQL.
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

// Why a value is not one its ENUM or SET column takes.
void writeAspOutsideFunction(Printer& out) {
  out.print(R"X(
    ' Why a value is not one its ENUM or SET column takes; "" when it is, or
    ' the column has no list. The database compares without case or
    ' trailing blanks, and takes a position in the list (ENUM) or a sum of
    ' the positions' bits (SET) too. The catalogue writes its lists in
    ' utf8mb3: a member of a column that holds characters past it reads "?"
    ' where it has one, so such a member is neither shown nor matched, and
    ' a value the others do not take is left to the database, whose strict
    ' session refuses one that is no member (refused: it did).
    Function keloOutside(name, value, refused)
         Dim keloChoice, keloKind, keloListed, keloMembers, keloParts, keloI, keloJ, keloIn, keloList, keloWide, keloUnspelled
         keloOutside = ""
         If Not keloChoices.Exists(name) Then Exit Function
         ' The column's type, COLUMN_TYPE and character set.
         keloChoice = keloChoices(name)
         keloKind = keloChoice(0)
         If keloKind <> "enum" And keloKind <> "set" Then Exit Function
         keloWide = keloChoice(2) = "utf8mb4" Or keloChoice(2) = "utf16" Or keloChoice(2) = "utf16le" Or keloChoice(2) = "utf32"
         keloListed = Mid(keloChoice(1), InStr(keloChoice(1), "(") + 2)
         keloListed = Left(keloListed, Len(keloListed) - 2)
         keloMembers = Split(Replace(keloListed, "','", Chr(0)), Chr(0))
         keloList = ""
         keloUnspelled = 0
         For keloI = 0 To UBound(keloMembers)
              keloMembers(keloI) = Replace(keloMembers(keloI), "''", "'")
              If keloWide And InStr(keloMembers(keloI), "?") > 0 Then
                   keloUnspelled = keloUnspelled + 1
              Else
                   keloList = keloList & ", " & keloMembers(keloI)
              End If
         Next
         keloList = Mid(keloList, 3)
         With New RegExp
              .Pattern = "^[0-9]{1,9}$"
              If .Test(value) Then
                   If keloKind = "enum" And CLng(value) >= 1 And CLng(value) <= UBound(keloMembers) + 1 Then Exit Function
                   If keloKind = "set" And (UBound(keloMembers) >= 30 Or CDbl(value) < 2 ^ (UBound(keloMembers) + 1)) Then Exit Function
              End If
         End With
         If keloKind = "set" Then
              If value = "" Then Exit Function
              keloParts = Split(value, ",")
         Else
              keloParts = Array(value)
         End If
         For keloI = 0 To UBound(keloParts)
              keloIn = False
              For keloJ = 0 To UBound(keloMembers)
                   If Not (keloWide And InStr(keloMembers(keloJ), "?") > 0) Then
                        If LCase(RTrim(keloParts(keloI))) = LCase(RTrim(keloMembers(keloJ))) Then keloIn = True
                   End If
              Next
              If Not keloIn Then
                   If keloUnspelled > 0 And Not refused Then Exit Function
                   If keloUnspelled > 0 And keloList = "" Then
                        keloList = keloUnspelled & " value that the database's catalogue cannot spell"
                        If keloUnspelled > 1 Then keloList = keloUnspelled & " values that the database's catalogue cannot spell"
                   ElseIf keloUnspelled > 0 Then
                        keloList = keloList & " and " & keloUnspelled & " more that the database's catalogue cannot spell"
                   End If
                   If keloKind = "enum" Then
                        keloOutside = "not one of the values its field takes: " & keloList & "."
                   Else
                        keloOutside = "not made of the values its field takes: " & keloList & " (any of them, joined by commas)."
                   End If
                   Exit Function
              End If
         Next
    End Function)X");
}

void writeAspAfterCleaningFunction(Printer& out) {
  out.print(R"X(
    ' A rich text's length refusal with its length as typed beside the
    ' length once cleaned, which the refusal counted.
    Function keloAfterCleaning(reason, typed, cleaned)
         keloAfterCleaning = Replace(reason, "(" & Len(cleaned) & " typed)", "(" & Len(typed) & " typed, " & Len(cleaned) & " after cleaning)")
         If typed = cleaned Then keloAfterCleaning = reason
    End Function)X");
}

}  // namespace

void writeAspColumnFacts(Printer& out, const DbName& table, std::optional<Database> database) {
  out.print({{"table", OutsideText{table}},
             {"catalogue", [&] { writeAspCatalogueFacts(out, table, database); }},
             {"numberRange", [&] { writeAspNumberRange(out); }},
             {"textLength", [&] { writeAspTextLength(out); }},
             {"notWhole", std::string(kNotAWholeNumber)},
             {"notANumber", std::string(kNotANumber)}},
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
         Dim column, places, point, bytes, keloCharAt, c, digits, top, low, range, keloUnsigned, keloFact, keloDecimals, keloForm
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
              Case 2, 3, 16, 17, 18, 19, 20, 21  ' whole numbers
                   places = 0
              Case 14, 131                       ' decimal, numeric
                   places = column.NumericScale
              Case Else
                   places = -1
              End Select
              ' Its form first, as the column asks: digits alone where it holds
              ' whole numbers (a decimal of no places takes a point and zeros
              ' after them), any number elsewhere.
              Set keloForm = New RegExp
              keloForm.Pattern = "^[-+]?(\d+(\.\d*)?|\.\d+)$"
              If places = 0 Then keloForm.Pattern = "^[-+]?\d+$"
              If places = 0 And (column.Type = 14 Or column.Type = 131) Then keloForm.Pattern = "^[-+]?\d+(\.0*)?$"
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
                   If places = 1 Then keloUnfit = "at most 1 decimal (" Else keloUnfit = "at most " & places & " decimals ("
                   keloUnfit = keloUnfit & (Len(value) - point) & " typed)."
              End If
              If keloUnfit <> "" Then Exit Function
              «numberRange»
         ElseIf column.DefinedSize > 0 Then
              «textLength»
         End If
    End Function)X");
}

void writeAspColumnFacts(Printer& out, const RecordFacts& facts) {
  writeAspColumnFacts(out, facts.table, facts.database);
  writeAspOutsideFunction(out);
  writeAspAfterCleaningFunction(out);
}

void writeAspUnsearchableFunction(Printer& out) {
  out.print({{"control", kControlCharacterReason}}, R"X(
    ' Why a text criterion can find nothing, in the visitor's words; "" when
    ' it can: a control character, or more characters than its column holds.
    Function keloUnsearchable(name, value)
         Dim keloColumn
         keloUnsearchable = ""
         If keloControl.Test(value) Then
              keloUnsearchable = "«control»"
              Exit Function
         End If
         If keloColumns Is Nothing Then Exit Function
         On Error Resume Next
         Set keloColumn = keloColumns.Fields(name)
         If Err.Number <> 0 Then
              Err.Clear
              Exit Function
         End If
         On Error GoTo 0
         Select Case keloColumn.Type
         Case 129, 130, 200, 201, 202, 203  ' texts, as many characters as DefinedSize
              If keloColumn.DefinedSize > 0 And Len(value) > keloColumn.DefinedSize Then keloUnsearchable = "too long, at most " & keloColumn.DefinedSize & " characters (" & Len(value) & " typed): no value of its field holds it."
         End Select
    End Function)X");
}

}  // namespace kelo
