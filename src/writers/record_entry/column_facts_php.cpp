// PHP's checks of a value against its column, before any SQL.

#include "writers/record_entry/column_facts.h"

namespace kelo {

void writePhpColumnFacts(Printer& out, const DbName& table) {
  // keloUnfit, which reads these, stands in the site's kelo_column_checks.php.
  out.print({{"table", OutsideText{table}}}, R"X(
    // What each column takes, from the database's catalogue: a value that
    // does not fit is refused, its field and the reason named, before any
    // SQL runs.
    $keloColumns = array();
    $keloFacts = mysql_query("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, CHARACTER_OCTET_LENGTH, NUMERIC_SCALE, CHARACTER_SET_NAME, NUMERIC_PRECISION, COLUMN_TYPE, COLLATION_NAME, DATETIME_PRECISION FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '«table:sqltext,phpq»'", $Link);
    while ($keloFacts && ($keloFact = mysql_fetch_row($keloFacts)))
         $keloColumns[$keloFact[0]] = $keloFact;)X");
}

void writePhpColumnFacts(Printer& out, const RecordFacts& facts) { writePhpColumnFacts(out, facts.table); }

}  // namespace kelo
