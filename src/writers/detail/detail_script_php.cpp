// The PHP server script of the detail page. Its changed lines are listed in
// tests/writers/detail/expected/CHANGES.md.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/date_order.h"
#include "writers/common/iframe_flag.h"
#include "writers/common/named_record.h"
#include "writers/common/session_release.h"
#include "writers/common/sql_names.h"
#include "writers/detail/detail_parts.h"
#include "writers/fields/field_kind_writer.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

void writeGuard(Printer& out, const RunContext& run) {
  // A visitor without the view privilege gets nothing of the page.
  LoginGuard guard;
  guard.sessionKey = "SSS_page_" + run.options().runToken;
  guard.returnPage = "\"" + run.options().pageBaseName + "_search_form" + run.options().pageExt + "\"";
  guard.phpBlankBeforePrivilegeCheck = true;
  run.dialect().writeLoginGuard(out, guard);
}

// The query's text up to FROM: the date fields come back formatted under
// their own names («fmt», the date format's pattern), as on the results
// page. Returns what the rest of the query starts with.
std::string writeQueryStart(Printer& out, const DetailFacts& facts) {
  if (!facts.hasDateField()) return "$Query = \"SELECT * FROM ";
  out.line("$Query = \"SELECT *\";");
  const std::string pattern = out.get("fmt");
  for (const auto& field : facts.fields) fieldKindWriter(field.facts)->writePhpResultSelect(out, pattern);
  return "$Query = $Query . \" FROM ";
}

void writeKeyQuery(Printer& out, const RunContext& run, const DetailFacts& facts) {
  const std::string start = writeQueryStart(out, facts);
  if (run.options().table.keyNumeric) {
    out.line(start + "«table» WHERE «uniqueKey» = \" . (int)$key;");
  } else {
    out.line(start + "«table» WHERE «uniqueKey» = '\" . mysql_real_escape_string($key, $Link) . \"'\";");
  }
}

void writePositionQuery(Printer& out, const DetailFacts& facts) {
  const std::string start = writeQueryStart(out, facts);
  out.line(start + "«table» \" . $whereclause . $fullOrderBy . \" LIMIT \" . $itemNumber . \", 1\";");
}

// The named record when the link's place holds another one.
void writeNamedRecord(Printer& out, const RunContext& run, const DetailFacts& facts) {
  NamedRecord named;
  named.table = run.options().table.name;
  named.keyColumn = run.options().table.uniqueKey;
  named.keyInRow = run.options().table.uniqueKey;
  named.keyNumeric = run.options().table.keyNumeric;
  named.perPage = facts.perPage;
  writePhpNamedRecord(out, named, "$Result", [&] { return writeQueryStart(out, facts); });
}

void writeFetch(Printer& out, bool query = true) {
  // No record there (a stale position or key), or a request the
  // compatibility include refused: back to the results.
  if (query) out.lines(R"($Result = mysql_query($Query, $Link);
$Row = mysql_fetch_assoc($Result);)");
  out.lines(R"(if (!$Row || $keloBadRequest)
{
     header("Location:$backToSearch");
     exit;
})");
}

// The PHP variable of a field (Dialect::variable).
std::string phpVariable(const std::string& name) {
  RunOptions options;
  options.script = Script::Php;
  return Dialect(options).variable(name);
}

// A BIT(1) check box gives the byte 1 for yes.
void writeValueLines(Printer& out, const DetailFacts& facts) {
  for (const auto& field : facts.fields) {
    out.set("field", phpSingleQuotedText(field.name()));
    out.set("var", phpVariable(field.name()));
    out.line("«var» = $Row['«field»'];");
    // PHP pages speak to MySQL: the MySQL page's check boxes read yes or no.
    if (field.facts.checkBoxIn(true) == CheckBoxRule::Listed) {
      out.lines(R"(if («var» == 1 || «var» === chr(1))
 {
 «var» = 'yes';
 }
else
 {
 «var» = 'no';
 })");
    }
  }
  for (const auto& local : facts.relationLocals) {
    out.set("field", phpSingleQuotedText(local));
    out.set("var", phpVariable(local));
    out.line("«var» = $Row['«field»'];");
  }
  if (!facts.pictureField.empty()) {
    out.set("pic", facts.pictureField);
    out.lines(R"($img_«pic» = "";
if ($Row['«pic»'] <> "" && $Row['«pic»'] <> " "))");
    if (facts.pictureExt.empty()) {
      out.line("     $img_«pic» = $Row['«pic»'];");
    } else {
      out.raw("     $img_" + facts.pictureField + " = $Row['" + facts.pictureField + "'] . \"" +
              phpDoubleQuotedText(facts.pictureExt) + "\";");
    }
  }
}

