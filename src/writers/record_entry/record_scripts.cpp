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
  const auto read = [&] {
    if (braced) {
      out.print(R"(
        {
        $itemNumber = (int)$HTTP_GET_VARS['itemNumber'];
        }
        )");
    } else {
      const auto indent = out.withIndent(5);
      out.print(R"($itemNumber = (int)$HTTP_GET_VARS['itemNumber'];)");
    }
  };
  out.print({{"read", read}}, R"(
    $itemNumber = 0;
    if (isset($HTTP_GET_VARS['itemNumber']))
    «read»
    if ($itemNumber < 0)
         $itemNumber = 0;
    )");
}

void writePhpResultsScreen(Printer& out, std::optional<int> perPage, std::string_view indent) {
  if (!perPage) {
    // Without paging the results page has one page.
    out.line("$screen = 1;");
    return;
  }
  out.print({{"indent", indent}, {"pages", std::to_string(*perPage)}}, R"(
    «indent»if (($itemNumber / «pages» ) < ceil($itemNumber / «pages»))
          {
          $screen = ceil($itemNumber / «pages»);
          }
          else
          {
          $screen = ceil($itemNumber / «pages») + 1;
          }
    )");
}

void writeAspItemNumber(Printer& out, std::string_view fallback) {
  out.print({{"fallback", fallback}}, R"(
    Set keloDigits = New RegExp
    keloDigits.Pattern = "^\d{1,9}$"
    If keloDigits.Test(itemNumber) Then
         itemNumber = CLng(itemNumber)
    Else
         itemNumber = «fallback»
    End If
    )");
}

void writeAspNumberTest(Printer& out) {
  out.print({{"pattern", kAspNumberPattern}}, R"(
    Set keloNumber = New RegExp
    keloNumber.Pattern = "«pattern»"
    )");
}

}  // namespace kelo
