#include "writers/common/named_record.h"

#include "writers/common/numeric_key.h"

namespace kelo {

void writePhpNamedRecord(Printer& out, const NamedRecord& named, const std::string& result,
                         const std::function<std::string()>& queryStart) {
  out.print({{"namedTable", named.table},
             {"namedKey", named.keyColumn},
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
             {"query",
              [&] {
                out.print({{"from", queryStart()}, {"rest", named.rowKey.empty() ? "" : " . $keloRowSql"}},
                          R"(«from»«namedTable:sqlid,phpq» WHERE «namedKey:sqlid,phpq» = " . $keloKeySql«rest»;)");
              }},
             {"rowDiffers", named.rowKey.empty() ? "" : " || !(" + named.rowKey.phpRowMatches("$Row") + ")"},
             {"placeSelect", named.rowKey.empty() ? "" : named.rowKey.phpSelect(out)},
             {"placeRest", named.rowKey.empty() ? "" : " . $keloPlaceSql"},
             {"page",
              [&] {
                if (!named.perPage) return;
                out.print({{"perPage", std::to_string(*named.perPage)}}, R"(
                  $screen = (int)floor($itemNumber / «perPage») + 1;
                  $backToSearch = "«pageBaseName»_search_results«pageExt»?«screenParam»=" . $screen;
                )");
              }}},
            R"(
    if ($key != "" && (!$Row || (string)$Row['«namedKey:php»'] !== (string)$key«rowDiffers»))
    {
    «keySql»
    «query»
    «namedResult» = mysql_query($Query, $Link);
    $Row = mysql_fetch_assoc(«namedResult»);
    $PlaceQuery = "SELECT keloPlace FROM (SELECT «namedKey:sqlid,phpq» AS keloKey«placeSelect», ROW_NUMBER() OVER (" . $fullOrderBy . ") - 1 AS keloPlace FROM «namedTable:sqlid,phpq» " . $whereclause . ") AS keloPlaces WHERE keloKey = " . $keloKeySql«placeRest»;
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
  // With the rest of the table's key each place's row is read whole, and
  // must hold that too.
  const bool whole = !named.rowKey.empty();
  out.print({{"openPlaces",
              [&] {
                if (whole) {
                  out.line("keloPlaces.Open keloSearch + fullOrderBy, connect");
                } else {
                  out.line(R"(keloPlaces.Open Replace(keloSearch, "SELECT * FROM", "SELECT «namedKey:sqlid,vb» FROM", 1, 1) + fullOrderBy, connect)");
                }
              }},
             {"samePlace",
              [&] {
                if (whole) {
                  out.line(R"(If keloPlaces("«namedKey:vb»") & "" = «named»("«namedKey:vb»") & "" And keloRowMatches(keloPlaces) Then Exit Do)");
                } else {
                  out.line(R"(If keloPlaces(0) & "" = «named»("«namedKey:vb»") & "" Then Exit Do)");
                }
              }},
             {"namedKey", named.keyColumn},
             {"named", recordset},
             {"page",
              [&] {
                if (!named.perPage) return;
                out.print({{"perPage", std::to_string(*named.perPage)}}, R"(
                  pageNumber = Int(itemNumber / «perPage») + 1
                  backToSearch = "«pageBaseName»_search_results.asp?«pageNumberParam»=" + CStr(pageNumber)
                )");
              }}},
            R"X(
    If keloNamed Then
         Set keloPlaces = Server.CreateObject("ADODB.Recordset")
         «openPlaces»
         keloPlace = 0
         Do While Not keloPlaces.EOF
              «samePlace»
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
