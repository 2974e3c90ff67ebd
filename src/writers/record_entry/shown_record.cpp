/*
 * Chooses the columns the edit form shows and writes two fingerprints of a record's values over
 * them: a MySQL expression for the PHP pages and VBScript functions for the ASP pages. Both take
 * the list shownColumns returns, in its order.
 */
#include "writers/record_entry/shown_record.h"

#include "generate/run_context.h"
#include "writers/common/field_facts.h"
#include "writers/fields/field_kind_rules.h"
#include "writers/record_entry/form_field.h"
#include "generate/literals.h"

namespace kelo {

std::vector<DbName> shownColumns(const RunContext& run) {
  std::vector<DbName> columns;
  for (const auto& f : fieldFactsOf(run.options(), FieldList::Chosen))
    if (fieldKindRules(f)->entryStored() && !isAutoKey(run.options(), f.name)) columns.push_back(f.name);
  return columns;
}

// For columns a and b this gives MD5(CONCAT_WS(',', IFNULL(HEX(CAST(a AS BINARY)), '-'),
// IFNULL(HEX(CAST(b AS BINARY)), '-'))), with the names quoted for SQL and PHP. With no columns,
// '' keeps a value after the separator.
std::string phpShownRecordSql(const Printer& out, const std::vector<DbName>& columns) {
  // Each value's bytes (CAST AS BINARY: no character set or collation to
  // mix) in hex, which holds no ","; NULL is "-", which no hex is.
  std::string parts;
  for (const auto& column : columns) {
    if (!parts.empty()) parts += ", ";
    parts += "IFNULL(HEX(CAST(" + out.inContexts(column, "sqlid,phpq") + " AS BINARY)), '-')";
  }
  if (parts.empty()) parts = "''";
  return "MD5(CONCAT_WS(',', " + parts + "))";
}

// The length prefixes keep the parts apart: the values "ab" and "c" give "2:ab;1:c;", while "a"
// and "bc" give "1:a;2:bc;".
void writeAspShownRecordFunctions(Printer& out, const std::vector<DbName>& columns) {
  const auto parts = [&] {
    for (const auto& column : columns)
      out.print({{"name", OutsideText{column}}}, R"(s = s & keloShownPart(rs("«name:vb»").Value))");
  };
  out.print({{"parts", parts}}, R"(
    ' The record's values as the edit form shows them, in one text: each
    ' value's length and the value (Null: "-"), URL-encoded for a hidden field.
    Function keloShownOf(rs)
         Dim s
         s = ""
         «parts»
         keloShownOf = Server.URLEncode(s)
    End Function
    Function keloShownPart(v)
         If IsNull(v) Then
              keloShownPart = "-;"
         Else
              keloShownPart = Len(v & "") & ":" & v & ";"
         End If
    End Function)");
}

}  // namespace kelo
