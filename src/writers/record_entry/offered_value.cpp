/*
 * Writes the PHP and ASP lines that check a drop-down's posted value against its list, after the
 * field's own value step has run. postsFromList picks the fields, and both writers read only the
 * field's first lookup entry, asking its linked table's value column for the one posted value. The
 * query runs only when the value step refused nothing and the field arrived non-empty. A missing
 * row sets the valid flag false and appends the label and kNotOffered to the refusals.
 */
#include "writers/record_entry/offered_value.h"

#include "writers/common/asp_sql_text.h"
#include "writers/fields/lookup_options.h"

namespace kelo {

namespace {

// The reason that follows the field's label in a refusal; it enters each script's string through
// the php or vb context of «reason».
constexpr std::string_view kNotOffered = "not one of the values its list offers.";

// A text's characters compared exactly: under a case- or accent-blind
// collation "ABC" finds "abc", which the list never offered.
bool comparesExactly(const RecordField& field) { return field.facts().isText() || field.facts().isMemo(); }

// The value column as the list offers it: a FLOAT as MySQL spells it (a
// FLOAT compared with a text finds no row), any other as stored, so its
// index finds the row.
std::string offeredColumn(const Printer& out, const RecordField& field, const DbName& column, std::string_view contexts) {
  const std::string quoted = out.inContexts(column, contexts);
  // Example: a FLOAT value column price becomes CONCAT(price), with price quoted for the contexts;
  // any other column is compared bare.
  return lookupComparesFloat(field.facts()) ? "CONCAT(" + quoted + ")" : quoted;
}

}  // namespace

// The non-empty lookup list is what makes lookups.front() in both writers valid; a field named
// loginID is never checked, whatever its input.
bool postsFromList(const RecordField& field) {
  return field.generator().entryInput() == FieldInput::Lookup && !field.facts().lookups.empty() &&
         !(field.facts().name == "loginID");
}

void writePhpOfferedCheck(Printer& out, const RecordField& field, const std::string& label,
                          const Printer::Callback& value) {
  // Only the first lookup entry is asked; its table and value column fill «linked» and «column»
  // for the templates below.
  const LookupEntry& list = field.facts().lookups.front();
  const auto scope = out.withVars({{"linked", list.linkedTable}, {"column", list.valueField}});
  const std::string compared = offeredColumn(out, field, list.valueField, "sqlid,phpq");
  // The PHP reads $keloOffered here while it still holds the quoted value; the template's
  // assignment replaces it with the query result only afterwards.
  const std::string exact =
      comparesExactly(field) ? out.filled({}, R"( . " AND CONVERT(«column:sqlid,phpq» USING utf8mb4) COLLATE utf8mb4_bin = " . $keloOffered)") : "";
  // $keloHeld counts refusals before the value step, so a value that step refused is not queried
  // again; an unposted or empty value never reaches the list.
  out.print({{"value", value},
             {"var", "$" + field.var()},
             {"compared", compared},
             {"posted", field.posted()},
             {"exact", exact},
             {"label", label},
             {"reason", OutsideText{std::string(kNotOffered)}}},
            R"(
    $keloHeld = count($keloRefused);
    «value»
    if (count($keloRefused) == $keloHeld && isset($HTTP_POST_VARS['«posted»']) && (string)«var» !== "")
    {
         // One of the values the drop-down offers: its list asked for this one.
         $keloOffered = "'" . mysql_real_escape_string((string)«var», $Link) . "'";
         $keloOffered = mysql_query("SELECT 1 FROM «linked:sqlid,phpq» WHERE «compared» = " . $keloOffered«exact» . " LIMIT 1", $Link);
         if (!$keloOffered || !mysql_fetch_row($keloOffered))
         {
              $keloValid = false;
              $keloRefused[] = '«label»: «reason:php»';
         }
    })");
}

void writeAspOfferedCheck(Printer& out, const RecordField& field, const std::string& label, Database database,
                          const Printer::Callback& value) {
  const LookupEntry& list = field.facts().lookups.front();
  const auto scope = out.withVars({{"linked", list.linkedTable}, {"column", list.valueField}});
  const bool mysql = database == Database::MySql;
  // Another server: a date's form is its own (no check); a number bare,
  // as its kind checked it, for a number column refuses a text.
  if (!mysql && field.facts().isDate()) {
    value();
    return;
  }
  // The value as SQL text for this database, appended to "" so a Null becomes an empty string.
  const std::string text = aspSqlText(field.var() + " & \"\"", database);
  std::string compared;
  // Example: a number field on another server puts the variable bare into the SQL, WHERE col = " &
  // v & "; every other case wraps the SQL text in single quotes.
  if (!mysql && field.facts().isNumeric()) {
    compared = out.filled({{"var", field.var()}}, R"(" & «var» & ")");
  } else {
    compared = "'\" & " + text + " & \"'";
  }
  const std::string column = mysql ? offeredColumn(out, field, list.valueField, "sqlid,vb") : out.inContexts(list.valueField, "sqlid,vb");
  // The binary-collation match is added only on MySQL and only for text and memo fields.
  const std::string exact = mysql && comparesExactly(field)
                                ? out.filled({{"compared", compared}}, R"( AND CONVERT(«column:sqlid,vb» USING utf8mb4) COLLATE utf8mb4_bin = «compared»)")
                                : "";
  // Other servers take TOP 1 after SELECT and MySQL takes LIMIT 1 at the end, so either way at
  // most one row is read; an empty recordset (EOF) refuses the value.
  out.print({{"value", value},
             {"var", field.var()},
             {"posted", field.posted()},
             {"compared", compared},
             {"offered", column},
             {"exact", exact},
             {"top", mysql ? "" : "TOP 1 "},
             {"limit", mysql ? " LIMIT 1" : ""},
             {"label", label},
             {"reason", OutsideText{std::string(kNotOffered)}}},
            R"(
    keloHeld = Len(keloRefused)
    «value»
    If Len(keloRefused) = keloHeld And Request.Form("«posted»").Count > 0 And «var» & "" <> "" Then
         ' One of the values the drop-down offers: its list asked for this one.
         Set keloOffered = Server.CreateObject("ADODB.Recordset")
         keloRead keloOffered, "SELECT «top»1 FROM «linked:sqlid,vb» WHERE «offered» = «compared»«exact»«limit»"
         If keloOffered.EOF Then
              keloValid = False
              keloRefused = keloRefused & "«label»: «reason:vb»" & vbCrLf
         End If
         keloOffered.Close
    End If)");
}

}  // namespace kelo
