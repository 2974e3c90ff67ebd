#include "writers/common/named_record.h"

#include "writers/common/numeric_key.h"

namespace kelo {

void writePhpNamedRecord(Printer& out, const NamedRecord& named, const std::string& result,
                         const std::function<std::string()>& queryStart) {
  out.print({{"namedTable", named.table},
             {"namedKey", named.keyColumn},
             {"namedRowKey", named.keyInRow},
             {"namedResult", result},
             {"keySql",
              [&] {
                // A key of another form names no record.
                if (named.keyNumeric) {
                  out.print({{"isKey", phpNumericKeyTest("$key")}}, R"($keloKeySql = «isKey» ? $key : "NULL";)");
                } else {
                  out.line(R"($keloKeySql = "'" . mysql_real_escape_string($key, $Link) . "'";)");
                }
              }},
             {"query", [&] { out.print({{"from", queryStart()}}, R"(«from»«namedTable» WHERE «namedKey» = " . $keloKeySql;)"); }},
             {"page",
              [&] {
                if (!named.perPage) return;
                out.print({{"perPage", std::to_string(*named.perPage)}}, R"(
                  $screen = (int)floor($itemNumber / «perPage») + 1;
                  $backToSearch = "«pageBaseName»_search_results«pageExt»?screen=" . $screen;
                )");
              }}},
            R"(
    if ($key != "" && (!$Row || (string)$Row['«namedRowKey»'] !== (string)$key))
    {
    «keySql»
    «query»
    «namedResult» = mysql_query($Query, $Link);
    $Row = mysql_fetch_assoc(«namedResult»);
    $PlaceQuery = "SELECT keloPlace FROM (SELECT «namedKey» AS keloKey, ROW_NUMBER() OVER (" . $fullOrderBy . ") - 1 AS keloPlace FROM «namedTable» " . $whereclause . ") AS keloPlaces WHERE keloKey = " . $keloKeySql;
    $PlaceResult = $Row ? mysql_query($PlaceQuery, $Link) : false;
    $PlaceRow = $PlaceResult ? mysql_fetch_row($PlaceResult) : false;
    if ($PlaceRow)
    {
         $itemNumber = (int)$PlaceRow[0];
         «page»
    }
    }
  )");
}

void writeAspPlaceOfNamedRecord(Printer& out, const NamedRecord& named, const std::string& recordset) {
  out.print({{"namedKey", named.keyColumn},
             {"namedRowKey", named.keyInRow},
             {"named", recordset},
             {"page",
              [&] {
                if (!named.perPage) return;
                out.print({{"perPage", std::to_string(*named.perPage)}}, R"(
                  pageNumber = Int(itemNumber / «perPage») + 1
                  backToSearch = "«pageBaseName»_search_results.asp?pageNumber=" + CStr(pageNumber)
                )");
              }}},
            R"X(
    If keloNamed Then
         Set keloPlaces = Server.CreateObject("ADODB.Recordset")
         keloPlaces.Open Replace(keloSearch, "SELECT * FROM", "SELECT «namedKey» FROM", 1, 1) + fullOrderBy, connect
         keloPlace = 0
         Do While Not keloPlaces.EOF
              If keloPlaces(0) & "" = «named»("«namedRowKey»") & "" Then Exit Do
              keloPlace = keloPlace + 1
              keloPlaces.MoveNext
         Loop
         If Not keloPlaces.EOF Then
              itemNumber = keloPlace
              «page»
         End If
         keloPlaces.close
    End If
  )X");
}

}  // namespace kelo
