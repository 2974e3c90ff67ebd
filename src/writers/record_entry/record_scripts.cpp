#include "writers/record_entry/record_scripts.h"

#include <string>

#include "writers/record_entry/record_values.h"

namespace kelo {

void writePhpConnect(Printer& out) {
  out.lines(R"(require("«pageBaseName»_connect.php");

$Link = mysql_pconnect ($Host, $User, $Password);
mysql_select_db($DBName, $Link);)");
}

void writePhpItemNumber(Printer& out, bool braced) {
  out.raw("$itemNumber = 0;");
  out.raw("if (isset($HTTP_GET_VARS['itemNumber']))");
  if (braced) {
    out.raw("{");
    out.raw("$itemNumber = (int)$HTTP_GET_VARS['itemNumber'];");
    out.raw("}");
  } else {
    out.raw("     $itemNumber = (int)$HTTP_GET_VARS['itemNumber'];");
  }
  out.raw("if ($itemNumber < 0)");
  out.raw("     $itemNumber = 0;");
}

void writePhpResultsScreen(Printer& out, std::optional<int> perPage, std::string_view indent) {
  if (!perPage) {
    // Without paging the results page has one page.
    out.line("$screen = 1;");
    return;
  }
  const std::string pages = std::to_string(*perPage);
  out.raw(std::string(indent) + "if (($itemNumber / " + pages + " ) < ceil($itemNumber / " + pages + "))");
  out.raw("      {");
  out.raw("      $screen = ceil($itemNumber / " + pages + ");");
  out.raw("      }");
  out.raw("      else");
  out.raw("      {");
  out.raw("      $screen = ceil($itemNumber / " + pages + ") + 1;");
  out.raw("      }");
}

void writeAspItemNumber(Printer& out, std::string_view fallback) {
  out.raw("Set keloDigits = New RegExp");
  out.raw(R"(keloDigits.Pattern = "^\d{1,9}$")");
  out.raw("If keloDigits.Test(itemNumber) Then");
  out.raw("     itemNumber = CLng(itemNumber)");
  out.raw("Else");
  out.raw("     itemNumber = " + std::string(fallback));
  out.raw("End If");
}

void writeAspNumberTest(Printer& out) {
  out.raw("Set keloNumber = New RegExp");
  out.raw("keloNumber.Pattern = \"" + std::string(kAspNumberPattern) + "\"");
}

}  // namespace kelo
