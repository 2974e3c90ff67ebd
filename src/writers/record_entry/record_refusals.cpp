#include "writers/record_entry/record_refusals.h"

#include "writers/common/own_text.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "generate/literals.h"

namespace kelo {
namespace {

constexpr const char* kViewFixedReason =
    "These records are shown through a view that the database does not let change: nothing was stored.";
constexpr const char* kNoParentReason = "A value refers to a record that does not exist.";
constexpr const char* kTakenReason = "This record already exists: a value that must be unique is already taken.";

// The page's fields as the PHP array literal of name => label.
std::string phpLabels(const RecordFacts& facts) {
  std::string list;
  for (const auto& f : facts.fields) {
    if (f.autoKey || !f.stored) continue;
    if (!list.empty()) list += ", ";
    list += "'" + writtenInContexts(OutsideText{f.name}, "php", true) + "' => '" +
            writtenInContexts(OutsideText{f.label}, "php", true) + "'";
  }
  return "array(" + list + ")";
}

}  // namespace

void writePhpColumnFacts(Printer& out, const RecordFacts& facts) { writePhpColumnFacts(out, facts.table); }

namespace {

// Only MySQL's catalogue tells an ENUM's or a SET's list.
void writeAspEnumLists(Printer& out, const RecordFacts& facts) {
  if (!facts.mysql) return;
  out.print({{"table", OutsideText{facts.table}}}, R"X(
    On Error Resume Next
    Set keloLists = connect.execute("SELECT COLUMN_NAME, DATA_TYPE, COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '«table:sqltext,vb»' AND DATA_TYPE IN ('enum', 'set')")
    If Err.Number = 0 Then
         Do Until keloLists.EOF
              keloChoices(keloLists(0) & "") = Array(LCase(keloLists(1) & ""), keloLists(2) & "")
              keloLists.MoveNext
         Loop
    End If
    Err.Clear
    On Error GoTo 0)X");
}

// Why a value is not one its ENUM or SET column takes.
void writeAspOutsideFunction(Printer& out) {
  out.print(R"X(
    ' Why a value is not one its ENUM or SET column takes; "" when it is, or
    ' the column has no list. The database compares without case or
    ' trailing blanks, and takes a position in the list (ENUM) or a sum of
    ' the positions' bits (SET) too.
    Function keloOutside(name, value)
         Dim keloKind, keloListed, keloMembers, keloParts, keloI, keloJ, keloIn, keloList
         keloOutside = ""
         If Not keloChoices.Exists(name) Then Exit Function
         keloKind = keloChoices(name)(0)
         keloListed = Mid(keloChoices(name)(1), InStr(keloChoices(name)(1), "(") + 2)
         keloListed = Left(keloListed, Len(keloListed) - 2)
         keloMembers = Split(Replace(keloListed, "','", Chr(0)), Chr(0))
         keloList = ""
         For keloI = 0 To UBound(keloMembers)
              keloMembers(keloI) = Replace(keloMembers(keloI), "''", "'")
              keloList = keloList & ", " & keloMembers(keloI)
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
                   If LCase(RTrim(keloParts(keloI))) = LCase(RTrim(keloMembers(keloJ))) Then keloIn = True
              Next
              If Not keloIn Then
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

void writeAspColumnFacts(Printer& out, const RecordFacts& facts) {
  writeAspColumnFacts(out, facts.table);
  out.print({{"readLists", [&] { writeAspEnumLists(out, facts); }},
             {"outsideFunction", [&] { writeAspOutsideFunction(out); }},
             {"afterCleaningFunction", [&] { writeAspAfterCleaningFunction(out); }}},
            R"X(
    ' The list of each ENUM and SET column, from the catalogue: a value
    ' outside it is refused, its field and the list named, before any SQL.
    Set keloChoices = Server.CreateObject("Scripting.Dictionary")
    keloChoices.CompareMode = 1
    «readLists»
    «outsideFunction»
    «afterCleaningFunction»)X");
}

namespace {

// keloUnfit's range of a number: its digits compared as text with its
// column's bounds.
void writePhpNumberRange(Printer& out) {
  out.print(R"X(
    // The column's range, its digits compared as text: no number
    // is too long to be read.
    $unsigned = strpos(strtolower((string)$column[7]), 'unsigned') !== false;
    $negative = $value[0] === '-';
    $digits = ltrim($value, '+-');
    if (($point = strpos($digits, '.')) !== false)
         $digits = substr($digits, 0, $point);
    $digits = ltrim($digits, '0');
    if ($unsigned && $negative && preg_match('/[1-9]/', $value))
         return 'too small for its field, which takes no number below 0.';
    if ($decimal && $column[6] !== null && strlen($digits) > (int)$column[6] - (int)$column[4])
         return 'too large for its field, at most ' . ((int)$column[6] - (int)$column[4]) . ' digits before the point (' . strlen($digits) . ' typed).';
    // Each whole-number type's largest value, its smallest (as
    // digits after the minus sign) and its largest unsigned.
    $limits = array('tinyint' => array('127', '128', '255'), 'smallint' => array('32767', '32768', '65535'),
         'mediumint' => array('8388607', '8388608', '16777215'), 'int' => array('2147483647', '2147483648', '4294967295'),
         'integer' => array('2147483647', '2147483648', '4294967295'),
         'bigint' => array('9223372036854775807', '9223372036854775808', '18446744073709551615'));
    if (isset($limits[$type]))
    {
         $top = $limits[$type][$unsigned ? 2 : ($negative ? 1 : 0)];
         if (strlen($digits) > strlen($top) || (strlen($digits) == strlen($top) && strcmp($digits, $top) > 0))
              return 'too large or too small for its field, which takes ' . ($unsigned ? '0' : '-' . $limits[$type][1]) . ' to ' . $limits[$type][$unsigned ? 2 : 0] . '.';
    })X");
}

// keloUnfit's list of an ENUM or SET column.
void writePhpTextChoices(Printer& out) {
  out.print(R"X(
    // An ENUM takes one of its list's values, a SET any of them joined
    // by commas; the database compares them without case or trailing
    // blanks, and takes a position in the list (ENUM) or a sum of the
    // positions' bits (SET) too.
    if ($type == 'enum' || $type == 'set')
    {
         preg_match_all("/'((?:[^']|'')*)'/", (string)$column[7], $found);
         $listed = str_replace("''", "'", $found[1]);
         $lower = function_exists('mb_strtolower') ? 'mb_strtolower' : 'strtolower';
         $members = array();
         foreach ($listed as $member)
              $members[] = $lower(rtrim($member, ' '));
         $fits = preg_match('/^[0-9]{1,18}$/D', $value) && ($type == 'enum' ? (int)$value >= 1 && (int)$value <= count($members) : count($members) >= 63 || (int)$value < (1 << count($members)));
         if (!$fits)
         {
              $fits = true;
              foreach (($type == 'set' ? ($value === '' ? array() : explode(',', $value)) : array($value)) as $one)
                   if (!in_array($lower(rtrim($one, ' ')), $members, true))
                        $fits = false;
         }
         if (!$fits)
              return $type == 'enum' ? 'not one of the values its field takes: ' . implode(', ', $listed) . '.'
                   : 'not made of the values its field takes: ' . implode(', ', $listed) . ' (any of them, joined by commas).';
    })X");
}

}  // namespace

void writePhpColumnFacts(Printer& out, const std::string& table) {
  out.print({{"table", OutsideText{table}},
             {"numberRange", [&] { writePhpNumberRange(out); }},
             {"textChoices", [&] { writePhpTextChoices(out); }}},
            R"X(
    // What each column takes, from the database's catalogue: a value that
    // does not fit is refused, its field and the reason named, before any
    // SQL runs.
    $keloColumns = array();
    $keloFacts = mysql_query("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, CHARACTER_OCTET_LENGTH, NUMERIC_SCALE, CHARACTER_SET_NAME, NUMERIC_PRECISION, COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '«table:sqltext,phpq»'", $Link);
    while ($keloFacts && ($keloFact = mysql_fetch_row($keloFacts)))
         $keloColumns[$keloFact[0]] = $keloFact;
    // Why a value does not fit its column, in the visitor's words; "" when it
    // fits. typed: a rich text as the visitor typed it, before cleaning.
    function keloUnfit($columns, $name, $value, $number, $typed = null)
    {
         $column = isset($columns[$name]) ? $columns[$name] : array($name, '', null, null, null, null, null, '');
         $type = strtolower($column[1]);
         $decimal = in_array($type, array('decimal', 'numeric')) && $column[4] !== null;
         if ($number)
         {
              if (in_array($type, array('tinyint', 'smallint', 'mediumint', 'int', 'integer', 'bigint', 'year')) || ($decimal && (int)$column[4] == 0))
              {
                   if (!preg_match('/^[-+]?[0-9]+$/D', $value))
                        return 'not a whole number (digits only, without a point: 12).';
              }
              else
              {
                   if (!preg_match('/^[-+]?([0-9]+(\.[0-9]*)?|\.[0-9]+)$/D', $value))
                        return 'not a number (digits, with a point before any decimals: 12.50).';
                   $point = strpos($value, '.');
                   if ($decimal && $point !== false && strlen($value) - $point - 1 > (int)$column[4])
                        return 'at most ' . $column[4] . ' decimals (' . (strlen($value) - $point - 1) . ' typed).';
              }
              «numberRange»
              return '';
         }
         if (!preg_match('//u', $value))
              return 'holds bytes that are not text (not UTF-8): type it again, or paste it from another program.';
         if (preg_match('/[\x00-\x08\x0B\x0C\x0E-\x1F\x7F]/', $value))
              return 'holds a control character (a NUL byte, say), which a text may not hold.';
         «textChoices»
         if ($column[2] !== null)
         {
              // Characters of the UTF-8 checked above: its bytes but those
              // that continue a character (a long text costs no more to
              // count than to read).
              $length = strlen($value) - preg_match_all('/[\x80-\xBF]/', $value);
              if ($length > (int)$column[2] && $typed !== null && $typed !== $value)
                   return 'too long, at most ' . $column[2] . ' characters (' . (strlen($typed) - preg_match_all('/[\x80-\xBF]/', $typed)) . ' typed, ' . $length . ' after cleaning).';
              if ($length > (int)$column[2])
                   return 'too long, at most ' . $column[2] . ' characters (' . $length . ' typed).';
              if ($column[3] !== null && strlen($value) > (int)$column[3] && strncmp(strtolower((string)$column[5]), 'utf8', 4) == 0 && $typed !== null && $typed !== $value)
                   return 'too long, at most ' . $column[3] . ' bytes (' . strlen($typed) . ' typed, ' . strlen($value) . ' after cleaning).';
              if ($column[3] !== null && strlen($value) > (int)$column[3] && strncmp(strtolower((string)$column[5]), 'utf8', 4) == 0)
                   return 'too long, at most ' . $column[3] . ' bytes (' . strlen($value) . ' typed: accented letters and other signs take two bytes or more).';
         }
         return '';
    })X");
}

namespace {

// keloUnfit's range of a number: its digits compared as text with its
// column's type's bounds, or a decimal's digits before the point.
void writeAspNumberRange(Printer& out) {
  out.print(R"X(
    ' The column's range, its digits compared as text: no number
    ' is too long to be read.
    digits = value
    If Left(digits, 1) = "-" Or Left(digits, 1) = "+" Then digits = Mid(digits, 2)
    If InStr(digits, ".") > 0 Then digits = Left(digits, InStr(digits, ".") - 1)
    Do While Left(digits, 1) = "0"
         digits = Mid(digits, 2)
    Loop
    top = ""
    Select Case column.Type
    Case 16                            ' tinyint
         top = "127"
         low = "128"
    Case 17
         top = "255"
    Case 2                             ' smallint
         top = "32767"
         low = "32768"
    Case 18
         top = "65535"
    Case 3                             ' int
         top = "2147483647"
         low = "2147483648"
    Case 19
         top = "4294967295"
    Case 20                            ' bigint
         top = "9223372036854775807"
         low = "9223372036854775808"
    Case 21
         top = "18446744073709551615"
    Case 14, 131
         If places >= 0 And Len(digits) > column.Precision - places Then keloUnfit = "too large for its field, at most " & (column.Precision - places) & " digits before the point (" & Len(digits) & " typed)."
    End Select
    If top <> "" Then
         If low = "" Then
              If Left(value, 1) = "-" And digits <> "" Then
                   keloUnfit = "too small for its field, which takes no number below 0."
              ElseIf Len(digits) > Len(top) Or (Len(digits) = Len(top) And digits > top) Then
                   keloUnfit = "too large or too small for its field, which takes 0 to " & top & "."
              End If
         Else
              If Left(value, 1) = "-" Then
                   If Len(digits) > Len(low) Or (Len(digits) = Len(low) And digits > low) Then keloUnfit = "too large or too small for its field, which takes -" & low & " to " & top & "."
              ElseIf Len(digits) > Len(top) Or (Len(digits) = Len(top) And digits > top) Then
                   keloUnfit = "too large or too small for its field, which takes -" & low & " to " & top & "."
              End If
         End If
    End If)X");
}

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
         For i = 1 To Len(value)
              c = AscW(Mid(value, i, 1)) And &HFFFF&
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

}  // namespace

void writeAspColumnFacts(Printer& out, const std::string& table) {
  out.print({{"table", OutsideText{table}},
             {"numberRange", [&] { writeAspNumberRange(out); }},
             {"textLength", [&] { writeAspTextLength(out); }}},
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
    ' Why a value does not fit its column, in the visitor's words; "" when it fits.
    Function keloUnfit(name, value, number)
         Dim column, places, point, bytes, i, c, digits, top, low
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
              point = InStr(value, ".")
              If places = 0 And point > 0 Then
                   keloUnfit = "not a whole number (digits only, without a point: 12)."
              ElseIf places > 0 And point > 0 And Len(value) - point > places Then
                   keloUnfit = "at most " & places & " decimals (" & (Len(value) - point) & " typed)."
              End If
              If keloUnfit <> "" Then Exit Function
              «numberRange»
         ElseIf column.DefinedSize > 0 Then
              «textLength»
         End If
    End Function)X");
}

namespace {

// The columns of a foreign key that found no parent, by their labels.
void writePhpParentColumns(Printer& out) {
  out.print(R"X(
    // The columns of a foreign key that found no parent: those of the
    // page's columns the key's column list names.
    $keloParent = array();
    if ($keloErrno == 1452 && ($keloAt = strpos($keloError, 'FOREIGN KEY (')) !== false)
    {
         $keloList = substr($keloError, $keloAt + 13);
         $keloList = substr($keloList, 0, (int)strpos($keloList, ')'));
         foreach ($keloLabels as $keloName => $keloLabel)
              if (strpos($keloList, '`' . str_replace('`', '``', $keloName) . '`') !== false)
                   $keloParent[] = $keloLabel;
    })X");
}

// The columns of the unique index a duplicate met, by their labels.
void writePhpTakenColumns(Printer& out, const std::string& table) {
  out.print({{"table", OutsideText{table}}}, R"X(
    // The columns of the unique index the database names, from the
    // catalogue's list of the table's unique indexes.
    $keloTaken = array();
    if ($keloErrno == 1062 || $keloErrno == 1586)
    {
         $keloIndexes = mysql_query("SELECT INDEX_NAME, COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '«table:sqltext,phpq»' AND NON_UNIQUE = 0 ORDER BY INDEX_NAME, SEQ_IN_INDEX", $Link);
         while ($keloIndexes && ($keloIndex = mysql_fetch_row($keloIndexes)))
         {
              foreach (array("for key '" . $keloIndex[0] . "'", "for key '«table:phpq»." . $keloIndex[0] . "'") as $keloEnd)
                   if (substr($keloError, -strlen($keloEnd)) === $keloEnd)
                        $keloTaken[$keloIndex[1]] = isset($keloLabels[$keloIndex[1]]) ? $keloLabels[$keloIndex[1]] : $keloIndex[1];
         }
    })X");
}

}  // namespace

void writePhpRefusalReasons(Printer& out, const RunContext& run, const RecordFacts& facts, const std::string& ran) {
  out.print({{"tokenOk", phpChangeTokenMatches(run, "$HTTP_POST_VARS")},
             {"ran", ran},
             {"parentColumns", [&] { writePhpParentColumns(out); }},
             {"takenColumns", [&] { writePhpTakenColumns(out, facts.table); }},
             {"labels", phpLabels(facts)},
             {"viewFixed", std::string(ownText(kViewFixedReason))},
             {"noParent", std::string(ownText(kNoParentReason))},
             {"taken", std::string(ownText(kTakenReason))}},
            R"X(
    // Why nothing was stored, in the visitor's words; the database's
    // refusal is read from its error number, never from its text, in
    // which only the page's own column names and the table's own index
    // names (from the catalogue) are looked for, to name the fields by
    // their labels.
    if (count($keloRefused) == 0)
    {
    $keloErrno = «ran» ? mysql_errno($Link) : 0;
    $keloError = $keloErrno ? mysql_error($Link) : '';
    $keloLabels = «labels»;
    $keloNamed = '';
    if (in_array($keloErrno, array(1264, 1265, 1366, 1406)))
         foreach ($keloLabels as $keloName => $keloLabel)
              if (strpos($keloError, "'" . $keloName . "' at row") !== false || strpos($keloError, '`' . $keloName . '` at row') !== false)
                   $keloNamed = $keloLabel . ': ';
    «parentColumns»
    «takenColumns»
    if (!(«tokenOk»))
         $keloRefused[] = 'The form has expired or did not come from this site: open it again and send it once more.';
    elseif ($keloErrno == 1406 || $keloErrno == 1265)
    {
         foreach ($keloTexts as $keloName => $keloText)
              if (($keloWhy = keloUnfit($keloColumns, $keloName, $keloText[1], false)) != "")
                   $keloRefused[] = $keloText[0] . ': ' . $keloWhy;
         if (count($keloRefused) == 0 && $keloNamed != '')
              $keloRefused[] = $keloNamed . 'too long for its field.';
    }
    elseif (($keloErrno == 1062 || $keloErrno == 1586) && count($keloTaken) == 1)
         $keloRefused[] = implode('', $keloTaken) . ': this value is already taken by another record.';
    elseif ($keloErrno == 1062 || $keloErrno == 1586)
         $keloRefused[] = count($keloTaken) > 1 ? implode(', ', $keloTaken) . ': this combination of values is already taken by another record.' : '«taken»';
    elseif ($keloErrno == 1452 || $keloErrno == 1216)
         $keloRefused[] = count($keloParent) == 1 ? $keloParent[0] . ': no record it refers to has this value.' : (count($keloParent) > 1 ? implode(', ', $keloParent) . ': no record they refer to has these values.' : '«noParent»');
    elseif (in_array($keloErrno, array(1288, 1348, 1368, 1393, 1394, 1395, 1443, 1471)))
         $keloRefused[] = '«viewFixed»';
    elseif ($keloErrno == 1048 || $keloErrno == 1364)
         $keloRefused[] = 'A required field was left empty.';
    elseif ($keloErrno == 1366)
         $keloRefused[] = $keloNamed != '' ? $keloNamed . 'holds characters its field cannot store.' : 'A text holds characters its field cannot store.';
    elseif ($keloErrno == 1264)
         $keloRefused[] = $keloNamed != '' ? $keloNamed . 'too large or too small for its field.' : 'A number is too large or too small for its field.';
    elseif ($keloErrno == 1292)
         $keloRefused[] = 'A date is not one its field takes.';
    if (count($keloRefused) == 0)
         $keloRefused[] = 'The record could not be stored.';
    })X");
}

namespace {

// The field the database's refusal names, found by the page's own column
// names only and shown by its label.
Printer::Callback aspNamedField(Printer& out, const RecordFacts& facts, const std::string& reason) {
  return [&out, &facts, reason] {
    for (const auto& f : facts.fields) {
      if (f.autoKey || !f.stored) continue;
      out.print({{"name", OutsideText{f.name}}, {"reason", OutsideText{f.label + ": " + reason}}},
                R"X(
        If InStr(connect.Errors(0).Description, "'«name:vb»' at row") > 0 Or InStr(connect.Errors(0).Description, "`«name:vb»` at row") > 0 Then keloRefused = "«reason:vb»")X");
    }
  };
}

// The labels of the page's columns, by the column's name in keloLabel;
// another column keeps its name.
void writeAspLabelCases(Printer& out, const RecordFacts& facts) {
  out.line("Select Case keloLabel");
  for (const auto& f : facts.fields) {
    if (f.autoKey || !f.stored) continue;
    out.print({{"name", OutsideText{f.name}}, {"label", OutsideText{f.label}}}, R"X(
      Case "«name:vb»"
           keloLabel = "«label:vb»")X");
  }
  out.line("End Select");
}

// A value already taken: the columns of the unique index the database
// names, by their labels.
void writeAspTakenReason(Printer& out, const RecordFacts& facts) {
  out.print({{"table", OutsideText{facts.table}},
             {"labelCases", [&] { writeAspLabelCases(out, facts); }},
             {"taken", std::string(ownText(kTakenReason))}},
            R"X(
    ' The columns of the unique index the database names, from the
    ' catalogue's list of the table's unique indexes (keloError: the
    ' error's text, kept when the statement failed).
    keloTaken = ""
    keloCount = 0
    Set keloIndexes = Nothing
    Set keloIndexes = connect.execute("SELECT INDEX_NAME, COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '«table:sqltext,vb»' AND NON_UNIQUE = 0 ORDER BY INDEX_NAME, SEQ_IN_INDEX")
    If Not keloIndexes Is Nothing Then
         Do Until keloIndexes.EOF
              If Right(keloError, Len("for key '" & keloIndexes(0) & "'")) = "for key '" & keloIndexes(0) & "'" Or Right(keloError, Len("for key '«table:vb»." & keloIndexes(0) & "'")) = "for key '«table:vb»." & keloIndexes(0) & "'" Then
                   keloLabel = keloIndexes(1) & ""
                   «labelCases»
                   keloTaken = keloTaken & ", " & keloLabel
                   keloCount = keloCount + 1
              End If
              keloIndexes.MoveNext
         Loop
    End If
    If keloCount = 1 Then
         keloRefused = Mid(keloTaken, 3) & ": this value is already taken by another record."
    ElseIf keloCount > 1 Then
         keloRefused = Mid(keloTaken, 3) & ": this combination of values is already taken by another record."
    Else
         keloRefused = "«taken»"
    End If
  )X");
}

// No parent record: the page's columns in the list of the foreign key that
// found none, by their labels.
void writeAspNoParentReason(Printer& out, const RecordFacts& facts) {
  const auto parentColumns = [&] {
    for (const auto& f : facts.fields) {
      if (f.autoKey || !f.stored) continue;
      out.print({{"name", OutsideText{f.name}}, {"label", OutsideText{f.label}}}, R"X(
        If InStr(keloTaken, "`«name:vb»`") > 0 Then keloParent = keloParent & ", «label:vb»")X");
    }
  };
  out.print({{"parentColumns", parentColumns}, {"noParent", std::string(ownText(kNoParentReason))}}, R"X(
    ' The page's columns in the list of the foreign key that found no parent.
    keloTaken = keloError
    keloParent = ""
    If InStr(keloTaken, "FOREIGN KEY (") > 0 Then
         keloTaken = Mid(keloTaken, InStr(keloTaken, "FOREIGN KEY (") + 13)
         If InStr(keloTaken, ")") > 0 Then keloTaken = Left(keloTaken, InStr(keloTaken, ")") - 1)
         «parentColumns»
    Else
         keloTaken = ""
    End If
    If keloParent = "" Then
         keloRefused = "«noParent»"
    ElseIf InStr(Mid(keloParent, 3), ", ") > 0 Then
         keloRefused = Mid(keloParent, 3) & ": no record they refer to has these values."
    Else
         keloRefused = Mid(keloParent, 3) & ": no record it refers to has this value."
    End If
  )X");
}

// MySQL's refusals by their error numbers.
void writeAspDatabaseReasons(Printer& out, const RecordFacts& facts) {
  out.print({{"tooLong", aspNamedField(out, facts, "too long for its field.")},
             {"notStored", aspNamedField(out, facts, "holds characters its field cannot store.")},
             {"outOfRange", aspNamedField(out, facts, "too large or too small for its field.")},
             {"takenReason", [&] { writeAspTakenReason(out, facts); }},
             {"noParentReason", [&] { writeAspNoParentReason(out, facts); }},
             {"viewFixed", std::string(ownText(kViewFixedReason))}},
            R"X(
    ElseIf keloNative = 1406 Or keloNative = 1265 Then
         keloRefused = "A text is too long for its field."
         «tooLong»
    ElseIf keloNative = 1062 Or keloNative = 1586 Then
         «takenReason»
    ElseIf keloNative = 1452 Or keloNative = 1216 Then
         «noParentReason»
    ElseIf keloNative = 1288 Or keloNative = 1348 Or keloNative = 1368 Or keloNative = 1393 Or keloNative = 1394 Or keloNative = 1395 Or keloNative = 1443 Or keloNative = 1471 Then
         keloRefused = "«viewFixed»"
    ElseIf keloNative = 1048 Or keloNative = 1364 Then
         keloRefused = "A required field was left empty."
    ElseIf keloNative = 1366 Then
         keloRefused = "A text holds characters its field cannot store."
         «notStored»
    ElseIf keloNative = 1264 Then
         keloRefused = "A number is too large or too small for its field."
         «outOfRange»
    ElseIf keloNative = 1292 Then
         keloRefused = "A date is not one its field takes.")X");
}

}  // namespace

void writeAspRefusalReasons(Printer& out, const RunContext& run, const RecordFacts& facts,
                            const std::string& notFound) {
  const auto notFoundReason = [&] {
    if (notFound.empty()) return;
    out.print({{"test", notFound}}, R"X(
      ElseIf «test» Then
           keloRefused = "The record was not found: it may have been deleted meanwhile.")X");
  };
  out.print({{"tokenOk", aspChangeTokenMatches(run)},
             {"notFoundReason", notFoundReason},
             {"databaseReasons", [&] { if (facts.mysql) writeAspDatabaseReasons(out, facts); }}},
            R"X(
    ' Why nothing was stored, in the visitor's words; the database's
    ' refusal is read from its error number, never from its text.
    If keloRefused = "" Then
         If Not («tokenOk») Then
              keloRefused = "The form has expired or did not come from this site: open it again and send it once more."
         «notFoundReason»
         «databaseReasons»
         Else
              keloRefused = "The record could not be stored."
         End If
    End If)X");
}

void writeAspRefusalView(Printer& out, const std::string& formPage, bool staleForm) {
  const auto staleView = [&] {
    if (!staleForm) return;
    out.print({{"formPage", formPage}}, R"X(
      <% If keloChanged Then %>
      <table class="report" align="center" cellpadding="4" cellspacing="0">
      <tr><td class="strip">&nbsp;</td><td class="strip">Your value</td><td class="strip">Stored now</td></tr>
      <%=keloBoth%>
      </table>
      <p><div align='center'><a class="links" href="<%=Server.HTMLEncode(«formPage»)%>">Open the record as it is now</a></div>
      <% Else %>)X");
  };
  const auto staleEnd = [&] {
    if (staleForm) out.line("<% End If %>");
  };
  out.print({{"formPage", formPage}, {"staleView", staleView}, {"staleEnd", staleEnd}}, R"X(
    <div class='pagetext' align='center'><%=Replace(Server.HTMLEncode(keloRefused & ""), vbCrLf, "<br>")%></div>
    «staleView»
    <form method="post" action="<%=Server.HTMLEncode(«formPage»)%>" name="keloBack">
    <%
    ' What the visitor typed goes back to the form, which shows it again.
    For Each keloParam In Request.Form
         If keloParam <> "keloRetry" And Request.Form(keloParam).Count = 1 Then
              Response.Write "<input type=""hidden"" name=""" & Server.HTMLEncode(keloParam) & """ value=""" & Server.HTMLEncode(Request.Form(keloParam) & "") & """>" & vbCrLf
         End If
    Next
    %>
    <input type="hidden" name="keloRetry" value="1">
    <p><div align='center'><input type="submit" value="Back to the form"></div>
    </form>
    «staleEnd»)X");
}

std::string aspRetryCondition(const RunContext& run) {
  return "Request.Form(\"keloRetry\") = \"1\" And " + aspChangeTokenMatches(run);
}

void writePhpRefusalView(Printer& out, const std::string& formPage, bool staleForm) {
  const auto staleView = [&] {
    if (!staleForm) return;
    out.print({{"formPage", formPage}}, R"X(
      <?php
      if ($keloChanged)
      {
      ?>
      <table class="report" align="center" cellpadding="4" cellspacing="0">
      <tr><td class="strip">&nbsp;</td><td class="strip">Your value</td><td class="strip">Stored now</td></tr>
      <?=$keloBoth?>
      </table>
      <p><div align='center'><a class="links" href="<?=htmlspecialchars(«formPage», ENT_QUOTES, 'ISO-8859-1')?>">Open the record as it is now</a></div>
      <?php
      }
      else
      {
      ?>)X");
  };
  const auto staleEnd = [&] {
    if (!staleForm) return;
    out.print(R"X(
      <?php
      }
      ?>)X");
  };
  out.print({{"formPage", formPage}, {"staleView", staleView}, {"staleEnd", staleEnd}}, R"X(
    <?php
    foreach ($keloRefused as $keloReason)
    {
    ?>
    <div class='pagetext' align='center'><?=htmlspecialchars($keloReason, ENT_QUOTES, 'ISO-8859-1')?></div>
    <?php
    }
    ?>
    «staleView»
    <form method="post" action="<?=htmlspecialchars(«formPage», ENT_QUOTES, 'ISO-8859-1')?>" name="keloBack">
    <?php
    // What the visitor typed goes back to the form, which shows it again.
    foreach ($HTTP_POST_VARS as $keloName => $keloValue)
    {
         if (is_string($keloName) && is_string($keloValue) && $keloName !== 'keloRetry')
              echo '<input type="hidden" name="' . htmlspecialchars($keloName, ENT_QUOTES, 'ISO-8859-1') . '" value="' . htmlspecialchars($keloValue, ENT_QUOTES, 'ISO-8859-1') . '">' . "\n";
    }
    ?>
    <input type="hidden" name="keloRetry" value="1">
    <p><div align='center'><input type="submit" value="Back to the form"></div>
    </form>
    «staleEnd»)X");
}

std::string phpRetryCondition(const RunContext& run) {
  return "isset($HTTP_POST_VARS['keloRetry']) && " + phpChangeTokenMatches(run, "$HTTP_POST_VARS");
}

}  // namespace kelo
