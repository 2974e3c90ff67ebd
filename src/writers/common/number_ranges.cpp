#include "writers/common/number_ranges.h"

#include <vector>

#include "generate/page_sentences.h"
#include "writers/common/asp_ado_types.h"

namespace kelo {

std::string outOfRangeReason(const WholeNumberType& type, bool unsignedColumn) {
  const std::string from = unsignedColumn ? "0" : "-" + std::string(type.low);
  const std::string_view to = unsignedColumn ? type.unsignedTop : type.top;
  return "too large or too small for its field, which takes " + from + " to " + std::string(to) + ".";
}

std::string aspWholeNumberTypes() {
  std::string list;
  for (const WholeNumberType& t : kWholeNumberTypes) {
    if (t.adoType == ado::kEmpty) continue;
    list += (list.empty() ? "" : ", ") + std::string(aspAdoTypeName(t.adoType)) + ", " +
            std::string(aspAdoTypeName(t.adoUnsignedType));
  }
  return list;
}

void writePhpNumberRange(Printer& out) {
  std::vector<Printer::VarList> rows;
  for (const WholeNumberType& t : kWholeNumberTypes)
    rows.push_back({{"name", t.name},
                    {"top", t.top},
                    {"low", t.low},
                    {"unsignedTop", t.unsignedTop},
                    {"signed", outOfRangeReason(t, false)},
                    {"unsigned", outOfRangeReason(t, true)}});
  out.print({{"limits", out.joined(rows, "'«name»' => array('«top»', '«low»', '«unsignedTop»', '«signed»', '«unsigned»')", ",\r\n               ")},
             {"belowZero", kBelowZeroReason},
             {"tooManyWholeDigits", sentenceExpression(Script::Php, kTooManyWholeDigits.text,
                                                       {{"most", "((int)$column[6] - (int)$column[4])"},
                                                        {"typed", "strlen($digits)"}})}},
            R"X(
    // The column's range, its digits compared as text: no number
    // is too long to be read.
    $unsigned = strpos(strtolower((string)$column[7]), 'unsigned') !== false;
    $negative = $value[0] === '-';
    $digits = ltrim($value, '+-');
    if (($point = strpos($digits, '.')) !== false)
         $digits = substr($digits, 0, $point);
    $digits = ltrim($digits, '0');
    if ($unsigned && $negative && preg_match('/[1-9]/', $value))
         return '«belowZero»';
    if ($decimal && $column[6] !== null && strlen($digits) > (int)$column[6] - (int)$column[4])
         return «tooManyWholeDigits»;
    // Each whole-number type's largest value, its smallest (as digits
    // after the minus sign), its largest unsigned, and the refusals.
    $limits = array(«limits»);
    if (isset($limits[$type]))
    {
         $top = $limits[$type][$unsigned ? 2 : ($negative ? 1 : 0)];
         if (strlen($digits) > strlen($top) || (strlen($digits) == strlen($top) && strcmp($digits, $top) > 0))
              return $limits[$type][$unsigned ? 4 : 3];
    })X");
}

namespace {

// Each whole-number type's two Case branches in the column's Select Case
// (its signed and its unsigned ADO type), each with its range and refusal.
void writeAspRangeCases(Printer& out) {
  for (const WholeNumberType& t : kWholeNumberTypes) {
    if (t.adoType == ado::kEmpty) continue;
    out.print({{"ado", aspAdoTypeName(t.adoType)},
               {"name", t.name},
               {"top", t.top},
               {"low", t.low},
               {"reason", outOfRangeReason(t, false)}},
              R"X(
      Case «ado»  ' «name»
           top = "«top»"
           low = "«low»"
           range = "«reason»")X");
    out.print({{"ado", aspAdoTypeName(t.adoUnsignedType)},
               {"top", t.unsignedTop},
               {"reason", outOfRangeReason(t, true)}},
              R"X(
      Case «ado»
           top = "«top»"
           keloUnsigned = True
           range = "«reason»")X");
  }
}

// A whole-number type ADO reads as another (a MEDIUMINT as an INT), by the
// catalogue's type in keloChoices: its own range and refusal, as PHP's.
void writeAspCatalogueRangeCases(Printer& out) {
  for (const WholeNumberType& t : kWholeNumberTypes) {
    if (t.adoType != 0 || t.name == "integer") continue;
    out.print({{"name", t.name},
               {"top", t.top},
               {"low", t.low},
               {"unsignedTop", t.unsignedTop},
               {"signed", outOfRangeReason(t, false)},
               {"unsigned", outOfRangeReason(t, true)}},
              R"X(
           Case "«name»"
                keloUnsigned = InStr(LCase(keloFact(1)), "unsigned") > 0
                If keloUnsigned Then
                     top = "«unsignedTop»"
                     low = ""
                     range = "«unsigned»"
                Else
                     top = "«top»"
                     low = "«low»"
                     range = "«signed»"
                End If)X");
  }
}

}  // namespace

std::string aspCatalogueWholeNumberTypes() {
  std::string types;
  for (const WholeNumberType& t : kWholeNumberTypes)
    if (t.adoType == 0 && t.name != "integer") types += ", '" + std::string(t.name) + "'";
  return types;
}

void writeAspNumberRange(Printer& out) {
  out.print({{"cases", [&] { writeAspRangeCases(out); }},
             {"catalogueCases", [&] { writeAspCatalogueRangeCases(out); }},
             {"belowZero", kBelowZeroReason},
             {"tooManyWholeDigits", sentenceExpression(Script::Asp, kTooManyWholeDigits.text,
                                                       {{"most", "(column.Precision - places)"}, {"typed", "Len(digits)"}})}},
            R"X(
    ' The column's range, its digits compared as text: no number
    ' is too long to be read.
    digits = value
    If Left(digits, 1) = "-" Or Left(digits, 1) = "+" Then digits = Mid(digits, 2)
    If InStr(digits, ".") > 0 Then digits = Left(digits, InStr(digits, ".") - 1)
    Do While Left(digits, 1) = "0"
         digits = Mid(digits, 2)
    Loop
    top = ""
    low = ""
    keloUnsigned = False
    Select Case column.Type
    «cases»
    Case keloAdDecimal, keloAdNumeric
         ' The recordset tells no decimal's sign; the catalogue does.
         If keloChoices.Exists(name) Then
              keloFact = keloChoices(name)
              keloUnsigned = InStr(LCase(keloFact(1)), "unsigned") > 0
         End If
    End Select
    If keloChoices.Exists(name) Then
         keloFact = keloChoices(name)
         Select Case keloFact(0)
         «catalogueCases»
         End Select
    End If
    If keloUnsigned And Left(value, 1) = "-" Then
         With New RegExp
              .Pattern = "[1-9]"
              If .Test(value) Then keloUnfit = "«belowZero»"
         End With
         If keloUnfit <> "" Then Exit Function
    End If
    If column.Type = keloAdDecimal Or column.Type = keloAdNumeric Then
         If Len(digits) > column.Precision - places Then keloUnfit = «tooManyWholeDigits»
    End If
    If top <> "" Then
         If Left(value, 1) = "-" And low <> "" Then
              If Len(digits) > Len(low) Or (Len(digits) = Len(low) And digits > low) Then keloUnfit = range
         ElseIf Len(digits) > Len(top) Or (Len(digits) = Len(top) And digits > top) Then
              keloUnfit = range
         End If
    End If)X");
}

}  // namespace kelo
