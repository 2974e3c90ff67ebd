#include "writers/common/named_record.h"

namespace kelo {

void writePhpNamedRecord(Printer& out, const NamedRecord& named, const std::string& result,
                         const std::function<std::string()>& queryStart) {
  auto vars = out.withVars({{"namedTable", named.table},
                            {"namedKey", named.keyColumn},
                            {"namedRowKey", named.keyInRow},
                            {"namedResult", result}});
  out.lines(R"(if ($key != "" && (!$Row || (string)$Row['«namedRowKey»'] !== (string)$key))
{)");
  if (named.keyNumeric) {
    out.line("$keloKeySql = (int)$key;");
  } else {
    out.line("$keloKeySql = \"'\" . mysql_real_escape_string($key, $Link) . \"'\";");
  }
  const std::string start = queryStart();
  out.line(start + "«namedTable» WHERE «namedKey» = \" . $keloKeySql;");
  out.lines(R"(«namedResult» = mysql_query($Query, $Link);
$Row = mysql_fetch_assoc(«namedResult»);
$PlaceQuery = "SELECT keloPlace FROM (SELECT «namedKey» AS keloKey, ROW_NUMBER() OVER (" . $fullOrderBy . ") - 1 AS keloPlace FROM «namedTable» " . $whereclause . ") AS keloPlaces WHERE keloKey = " . $keloKeySql;
$PlaceResult = $Row ? mysql_query($PlaceQuery, $Link) : false;
$PlaceRow = $PlaceResult ? mysql_fetch_row($PlaceResult) : false;
if ($PlaceRow)
{
     $itemNumber = (int)$PlaceRow[0];)");
  if (named.perPage) {
    out.raw("     $screen = (int)floor($itemNumber / " + std::to_string(*named.perPage) + ") + 1;");
    out.line("     $backToSearch = \"«pageBaseName»_search_results«pageExt»?screen=\" . $screen;");
  }
  out.lines(R"(}
})");
}

void writeAspPlaceOfNamedRecord(Printer& out, const NamedRecord& named, const std::string& recordset) {
  auto vars = out.withVars({{"namedKey", named.keyColumn}, {"namedRowKey", named.keyInRow}, {"named", recordset}});
  out.lines(R"X(If keloNamed Then
     Set keloPlaces = Server.CreateObject("ADODB.Recordset")
     keloPlaces.Open Replace(keloSearch, "SELECT * FROM", "SELECT «namedKey» FROM", 1, 1) + fullOrderBy, connect
     keloPlace = 0
     Do While Not keloPlaces.EOF
          If keloPlaces(0) & "" = «named»("«namedRowKey»") & "" Then Exit Do
          keloPlace = keloPlace + 1
          keloPlaces.MoveNext
     Loop
     If Not keloPlaces.EOF Then
          itemNumber = keloPlace)X");
  if (named.perPage) {
    out.raw("          pageNumber = Int(itemNumber / " + std::to_string(*named.perPage) + ") + 1");
    out.line("          backToSearch = \"«pageBaseName»_search_results.asp?pageNumber=\" + CStr(pageNumber)");
  }
  out.lines(R"(     End If
     keloPlaces.close
End If)");
}

}  // namespace kelo
