// The update page's read of the record as the edit form shows it, for a
// form that did not carry what it showed (one opened before the pages were
// written again, or a client that posts its boxes alone): each field it
// posts is compared with the value stored now (keloUnchanged), so a box
// the visitor did not touch never turns '' into NULL or pins a time stamp.

#include <functional>

#include "generate/run_context.h"
#include "writers/common/asp_stored_read.h"
#include "writers/common/stored_columns.h"
#include "writers/fields/shown_dates.h"
#include "writers/common/date_order.h"
#include "writers/record_entry/edit_update_parts.h"
#include "writers/record_entry/form_field.h"
#include "writers/record_entry/shown_values.h"
#include "writers/common/asp_error_trap.h"

namespace kelo {
namespace {

// The fields an update may write, each with what the form shows of it.
struct StoredAsShown {
  // Posted names, each in double quotes and joined by ", " (for fields a and b: "a", "b"); the
  // generated page puts them inside array(...) or Array(...).
  std::string names;
  // One entry per written field, in the same order as names.
  std::vector<ShownValue> values;
};

// Walks facts.plan.written in plan order. The stored callback supplies the page expression that
// reads a field's current value, so PHP ($Row or $keloStored) and ASP (recordset or rs) can share
// this loop.
StoredAsShown storedAsShown(const EditUpdateFacts& facts,
                            const std::function<std::string(const RecordField&)>& stored) {
  StoredAsShown list;
  for (const UpdatedField& written : facts.plan.written) {
    const RecordField& f = *written.field;
    // The separator goes only between entries, so one field gives "a" with no trailing comma, and
    // an empty plan gives an empty list.
    if (!list.names.empty()) list.names += ", ";
    list.names += "\"" + f.posted() + "\"";
    // Each entry pairs the posted name and the stored-value expression with the input the edit
    // form uses for this field. This lets the page render the stored value the way the form would
    // have shown it.
    list.values.push_back({f.posted(), stored(f), formInput(f.generator().rules(), f.autoKey, EntryForm::Edit)});
  }
  return list;
}

// A rich text the update may write: the form leaves out one longer than
// it edits.
bool anyRichText(const EditUpdateFacts& facts) {
  // Returns at the first rich-text field. The callers use the answer to decide whether the
  // generated not-posted test needs its length branch.
  for (const UpdatedField& written : facts.plan.written)
    if (written.field->richText()) return true;
  return false;
}

// A field's value read from the named recordset as the edit form shows it:
// a date in the form's order, a number as the database writes it.
std::string aspStoredShown(Printer& out, const RunContext& run, const RecordFacts& r, const RecordField& f,
                           const std::string& recordset) {
  // Builds the recordset read, for example recordset("Title"), with the column name escaped for
  // VBScript.
  const std::string value = recordset + "(\"" + out.inContexts(f.name(), "vb") + "\")";
  const std::string form = aspShownDateForm(run, r.database, f.generator());
  // An empty date form means the generator shows no date, so the general shown-value formatting
  // applies; otherwise the stored date is passed through the date call.
  return form.empty() ? aspShownValue(run.options(), f.facts(), value) : aspShownDateCall(r.database, form, value);
}

}  // namespace

// The generated PHP queries only when some posted field arrived without both its shown-value and
// digest companions and a key SQL is known. It runs one SELECT of the stored columns plus each
// field's date selects, then fills $keloWasStored from the row. If the query fails or returns no
// row, the array stays empty.
void writePhpStoredAsShown(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  const StoredAsShown list =
      storedAsShown(facts, [&](const RecordField& f) { return "$Row['" + out.inContexts(f.name(), "php") + "']"; });
  // Derived from the run's date format, so a stored date comes back in the same order the form
  // shows it.
  const std::string pattern(mysqlDatePattern(run.options().dateFormat));
  // Each written field's generator appends its own date select to $Query. The lambda runs where
  // «dates» stands, after $Query is first set.
  const auto dates = [&] {
    for (const UpdatedField& written : facts.plan.written) written.field->generator().writePhpResultSelect(out, pattern);
  };
  // Map entries fill the «…» placeholders; callable entries are printed in place at their marker.
  out.print({{"names", list.names},
             {"was", std::string(kShownValuePrefix)},
             {"sum", std::string(kShownDigestPrefix)},
             {"dates", dates},
             {"stored", phpStoredColumns(out, run.options(), false)},
             {"values", [&] { writePhpShownValueList(out, list.values, "$keloWasStored"); }}},
            R"(
    // A form that did not carry what it showed (nor its digest): the
    // record as it shows it.
    $keloWasStored = array();
    $keloMissing = false;
    foreach (array(«names») as $keloWasName)
         if (isset($HTTP_POST_VARS[$keloWasName]) && !isset($HTTP_POST_VARS['«was»' . $keloWasName]) && !isset($HTTP_POST_VARS['«sum»' . $keloWasName]))
              $keloMissing = true;
    if ($keloMissing && $keloKeySql != "")
    {
         $Query = "SELECT «stored»";
         «dates»
         $Recordset = mysql_query($Query . " FROM «table:sqlid,phpq» WHERE «keyColumn» = " . $keloKeySql«rowSql», $Link);
         if ($Recordset && ($Row = mysql_fetch_assoc($Recordset)))
         {
              «values»
         }
    }
  )");
}

// The generated check leaves $keloAsStored true only when three things hold: the row's keloShown
// differs from the form's ($keloShown), a query was built, and every listed field passes. A single
// failing field sets it false.
void writePhpPostedAsStored(Printer& out, const EditUpdateFacts& facts) {
  const StoredAsShown list =
      storedAsShown(facts, [&](const RecordField& f) { return "$keloStored['" + out.inContexts(f.name(), "php") + "']"; });
  // Each entry is 'posted' => array(sameAs, column), with a third element 1 for rich text. The
  // page reads these back as $keloHow[0], [1] and [2].
  std::string fields;
  for (const UpdatedField& written : facts.plan.written) {
    const RecordField& f = *written.field;
    if (!fields.empty()) fields += ", ";
    // A rich text is marked: one longer than the form edits is not posted.
    fields += "'" + f.posted() + "' => array('" + written.sameAs + "', '" + out.inContexts(f.name(), "php") +
              (f.richText() ? "', 1)" : "')");
  }
  // Prints the branch for a field that is absent from POST or not a string. The template's
  // following else handles a posted field.
  const auto notPosted = [&] {
    // Without any rich-text field there is no $keloHow[2] to test. An unposted field then counts
    // as alike only when nothing is shown now under its name.
    if (!anyRichText(facts)) {
      out.print(R"(
        if (!isset($HTTP_POST_VARS[$keloWasName]) || !is_string($HTTP_POST_VARS[$keloWasName]))
             $keloAlikeNow = !isset($keloNowShown[$keloWasName]);)");
      return;
    }
    // Only rich-text entries carry $keloHow[2]. For those, a stored text longer than
    // KELO_CLEAN_MOST counts as alike, because the form left it out rather than emptied it.
    out.print(R"(
      // A field the form did not post: an unset yes/no, or a rich text
      // longer than the form edits, which it left as stored.
      if (!isset($HTTP_POST_VARS[$keloWasName]) || !is_string($HTTP_POST_VARS[$keloWasName]))
           $keloAlikeNow = !isset($keloNowShown[$keloWasName]) || (isset($keloHow[2]) && strlen((string)$keloStored[$keloHow[1]]) > KELO_CLEAN_MOST);)");
  };
  // In the template, an ON UPDATE column that keloUnchanged reports as untouched is skipped. Every
  // other field is compared with keloAlike, using the entry's sameAs mode, against the value the
  // form would show now.
  out.print({{"fields", fields}, {"notPosted", notPosted}, {"values", [&] { writePhpShownValueList(out, list.values, "$keloNowShown"); }}}, R"(
    // The record moved since the form was read, yet every value the form
    // posts is the one stored now (the same form posted twice, a double
    // click): nothing is left to store, and no one else's change is in the
    // way. A column the database moves itself on each update (ON UPDATE)
    // that the visitor left as the form showed it does not count.
    $keloAsStored = false;
    if ($keloStored && $keloStored['keloShown'] !== $keloShown && $Query != "")
    {
         $keloNowShown = array();
         «values»
         $keloMoved = array();
         if ($keloMovesRead = mysql_query("SHOW COLUMNS FROM «table:sqlid,phpq»", $Link))
              while ($keloMoveRow = mysql_fetch_assoc($keloMovesRead))
                   if (stripos((string)$keloMoveRow['Extra'], 'on update') !== false)
                        $keloMoved[$keloMoveRow['Field']] = true;
         $keloAsStored = true;
         foreach (array(«fields») as $keloWasName => $keloHow)
         {
              if (isset($keloMoved[$keloHow[1]]) && keloUnchanged($keloWasName, $keloHow[0]))
                   continue;
              «notPosted»
              else
                   $keloAlikeNow = isset($keloNowShown[$keloWasName]) && keloAlike($HTTP_POST_VARS[$keloWasName], $keloNowShown[$keloWasName], $keloHow[0]);
              if (!$keloAlikeNow)
                   $keloAsStored = false;
         }
    }
  )");
}

// The ASP counterpart of writePhpStoredAsShown. It tests only the shown-value companion, not a
// digest. The trapped read sets keloLookErr instead of stopping the page; on an error or an empty
// recordset, keloWasStored stays empty.
void writeAspStoredAsShown(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  const RecordFacts& r = facts.record;
  const StoredAsShown list =
      storedAsShown(facts, [&](const RecordField& f) { return aspStoredShown(out, run, r, f, "recordset"); });
  // «read» expands to a trapped recordset.Open of SELECT * by key, so the page reads the row the
  // same way the edit form did.
  out.print({{"names", list.names},
             {"was", std::string(kShownValuePrefix)},
             {"values", [&] { writeAspShownValueList(out, list.values, "keloWasStored"); }},
             {"read", [&] {
                // Read as the edit form read it.
                writeAspTrapped(out,
                                "recordset.Open " +
                                    aspStoredRead(run, R"("SELECT * FROM «table:sqlid,vb» WHERE «keyColumn» = " & keloKeySql«rowSql»)") +
                                    ", connect",
                                {.number = "keloLookErr", .text = "keloLookDesc"});
              }}},
            R"(
    ' A form that did not carry what it showed: the record as it shows it.
    Set keloWasStored = Server.CreateObject("Scripting.Dictionary")
    keloMissing = False
    For Each keloWasName In Array(«names»)
         If Request.Form(keloWasName).Count > 0 And Request.Form("«was»" & keloWasName).Count = 0 Then keloMissing = True
    Next
    If keloMissing And keloKeySql <> "" Then
         ' A record that cannot be read refuses the save as the look-up does.
         Set recordset = Server.CreateObject("ADODB.Recordset")
         keloLookErr = 0
         «read»
         If keloLookErr = 0 Then
              If Not recordset.EOF Then
                   «values»
              End If
              recordset.Close
         End If
    End If
  )");
}

namespace {

// Each field the update may write, as the page's array of (posted name,
// how it compares, column, rich text).
std::string aspPostedFieldList(Printer& out, const EditUpdateFacts& facts) {
  // Each entry is Array("posted", "sameAs", "column"), with a fourth element True for rich text.
  // In keloPostedAsStored these are keloHow(0) to keloHow(3), and UBound(keloHow) < 3 marks a
  // field that is not rich text.
  std::string fields;
  for (const UpdatedField& written : facts.plan.written) {
    const RecordField& f = *written.field;
    if (!fields.empty()) fields += ", ";
    fields += "Array(\"" + f.posted() + "\", \"" + written.sameAs + "\", \"" + out.inContexts(f.name(), "vb") +
              (f.richText() ? "\", True)" : "\")");
  }
  return fields;
}

// MySQL says which columns it moves itself on each update; an Access
// file or SQL Server has no such column.
void writeAspMovedColumns(Printer& out, const RecordFacts& r) {
  // For other databases nothing is printed, so keloMoved stays empty and no column is skipped.
  if (r.database != Database::MySql) return;
  const auto read = [&] {
    // A failed SHOW COLUMNS only sets keloLookErr. The loop below then does not run and keloMoved
    // stays empty.
    writeAspTrapped(out, R"(Set keloMoves = connect.Execute("SHOW COLUMNS FROM «table:sqlid,vb»"))",
                    {.number = "keloLookErr", .text = ""});
  };
  // Field names are lower-cased so the lookup with LCase(keloHow(2)) matches whatever case the
  // column has.
  out.print({{"read", read}}, R"(
    keloLookErr = 0
    «read»
    If keloLookErr = 0 Then
         Do While Not keloMoves.EOF
              If InStr(LCase(keloMoves("Extra") & ""), "on update") > 0 Then keloMoved(LCase(keloMoves("Field") & "")) = True
              keloMoves.MoveNext
         Loop
         keloMoves.Close
    End If)");
}

// A field the form did not post: alike, unless a rich text the form left
// out for its length.
void writeAspNotPosted(Printer& out, const EditUpdateFacts& facts) {
  // Exit Function returns the False already set. An unposted field with a shown value therefore
  // fails the check; one without a shown value passes.
  if (!anyRichText(facts)) {
    out.line("If keloNowShown.Exists(keloHow(0)) Then Exit Function");
    return;
  }
  // For rich text, the field fails only when its stored text fits within KeloCleanMost and
  // KeloCleanAffordable accepts it. A longer or costlier text is taken as left out by the form.
  out.print(R"(
    ' Not posted: an unset yes/no, or a rich text longer than the form
    ' edits or too costly to clean, which it left as stored.
    If keloNowShown.Exists(keloHow(0)) Then
         If UBound(keloHow) < 3 Then Exit Function
         If Len(rs(keloHow(2)) & "") <= KeloCleanMost Then
              If KeloCleanAffordable(rs(keloHow(2)) & "") Then Exit Function
         End If
    End If)");
}

}  // namespace

// Generates keloPostedAsStored(rs). It returns True only after every entry in the list passes; the
// first failing entry exits with False.
void writeAspPostedAsStoredFunction(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  const RecordFacts& r = facts.record;
  const StoredAsShown list =
      storedAsShown(facts, [&](const RecordField& f) { return aspStoredShown(out, run, r, f, "rs"); });
  out.print({{"fields", aspPostedFieldList(out, facts)},
             {"notPosted", [&] { writeAspNotPosted(out, facts); }},
             {"values", [&] { writeAspShownValueList(out, list.values, "keloNowShown"); }},
             {"moved", [&] { writeAspMovedColumns(out, r); }},
             {"typed", r.stripIt ? R"(Replace(keloPosted(keloHow(0)), "\#", "#"))" : "keloPosted(keloHow(0))"}},
            R"(
    ' The record moved since the form was read, yet every value the form
    ' posts is the one stored now (the same form posted twice, a double
    ' click): nothing is left to store, and no one else's change is in the
    ' way. A column the database moves itself on each update (ON UPDATE)
    ' that the visitor left as the form showed it does not count.
    Function keloPostedAsStored(rs)
         Dim keloNowShown, keloMoved, keloMoves, keloHow
         keloPostedAsStored = False
         Set keloNowShown = Server.CreateObject("Scripting.Dictionary")
         «values»
         Set keloMoved = Server.CreateObject("Scripting.Dictionary")
         «moved»
         For Each keloHow In Array(«fields»)
              If keloMoved.Exists(LCase(keloHow(2))) And keloUnchanged(keloHow(0), keloHow(1)) Then
                   ' Moved by the database, left as shown.
              ElseIf Request.Form(keloHow(0)).Count = 0 Then
                   «notPosted»
              ElseIf Not keloNowShown.Exists(keloHow(0)) Then
                   Exit Function
              ElseIf Not keloAlike(«typed», keloNowShown(keloHow(0)), keloHow(1)) Then
                   Exit Function
              End If
         Next
         keloPostedAsStored = True
    End Function
  )");
}

}  // namespace kelo
