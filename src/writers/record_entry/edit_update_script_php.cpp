// The PHP server script of the edit-update page: the edit guard, the
// posted values checked, the update and the recount of the stored search,
// ending with the redirect of a stored change. Why the guarded lines read
// as they do: tests/writers/record_entry/expected/CHANGES.md.

#include "generate/clean_include.h"
#include "writers/common/own_text.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/stored_columns.h"
#include "writers/common/change_token.h"
#include "writers/common/iframe_flag.h"
#include "generate/page_variable_names.h"
#include "writers/common/row_key.h"
#include "generate/vbscript_names.h"
#include "writers/record_entry/edit_update_parts.h"
#include "writers/record_entry/entry_guard.h"
#include "writers/record_entry/column_facts.h"
#include "writers/record_entry/record_refusals.h"
#include "writers/common/refused_request.h"
#include "writers/common/value_patterns.h"
#include "writers/record_entry/refusal_texts.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/record_entry/record_fingerprint.h"
#include "writers/record_entry/shown_values.h"
#include "writers/common/saved_nothing.h"
#include "writers/common/date_order.h"
#include "writers/fields/access_dates.h"
#include "writers/fields/field_generator_table.h"
#include "generate/literals.h"
#include "writers/common/query_parts.h"

namespace kelo {
namespace {

// The page's opening: the request's key and item number, the guard and the
// connection.
void writePhpUpdateOpening(Printer& out, const RunContext& run, const EditUpdateFacts& facts, const RowKey& rowKey) {
  const auto guard = [&] {
    if (facts.guard) writeEntryGuard(out, run, GuardedPage::Update);
  };
  out.print({{"request",
              [&] {
                writePhpRecordRequest(out, true);
                writePhpRowKeyRequest(out, rowKey);
              }},
             {"iframeFlag", [&] { writeIframeFlag(out, run.dialect()); }},
             {"guard", guard},
             {"connect", [&] { writePhpRecordConnect(out, run); }}},
            R"(
    <?php

    session_start();

    // constants // 
    «request»
    $updatefield = "";

    «iframeFlag»
    «guard»
    «connect»
  )");
}

// A save that wrote part of the table's key: the page after it shows the
// row as saved, found by the parts as written and the others as the
// request named them.
void writePhpSavedRowRedirect(Printer& out, const EditUpdateFacts& facts, const RowKey& rowKey) {
  if (rowKey.empty()) return;
  std::string parts;
  for (std::size_t i = 0; i < rowKey.columns.size(); ++i) {
    const std::string p = RowKey::parameter(i);
    parts += " . \" AND \" . (isset($keloRowSet['" + p + "']) ? $keloRowSet['" + p + "'] : \"" +
             rowKey.columnSql(out, i, "sqlid,phpq") + " = \" . " + rowKey.phpSql(i, "$keloRowKey['" + p + "']") + ")";
  }
  out.print({{"select", rowKey.phpSelect(out)},
             {"parts", parts},
             {"rowArg", rowKey.phpArgument("$Row")},
             {"redirectPage", facts.detailPage ? "_detail.php" + firstQueryPart(PageParameters::kEdit) + "1&" : "_edit_detail.php?"}},
            R"(
    if (count($keloRowSet) > 0)
    {
         $keloAfter = "SELECT 1«select» FROM «table:sqlid,phpq» WHERE " . (isset($keloRowSet['key']) ? $keloRowSet['key'] : "«keyColumn» = " . $keloKeySql)«parts»;
         if (($keloNow = mysql_query($keloAfter, $Link)) && ($Row = mysql_fetch_assoc($keloNow)))
              $redirect = "«pageBaseName»«redirectPage»«keyParam»=" . urlencode($keloNewKey) . «rowArg» . "&«itemNumberParam»=" . $itemNumber;
    })");
}

// The posted values checked into the SET list, the key the update reaches
// and where the page goes after it.
// The rest of the table's key: the update, its count and its re-read
// reach the one row the form showed, and the page after it shows that row.
void writePhpUpdateRowKey(Printer& out, const RowKey& rowKey) {
  writePhpRowKeySql(out, rowKey, true);
  if (rowKey.empty()) return;
  out.print(R"(
    $keloRowArg = "";
    foreach ($keloRowKey as $keloPart => $keloValue)
         $keloRowArg .= "&" . $keloPart . "=" . urlencode($keloValue);
  )");
}

// The record is found again by its key as it now is (as sent, or as it
// was when the form did not send it or sent it unchanged).
void writePhpNewKey(Printer& out, const EditUpdateFacts& facts) {
  if (const auto& key = facts.plan.newKey) {
    out.print({{"posted", key->field->posted()}, {"v", key->field->var()}, {"as", key->sameAs}},
              R"($keloNewKey = isset($HTTP_POST_VARS['«posted»']) && !keloUnchanged('«posted»', '«as»') ? $«v» : $key;)");
  } else {
    out.print("$keloNewKey = $key;");
  }
}

// After the guard and the change token, before any posted value.
void writePhpRecordLookedFor(Printer& out) {
  out.print(R"(
    // The record is looked for before any posted value is read: a post
    // with an expired token or for a record no longer there never pays
    // the checks and the cleaning of its values.
    $keloFound = false;
    if ($keloValid && $keloKeySql != "")
    {
     $keloCount = mysql_query("SELECT COUNT(*) AS n FROM «table:sqlid,phpq» WHERE «keyColumn» = " . $keloKeySql«rowSql», $Link);
     if ($keloCount && ($Row = mysql_fetch_assoc($keloCount)) && $Row['n'] > 0)
          $keloFound = true;
    })");
}

// Only what the visitor changed is checked and written; a part of the
// table's key that is written is kept ($keloRowSet) to find the row again.
void writePhpChangedValues(Printer& out, const EditUpdateFacts& facts) {
  for (const UpdatedField& written : facts.plan.written) {
    const RecordField& f = *written.field;
    const auto value = [&] {
      writePhpFieldValue(out, facts.record, f, "$updatefield", out.inContexts(f.name(), "sqlid,phpq") + "=", true);
    };
    const std::string& part = written.rowKeyPart;
    if (!part.empty()) out.line("$keloBefore = strlen($updatefield);");
    out.print({{"posted", f.posted()}, {"value", value}, {"as", written.sameAs}}, R"(
      if (!keloUnchanged('«posted»', '«as»'))
      {
      «value»
      })");
    if (!part.empty()) {
      out.print({{"part", part}}, R"(
        if (strlen($updatefield) > $keloBefore)
             $keloRowSet['«part»'] = substr($updatefield, $keloBefore, -1);)");
    }
  }
}

void writePhpUpdateValues(Printer& out, const RunContext& run, const EditUpdateFacts& facts, const RowKey& rowKey) {
  const RecordFacts& r = facts.record;
  const auto rowKeySql = [&] { writePhpUpdateRowKey(out, rowKey); };
  const auto newKey = [&] { writePhpNewKey(out, facts); };
  out.print({{"columnFacts",
              [&] {
                writePhpColumnFacts(out, r);
                writePhpUnchangedFunction(out);
              }},
             {"fieldValues", [&] { writePhpChangedValues(out, facts); }},
             {"keySql", [&] { writePhpKeySql(out, r); }},
             {"rowKeySql", rowKeySql},
             {"lookFirst", [&] { writePhpRecordLookedFor(out); }},
             {"storedAsShown", [&] { writePhpStoredAsShown(out, run, facts); }},
             {"newKey", newKey},
             {"rowArg", rowKey.empty() ? "" : " . $keloRowArg"},
             {"rowSetStart", [&] { if (!rowKey.empty()) out.line("$keloRowSet = array();"); }},
             {"redirectPage", facts.detailPage ? "_detail.php" + firstQueryPart(PageParameters::kEdit) + "1&" : "_edit_detail.php?"}},
            R"(
    // Nothing changes without the session's change token.
    $keloValid = «tokenOk»;
    $keloRefused = array();
    $keloTexts = array();
    «rowSetStart»
    «columnFacts»
    «keySql»
    «rowKeySql»
    «lookFirst»
    if ($keloFound)
    {
    «storedAsShown»
    // update fields below: // 
    «fieldValues»
    }
    $udfield = $updatefield;

    $newudfield = rtrim($udfield); 

    $updatefields = substr($newudfield,0,strlen($newudfield)-1); 
    «newKey»
    $redirect = "«pageBaseName»«redirectPage»«keyParam»=" . urlencode($keloNewKey)«rowArg» . "&«itemNumberParam»=" . $itemNumber;
  )");
}

// The UPDATE, made only while the record holds what the form showed, and
// the test that its key names a record.
void writePhpUpdateQuery(Printer& out) {
  out.print({{"incomplete", std::string(ownText(kIncompleteFormReason))}, {"digestPattern", valuePattern(ValueForm::Digest)}}, R"(
    // What the form showed of the record: the UPDATE changes it only while
    // it still holds that, so a form opened before another visitor's save
    // writes none of its older values over the newer ones.
    $keloShown = "";
    if (isset($HTTP_POST_VARS['«shownParam»']) && is_string($HTTP_POST_VARS['«shownParam»']) && preg_match('/«digestPattern»/D', $HTTP_POST_VARS['«shownParam»']))
         $keloShown = $HTTP_POST_VARS['«shownParam»'];
    // Without it the form is incomplete, not changed meanwhile (the
    // fields' own refusals, where there are any, say more).
    if ($keloShown == "" && $keloFound)
    {
         $keloValid = false;
         if (count($keloRefused) == 0)
              $keloRefused[] = '«incomplete»';
    }

    // The visitor changed no field: nothing is written. A key that names
    // no record changes nothing either: that is a failure.
    $keloNothing = $keloValid && $keloFound && $updatefields == "";
    $Query = "";
    if ($keloValid && $keloFound && $updatefields != "")
         $Query = "UPDATE «table:sqlid,phpq» SET " . $updatefields . " WHERE «keyColumn» = " . $keloKeySql«rowSql» . " AND «fingerprint» = '" . $keloShown . "'";
  )");
}

// The update run, then on success the stored search counted again and the
// redirect.
// The record as stored now, its dates in the project's format as the form
// shows them, read into $keloStored by a query of its own ($Query keeps
// the update's).
void writePhpStoredNow(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  const std::string pattern(mysqlDatePattern(run.options().dateFormat));
  out.print({{"stored", phpStoredColumns(out, run.options(), false)}}, R"(
    $keloUpdate = $Query;
    $Query = "SELECT «stored», «fingerprint» AS keloShown";)");
  for (const UpdatedField& written : facts.plan.written) written.field->generator().writePhpResultSelect(out, pattern);
  out.print(R"(
    $keloNow = mysql_query($Query . " FROM «table:sqlid,phpq» WHERE «keyColumn» = " . $keloKeySql«rowSql», $Link);
    $Query = $keloUpdate;
    $keloStored = $keloNow ? mysql_fetch_assoc($keloNow) : false;)");
}

void writePhpUpdateRun(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  out.print({{"storedNow", [&] { writePhpStoredNow(out, run, facts); }},
             {"asStored", [&] { writePhpPostedAsStored(out, facts); }}},
            R"(

    // No row changed: the values were the stored ones already, or the
    // record no longer holds what the form showed (nothing is stored then,
    // and the visitor sees both values). With nothing to write the record
    // is only read, to tell the two apart; the page after it says that
    // nothing was stored.
    $keloSaved = false;
    $keloChanged = false;
    $keloSame = false;
    $keloBoth = "";
    $keloReread = $keloFound && $keloNothing;
    if ($Query != "" && ($Result = mysql_query($Query, $Link)))
    {
     $keloSaved = true;
     $keloReread = mysql_affected_rows($Link) < 1;
    }
    if ($keloReread)
    {
     «storedNow»
     «asStored»
     if (!$keloStored || ($keloStored['keloShown'] !== $keloShown && !$keloAsStored))
     {
          $keloSaved = false;
          $keloFound = $keloStored !== false;
          $keloChanged = $keloFound;
     }
     else
     {
          $keloSaved = true;
          $keloSame = $keloNothing || $keloAsStored;
     }
    }
  )");
}

// The stored search counted again (a count that fails leaves the update
// done), then the redirect.
void writePhpUpdateRecount(Printer& out, const EditUpdateFacts& facts, const RowKey& rowKey) {
  out.print({{"savedRow", [&] { writePhpSavedRowRedirect(out, facts, rowKey); }}}, R"(
    if ($keloSaved)
    {
     // The stored search counted again; a count that fails leaves the update done.
     if (isset($total_results))
     {
     $Recordset = kelo_mysql_read_may_fail("SELECT COUNT(*) AS n FROM «table:sqlid,phpq» " . $whereclause, $Link);
     if ($Recordset && ($Row = mysql_fetch_assoc($Recordset)))
     {
     $newCount = $Row['n'] - 1;
     if ($newCount <> $total_results)
     {
         $total_changed = 1;
         $HTTP_SESSION_VARS['«totalResultsSession»'] = $newCount;
     }
     else
     {
         $total_changed = 0;
     }
     $HTTP_SESSION_VARS['«totalChangedSession»'] = $total_changed;
     }
     }
     «savedRow»
     if ($keloSame)
          $redirect .= "&«savedNothingParam»=1";
     header("Location:$redirect");
     exit;
    })");
}

}  // namespace

// The page in the order it runs; the table, key and change token the phases
// share are set once for the page.
void writeEditUpdatePhpScript(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  const RecordFacts& r = facts.record;
  const RowKey rowKey = rowKeyOf(run.options());
  const auto shared = out.withVars({{"table", r.table},
                                    {"keyColumn", phpKeyColumn(out, r)},
                                    {"rowSql", rowKey.empty() ? "" : " . $keloRowSql"},
                                    {"fingerprint", phpRecordFingerprintSql(out, fingerprintColumns(run, facts.record.generators))},
                                    {"tokenOk", phpChangeTokenMatches(out, run, "$HTTP_POST_VARS")}});
  writePhpUpdateOpening(out, run, facts, rowKey);
  writePhpUpdateValues(out, run, facts, rowKey);
  writePhpUpdateQuery(out);
  writePhpUpdateRun(out, run, facts);
  writePhpUpdateRecount(out, facts, rowKey);
}

void writeEditUpdatePhpRefusals(Printer& out, const RunContext& run, const EditUpdateFacts& facts) {
  // Each field the update writes: its label, what the visitor typed (under
  // the name the form posts it by) and what is stored now.
  const auto bothRows = [&] {
    for (const UpdatedField& written : facts.plan.written) {
      const RecordField& f = *written.field;
      out.print({{"label", OutsideText{labelHtml(f.facts(), LabelFallback::ColumnName)}},
                 {"posted", "$HTTP_POST_VARS['" + f.posted() + "']"},
                 {"name", f.name()}},
                R"(keloBothRow('«label:php»', isset(«posted») && is_string(«posted») ? «posted» : "", $keloStored['«name:php»']);)");
    }
  };
  out.print({{"tokenOk", phpChangeTokenMatches(out, run, "$HTTP_POST_VARS")},
             {"changed", kRecordChangedReason},
             {"gone", std::string(ownText(kRecordGoneReason))},
             {"listed", refusedRequestNote(RefusedAction::Stored)},
             {"bothRows", bothRows},
             {"refusals",
              [&] { writePhpRefusalReasons(out, run, facts.record, "($keloFound && $Query != \"\")"); }}},
            R"(
    if ($keloChanged)
    {
         $keloRefused[] = '«changed»';
         // One row of the table of both values.
         function keloBothRow($label, $typed, $stored)
         {
              global $keloBoth;
              $keloBoth .= '<tr><td class="fieldname">' . $label . '</td><td class="data3">' . htmlspecialchars((string)$typed, ENT_QUOTES, 'ISO-8859-1')
                   . '</td><td class="data3">' . htmlspecialchars((string)$stored, ENT_QUOTES, 'ISO-8859-1') . "</td></tr>\n";
         }
         «bothRows»
    }
    // A value that came as a list (key[]=5 among them) is said as such.
    if (count($keloRefused) == 0 && $keloBadRequest)
         $keloRefused[] = '«listed»';
    if (count($keloRefused) == 0 && ($keloBadRequest || «tokenOk») && ($keloKeySql == "" || !$keloFound))
         $keloRefused[] = '«gone»';
    «refusals»)");
}

}  // namespace kelo
