#include "writers/common/asp_neighbours.h"

#include <string>
#include <vector>

#include "generate/page_names.h"
#include "writers/common/asp_stored_read.h"

namespace kelo {
namespace {

// Each part of the rest of the table's key («column») through one template:
// each, or eachHex for bytes, which travel as hexadecimal (none: left out).
// A FLOAT's part (RowKey::floatText) by its text, as its link carries it.
std::string eachPart(Printer& out, const RowKey& rowKey, std::string_view each, std::string_view eachHex,
                     std::string_view eachFloat) {
  std::string joined;
  for (std::size_t i = 0; i < rowKey.columns.size(); ++i) {
    const std::string_view text = aspCarriesHex(rowKey.form(i)) ? eachHex : rowKey.floatText(i) ? eachFloat : each;
    if (!text.empty()) joined += out.filled({{"column", rowKey.columns[i]}}, text);
  }
  return joined;
}

// A number key read as MySQL's text for the neighbour's link: VBScript
// writes a DOUBLE to 15 digits (0.30000000000000004 as 0.3, another row's
// key) and cannot hold BIGINT UNSIGNED's top. A date's too, with its
// fraction of a second (aspReadsKeyAsText).
bool neighbourKeyAsText(KeyForm keyForm, Database database) {
  return database == Database::MySql &&
         (keyForm == KeyForm::Whole || keyForm == KeyForm::Decimal || aspReadsKeyAsText(keyForm, database));
}

// The current row's parts as the query's parameters name them: bytes by
// their hexadecimal (a BIT equals no UNHEX), a FLOAT by its text.
std::string currentRowWhere(Printer& out, const RowKey& rowKey) {
  return eachPart(out, rowKey, " AND «table:sqlid,vb».«column:sqlid,vb» = ?",
                  " AND HEX(«table:sqlid,vb».«column:sqlid,vb») = ?",
                  " AND CAST(«table:sqlid,vb».«column:sqlid,vb» AS CHAR) = ?");
}

// The neighbour's own key parts, as keloRowArg reads them: each as the
// record's own read spells it (a TIME, a BIT(1), a FLOAT as MySQL's text:
// RowKey::mysqlTypes), so its link names the row as the results page's
// does; bytes come by their hexadecimal.
std::string neighbourParts(Printer& out, const RowKey& rowKey) {
  std::string joined;
  for (std::size_t i = 0; i < rowKey.columns.size(); ++i) {
    if (aspCarriesHex(rowKey.form(i))) continue;
    const Printer::VarList name = {{"column", rowKey.columns[i]}};
    const std::string column = out.filled(name, "«table:sqlid,vb».«column:sqlid,vb»");
    const std::string read = rowKey.timeText(i) ? "CAST(" + column + " AS CHAR)" : aspMysqlTextOf(rowKey.mysqlType(i), column);
    joined += ", " + read + (read == column ? "" : out.filled(name, " AS «column:sqlid,vb»"));
  }
  return joined;
}

}  // namespace

void writeAspNeighbours(Printer& out, const DbName& table, const DbName& keyColumn, const RowKey& rowKey,
                        const std::string& recordset, Database database, KeyForm keyForm) {
  const auto scope = out.withVars({{"rs", recordset}, {"table", table}, {"keyColumn", keyColumn}});
  out.print({{"keyArg", std::string(PageParameters::kKey)},
             {"mysql", database == Database::MySql ? "True" : "False"},
             // What the query reads besides the key: the key as stored,
             // where the link carries it so, and the rest of the key.
             {"selected", (aspCarriesHex(keyForm) ? ", " + aspStoredKeySql(out, keyForm, table, keyColumn) + " AS keloStoredKey"
                           : neighbourKeyAsText(keyForm, database)
                               ? ", CAST(" + aspStoredKeySql(out, keyForm, table, keyColumn) + " AS CHAR) AS keloStoredKey"
                               : "") +
                              neighbourParts(out, rowKey) + rowKey.aspSelect(out)},
             {"rowWhere", currentRowWhere(out, rowKey)},
             // Bytes bound as their hexadecimal text, which any provider passes alike.
             {"keyParameter", aspCarriesHex(keyForm) ? "UNHEX(?)" : "?"},
             {"rowParameters",
              [&] {
                // Bytes by their hexadecimal, a FLOAT by its text, a date
                // or date-time read as its text by that text (the driver's
                // date keeps whole seconds), each as the query read it
                // under the part's parameter.
                for (std::size_t i = 0; i < rowKey.columns.size(); ++i) {
                  if (aspCarriesHex(rowKey.form(i)) || rowKey.floatText(i) ||
                      (aspCarriesMoment(rowKey.form(i)) && rowKey.asText(i)))
                    out.print({{"p", RowKey::parameter(i)}}, R"(keloAppendParameter keloCommand, «rs»("«p»"))");
                  else
                    out.print({{"column", rowKey.columns[i]}}, R"(keloAppendParameter keloCommand, «rs»("«column:vb»"))");
                }
              }},
             {"rowArg", rowKey.empty() ? "" : " & keloRowArg(keloNeighbours)"},
             {"current", aspCarriesHex(keyForm) || aspReadsKeyAsText(keyForm, database) ? std::string("keloStoredKey")
                                                                                      : out.inContexts(keyColumn, "vb")},
             {"neighbourKey", aspCarriesHex(keyForm) || neighbourKeyAsText(keyForm, database)
                                  ? std::string(R"(keloNeighbours("keloStoredKey"))")
                                  : aspStoredKeyText(keyForm, "keloNeighbours(\"" + out.inContexts(keyColumn, "vb") + "\")" +
                                                                  (aspCarriesMoment(keyForm) ? ".Value" : ""))}},
            R"X(
    ' PREVIOUS and NEXT: the records beside this one in the search, found from
    ' its own sort values, so a record deep in a large search costs what one
    ' near its start costs. An order without its terms leaves the places
    ' counted as before.
    keloHasPrevious = itemNumber > 0
    keloHasNext = itemNumber < keloCount - 1
    keloPreviousArg = ""
    keloNextArg = ""
    ' Whether both walks answered (else the places come from the count).
    keloWalked = False
    keloOrderTerms = keloOrderCompared("«table:sqltext,vb»", keloOrderTerms, «mysql»)
    For Each keloBefore In Array(True, False)
         keloQuery = keloNeighbourQuery("«table:sqlid,vb»", "«keyColumn:sqlid,vb»", "«keyParameter»", "«rowWhere»", "«selected»", keloSearch, keloOrderTerms, keloBefore, «mysql»)
         If keloQuery = "" Then Exit For
         Set keloCommand = Server.CreateObject("ADODB.Command")
         Set keloCommand.ActiveConnection = connect
         keloCommand.CommandText = keloQuery
         keloAppendParameter keloCommand, «rs»("«current»")
         «rowParameters»
         Set keloNeighbours = keloReadCommand(keloCommand)
         ' A value longer than the server sorts on: counted.
         keloCounted = False
         If Not keloNeighbours.EOF Then keloCounted = (CLng(keloNeighbours("keloCounted")) <> 0)
         If keloCounted Then
              keloNeighbours.Close
              Exit For
         End If
         keloArg = ""
         If Not keloNeighbours.EOF Then keloArg = "&«keyArg»=" & Server.URLEncode(«neighbourKey»)«rowArg»
         If keloBefore Then
              keloHasPrevious = Not keloNeighbours.EOF
              keloPreviousArg = keloArg
         Else
              keloHasNext = Not keloNeighbours.EOF
              keloNextArg = keloArg
              keloWalked = True
         End If
         keloNeighbours.Close
    Next
  )X");
}

}  // namespace kelo
