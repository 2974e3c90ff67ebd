#include "writers/common/item_number.h"

#include <string>

#include "generate/page_names.h"
#include "writers/common/value_patterns.h"

namespace kelo {

std::string phpItemNumber(std::string_view from) {
  const std::string read = std::string(from) + "['" + std::string(PageParameters::kItemNumber) + "']";
  return "(isset(" + read + ") && is_string(" + read + ") && preg_match('/" + valuePattern(ValueForm::ItemNumber) +
         "/D', " + read + ") ? (int)" + read + " : 0)";
}

void writeAspItemNumber(Printer& out, std::string_view fallback) {
  out.print({{"fallback", fallback}, {"pattern", valuePattern(ValueForm::ItemNumber)}}, R"(
    Set keloDigits = New RegExp
    keloDigits.Pattern = "«pattern»"
    If keloDigits.Test(itemNumber) Then
         itemNumber = CLng(itemNumber)
    Else
         itemNumber = «fallback»
    End If
    )");
}

}  // namespace kelo
