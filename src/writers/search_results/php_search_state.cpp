// The first half of the PHP results script: the view guard, the fixed
// variables, the iframe flag, the run identity, the visitor's criteria from
// the URL and from the search form with the WHERE clause built from each,
// the sort request and the reuse of the stored search. Why the guarded
// lines read as they do: tests/writers/search_results/expected/CHANGES.md.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/fields/field_kind_writer.h"
#include "writers/search_results/results_parts.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

// The first store of a session value: registering the global of the same
// name, or (the PHP 2.1 form) assigning the session directly.
void firstStore(Printer& out, const ResultsPlan& plan, int blanks, const std::string& registerLine,
                const std::string& assignLine) {
  const std::string indent(static_cast<std::size_t>(blanks), ' ');
  out.line(indent + (plan.directSessionStore ? assignLine : registerLine));
}

void writeOpening(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  out.lines("«scriptOpen»\nsession_start();\n\n");
  if (!plan.viewGuard) return;
  out.line("");
  out.line("// login stuff here -----------------------------\"");
  const RunOptions& options = run.options();
  LoginGuard guard;
  guard.returnPage = "\"" + options.pageBaseName + "_search_form" + options.pageExt + "\"";
  guard.sessionKey = "SSS_page_" + options.runToken;
  guard.phpBlankBeforePrivilegeCheck = true;
  guard.phpDirectStore = plan.directSessionStore;
  guard.phpDeepIndent = true;
  guard.phpStop = "die();";
  run.dialect().writeLoginGuard(out, guard);
  out.line("");
}

void writeFixedVariables(Printer& out, const ResultsPlan& plan) {
  out.lines(R"(require("«pageBaseName»_connect.php");

// hardwired stuff here --------------------------
$THISuniqueID = "«sessionKeySuffix»";
$lineIndex = 0;
$linkCount = 0;
$itemNumber = 0;
$get = 0;
$post = 0;
$newID = 0;
$prefix = "";
$suffix = "";
)");
  if (plan.rowsPerPage) {
    out.set("rpp", std::to_string(*plan.rowsPerPage));
    out.line("$rows_per_page = «rpp»;");
  }
  out.lines(R"($keloPages = 1;
$screen = 1;
$preOrder = " ORDER BY «table».";
)");
  out.line("");
}

// keloIfr and keloIfrArg, the argument that carries it on this page's links.
// The flag holds for the request that carries it (the page inside a detail
// page's frame) and the links of that page; kept in the session it took the
// header from every later page of the table.
void writeIframeFlagAndLinkArg(Printer& out) {
  out.lines(R"(// iframe stuff here ------------------------------
$keloIfrArg = "";
if (isset($HTTP_GET_VARS['keloIfr']))
{
    $keloIfr = 1;
    $keloIfrArg = "&keloIfr=1";
}
)");
  out.line("");
}

void writeRunIdentity(Printer& out, const ResultsPlan& plan) {
  out.lines(R"(// looking for uniqueID information here ---------------------------
if (!isset($HTTP_SESSION_VARS['uniqueID_«sessionKeySuffix»']))
{
     $uniqueID = "«sessionKeySuffix»";
     $uniqueID_«sessionKeySuffix» = $uniqueID;
)");
  if (plan.directSessionStore) {
    out.line("    $HTTP_SESSION_VARS['uniqueID_«sessionKeySuffix»'] = $uniqueID;");
  } else {
    out.line("     session_register('uniqueID_«sessionKeySuffix»');");
  }
  out.lines(R"(}
if (isset($HTTP_SESSION_VARS['uniqueID_«sessionKeySuffix»']))
{
     if ($HTTP_SESSION_VARS['uniqueID_«sessionKeySuffix»'] <> $THISuniqueID)
     {
         $newID = 1;
         $HTTP_SESSION_VARS['uniqueID_«sessionKeySuffix»'] = $THISuniqueID;
     }
}

// looking to see Ascending or Descending --------------------------
if (isset($HTTP_GET_VARS['keloDesc']))
     $keloDesc = " DESC";
else
     $keloDesc = " ASC";

)");
}

void writeCriteria(Printer& out, const ResultsPlan& plan, const PhpSource& from) {
  for (const auto& field : plan.search) fieldKindWriter(field)->writePhpRead(out, plan.rules, from);
}

// The WHERE clause of the advanced-query entries alone, with its strip; the
// entries are the designer's text, kept as typed inside the PHP literal.
void writeAdvancedClause(Printer& out, const ResultsPlan& plan, int blanks) {
  const std::string indent(static_cast<std::size_t>(blanks), ' ');
  out.line(indent + "$whereclause = \"WHERE \";");
  for (const auto& entry : plan.advanced) {
    out.set("entry", phpDoubleQuotedText(entry));
    out.line(indent + "$whereclause = $whereclause . \"«table».«entry» AND \";");
  }
}

void writeStrip(Printer& out, int blanks) {
  const std::string indent(static_cast<std::size_t>(blanks), ' ');
  const std::string inner(static_cast<std::size_t>(blanks + 4), ' ');
  out.line(indent + "if ( substr($whereclause,-5) == \" AND \")");
  out.line(inner + "$whereclause = substr_replace($whereclause,\"\",-5);  // strip off ' AND'");
  out.line(indent + "else");
  out.line(inner + "$whereclause = substr_replace($whereclause,\"\",-6);  // strip off 'WHERE '");
}

void writeWhereClause(Printer& out, const ResultsPlan& plan, const PhpSource& from) {
  out.set("flag", from.flag);
  out.line("");
  out.line("if ($«flag» == 1)");
  out.line("{");
  writeAdvancedClause(out, plan, 5);
  for (const auto& field : plan.search) fieldKindWriter(field)->writePhpCondition(out, from);
  writeStrip(out, 5);
  out.line("");
  out.line(from.post ? "         $whereclause_«sessionKeySuffix» = $whereclause;  // this sets unique whereclause"
                     : "         $whereclause_«sessionKeySuffix» = $whereclause;  // sets unique whereclause");
  if (from.post) out.line("");
  out.line("     if (!isset($HTTP_SESSION_VARS['whereclause_«sessionKeySuffix»']))");
  firstStore(out, plan, 9, "session_register('whereclause_«sessionKeySuffix»');", "$HTTP_SESSION_VARS['whereclause_«sessionKeySuffix»'] = $whereclause;");
  out.set("order", plan.order);
  out.lines(R"(     else
         $HTTP_SESSION_VARS['whereclause_«sessionKeySuffix»'] = $whereclause;

     $fullOrderBy = "«order»";
)");
  out.line("");
  out.line(from.post ? "     $fullOrderBy_«sessionKeySuffix» = $fullOrderBy;   // this sets unique fullOrderBy"
                     : "     $fullOrderBy_«sessionKeySuffix» = $fullOrderBy;   // sets unique fullOrderBy");
  out.line("");
  out.line("     if (!isset($HTTP_SESSION_VARS['fullOrderBy_«sessionKeySuffix»']))");
  firstStore(out, plan, 9, "session_register('fullOrderBy_«sessionKeySuffix»');", "$HTTP_SESSION_VARS['fullOrderBy_«sessionKeySuffix»'] = $fullOrderBy;");
  out.lines(R"(     else
         $HTTP_SESSION_VARS['fullOrderBy_«sessionKeySuffix»'] = $fullOrderBy;
}
)");
  out.line("");
}

