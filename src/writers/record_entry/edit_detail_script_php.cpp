// The PHP server script of the edit form. Its changed lines are listed at
// the top of edit_detail_page.cpp.

#include "generate/run_context.h"
#include "writers/common/default_search.h"
#include "writers/common/change_token.h"
#include "writers/common/date_order.h"
#include "writers/common/iframe_flag.h"
#include "writers/common/stored_key.h"
#include "generate/page_variable_names.h"
#include "writers/common/php_connect.h"
#include "writers/common/php_neighbours.h"
#include "writers/common/php_search_count.h"
#include "writers/common/row_key.h"
#include "writers/common/search_place.h"
#include "writers/common/session_release.h"
#include "generate/sql_names.h"
#include "writers/fields/field_generator_table.h"
#include "writers/record_entry/edit_detail_parts.h"
#include "writers/record_entry/entry_guard.h"
#include "writers/record_entry/record_refusals.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/record_entry/record_fingerprint.h"
#include "writers/common/stored_columns.h"
#include "writers/record_entry/shown_values.h"
#include "writers/record_entry/long_values.h"
#include "writers/record_entry/post_size.h"
#include "generate/literals.h"

namespace kelo {
namespace {

// The query's text up to FROM: the record's fingerprint (record_fingerprint.h)
// as keloShown, and the date fields formatted under their own names.
// Returns what the assignment that adds the rest starts with.
// The rest of the table's key comes back as stored under names of its own
// (RowKey).
std::string writeQueryStart(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  const std::string fingerprint = phpRecordFingerprintSql(out, fingerprintColumns(run, facts.generators));
  const std::string keySelect = storedKeyOf(run.options()).phpSelect(out) + rowKeyOf(run.options()).phpSelect(out) +
                                phpLongValueLengths(out, run, facts);
  // The fingerprint reads the whole of a long rich-text value in the
  // database; the page reads what its cleaner shows.
  const std::string stored = phpStoredColumns(out, run.options(), !run.options().richText.fields.empty());
  if (!facts.selectsBeyondStored()) return "$Query = \"SELECT " + stored + ", " + fingerprint + " AS keloShown" + keySelect + " FROM ";
  const std::string pattern(mysqlDatePattern(run.options().dateFormat));
  out.print({{"stored", stored}, {"fingerprint", fingerprint}, {"keySelect", keySelect}},
            R"($Query = "SELECT «stored», «fingerprint» AS keloShown«keySelect»";)");
  for (const auto& f : facts.fields) f.generator().writePhpResultSelect(out, pattern);
  return "$Query = $Query . \" FROM ";
}

void writeRecordQuery(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  const std::string start = writeQueryStart(out, run, facts);
  out.print({{"start", start}, {"table", facts.table}},
            R"(«start»«table:sqlid,phpq» " . $whereclause . $fullOrderBy . " LIMIT " . $itemNumber . ", 1";)");
}

// The record a link names by its key (a key of another form names none).
void writeKeyQuery(Printer& out, const RunContext& run, const EditDetailFacts& facts, const RowKey& rowKey) {
  const std::string start = writeQueryStart(out, run, facts);
  const std::string keySql = storedKeyOf(run.options()).phpSql();
  out.print({{"start", start},
             {"table", facts.table},
             {"keyColumn", facts.uniqueKey},
             {"keySql", keySql},
             {"rest", rowKey.empty() ? "" : " . $keloRowSql"}},
            R"(«start»«table:sqlid,phpq» WHERE «table:sqlid,phpq».«keyColumn:sqlid,phpq» = " . «keySql»«rest»;)");
}

// The page's opening: the request, the search the position counts in
// (without a stored one, the search the results page starts with), the
// guard, the change token and the connection.
void writeEditDetailPhpOpening(Printer& out, const RunContext& run, const EditDetailFacts& facts, const RowKey& rowKey) {
  const auto guard = [&] {
    if (facts.guard) writeEntryGuard(out, run, GuardedPage::EditForm);
  };
  out.print({{"request",
              [&] {
                writePhpRecordRequest(out, false);
                writePhpRowKeyRequest(out, rowKey);
              }},
             {"connect",
              [&] {
                writePhpConnect(out, {run.pageBaseName() + "_connect.php"});
                writePhpRowKeySql(out, rowKey, false);
              }},
             {"where", OutsideText{facts.search.where}},
             {"orderTerms", phpOrderTerms(defaultSearch(run.options(), "sqlid,phpq").terms)},
             {"iframeFlag", [&] { writeIframeFlag(out, run.dialect()); }},
             {"guard", guard},
             {"changeToken", [&] { writePhpChangeToken(out, run); }},
             {"sessionRelease", [&] { writePhpSessionRelease(out); }}},
            R"(
    «scriptOpen»
    session_start();

    «request»
    if (!isset($HTTP_SESSION_VARS['«whereClauseSession»']))
    {
         $whereclause = "«where:phpq»";
         $fullOrderBy = keloOrderBy($keloOrderTerms = «orderTerms»);
    }

    «iframeFlag»

    «guard»
    «changeToken»
    «sessionRelease»
    «connect»
  )");
}

// The record's values into the form's variables.
void writePhpRecordValues(Printer& out, const EditDetailFacts& facts) {
  for (const auto& f : facts.fields)
    out.print({{"v", f.var()}, {"name", f.name()}}, "$«v» = $Row['«name:php»'];");
}

// Sent back from a refusal of the update: the form shows what the visitor
// typed.
void writePhpTypedValues(Printer& out, const EditDetailFacts& facts) {
  for (const auto& f : facts.fields) {
    if (!f.inForm()) continue;
    out.print({{"posted", "$HTTP_POST_VARS['" + f.posted() + "']"}, {"v", f.var()}},
              R"(
      if (isset(«posted») && is_string(«posted»))
           $«v» = «posted»;)");
  }
}

// The record read: by the key a link names (the detail page's, PREVIOUS,
// NEXT, a refused update's return), else at the place a link names.
void writeEditDetailPhpRecordRead(Printer& out, const RunContext& run, const EditDetailFacts& facts,
                                  const RowKey& rowKey) {
  out.print({{"recordQuery", [&] { writeRecordQuery(out, run, facts); }},
             {"keyQuery", [&] { writeKeyQuery(out, run, facts, rowKey); }}},
            R"(
    $keloByKey = $key != "";
    if ($keloByKey)
    {
    «keyQuery»
    }
    else
    {
    «recordQuery»
    }
    $Recordset = mysql_query($Query, $Link);
    $Row = $Recordset ? mysql_fetch_assoc($Recordset) : false;
  )");
}

// The record found: its key, the records beside it, its values into the
// form's variables, or what the visitor typed when a refused update sent
// the form back.
void writeEditDetailPhpFoundRecord(Printer& out, const RunContext& run, const EditDetailFacts& facts,
                                   const RowKey& rowKey) {
  out.print({{"rowArgStart", [&] { if (!rowKey.empty()) out.line("$keloRowArg = \"\";"); }},
             {"rowArgument",
              [&] {
                if (!rowKey.empty()) out.print({{"arg", rowKey.phpArgument("$Row")}}, "$keloRowArg = «arg»;");
              }},
             {"neighbours",
              [&] { writePhpNeighbours(out, storedKeyOf(run.options()), rowKey); }},
             {"countedPlace", [&] { writePhpPlaceByCountWhenNotWalked(out); }},
             {"keyInRow", storedKeyOf(run.options()).phpRowValue(out, "$Row")},
             {"fieldValues", [&] { writePhpRecordValues(out, facts); }},
             {"retry", phpRetryCondition(out, run)},
             {"typedValues", [&] { writePhpTypedValues(out, facts); }},
             {"shownValues",
              [&] {
                writePhpLongValues(out, run, facts);
                writePhpShownValues(out, facts);
                writePhpPostSizeCheck(out, run, facts);
              }},
             {"carriedValues", [&] { writePhpCarriedShownValues(out, facts); }}},
            R"(
    // A request with a value that is not a single string (key[]=5) gets the
    // not-found view, never the record at its place.
    $keloFound = false;
    $key = "";
    «rowArgStart»
    $keloHasPrevious = false;
    $keloHasNext = false;
    $keloPreviousArg = "";
    $keloNextArg = "";
    if ($Row && !$keloBadRequest)
    {
    $keloFound = true;
    $key = «keyInRow»;
    «rowArgument»
    «neighbours»
    «countedPlace»
    «fieldValues»
    $keloShown = $Row['keloShown'];
    «shownValues»
    }
    // A key no record has: not found, as on the detail page.
    if (!$keloFound && $keloByKey)
         header("HTTP/1.0 404 Not Found");
    if ($keloFound && «retry»)
    {
    «typedValues»
    // Sent back from a refusal: the form still carries the record it was opened on.
    if (isset($HTTP_POST_VARS['«shownParam»']) && is_string($HTTP_POST_VARS['«shownParam»']))
         $keloShown = $HTTP_POST_VARS['«shownParam»'];
    «carriedValues»
    }
  )");
}

}  // namespace

// The page in the order it runs: the opening, the count and place of the
// search, the record read and the update's address.
void writeEditDetailPhpScript(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  const RowKey rowKey = rowKeyOf(run.options());
  writeEditDetailPhpOpening(out, run, facts, rowKey);
  const auto table = out.withVars({{"table", facts.table}});
  out.print({{"count", [&] { writePhpSearchCount(out); }},
             {"place", [&] { writePhpPlaceInSearch(out, PlaceCap::WithKey, facts.perPage); }}},
            R"(
    // A record named by its key is placed by the records beside it: only a
    // record at a place needs the search counted, which reads every record.
    if (!isset($total_results) && $key == "")
    {
         «count»
    }
    if (!isset($total_results))
         $total_results = null;  // not counted: the records beside this one place it
    «place»
  )");
  writeEditDetailPhpRecordRead(out, run, facts, rowKey);
  writeEditDetailPhpFoundRecord(out, run, facts, rowKey);
  out.print({{"rowArg", rowKey.empty() ? "" : " . $keloRowArg"}}, R"(
    $URL = "«pageBaseName»_edit_update.php?«keyParam»=" . urlencode($key)«rowArg» . "&«itemNumberParam»=" . $itemNumber;
    «scriptClose»)");
}

}  // namespace kelo
