// The detail page's look-up of a linked row's text, and the edit form's of
// the record's value, for a value stored as text (a number's are the
// numeric kind's): asked for only when the value is not empty, quoted for
// the statement. A look-up whose display column is its value column shows
// the stored value itself; another compares the value column's characters
// exactly, so that under a case- or accent-blind collation a row spelled
// otherwise ("Ä" for a stored "ä") never lends its text.

#include "writers/fields/field_kind_writer.h"

#include "writers/common/asp_sql_text.h"

namespace kelo {

namespace {

// The linked row's text as MySQL spells it (a date-time with its fraction
// of a second, a number with every digit), as PHP's page shows it: read
// through the driver's types, VBScript would write it its own way and the
// host's. Other servers: the column as stored.
std::string aspDetailLookupText(const Printer& out, Database database, const DbName& display) {
  const std::string column = out.inContexts(display, "sqlid,vb");
  return database == Database::MySql ? "CONCAT(" + column + ")" : column;
}

}  // namespace

void FieldKindWriter::writeAspDetailLookup(Printer& out, Database database, const AspDetailLookup& lookup,
                                           const Printer::Callback& found) const {
  if (*lookup.columns.display == *lookup.columns.linkedKey) return;
  const auto inputs = out.withVars({{"value", *lookup.value},
                                    {"valueText", aspSqlText(*lookup.value + " & \"\"", database)},
                                    {"display", *lookup.columns.display},
                                    {"shownDisplay", aspDetailLookupText(out, database, *lookup.columns.display)},
                                    {"linked", *lookup.columns.linked},
                                    {"linkedKey", *lookup.columns.linkedKey}});
  writeAspKindDetailLookup(out, database, found);
}

void FieldKindWriter::writePhpDetailLookup(Printer& out, const LinkedColumns& lookup,
                                           const Printer::Callback& found) const {
  if (*lookup.display == *lookup.linkedKey) return;
  const auto inputs =
      out.withVars({{"display", *lookup.display}, {"linked", *lookup.linked}, {"linkedKey", *lookup.linkedKey}});
  writePhpKindDetailLookup(out, found);
}

void FieldKindWriter::writeAspLookupBranch(Printer& out, const AspLookupBranch& lookup, const Printer::Callback& found,
                                           const Printer::Callback& missing) const {
  const auto inputs = out.withVars(
      {{"linkedTable", *lookup.linkedTable}, {"columns", *lookup.columns}, {"matched", *lookup.matched}, {"text", *lookup.text}});
  writeAspKindLookupBranch(out, found, missing);
}

void FieldKindWriter::writeAspKindDetailLookup(Printer& out, Database database, const Printer::Callback& found) const {
  // MySQL reads a backslash as an escape; Access and SQL Server do not.
  if (database == Database::MySql) {
    out.print({{"found", found}}, R"(
      If «value» & "" <> "" And «value» & "" <> " " Then
           keloLookupText = "'" & «valueText» & "'"
           keloRead keloLookup, "SELECT «shownDisplay» FROM «linked:sqlid,vb» WHERE «linkedKey:sqlid,vb» = " & keloLookupText & " AND CONVERT(«linkedKey:sqlid,vb» USING utf8mb4) COLLATE utf8mb4_bin = " & keloLookupText & " LIMIT 1"
           «found»
      End If
    )");
    return;
  }
  out.print({{"found", found}}, R"(
    If «value» & "" <> "" And «value» & "" <> " " Then
         keloRead keloLookup, "SELECT «display:sqlid,vb» FROM «linked:sqlid,vb» WHERE «linkedKey:sqlid,vb» = '" & «valueText» & "'"
         «found»
    End If
  )");
}

void FieldKindWriter::writePhpKindDetailLookup(Printer& out, const Printer::Callback& found) const {
  out.print({{"found", found}}, R"(
    if ($keloLookupKey !== "" && $keloLookupKey !== " ")
    {
         $keloLookupText = "'" . mysql_real_escape_string($keloLookupKey, $Link) . "'";
         $keloLookup = mysql_query("SELECT «display:sqlid,phpq» FROM «linked:sqlid,phpq» WHERE «linkedKey:sqlid,phpq» = " . $keloLookupText . " AND CONVERT(«linkedKey:sqlid,phpq» USING utf8mb4) COLLATE utf8mb4_bin = " . $keloLookupText . " LIMIT 1", $Link);
         «found»
    }
  )");
}

// The kinds but the number look their value up as a text. A NULL is read as
// "" (& ""): a comparison with Null is Null, which not every engine's And
// takes as False.
void FieldKindWriter::writeAspKindLookupBranch(Printer& out, const Printer::Callback& found,
                                               const Printer::Callback& missing) const {
  out.print({{"found", found}, {"missing", missing}}, R"(
    If «var» & "" <> "" AND «var» & "" <> " " Then
         query2 = "Select «columns» from «linkedTable:sqlid,vb» WHERE «matched» = '" + «text» + "'"
         «found»
    Else
         «missing»
    End If
  )");
}

}  // namespace kelo
