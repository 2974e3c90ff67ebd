// The PHP server script of the detail page. Its changed lines are listed in
// tests/writers/detail/expected/CHANGES.md.

#include <algorithm>

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/default_search.h"
#include "writers/common/iframe_flag.h"
#include "writers/common/item_number.h"
#include "writers/common/stored_key.h"
#include "writers/common/php_connect.h"
#include "writers/common/php_neighbours.h"
#include "writers/common/php_search_count.h"
#include "writers/common/page_guard.h"
#include "writers/common/row_key.h"
#include "writers/common/search_place.h"
#include "writers/common/search_form_guard.h"
#include "writers/common/session_release.h"
#include "writers/common/stored_columns.h"
#include "writers/detail/detail_parts.h"
#include "writers/fields/field_generator_table.h"
#include "writers/common/request_source.h"

namespace kelo {
namespace {

void writeGuard(Printer& out, const RunContext& run) {
  // A visitor without the view privilege gets nothing of the page.
  const std::optional<PageGuard> page = pageGuardOf(run, GuardedPage::Detail);
  if (!page) return;
  LoginGuard guard = searchFormGuard(run.options());
  guard.threshold = page->threshold;
  guard.returnPage = guardReturnPage(run, *page);
  guard.phpBlankBeforePrivilegeCheck = true;
  run.dialect().writeLoginGuard(out, guard);
}

// The query's text up to FROM: the date fields come back formatted under
// their own names (in the date format's pattern), as on the results
// page. Returns what the rest of the query starts with.
// The rest of the table's key comes back as stored under names of its own
// (RowKey).
std::string writeQueryStart(Printer& out, const RunOptions& options, const DetailFacts& facts, const RowKey& rowKey) {
  const bool showsRichText = std::any_of(facts.fields.begin(), facts.fields.end(), [](const DetailField& f) { return f.richText(); });
  const std::string stored = phpStoredColumns(out, options, showsRichText);
  const std::string keySelect = storedKeyOf(options).phpSelect(out) + rowKey.phpSelect(out);
  if (!facts.selectsBeyondStored()) return "$Query = \"SELECT " + stored + keySelect + " FROM ";
  out.print({{"stored", stored}}, R"($Query = "SELECT «stored»";)");
  for (const auto& field : facts.fields) field.generator().writePhpResultSelect(out, facts.datePattern);
  if (!keySelect.empty()) out.print({{"keySelect", keySelect}}, R"($Query = $Query . "«keySelect»";)");
  return "$Query = $Query . \" FROM ";
}

void writeKeyQuery(Printer& out, const RunContext& run, const DetailFacts& facts, const RowKey& rowKey) {
  const std::string start = writeQueryStart(out, run.options(), facts, rowKey);
  const std::string rest = rowKey.empty() ? "" : " . $keloRowSql";
  const StoredKey key = storedKeyOf(run.options());
  if (key.form == KeyForm::Text) {
    out.print({{"from", start}, {"rest", rest}},
              R"(«from»«table:sqlid,phpq» WHERE «uniqueKey:sqlid,phpq» = '" . mysql_real_escape_string($key, $Link) . "'"«rest»;)");
    return;
  }
  // A key of another form names no record.
  out.print({{"from", start}, {"keySql", key.phpSql()}, {"rest", rest}},
            R"(«from»«table:sqlid,phpq» WHERE «uniqueKey:sqlid,phpq» = " . «keySql»«rest»;)");
}

void writePositionQuery(Printer& out, const RunOptions& options, const DetailFacts& facts, const RowKey& rowKey) {
  const std::string start = writeQueryStart(out, options, facts, rowKey);
  out.print({{"from", start}}, R"(«from»«table:sqlid,phpq» " . $whereclause . $fullOrderBy . " LIMIT " . $itemNumber . ", 1";)");
}

// No record there (a stale position), or a request the compatibility
// include refused: back to the results. A key no record has is said so.
void writeBackWhenNoRow(Printer& out, const RunContext& run) {
  // Only a key that could name a record: anything else is no key at all.
  const std::string isKey = storedKeyOf(run.options()).phpTest();
  out.print({{"missing", [&] { writeMissingRecordPage(out, run); }}, {"isKey", isKey}}, R"(
    if (!$Row && !$keloBadRequest && «isKey»)
    {
    ?>
    «missing»
    <?php
         exit;
    }
    if (!$Row || $keloBadRequest)
    {
         header("Location:$backToSearch");
         exit;
    }
  )");
}

// The picture's file name, left empty when the record has none.
void writePictureName(Printer& out, const DetailFacts& facts) {
  out.print({{"img", pictureVariable(facts)},
             {"pic", facts.pictureField},
             {"name",
              [&] {
                if (facts.pictureExt.empty()) {
                  out.print(R"($«img» = $Row['«pic:php»'];)");
                } else {
                  out.print({{"ext", OutsideText{facts.pictureExt}}}, R"($«img» = $Row['«pic:php»'] . "«ext:phpq»";)");
                }
              }}},
            R"(
    $«img» = "";
    if ($Row['«pic:php»'] <> "" && $Row['«pic:php»'] <> " ")
         «name»
  )");
}

// One variable per shown value. PHP pages speak to MySQL: a listed check
// box reads yes or no, and a BIT(1) check box gives the byte 1 for yes.
void writeValueLines(Printer& out, const DetailFacts& facts) {
  for (const auto& field : facts.fields) {
    const bool yesNo = field.facts().checkBoxIn(true) == CheckBoxRule::Listed;
    out.print({{"field", field.name()},
               {"var", facts.names.expression(field.name())},
               {"yesNo",
                [&] {
                  if (!yesNo) return;
                  out.print(R"(
                    if («var» == 1 || «var» === chr(1))
                     {
                     «var» = 'yes';
                     }
                    else
                     {
                     «var» = 'no';
                     }
                  )");
                }}},
              R"(
      «var» = $Row['«field:php»'];
      «yesNo»
    )");
  }
  for (const auto& local : facts.relationLocals) {
    out.print({{"field", OutsideText{local}}, {"var", facts.names.expression(local)}}, R"(«var» = $Row['«field:php»'];)");
  }
  if (!facts.pictureField.empty()) writePictureName(out, facts);
}

// Each look-up field's text: the display field of the linked row, read
// with the stored value (checked to be a number for a numeric field, else
// escaped); the stored value when no row is linked. Read before the
// currency formatting changes the value.
void writeLookups(Printer& out, const RunContext& run, const DetailFacts& facts) {
  if (facts.lookups.empty()) return;
  out.line("$keloShown = array();");
  for (std::size_t i = 0; i < facts.lookups.size(); ++i) {
    const DetailLookup& lookup = facts.lookups[i];
    const auto scope = out.withVars({{"lookupText", lookupVariable(run, i)},
                                     {"value", facts.names.expression(lookup.name())},
                                     {"rowKey", lookup.name()}});
    out.print(R"(
      «lookupText» = «value»;
      $keloLookupKey = (string)$Row['«rowKey:php»'];
    )");
    const LinkedColumns linked{
        .display = lookup.entry().displayField, .linked = lookup.entry().linkedTable, .linkedKey = lookup.entry().valueField};
    lookup.generator().writePhpDetailLookup(out, linked, [&] {
      out.print(R"(
        $keloLookupRow = $keloLookup ? mysql_fetch_row($keloLookup) : false;
        if ($keloLookupRow && $keloLookupRow[0] !== null)
             «lookupText» = $keloLookupRow[0];
      )");
    });
  }
}

void writeCurrencies(Printer& out, const DetailFacts& facts) {
  for (const auto& currency : facts.currencyFields) {
    out.print({{"cur", facts.names.expression(currency)}}, R"(
      if («cur» <> "")
      {
      «cur» = "$" . number_format((float) «cur», 2, '.',',');
      }
    )");
  }
}

// The opening: the session, the guard and the related frame's flag.
void writePhpDetailOpening(Printer& out, const RunContext& run) {
  out.print({{"guard", [&] { writeGuard(out, run); }},
             {"iframeFlag", [&] { writeIframeFlag(out, run.dialect()); }}},
            R"(
    «scriptOpen»
    session_start();
    «guard»

    «iframeFlag»

  )");
}

// What the request asks for: the place in the search and the record's key.
void writePhpDetailRequest(Printer& out, const RowKey& rowKey) {
  const std::string from = requestCollection(Script::Php, recordRequestSource(RecordPage::Detail));
  out.print({{"rowKeyRequest", [&] { writePhpRowKeyRequest(out, rowKey); }},
             {"from", from},
             {"itemNumber", phpItemNumber(from)}},
            R"(
    $itemNumber = «itemNumber»;
    $key = "";
    if (isset(«from»['«keyParam»']))
    {
     $key = «from»['«keyParam»'];
    }
    «rowKeyRequest»
  )");
}

// The search the visitor made (or the page's own without one), read from
// the session before it is released; then the connection.
void writePhpDetailSearch(Printer& out, const RunContext& run, const DetailFacts& facts, const RowKey& rowKey) {
  out.print({{"defaultWhere", OutsideText{facts.search.where}},
             {"defaultTerms", phpOrderTerms(defaultSearch(run.options(), "sqlid,phpq").terms)},
             {"release", [&] { writePhpSessionRelease(out); }},
             {"connect", [&] { writePhpConnect(out, {run.pageBaseName() + "_connect.php"}); }},
             {"rowKeySql", [&] { writePhpRowKeySql(out, rowKey, false); }}},
            R"(
    $fullOrderBy = $HTTP_SESSION_VARS['«fullOrderBySession»'];
    $keloOrderTerms = keloStoredOrder(isset($HTTP_SESSION_VARS['«orderTermsSession»']) ? $HTTP_SESSION_VARS['«orderTermsSession»'] : null, $fullOrderBy);
    $whereclause = $HTTP_SESSION_VARS['«whereClauseSession»'];
    $total_results = $HTTP_SESSION_VARS['«totalResultsSession»'];
    if (!isset($HTTP_SESSION_VARS['«whereClauseSession»']))
    {
         $whereclause = "«defaultWhere:phpq»";
         $fullOrderBy = keloOrderBy($keloOrderTerms = «defaultTerms»);
         unset($total_results);
    }
    if (isset($HTTP_SESSION_VARS['«totalChangedSession»']))
    {
     $total_changed = $HTTP_SESSION_VARS['«totalChangedSession»'];
    }
    else
    {
     $total_changed = 0;
    }
    $HTTP_SESSION_VARS['«totalChangedSession»'] = 0;
    «release»
    «connect»
    «rowKeySql»
  )");
}

// The place in the search: the item kept within the count, and the
// results screen that holds it. A record named by its key is placed by the
// records beside it, so without a kept count (a link or a bookmark, no
// search first) nothing counts the search: the count reads every record.
void writePhpDetailPlace(Printer& out, const DetailFacts& facts) {
  out.print({{"place", [&] { writePhpPlaceInSearch(out, PlaceCap::Counted, facts.perPage); }},
             {"count", [&] { writePhpSearchCount(out); }},
             {"query", requestCollection(Script::Php, RequestSource::Query)}},
            R"(
    $keloByKey = isset(«query»['«editParam»']) || $key != "";
    if (!isset($total_results) && !$keloByKey)
    {
         // No count kept with the search (a fresh session), and a record
         // at a place: the search counted.
         «count»
    }
    if (!isset($total_results))
         $total_results = null;  // not counted: the records beside this one place it
    «place»
  )");
}

// The record: by the key the link names (after an edit too), else, for a
// link that names only a place, at that place in the search.
void writePhpDetailRecord(Printer& out, const RunContext& run, const DetailFacts& facts, const RowKey& rowKey) {
  out.print({{"recordByKey", [&] { writeKeyQuery(out, run, facts, rowKey); }},
             {"recordAtPlace", [&] { writePositionQuery(out, run.options(), facts, rowKey); }},
             {"backWhenNoRow", [&] { writeBackWhenNoRow(out, run); }},
             {"values", [&] { writeValueLines(out, facts); }}},
            R"(
    if ($keloByKey)
    {
    «recordByKey»
    }
    else
    {
    «recordAtPlace»
    }
    $Result = mysql_query($Query, $Link);
    $Row = mysql_fetch_assoc($Result);
    «backWhenNoRow»
    $key = «keyInRow»;
    «values»
  )");
}

// The values shown beside the record's own, and the edit page's address.
void writePhpDetailClosing(Printer& out, const RunContext& run, const DetailFacts& facts, const RowKey& rowKey) {
  out.print({{"lookups", [&] { writeLookups(out, run, facts); }},
             {"rowArgument",
              [&] {
                if (!rowKey.empty()) out.print({{"arg", rowKey.phpArgument("$Row")}}, "$keloRowArg = «arg»;");
              }},
             {"neighbours",
              [&] {
                writePhpNeighbours(out, storedKeyOf(run.options()), rowKey);
              }},
             {"countedPlace", [&] { writePhpPlaceByCountWhenNotWalked(out); }},
             {"currencies", [&] { writeCurrencies(out, facts); }},
             {"rowArg", rowKey.empty() ? "" : " . $keloRowArg"}},
            R"(
    «lookups»
    «rowArgument»
    «neighbours»
    «countedPlace»
    «currencies»
    $URL = "«pageBaseName»_edit_detail.php?«keyParam»=" . urlencode($key)«rowArg» . "&«itemNumberParam»=" . $itemNumber;
    «scriptClose»
  )");
}

}  // namespace

// The page in the order it runs; the table and key the phases share are
// set once for the page.
void writeDetailPhpScript(Printer& out, const RunContext& run, const DetailFacts& facts) {
  const RunOptions& options = run.options();
  const RowKey rowKey = rowKeyOf(options);
  const auto shared = out.withVars({{"table", options.table.name},
                                    {"uniqueKey", options.table.uniqueKey},
                                    {"keyInRow", storedKeyOf(options).phpRowValue(out, "$Row")}});
  writePhpDetailOpening(out, run);
  writePhpDetailRequest(out, rowKey);
  writePhpDetailSearch(out, run, facts, rowKey);
  writePhpDetailPlace(out, facts);
  writePhpDetailRecord(out, run, facts, rowKey);
  writePhpDetailClosing(out, run, facts, rowKey);
}

}  // namespace kelo
