// The second half of the PHP results script: the record count kept for the
// detail page, the release of the session, the column totals, the page
// number, the page query and the chapters of ten page links. Why the guarded lines read as they do:
// tests/writers/search_results/expected/CHANGES.md.

#include "writers/common/chapter_paging.h"
#include "writers/common/session_release.h"
#include "writers/common/stored_columns.h"
#include "writers/fields/field_generator_table.h"
#include "writers/search_results/results_parts.h"

namespace kelo {
namespace {

// The search form shows the refusals and the values once, from the
// session, so the request's values never reach it as text of a link.
void writeBackToForm(Printer& out, const ResultsPlan& plan) {
  if (!plan.searchFormBack || plan.search.empty()) return;
  // The posted names are the page's own, plain whatever the column.
  std::vector<Printer::VarList> keys;
  for (const auto& field : plan.search) {
    for (const auto& key : field.generator().searchKeys(plan.dialect)) keys.push_back({{"key", key}});
  }
  out.print({{"keys", out.joined(keys, "'«key»'", ", ")}}, R"(
    // A criterion the page could not read sends the visitor back to the
    // search form, which names it and holds every value as it was typed; a
    // related table's frame lists no row and says why where it stands,
    // without the session.
    if (!$keloBadRequest && count($keloRefused) > 0 && !isset($keloIfr))
    {
         $keloTyped = array();
         // A value longer than any search box holds is not kept.
         foreach (array(«keys») as $keloKey)
         {
              if (isset($HTTP_POST_VARS[$keloKey]))
                   $keloTyped[$keloKey] = (string) $HTTP_POST_VARS[$keloKey];
              else if (isset($HTTP_GET_VARS[$keloKey]))
                   $keloTyped[$keloKey] = (string) $HTTP_GET_VARS[$keloKey];
              if (isset($keloTyped[$keloKey]) && strlen($keloTyped[$keloKey]) > 65535)
                   unset($keloTyped[$keloKey]);
         }
         $HTTP_SESSION_VARS['«searchAgainSession»'] = array('refused' => $keloRefused, 'typed' => $keloTyped);
         session_write_close();
         header("Location: «pageBaseName»_search_form«pageExt»");
         die();
    }

  )");
}

// A request with a value that is not a single string finds nothing (the
// request checks, kelo_request.php, set the flag).
void writeCount(Printer& out, const ResultsPlan& plan) {
  const auto storeTotal = [&] {
    out.line(plan.directSessionStore ? "$HTTP_SESSION_VARS['«totalResultsSession»'] = $total_results;"
                                     : "session_register(\"«totalResultsSession»\");");
  };
  const auto pageCount = [&] {
    if (plan.rowsPerPage) out.line("$keloPages = ceil($total_records / $rows_per_page);");
  };
  out.print({{"storeTotal", storeTotal}, {"pageCount", pageCount}}, R"(
    // A criterion the page could not read finds nothing, and says why.
    if ($keloBadRequest || count($keloRefused) > 0)
         $whereclause = "WHERE 1 = 0";

    // counting records here //

    $Count = "SELECT COUNT(*) FROM «table» " . $whereclause;
    $Recordset = mysql_query($Count, $Link);
    $keloCountRow = mysql_fetch_row($Recordset);

         $total_records = $keloCountRow ? (int)$keloCountRow[0] : 0;
         $total_results = $total_records - 1;
         if («keptSearch»)  // a related frame's count is not the visitor's, nor a refused search's
         {
         $«totalResultsSession» = $total_results;  // sets unique total_results

         if (!isset($HTTP_SESSION_VARS['«totalResultsSession»']))
                 «storeTotal»
         else
                 $HTTP_SESSION_VARS['«totalResultsSession»'] = $total_results;
         }
    «pageCount»
    mysql_free_result($Recordset);
  )");
}

// The count is the last session value this page stores (the registered
// globals are taken as they stand now): the session is released before
// the totals and the page query, so the visitor's other tabs and the
// frames of a detail page do not wait for them.
void writeRelease(Printer& out) {
  out.print({{"release", [&] { writePhpSessionRelease(out); }}}, R"(

    «release»

  )");
}

void writeTotals(Printer& out, const ResultsPlan& plan) {
  if (plan.totals.empty()) return;
  out.line("//  handling column totals here //");
  for (const auto& total : plan.totals) {
    // Formatted once, however often the currency list names the column.
    // The variables and the sum's alias take the column's stem, a plain
    // name whatever the column's name holds.
    const std::string& stem = plan.totalStem(total);
    out.print({{"f", stem},
               {"fCol", OutsideText{total}},
               {"value", plan.isCurrency(total) ? "number_format((float) $Row['" + stem + "Total'], 2, '.',',')"
                                                : "$Row['" + stem + "Total']"}},
              R"(
      $«f»Query = "SELECT SUM(«fCol:sqlid,phpq») as «f»Total FROM «table» " . $whereclause;
      $«f»Recordset = mysql_query($«f»Query, $Link);
      while ($Row = mysql_fetch_assoc($«f»Recordset))
      {
           $«f»Total = «value»;
      }
      mysql_free_result($«f»Recordset);
    )");
  }
}

void writePageNumber(Printer& out, const ResultsPlan& plan) {
  out.print(R"(

    //  looking for request of screen number (alias Page Number) //
  )");
  if (!plan.rowsPerPage) return;
  out.print(R"(
    if (!isset($HTTP_GET_VARS['«screenParam»']))
         $screen = 1;
    else
         $screen = (int)$HTTP_GET_VARS['«screenParam»'];
    if ($screen > $keloPages)
         $screen = (int)$keloPages;
    if ($screen < 1)
         $screen = 1;
    $start = ($screen - 1) * $rows_per_page;

  )");
}

void writeQuery(Printer& out, const ResultsPlan& plan) {
  const auto select = [&] {
    if (plan.columns.empty()) return;
    out.print({{"stored", phpNamedColumns(out, plan.table, plan.storedColumns)}}, R"($Query = "SELECT «stored»";)");
    for (const auto& column : plan.columns) column.generator().writePhpResultSelect(out, plan.datePattern);
    // The key field and the rest of the table's key as stored, for the
    // detail links.
    const std::string keySelect = plan.storedKey.phpSelect(out) + plan.rowKey.phpSelect(out);
    if (!keySelect.empty()) out.print({{"keySelect", keySelect}}, R"($Query = $Query . "«keySelect»";)");
  };
  // Every page is read key-first: the keys of its rows (which the order's
  // index gives without reading the rows it passes), then those rows in
  // the order asked. A page in the second half of the search takes its
  // keys from the end, in the order's terms walked backwards. No page reads
  // past more than half the search, and a page asked past the last (a
  // related frame's screen=9999) is the last, read from the count, not by
  // reading up to it.
  const auto from = [&] {
    if (!plan.rowsPerPage || plan.tieBreak.empty()) {
      out.print({{"limit", plan.rowsPerPage ? " . \" LIMIT $start, $rows_per_page\"" : ""}},
                R"($Query = $Query . " FROM «table» " . $whereclause . $fullOrderBy«limit»;)");
      return;
    }
    std::string keys;
    std::string joins;
    for (std::size_t i = 0; i < plan.tieBreak.size(); ++i) {
      const std::string alias = "keloPageKey" + std::to_string(i);
      keys += (i ? ", " : "") + plan.tieBreak[i] + " AS " + alias;
      joins += (i ? " AND " : "") + plan.tieBreak[i] + " = keloPage." + alias;
    }
    out.print({{"keys", keys}, {"joins", joins}}, R"(
      $keloBackwards = $start > $total_records / 2 && isset($keloOrderTerms) ? keloReversedOrder($keloOrderTerms) : '';
      if ($keloBackwards !== '')
           $Query = $Query . " FROM «table» JOIN (SELECT «keys» FROM «table» " . $whereclause . $keloBackwards . " LIMIT " . max(0, $total_records - $start - $rows_per_page) . ", " . min($rows_per_page, $total_records - $start) . ") AS keloPage ON «joins»" . $fullOrderBy;
      else
           $Query = $Query . " FROM «table» JOIN (SELECT «keys» FROM «table» " . $whereclause . $fullOrderBy . " LIMIT $start, $rows_per_page) AS keloPage ON «joins»" . $fullOrderBy;
    )");
  };
  out.print({{"select", select}, {"from", from}},
            R"(
    // Querying database here //

    «select»
    «from»
    $Recordset = mysql_query($Query, $Link);
    $rows = mysql_num_rows($Recordset);

  )");
}

void writeChapters(Printer& out) {
  writePhpChapterCount(out, resultsChapterPaging(out));
  out.line("«scriptClose»");
}

}  // namespace

void writePhpPageQuery(Printer& out, const ResultsPlan& plan) {
  writeBackToForm(out, plan);
  writeCount(out, plan);
  writeRelease(out);
  writeTotals(out, plan);
  writePageNumber(out, plan);
  writeQuery(out, plan);
  writeChapters(out);
}

}  // namespace kelo