// Each look-up field's text: the display field of the linked row, read
// with the stored value (checked to be a number for a numeric field, else
// escaped); the stored value when no row is linked. Read before the
// currency formatting changes the value.
void writeLookups(Printer& out, const RunContext& run, const DetailFacts& facts) {
  if (facts.lookups.empty()) return;
  auto sql = [](const std::string& name) { return phpDoubleQuotedText(sqlName(name, true)); };
  out.line("$keloShown = array();");
  for (std::size_t i = 0; i < facts.lookups.size(); ++i) {
    const DetailLookup& lookup = facts.lookups[i];
    const std::string shown = lookupVariable(run, i);
    const std::string select = "SELECT " + sql(lookup.entry.displayField) + " FROM " + sql(lookup.entry.linkedTable) +
                               " WHERE " + sql(lookup.entry.valueField) + " = ";
    out.raw(shown + " = $" + lookup.field + ";");
    out.raw("$keloLookupKey = (string)$Row['" + phpSingleQuotedText(lookup.field) + "'];");
    if (lookup.numeric) {
      out.line(R"(if (preg_match('/^-?[0-9]+(\.[0-9]+)?$/', $keloLookupKey)))");
      out.line("{");
      out.raw("     $keloLookup = mysql_query(\"" + select + "\" . $keloLookupKey . \" LIMIT 1\", $Link);");
    } else {
      out.line(R"(if ($keloLookupKey !== "" && $keloLookupKey !== " "))");
      out.line("{");
      out.raw("     $keloLookup = mysql_query(\"" + select +
              "'\" . mysql_real_escape_string($keloLookupKey, $Link) . \"' LIMIT 1\", $Link);");
    }
    out.lines(R"(     $keloLookupRow = $keloLookup ? mysql_fetch_row($keloLookup) : false;
     if ($keloLookupRow && $keloLookupRow[0] !== null))");
    out.raw("          " + shown + " = $keloLookupRow[0];");
    out.line("}");
  }
}

}  // namespace

void writeDetailPhpScript(Printer& out, const RunContext& run, const DetailFacts& facts) {
  const RunOptions& options = run.options();
  out.set("table", options.table.name);
  out.set("uniqueKey", options.table.uniqueKey);
  out.set("fmt", std::string(mysqlDatePattern(options.dateFormat)));

  out.lines(R"(«scriptOpen»
session_start();)");
  if (options.login.toView) writeGuard(out, run);
  out.raw("");
  writeIframeFlag(out, run.dialect());
  out.lines(R"(
$itemNumber = 0;
if (isset($HTTP_GET_VARS['itemNumber']))
     $itemNumber = (int)$HTTP_GET_VARS['itemNumber'];
if ($itemNumber < 0)
     $itemNumber = 0;
$key = "";
if (isset($HTTP_GET_VARS['key']))
{
 $key = $HTTP_GET_VARS['key'];
}
$fullOrderBy = $HTTP_SESSION_VARS['fullOrderBy_«sessionKeySuffix»'];
$whereclause = $HTTP_SESSION_VARS['whereclause_«sessionKeySuffix»'];
$total_results = $HTTP_SESSION_VARS['total_results_«sessionKeySuffix»'];
if (!isset($HTTP_SESSION_VARS['whereclause_«sessionKeySuffix»']))
{)");
  out.raw("     $whereclause = \"" + phpDoubleQuotedText(facts.search.where) + "\";");
  out.raw("     $fullOrderBy = \"" + phpDoubleQuotedText(facts.search.order) + "\";");
  out.lines(R"(     unset($total_results);
}
if (isset($HTTP_SESSION_VARS['total_changed_«sessionKeySuffix»']))
{
 $total_changed = $HTTP_SESSION_VARS['total_changed_«sessionKeySuffix»'];
}
else
{
 $total_changed = 0;
}
$HTTP_SESSION_VARS['total_changed_«sessionKeySuffix»'] = 0;)");
  writePhpSessionRelease(out);
  out.lines(R"(require("«pageBaseName»_connect.php");
$Link = mysql_pconnect($Host, $User, $Password);
mysql_select_db($DBName, $Link);
if (!isset($total_results))
{
     // No count kept with the search (a fresh session): the search counted.
     $CountResult = mysql_query("SELECT COUNT(*) FROM «table» " . $whereclause, $Link);
     $keloCountRow = $CountResult ? mysql_fetch_row($CountResult) : false;
     $total_results = ($keloCountRow ? (int)$keloCountRow[0] : 0) - 1;
}
if ($itemNumber > $total_results)
     $itemNumber = max(0, (int)$total_results);
if ($itemNumber == 0)
{
$screen = 1;
}
else
{)");
  if (facts.perPage) {
    out.set("perPage", std::to_string(*facts.perPage));
    out.lines(R"(if (($itemNumber / «perPage» ) < ceil($itemNumber / «perPage»))
      {
      $screen = ceil($itemNumber / «perPage»);
      }
      else
      {
      $screen = ceil($itemNumber / «perPage») + 1;
      })");
  } else {
    // Without paging the results page has one page.
    out.line("$screen = 1;");
  }
  out.lines(R"(}
$backToSearch = "«pageBaseName»_search_results«pageExt»?screen=" . $screen;
if (isset($HTTP_GET_VARS['edit']))
{)");
  writeKeyQuery(out, run, facts);
  writeFetch(out);
  writeValueLines(out, facts);
  out.lines(R"(}
else
{)");
  writePositionQuery(out, facts);
  out.lines(R"($Result = mysql_query($Query, $Link);
$Row = mysql_fetch_assoc($Result);)");
  writeNamedRecord(out, run, facts);
  writeFetch(out, false);
  out.line("$key = $Row['«uniqueKey»'];");
  writeValueLines(out, facts);
  out.line("}");
  writeLookups(out, run, facts);
  for (const auto& currency : facts.currencyFields) {
    out.set("cur", phpVariable(currency));
    out.lines(R"(if («cur» <> "")
{
«cur» = "$" . number_format((float) «cur», 2, '.',',');
})");
  }
  out.lines(R"($URL = "«pageBaseName»_edit_detail.php?key=" . urlencode($key) . "&itemNumber=" . $itemNumber;
«scriptClose»)");
}

}  // namespace kelo
