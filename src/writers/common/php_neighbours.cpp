/*
 * Prints PHP that finds the records before and after the shown one by running keloNeighbourQuery
 * twice, first looking before and then after. Each answer becomes a has-flag and a link argument.
 * The row's other key columns are first joined in C++ into one SQL condition. The flags start from
 * $itemNumber against $total_results, so a walk that stops early leaves those counted values.
 */
#include "writers/common/php_neighbours.h"

#include <string>
#include <vector>

#include "generate/page_names.h"

namespace kelo {

void writePhpNeighbours(Printer& out, const StoredKey& key, const RowKey& rowKey) {
  // «table» and «uniqueKey» stay in scope for every print below until this function returns.
  const auto scope = out.withVars({{"table", key.table}, {"uniqueKey", key.column}});
  std::vector<Printer::VarList> parts;
  for (std::size_t i = 0; i < rowKey.columns.size(); ++i) {
    // Each further key column's value is read back from $Row under its RowKey parameter alias,
    // cast to string.
    const std::string stored = out.filled({{"p", RowKey::parameter(i)}}, "(string)$Row['«p»']");
    parts.push_back({{"column", rowKey.columnSql(out, i, "sqlid,phpq")}, {"value", rowKey.phpSql(i, stored)}});
  }
  // With two columns the result reads `" AND a = " . v0 . " AND b = " . v1`; with none it is
  // empty, and "\"\"" is passed instead so the PHP call still gets its argument.
  const std::string rowSql = out.joined(parts, R"(" AND «column» = " . «value»)", " . ");
  // The neighbour's key comes back as stored: bytes go into the link as
  // hexadecimal, as every link carries them.
  const std::string neighbour = "(string)$keloNeighbour['keloNeighbour']";
  // In the PHP, an empty query from keloNeighbourQuery stops both walks. A failed or counted
  // answer stops at that walk, so the after-walk is skipped. $keloWalked turns true only once the
  // after-walk has answered. The rest of the key is appended to the link only when RowKey has
  // columns.
  out.print({{"keySql", key.phpSql()},
             {"neighbourKey", key.form == KeyForm::Bytes ? out.filled({{"key", neighbour}}, "strtoupper(bin2hex(«key»))")
                                                         : neighbour},
             {"keyArg", std::string(PageParameters::kKey)},
             {"rowSql", rowSql.empty() ? "\"\"" : rowSql},
             {"select", rowKey.phpSelect(out)},
             {"argument", rowKey.empty() ? "" : out.filled({{"argument", rowKey.phpArgument("$keloNeighbour")}}, " . «argument»")}},
            R"(
    $keloHasPrevious = $itemNumber > 0 && $itemNumber <= $total_results;
    $keloHasNext = $itemNumber >= 0 && $itemNumber < $total_results;
    $keloPreviousArg = "";
    $keloNextArg = "";
    // Whether both walks answered (else the places come from the count).
    $keloWalked = false;
    $keloOrderTerms = keloOrderCompared($Link, "«table:sqltext,phpq»", $keloOrderTerms);
    foreach (array(true, false) as $keloBefore)
    {
         $keloQuery = keloNeighbourQuery("«table:sqlid,phpq»", "«uniqueKey:sqlid,phpq»", «keySql», «rowSql», "«select»", $whereclause, $keloOrderTerms, $keloBefore);
         if ($keloQuery === '')
              break;
         $keloNeighbours = mysql_query($keloQuery, $Link);
         $keloNeighbour = $keloNeighbours ? mysql_fetch_assoc($keloNeighbours) : false;
         // A value longer than ORDER BY sorts on, or a failed query: counted.
         if (!$keloNeighbours || ($keloNeighbour && $keloNeighbour['keloCounted']))
              break;
         $keloArg = $keloNeighbour ? "&«keyArg»=" . urlencode(«neighbourKey»)«argument» : "";
         if ($keloBefore)
         {
              $keloHasPrevious = (bool)$keloNeighbour;
              $keloPreviousArg = $keloArg;
         }
         else
         {
              $keloHasNext = (bool)$keloNeighbour;
              $keloNextArg = $keloArg;
              $keloWalked = true;
         }
    }
  )");
}

}  // namespace kelo
