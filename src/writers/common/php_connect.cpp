/*
 * Prints the PHP lines that require the settings file, open a persistent MySQL connection into
 * $Link and select $DBName. The three flags change only blanks and an empty line. The connect call
 * reads $Host, $User and $Password, which these lines never set themselves.
 */
#include "writers/common/php_connect.h"

namespace kelo {

void writePhpConnect(Printer& out, const PhpConnect& connect) {
  out.print({{"settings", connect.settings},
             {"blankLine", [&] { if (connect.blankLine) out.raw(""); }},
             {"space", connect.spaceBeforeParen ? " " : ""},
             {"trailing", connect.trailingBlank ? " " : ""}},
            R"(
    require("«settings»");
    «blankLine»
    $Link = mysql_pconnect«space»($Host, $User, $Password);
    mysql_select_db($DBName, $Link);«trailing»)");
}

}  // namespace kelo
