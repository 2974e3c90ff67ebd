#include "writers/common/number_ranges.h"

#include <vector>

#include "generate/page_sentences.h"
#include "writers/common/asp_ado_types.h"

namespace kelo {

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
    rows.push_back({{"name", t.name}, {"top", t.top}, {"low", t.low}, {"unsignedTop", t.unsignedTop}});
  out.print({{"limits", out.joined(rows, "'«name»' => array('«top»', '«low»', '«unsignedTop»')", ",\r\n               ")},
             {"belowZero", kBelowZeroReason},
             {"tooManyWholeDigits", sentenceExpression(Script::Php, kTooManyWholeDigits.text,
                                                       {{"most", "((int)$column[6] - (int)$column[4])"},
                                                        {"typed", "strlen($digits)"}})},
             {"outOfRange", sentenceExpression(Script::Php, kOutOfRange.text,
                                               {{"from", "($unsigned ? '0' : '-' . $limits[$type][1])"},
                                                {"to", "$limits[$type][$unsigned ? 2 : 0]"}})}},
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
    // after the minus sign) and its largest unsigned.
    $limits = array(«limits»);
    if (isset($limits[$type]))
    {
         $top = $limits[$type][$unsigned ? 2 : ($negative ? 1 : 0)];
         if (strlen($digits) > strlen($top) || (strlen($digits) == strlen($top) && strcmp($digits, $top) > 0))
              return «outOfRange»;
    })X");
}

std::optional<AspRangeCases> aspRangeCasesMarkedBy(std::string_view line) {
  if (line == "' kelo:whole-number-ranges") return AspRangeCases::ByAdoType;
  if (line == "' kelo:catalogue-number-ranges") return AspRangeCases::ByCatalogueType;
  return std::nullopt;
}

void writeAspRangeCases(Printer& out, AspRangeCases cases) {
  for (const WholeNumberType& t : kWholeNumberTypes) {
    if (cases == AspRangeCases::ByAdoType && t.adoType != ado::kEmpty) {
      // Its signed and its unsigned ADO type.
      out.print({{"ado", aspAdoTypeName(t.adoType)}, {"name", t.name}, {"top", t.top}, {"low", t.low}}, R"X(
        Case «ado»  ' «name»
             top = "«top»"
             low = "«low»")X");
      out.print({{"ado", aspAdoTypeName(t.adoUnsignedType)}, {"top", t.unsignedTop}}, R"X(
        Case «ado»
             top = "«top»"
             keloUnsigned = True)X");
    }
    // A whole-number type ADO reads as another (a MEDIUMINT as an INT):
    // its own range, as PHP's.
    if (cases == AspRangeCases::ByCatalogueType && t.adoType == ado::kEmpty && t.name != "integer") {
      out.print({{"name", t.name}, {"top", t.top}, {"low", t.low}, {"unsignedTop", t.unsignedTop}}, R"X(
        Case "«name»"
             keloUnsigned = InStr(LCase(keloFact(1)), "unsigned") > 0
             If keloUnsigned Then
                  top = "«unsignedTop»"
                  low = ""
             Else
                  top = "«top»"
                  low = "«low»"
             End If)X");
    }
  }
}

std::string aspCatalogueWholeNumberTypes() {
  std::string types;
  for (const WholeNumberType& t : kWholeNumberTypes)
    if (t.adoType == ado::kEmpty && t.name != "integer") types += ", '" + std::string(t.name) + "'";
  return types;
}

}  // namespace kelo
