#include "writers/common/asp_neighbours.h"

#include <string>
#include <vector>

#include "generate/page_names.h"
#include "writers/common/asp_stored_read.h"
#include "writers/common/catalogue_order.h"
#include "writers/common/value_patterns.h"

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

// How MySQL sorts (said in the function's own comment); other servers sort
// by value.
void writeHowCompared(Printer& out, bool mysql) {
  if (!mysql) return;
  out.print(R"X(
    ' MySQL sorts an ENUM or SET ("n") by its member number; a text ("t") on
    ' its first max_sort_length bytes as the collation weighs them (up to 4
    ' a character, more where one expands), so while the current row's
    ' value may be that long (8 bytes a character) the query finds the
    ' search's first row marked keloCounted, and the page counts instead.
  )X");
}

void writeComparedColumn(Printer& out, bool mysql) {
  if (!mysql) return;
  writeAspMemberNumber(out);
  out.print(R"X(
    If terms(keloWalkTerm)(2) = "t" Then keloWalkLong = keloWalkLong & " OR COALESCE(CHAR_LENGTH(" & keloWalkColumn & "), 0) * 8 >= @@max_sort_length"
  )X");
}

// A counted ENUM's step and equality through lists of member numbers.
void writeMemberListsStep(Printer& out, bool mysql) {
  if (!mysql) return;
  out.print(R"X(
    If terms(keloWalkTerm)(2) = "n" And UBound(terms(keloWalkTerm)) >= 4 Then
         keloWalkStep = keloMemberLists(terms(keloWalkTerm)(0), keloWalkValue, terms(keloWalkTerm)(4), terms(keloWalkTerm)(1) = before, False)
         keloWalkEqual = keloMemberLists(terms(keloWalkTerm)(0), keloWalkValue, terms(keloWalkTerm)(4), terms(keloWalkTerm)(1) = before, True)
    End If
  )X");
}

void writeCountedCurrent(Printer& out, bool mysql) {
  if (!mysql) {
    out.print(R"X(keloWalkValues = keloWalkValues & ", 0 AS keloCounted")X");
    return;
  }
  out.print(R"X(
    If keloWalkLong = "" Then
         keloWalkValues = keloWalkValues & ", 0 AS keloCounted"
    Else
         keloWalkValues = keloWalkValues & ", (" & Mid(keloWalkLong, 5) & ") AS keloCounted"
         keloWalk = "(keloCurrent.keloCounted OR " & keloWalk & ")"
    End If
  )X");
}

void writeOrderCompared(Printer& out, bool mysql) {
  if (!mysql) {
    out.print(R"X(
      ' Other servers sort every column by value.
      Function keloOrderCompared(terms)
           keloOrderCompared = terms
      End Function
    )X");
    return;
  }
  out.print({{"classing", [&out] { writeAspOrderClassing(out); }}, {"quoted", textPattern(TextPattern::SqlQuotedText)}}, R"X(
    ' The drivers call an ENUM or SET column a text ("char"), so how each "t"
    ' term compares is asked of the database: an ENUM or SET by its number
    ' ("n"; a counted ENUM's term then holds how many members it has, as a
    ' fifth item), a text or bytes as a text ("t"), anything else by value.
    Function keloOrderCompared(terms)
         Dim keloTypes, keloTypeTerm, keloType, keloTypeOne, keloTypeCount, keloTypeMembers
         keloOrderCompared = terms
         If Not IsArray(terms) Then Exit Function
         Set keloTypes = Server.CreateObject("ADODB.Recordset")
         keloRead keloTypes, "SELECT COLUMN_NAME, DATA_TYPE, COLUMN_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '«table:sqltext,vb»'"
         Set keloTypeMembers = New RegExp
         keloTypeMembers.Pattern = "«quoted»"
         keloTypeMembers.Global = True
         Do While Not keloTypes.EOF
              keloType = LCase(keloTypes(1) & "")
              keloTypeCount = keloTypeMembers.Execute(keloTypes(2) & "").Count
              For keloTypeTerm = 0 To UBound(terms)
                   keloTypeOne = terms(keloTypeTerm)
                   If keloTypeOne(2) = "t" And LCase(keloTypeOne(3) & "") = LCase(keloTypes(0) & "") Then
                        «classing»
                        terms(keloTypeTerm) = keloTypeOne
                   End If
              Next
              keloTypes.MoveNext
         Loop
         keloTypes.Close
         keloOrderCompared = terms
    End Function
  )X");
}

}  // namespace

