// The update page's read of the record as the edit form shows it, for a
// form that did not carry what it showed (one opened before the pages were
// written again, or a client that posts its boxes alone): each field it
// posts is compared with the value stored now (keloUnchanged), so a box
// the visitor did not touch never turns '' into NULL or pins a time stamp.

#include <functional>

#include "generate/run_context.h"
#include "writers/common/date_order.h"
#include "writers/record_entry/edit_update_parts.h"
#include "writers/record_entry/form_field.h"
#include "writers/record_entry/shown_values.h"
#include "writers/common/asp_error_trap.h"

namespace kelo {
namespace {

// The fields an update may write, each with what the form shows of it.
struct StoredAsShown {
  std::string names;
  std::vector<ShownValue> values;
};

StoredAsShown storedAsShown(const EditUpdateFacts& facts,
                            const std::function<std::string(const RecordField&)>& stored) {
  StoredAsShown list;
  for (const auto& f : facts.record.fields) {
    if (!updateWrites(f)) continue;
    if (!list.names.empty()) list.names += ", ";
    list.names += "\"" + f.posted() + "\"";
    list.values.push_back({f.posted(), stored(f), formInput(f.generator().rules(), f.autoKey, EntryForm::Edit)});
  }
  return list;
}

}  // namespace

void writePhpStoredAsShown(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  const RecordFacts& r = facts.record;
  const StoredAsShown list =
      storedAsShown(facts, [&](const RecordField& f) { return "$Row['" + out.inContexts(f.name(), "php") + "']"; });
  const std::string pattern(mysqlDatePattern(run.options().dateFormat));
  const auto dates = [&] {
    for (const auto& f : r.fields)
      if (updateWrites(f)) f.generator().writePhpResultSelect(out, pattern);
  };
  out.print({{"names", list.names},
             {"was", std::string(kShownValuePrefix)},
             {"sum", std::string(kShownDigestPrefix)},
             {"dates", dates},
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
         $Query = "SELECT *";
         «dates»
         $Recordset = mysql_query($Query . " FROM «table:sqlid,phpq» WHERE «keyColumn» = " . $keloKeySql«rowSql», $Link);
         if ($Recordset && ($Row = mysql_fetch_assoc($Recordset)))
         {
              «values»
         }
    }
  )");
}

void writePhpPostedAsStored(Printer& out, const EditUpdateFacts& facts) {
  const StoredAsShown list =
      storedAsShown(facts, [&](const RecordField& f) { return "$keloStored['" + out.inContexts(f.name(), "php") + "']"; });
  std::string fields;
  for (const auto& f : facts.record.fields) {
    if (!updateWrites(f)) continue;
    if (!fields.empty()) fields += ", ";
    fields += "'" + f.posted() + "' => array('" + sameValueOf(facts.record, f) + "', '" + out.inContexts(f.name(), "php") + "')";
  }
  out.print({{"fields", fields}, {"values", [&] { writePhpShownValueList(out, list.values, "$keloNowShown"); }}}, R"(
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
              if (!isset($HTTP_POST_VARS[$keloWasName]) || !is_string($HTTP_POST_VARS[$keloWasName]))
                   $keloAlikeNow = !isset($keloNowShown[$keloWasName]);
              else
                   $keloAlikeNow = isset($keloNowShown[$keloWasName]) && keloAlike($HTTP_POST_VARS[$keloWasName], $keloNowShown[$keloWasName], $keloHow[0]);
              if (!$keloAlikeNow)
                   $keloAsStored = false;
         }
    }
  )");
}

void writeAspStoredAsShown(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  const RecordFacts& r = facts.record;
  const StoredAsShown list = storedAsShown(facts, [&](const RecordField& f) {
    const std::string value = "recordset(\"" + out.inContexts(f.name(), "vb") + "\")";
    const std::string form = aspShownDateForm(run, r.mysql, f.generator());
    return form.empty() ? value : "mysql_date(\"" + form + "\", " + value + ")";
  });
  out.print({{"names", list.names},
             {"was", std::string(kShownValuePrefix)},
             {"values", [&] { writeAspShownValueList(out, list.values, "keloWasStored"); }},
             {"read", [&] {
                writeAspTrapped(out, R"(recordset.Open "SELECT * FROM «table:sqlid,vb» WHERE «keyColumn» = " & keloKeySql«rowSql», connect)",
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

}  // namespace kelo
