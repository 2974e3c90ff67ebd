// The PHP server script of the edit form. Its changed lines are listed at
// the top of edit_detail_page.cpp.

#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/date_order.h"
#include "writers/common/iframe_flag.h"
#include "writers/common/named_record.h"
#include "writers/common/page_variable_names.h"
#include "writers/common/session_release.h"
#include "writers/common/sql_names.h"
#include "writers/record_entry/edit_detail_parts.h"
#include "writers/record_entry/entry_guard.h"
#include "writers/record_entry/record_refusals.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

// The query's text up to FROM: the date fields come back formatted under
// their own names. Returns what the assignment that adds the rest starts
// with.
std::string writeQueryStart(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  if (!facts.hasDateField()) return "$Query = \"SELECT * FROM ";
  const std::string pattern(mysqlDatePattern(run.options().dateFormat));
  out.raw("$Query = \"SELECT *\";");
  for (const auto& f : facts.fields) {
    if (!f.facts.isDate()) continue;
    const std::string column = phpDoubleQuotedText(sqlName(f.name(), true));
    out.raw("$Query = $Query . \", date_format(" + column + ", '" + phpDoubleQuotedText(pattern) + "') as " + column +
            "\";");
  }
  return "$Query = $Query . \" FROM ";
}

void writeRecordQuery(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  const std::string table = phpDoubleQuotedText(sqlName(facts.table, true));
  out.raw(writeQueryStart(out, run, facts) + table +
          " \" . $whereclause . $fullOrderBy . \" LIMIT \" . $itemNumber . \", 1\";");
}

// The record the link names by its key, when the position holds another.
void writeNamedRecord(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  NamedRecord named;
  named.table = phpDoubleQuotedText(sqlName(facts.table, true));
  named.keyColumn = phpDoubleQuotedText(sqlName(facts.uniqueKey, true));
  named.keyInRow = phpSingleQuotedText(facts.uniqueKey);
  named.keyNumeric = facts.keyNumeric;
  named.perPage = facts.perPage;
  writePhpNamedRecord(out, named, "$Recordset", [&] { return writeQueryStart(out, run, facts); });
}

}  // namespace

void writeEditDetailPhpScript(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  out.lines(R"(«scriptOpen»
session_start();)");
  out.raw("");
  writePhpItemNumber(out, false);
  out.lines(R"($key = "";
if (isset($HTTP_GET_VARS['key']) && is_string($HTTP_GET_VARS['key']))
     $key = $HTTP_GET_VARS['key'];)");
  out.lines(R"($fullOrderBy = $HTTP_SESSION_VARS['fullOrderBy_«sessionKeySuffix»'];
$whereclause = $HTTP_SESSION_VARS['whereclause_«sessionKeySuffix»'];
$total_results = $HTTP_SESSION_VARS['total_results_«sessionKeySuffix»'];
if (!isset($HTTP_SESSION_VARS['whereclause_«sessionKeySuffix»']))
{)");
  out.raw("     $whereclause = \"" + phpDoubleQuotedText(facts.search.where) + "\";");
  out.raw("     $fullOrderBy = \"" + phpDoubleQuotedText(facts.search.order) + "\";");
  out.lines(R"(})");
  out.raw("");
  writeIframeFlag(out, run.dialect());
  out.raw("");
  if (facts.guard) {
    EntryGuard guard;
    guard.returnPage = "\"" + run.pageBaseName() + "_edit_detail" + run.pageExt() +
                       "?key=\" . urlencode($key) . \"&itemNumber=\" . $itemNumber";
    writePhpEntryGuard(out, run, guard);
  }
  writePhpChangeToken(out, run);
  writePhpSessionRelease(out);
  out.lines(R"(require("«pageBaseName»_connect.php");
$Link = mysql_pconnect($Host, $User, $Password);
mysql_select_db($DBName, $Link);
if (!isset($total_results))
{)");
  // Without a stored search the position counts in the search the results
  // page starts with.
  out.raw("     $keloCount = mysql_query(\"SELECT COUNT(*) AS n FROM " +
          phpDoubleQuotedText(sqlName(facts.table, true)) + " \" . $whereclause, $Link);");
  out.lines(R"(     $total_results = -1;
     if ($keloCount && ($Row = mysql_fetch_assoc($keloCount)))
          $total_results = (int)$Row['n'] - 1;
}
if ($itemNumber == 0)
{
$screen = 1;
}
else
{)");
  writePhpResultsScreen(out, facts.perPage, "");
  out.lines(R"(}
$backToSearch = "«pageBaseName»_search_results«pageExt»?screen=" . $screen;)");
  writeRecordQuery(out, run, facts);
  out.lines(R"($Recordset = mysql_query($Query, $Link);
$Row = $Recordset ? mysql_fetch_assoc($Recordset) : false;)");
  writeNamedRecord(out, run, facts);
  out.lines(R"($keloFound = false;
$key = "";
if ($Row)
{
$keloFound = true;)");
  out.raw("$key = $Row['" + phpSingleQuotedText(facts.uniqueKey) + "'];");
  for (const auto& f : facts.fields) out.raw("$" + f.var + " = $Row['" + phpSingleQuotedText(f.name()) + "'];");
  out.line("}");
  // Sent back from a refusal of the update: the form shows what the visitor
  // typed.
  out.raw("if ($keloFound && " + phpRetryCondition(run) + ")");
  out.raw("{");
  for (const auto& f : facts.fields) {
    if (!f.shown()) continue;
    const std::string posted = "$HTTP_POST_VARS['" + phpSingleQuotedText(phpRequestKey(f.name())) + "']";
    out.raw("if (isset(" + posted + ") && is_string(" + posted + "))");
    out.raw("     $" + f.var + " = " + posted + ";");
  }
  out.lines(R"(}
$URL = "«pageBaseName»_edit_update.php?key=" . urlencode($key) . "&itemNumber=" . $itemNumber;
«scriptClose»)");
}

}  // namespace kelo
