#include "writers/common/number_ranges.h"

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

bool phpWholeNumberLimitsMarkedBy(std::string_view line) { return line == "// kelo:whole-number-limits"; }

void writePhpWholeNumberLimits(Printer& out) {
  out.print("$limits = array();");
  for (const WholeNumberType& t : kWholeNumberTypes)
    out.print({{"name", t.name}, {"top", t.top}, {"low", t.low}, {"unsignedTop", t.unsignedTop}},
              "$limits['«name»'] = array('«top»', '«low»', '«unsignedTop»');");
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