// A sort request names one of the page's own columns, or it is ignored;
// the column goes into the SQL as the page's list writes it.
void writeSortRequest(Printer& out, const ResultsPlan& plan) {
  std::string allowed;
  for (const auto& name : plan.sortColumns()) {
    if (!allowed.empty()) allowed += ", ";
    allowed += "'" + phpSingleQuotedText(name) + "' => \"" + plan.sqlText(name) + "\"";
  }
  out.set("allowed", allowed);
  out.lines(R"(// looking to see if we've received some commands to orderby a certain field //
if (isset($HTTP_GET_VARS['keloOrder']))
{
     $keloOrder = $HTTP_GET_VARS['keloOrder'];
     $keloOrderOK = array(«allowed»);
     if (is_string($keloOrder) && isset($keloOrderOK[$keloOrder]))
     {
         $fullOrderBy = $preOrder . $keloOrderOK[$keloOrder] . $keloDesc;
         $HTTP_SESSION_VARS['fullOrderBy_«sessionKeySuffix»'] = $fullOrderBy;
         $whereclause = $HTTP_SESSION_VARS['whereclause_«sessionKeySuffix»'];
     }
}
)");
  out.line("");
}

void writeReuse(Printer& out, const ResultsPlan& plan) {
  out.set("order", plan.order);
  out.lines(R"(// looking to see if search without search form and reusing session if set //
if ($get == 0 && $post == 0)
{
     if (!isset($HTTP_SESSION_VARS['fullOrderBy_«sessionKeySuffix»']))
     {
         $fullOrderBy = "«order»";
         $fullOrderBy_«sessionKeySuffix» = $fullOrderBy;  // sets unique fullOrderBy
)");
  firstStore(out, plan, 9, "session_register('fullOrderBy_«sessionKeySuffix»');", "$HTTP_SESSION_VARS['fullOrderBy_«sessionKeySuffix»'] = $fullOrderBy;");
  out.lines(R"(     }
     else
     {
         if($newID == 1)
         {
             $fullOrderBy = "«order»";
             $HTTP_SESSION_VARS['fullOrderBy_«sessionKeySuffix»'] = $fullOrderBy;
         }
         else
             $fullOrderBy = $HTTP_SESSION_VARS['fullOrderBy_«sessionKeySuffix»'];
     }

     if (!isset($HTTP_SESSION_VARS['whereclause_«sessionKeySuffix»']))
     {
)");
  writeAdvancedClause(out, plan, 9);
  writeStrip(out, 9);
  out.line("");
  out.line("             $whereclause_«sessionKeySuffix» = $whereclause;   // sets unique whereclause");
  out.line("");
  firstStore(out, plan, 13, "session_register('whereclause_«sessionKeySuffix»');", "$HTTP_SESSION_VARS['whereclause_«sessionKeySuffix»'] = $whereclause;");
  out.lines(R"(     }
     else
     {
         if($newID == 1)
         {
)");
  writeAdvancedClause(out, plan, 13);
  writeStrip(out, 13);
  out.lines(R"(                 $HTTP_SESSION_VARS['whereclause_«sessionKeySuffix»'] = $whereclause;
         }
         else
             $whereclause = $HTTP_SESSION_VARS['whereclause_«sessionKeySuffix»'];
     }
}
)");
  out.line("");
}

}  // namespace

void writePhpSearchState(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  writeOpening(out, run, plan);
  writeFixedVariables(out, plan);
  writeIframeFlagAndLinkArg(out);
  writeRunIdentity(out, plan);

  out.lines(R"(// looking for variables from url HTTP_GET_VARS ------------------------------
if (isset($HTTP_GET_VARS['begin_search']))
{
     $get = 1;
}
)");
  writeCriteria(out, plan, kPhpUrl);
  writeWhereClause(out, plan, kPhpUrl);

  out.line("// looking for variables from search form HTTP_POST_VARS -----------------------------");
  writeCriteria(out, plan, kPhpForm);
  writeWhereClause(out, plan, kPhpForm);

  writeSortRequest(out, plan);
  writeReuse(out, plan);
}

}  // namespace kelo