void writeAspNeighbours(Printer& out, const DbName& keyColumn, const RowKey& rowKey, const std::string& recordset,
                        Database database, KeyForm keyForm) {
  const auto scope = out.withVars({{"rs", recordset}, {"keyColumn", keyColumn}});
  out.print({{"keyArg", std::string(PageParameters::kKey)},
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
    keloOrderTerms = keloOrderCompared(keloOrderTerms)
    For Each keloBefore In Array(True, False)
         keloQuery = keloNeighbourQuery(keloSearch, keloOrderTerms, keloBefore)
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

void writeAspNeighbourFunctions(Printer& out, const DbName& table, const DbName& keyColumn, const RowKey& rowKey,
                                Database database, KeyForm keyForm) {
  const bool mysql = database == Database::MySql;
  // A name as the server quotes it, or a plain one.
  const std::string name = textPattern(mysql ? TextPattern::MySqlName : TextPattern::AccessName);
  // Two values the same, NULL the same as NULL.
  const std::string same = mysql ? R"S(keloWalkColumn & " <=> " & keloWalkValue)S"
                                 : R"S("(" & keloWalkColumn & " = " & keloWalkValue & " OR (" & keloWalkColumn & " IS NULL AND " & keloWalkValue & " IS NULL))")S";
  const auto scope = out.withVars({{"table", table}, {"keyColumn", keyColumn}});
  out.print({{"walkPattern", selectAllPattern(name)},
             {"same", same},
             {"howCompared", [&out, mysql] { writeHowCompared(out, mysql); }},
             {"compared", [&out, mysql] { writeComparedColumn(out, mysql); }},
             {"memberLists", [&out, mysql] { writeMemberListsStep(out, mysql); }},
             {"counted", [&out, mysql] { writeCountedCurrent(out, mysql); }},
             {"top", mysql ? "" : "TOP 1 "},
             {"limit", mysql ? R"( & " LIMIT 1")" : ""},
             {"rowSelect", neighbourParts(out, rowKey) + rowKey.aspSelect(out)},
             {"rowWhere", currentRowWhere(out, rowKey)},
             {"keySelect", aspCarriesHex(keyForm) ? ", " + aspStoredKeySql(out, keyForm, table, keyColumn) + " AS keloStoredKey"
                           : neighbourKeyAsText(keyForm, database)
                               ? ", CAST(" + aspStoredKeySql(out, keyForm, table, keyColumn) + " AS CHAR) AS keloStoredKey"
                               : ""},
             // Bytes bound as their hexadecimal text, which any provider passes alike.
             {"keyParameter", aspCarriesHex(keyForm) ? "UNHEX(?)" : "?"}},
            R"X(

    ' The query of the record before (before True) or after the current one
    ' in search ("SELECT * FROM" the table, with its WHERE) in the order of
    ' terms (keloStoredOrder): the rows past the current row's sort values
    ' in the order's direction, the nearest first. The current row is the
    ' query's parameters: its key, then the rest of the table's key. NULL
    ' sorts before every value, as the server sorts it. "" without terms or
    ' for a search of another form.
    «howCompared»
    Function keloNeighbourQuery(search, terms, before)
         Dim keloWalkPattern, keloWalkCondition, keloWalkTerm, keloWalkColumn, keloWalkLong
         Dim keloWalkValue, keloWalkValues, keloWalkStep, keloWalk, keloWalkSame, keloWalkBy, keloWalkEqual
         keloNeighbourQuery = ""
         If Not IsArray(terms) Then Exit Function
         Set keloWalkPattern = New RegExp
         keloWalkPattern.IgnoreCase = True
         keloWalkPattern.Pattern = "«walkPattern»"
         If Not keloWalkPattern.Test(search & "") Then Exit Function
         keloWalkCondition = keloWalkPattern.Execute(search & "")(0).SubMatches(1) & ""
         keloWalkValues = ""
         keloWalk = ""
         keloWalkSame = ""
         keloWalkBy = ""
         keloWalkLong = ""
         For keloWalkTerm = 0 To UBound(terms)
              keloWalkValue = "keloCurrent.keloSort" & keloWalkTerm
              keloWalkColumn = terms(keloWalkTerm)(0)
              «compared»
              keloWalkValues = keloWalkValues & ", " & keloWalkColumn & " AS keloSort" & keloWalkTerm
              ' Walking on in an ascending term, or back in a descending one.
              If terms(keloWalkTerm)(1) = before Then
                   keloWalkStep = "(" & keloWalkColumn & " > " & keloWalkValue & " OR (" & keloWalkColumn & " IS NOT NULL AND " & keloWalkValue & " IS NULL))"
                   keloWalkBy = keloWalkBy & ", " & terms(keloWalkTerm)(0) & " ASC"
              Else
                   keloWalkStep = "(" & keloWalkColumn & " < " & keloWalkValue & " OR (" & keloWalkColumn & " IS NULL AND " & keloWalkValue & " IS NOT NULL))"
                   keloWalkBy = keloWalkBy & ", " & terms(keloWalkTerm)(0) & " DESC"
              End If
              keloWalkEqual = «same»
              «memberLists»
              If keloWalkSame <> "" Then keloWalkStep = "(" & keloWalkSame & " AND " & keloWalkStep & ")"
              keloWalk = keloWalk & " OR " & keloWalkStep
              If keloWalkSame <> "" Then keloWalkSame = keloWalkSame & " AND "
              keloWalkSame = keloWalkSame & keloWalkEqual
         Next
         keloWalk = "(" & Mid(keloWalk, 5) & ")"
         «counted»
         If keloWalkCondition <> "" Then keloWalk = "(" & keloWalkCondition & ") AND " & keloWalk
         keloNeighbourQuery = "SELECT «top»«table:sqlid,vb».«keyColumn:sqlid,vb»«keySelect»«rowSelect», keloCurrent.keloCounted FROM «table:sqlid,vb», (SELECT " & Mid(keloWalkValues, 3) & " FROM «table:sqlid,vb» WHERE «table:sqlid,vb».«keyColumn:sqlid,vb» = «keyParameter»«rowWhere») AS keloCurrent WHERE " & keloWalk & " ORDER BY " & Mid(keloWalkBy, 3)«limit»
    End Function
  )X");
  out.line("");
  writeOrderCompared(out, mysql);
}

}  // namespace kelo
