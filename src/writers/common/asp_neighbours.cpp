#include "writers/common/asp_neighbours.h"

#include <string>
#include <vector>

#include "generate/page_names.h"

namespace kelo {
namespace {

// Each part of the rest of the table's key, through one template.
std::string eachPart(Printer& out, const RowKey& rowKey, std::string_view each) {
  std::vector<Printer::VarList> parts;
  for (const DbName& column : rowKey.columns) parts.push_back({{"column", column}});
  return out.joined(parts, each, "");
}

}  // namespace

void writeAspNeighbours(Printer& out, const DbName& keyColumn, const RowKey& rowKey, const std::string& recordset,
                        KeyForm keyForm) {
  const auto scope = out.withVars({{"rs", recordset}, {"keyColumn", keyColumn}});
  out.print({{"keyArg", std::string(PageParameters::kKey)},
             {"rowParameters",
              [&] {
                for (const DbName& column : rowKey.columns)
                  out.print({{"column", column}}, R"(keloAppendParameter keloCommand, «rs»("«column:vb»"))");
              }},
             {"rowArg", rowKey.empty() ? "" : " & keloRowArg(keloNeighbours)"},
             {"neighbourKey", aspStoredKeyText(keyForm, "keloNeighbours(\"" + out.inContexts(keyColumn, "vb") + "\")" +
                                                            (aspCarriesMoment(keyForm) ? ".Value" : ""))}},
            R"X(
    ' PREVIOUS and NEXT: the records beside this one in the search, found from
    ' its own sort values, so a record deep in a large search costs what one
    ' near its start costs. An order the pages did not write leaves the
    ' places counted as before.
    keloHasPrevious = itemNumber > 0
    keloHasNext = itemNumber < keloCount - 1
    keloPreviousArg = ""
    keloNextArg = ""
    For Each keloBefore In Array(True, False)
         keloQuery = keloNeighbourQuery(keloSearch, fullOrderBy, keloBefore)
         If keloQuery = "" Then Exit For
         Set keloCommand = Server.CreateObject("ADODB.Command")
         Set keloCommand.ActiveConnection = connect
         keloCommand.CommandText = keloQuery
         keloAppendParameter keloCommand, «rs»("«keyColumn:vb»")
         «rowParameters»
         Set keloNeighbours = keloCommand.Execute
         keloArg = ""
         If Not keloNeighbours.EOF Then keloArg = "&«keyArg»=" & Server.URLEncode(«neighbourKey»)«rowArg»
         If keloBefore Then
              keloHasPrevious = Not keloNeighbours.EOF
              keloPreviousArg = keloArg
         Else
              keloHasNext = Not keloNeighbours.EOF
              keloNextArg = keloArg
         End If
         keloNeighbours.Close
    Next
  )X");
}

void writeAspNeighbourFunctions(Printer& out, const DbName& table, const DbName& keyColumn, const RowKey& rowKey,
                                bool mysql) {
  // A name as the server quotes it, or a plain one.
  const std::string name = mysql ? R"((?:`(?:[^`]|``)*`|[A-Za-z_][A-Za-z0-9_]*))"
                                 : R"((?:\[[^\]]*\]|[A-Za-z_][A-Za-z0-9_]*))";
  // Two values the same, NULL the same as NULL.
  const std::string same = mysql ? R"S(keloWalkColumns(keloWalkTerm) & " <=> " & keloWalkValue)S"
                                 : R"S("(" & keloWalkColumns(keloWalkTerm) & " = " & keloWalkValue & " OR (" & keloWalkColumns(keloWalkTerm) & " IS NULL AND " & keloWalkValue & " IS NULL))")S";
  const auto scope = out.withVars({{"table", table}, {"keyColumn", keyColumn}});
  out.print({{"name", name},
             {"same", same},
             {"top", mysql ? "" : "TOP 1 "},
             {"limit", mysql ? R"( & " LIMIT 1")" : ""},
             {"rowSelect", eachPart(out, rowKey, ", «table:sqlid,vb».«column:sqlid,vb»")},
             {"rowWhere", eachPart(out, rowKey, " AND «table:sqlid,vb».«column:sqlid,vb» = ?")}},
            R"X(

    ' The terms of an ORDER BY as the pages write it (" ORDER BY t.a DESC,
    ' t.id"): each term's column in columns, and whether it runs DESC in
    ' descending. False for any other text.
    Function keloOrderTerms(order, columns, descending)
         Dim keloTermPattern, keloTermRest, keloTerm
         keloOrderTerms = False
         columns = Array()
         descending = Array()
         Set keloTermPattern = New RegExp
         keloTermPattern.IgnoreCase = True
         keloTermPattern.Pattern = "^\s*ORDER\s+BY\s+([\s\S]*)$"
         If Not keloTermPattern.Test(order & "") Then Exit Function
         keloTermRest = keloTermPattern.Execute(order & "")(0).SubMatches(0)
         keloTermPattern.Pattern = "^\s*(«name»(?:\.«name»)?)(?:\s+(ASC|DESC))?\s*(,|$)"
         Do
              If Not keloTermPattern.Test(keloTermRest) Then Exit Function
              Set keloTerm = keloTermPattern.Execute(keloTermRest)(0)
              ReDim Preserve columns(UBound(columns) + 1)
              ReDim Preserve descending(UBound(descending) + 1)
              columns(UBound(columns)) = keloTerm.SubMatches(0)
              descending(UBound(descending)) = (UCase(keloTerm.SubMatches(1) & "") = "DESC")
              keloTermRest = Mid(keloTermRest, keloTerm.Length + 1)
              If keloTerm.SubMatches(2) & "" = "" Then Exit Do
         Loop
         keloOrderTerms = (keloTermRest = "")
    End Function

    ' The query of the record before (before True) or after the current one
    ' in search ("SELECT * FROM" the table, with its WHERE) in order: the
    ' rows past the current row's sort values in the order's direction, the
    ' nearest first. The current row is the query's parameters: its key,
    ' then the rest of the table's key. NULL sorts before every value, as
    ' the server sorts it. "" for a search or an order of another form.
    Function keloNeighbourQuery(search, order, before)
         Dim keloWalkPattern, keloWalkCondition, keloWalkColumns, keloWalkDescending, keloWalkTerm
         Dim keloWalkValue, keloWalkValues, keloWalkStep, keloWalk, keloWalkSame, keloWalkBy
         keloNeighbourQuery = ""
         If Not keloOrderTerms(order, keloWalkColumns, keloWalkDescending) Then Exit Function
         Set keloWalkPattern = New RegExp
         keloWalkPattern.IgnoreCase = True
         keloWalkPattern.Pattern = "^\s*SELECT \* FROM «name»\s*(WHERE\s+([\s\S]+))?$"
         If Not keloWalkPattern.Test(search & "") Then Exit Function
         keloWalkCondition = keloWalkPattern.Execute(search & "")(0).SubMatches(1) & ""
         keloWalkValues = ""
         keloWalk = ""
         keloWalkSame = ""
         keloWalkBy = ""
         For keloWalkTerm = 0 To UBound(keloWalkColumns)
              keloWalkValue = "keloCurrent.keloSort" & keloWalkTerm
              keloWalkValues = keloWalkValues & ", " & keloWalkColumns(keloWalkTerm) & " AS keloSort" & keloWalkTerm
              ' Walking on in an ascending term, or back in a descending one.
              If keloWalkDescending(keloWalkTerm) = before Then
                   keloWalkStep = "(" & keloWalkColumns(keloWalkTerm) & " > " & keloWalkValue & " OR (" & keloWalkColumns(keloWalkTerm) & " IS NOT NULL AND " & keloWalkValue & " IS NULL))"
                   keloWalkBy = keloWalkBy & ", " & keloWalkColumns(keloWalkTerm) & " ASC"
              Else
                   keloWalkStep = "(" & keloWalkColumns(keloWalkTerm) & " < " & keloWalkValue & " OR (" & keloWalkColumns(keloWalkTerm) & " IS NULL AND " & keloWalkValue & " IS NOT NULL))"
                   keloWalkBy = keloWalkBy & ", " & keloWalkColumns(keloWalkTerm) & " DESC"
              End If
              If keloWalkSame <> "" Then keloWalkStep = "(" & keloWalkSame & " AND " & keloWalkStep & ")"
              keloWalk = keloWalk & " OR " & keloWalkStep
              If keloWalkSame <> "" Then keloWalkSame = keloWalkSame & " AND "
              keloWalkSame = keloWalkSame & «same»
         Next
         keloWalk = "(" & Mid(keloWalk, 5) & ")"
         If keloWalkCondition <> "" Then keloWalk = "(" & keloWalkCondition & ") AND " & keloWalk
         keloNeighbourQuery = "SELECT «top»«table:sqlid,vb».«keyColumn:sqlid,vb»«rowSelect» FROM «table:sqlid,vb», (SELECT " & Mid(keloWalkValues, 3) & " FROM «table:sqlid,vb» WHERE «table:sqlid,vb».«keyColumn:sqlid,vb» = ?«rowWhere») AS keloCurrent WHERE " & keloWalk & " ORDER BY " & Mid(keloWalkBy, 3)«limit»
    End Function

    ' A parameter of the neighbour query: the current row's value in its own
    ' type.
    Function keloAppendParameter(command, field)
         Dim keloBound, keloBoundSize
         keloBoundSize = Len(field.Value & "")
         If keloBoundSize < 1 Then keloBoundSize = 1
         Set keloBound = command.CreateParameter("", field.Type, 1, keloBoundSize, field.Value)
         If field.Type = 131 Or field.Type = 14 Then  ' adNumeric, adDecimal
              keloBound.Precision = field.Precision
              keloBound.NumericScale = field.NumericScale
         End If
         command.Parameters.Append keloBound
    End Function
  )X");
}

}  // namespace kelo
