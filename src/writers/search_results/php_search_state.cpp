// The first half of the PHP results script: the view guard, the fixed
// variables, the iframe flag, the run identity, the visitor's criteria from
// the URL and from the search form with the WHERE clause built from each,
// the sort request and the reuse of the stored search. Why the guarded
// lines read as they do: tests/writers/search_results/expected/CHANGES.md.

#include "generate/page_fragments.h"
#include "generate/page_sentences.h"
#include "generate/page_names.h"
#include "generate/run_context.h"
#include "writers/common/date_order.h"
#include "writers/common/label_text.h"
#include "writers/common/search_form_guard.h"
#include "writers/fields/field_generator_table.h"
#include "writers/record_entry/column_facts.h"
#include "writers/common/order_terms.h"
#include "writers/common/value_patterns.h"
#include "writers/search_results/results_parts.h"
#include "writers/search_results/related_reasons.h"

namespace kelo {
namespace {

// The first store of the search's WHERE clause or of its order, under its
// declared session key: registering the global, or (the PHP 2.1 form)
// assigning the session directly.
enum class Stored { Where, Order };

Printer::Callback firstStore(Printer& out, const ResultsPlan& plan, Stored stored) {
  return [&out, &plan, stored] {
    const bool where = stored == Stored::Where;
    if (plan.directSessionStore)
      out.print(where ? "$HTTP_SESSION_VARS['«whereClauseSession»'] = $whereclause;"
                      : "$HTTP_SESSION_VARS['«fullOrderBySession»'] = $fullOrderBy;");
    else
      out.print(where ? "session_register('«whereClauseSession»');" : "session_register('«fullOrderBySession»');");
  };
}

// The WHERE clause of the advanced-query entries alone; the entries are the
// designer's text, kept as typed inside the PHP literal.
Printer::Callback advancedClause(Printer& out, const ResultsPlan& plan) {
  return [&out, &plan] {
    out.line(R"($whereclause = "WHERE ";)");
    for (const auto& entry : plan.advanced) {
      out.print({{"entry", OutsideText{entry}}}, R"($whereclause = $whereclause . "«table».«entry:phpq» AND ";)");
    }
  };
}

// The strip of the clause's last " AND " (or of a "WHERE " that no
// condition followed).
void writeStrip(Printer& out) {
  out.print(R"(
    if ( substr($whereclause,-5) == " AND ")
        $whereclause = substr_replace($whereclause,"",-5);  // strip off ' AND'
    else
        $whereclause = substr_replace($whereclause,"",-6);  // strip off 'WHERE '
  )");
}

void writeOpening(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  const auto viewGuard = [&] {
    if (!plan.viewGuard) return;
    const RunOptions& options = run.options();
    LoginGuard login = searchFormGuard(options);
    login.phpBlankBeforePrivilegeCheck = true;
    login.phpDirectStore = plan.directSessionStore;
    login.phpDeepIndent = true;
    login.phpStop = "die();";
    out.print({{"guard", [&] { run.dialect().writeLoginGuard(out, login); }}}, R"(

      // login stuff here -----------------------------"
      «guard»

    )");
  };
  out.print({{"viewGuard", viewGuard}}, R"(
    «scriptOpen»
    session_start();

    «viewGuard»
  )");
}

void writeFixedVariables(Printer& out, const ResultsPlan& plan) {
  const auto rowsPerPage = [&] {
    if (plan.rowsPerPage) out.print({{"rpp", std::to_string(*plan.rowsPerPage)}}, "$rows_per_page = «rpp»;");
  };
  // A number criterion is read against its column, as the add and update
  // pages read a number; a text one for what can find nothing.
  const auto columnFacts = [&] {
    bool numbers = false;
    bool texts = false;
    for (const auto& field : plan.search) {
      numbers = numbers || field.generator().searchChecksNumber(plan.dialect, plan.rules) ||
                field.generator().searchChecksFraction(plan.dialect, plan.rules);
      texts = texts || field.generator().searchChecksText(plan.dialect, plan.rules);
    }
    // keloUnfit and keloUnsearchable, which read them, stand in the
    // site's kelo_column_checks.php.
    if (numbers || texts) writePhpColumnFacts(out, plan.table);
  };
  out.print({{"rowsPerPage", rowsPerPage}, {"columnFacts", columnFacts}}, R"(
    require("«pageBaseName»_connect.php");

    // the criteria are escaped by the connection, so it is opened first //
    $Link = mysql_pconnect ($Host, $User, $Password);
    mysql_select_db($DBName, $Link);

    // hardwired stuff here --------------------------
    $THISuniqueID = "«sessionKeySuffix»";
    $lineIndex = 0;
    $linkCount = 0;
    $itemNumber = 0;
    $get = 0;
    $post = 0;
    $newID = 0;
    $keloRefused = array();
    «columnFacts»
    $prefix = "";
    $suffix = "";
    «rowsPerPage»
    $keloPages = 1;
    $screen = 1;
    $preOrder = " ORDER BY «table».";

  )");
}

// keloIfr and keloIfrArg, the argument that carries it on this page's links.
// The flag holds for the request that carries it (the page inside a detail
// page's frame) and the links of that page; kept in the session it took the
// header from every later page of the table.
void writeIframeFlagAndLinkArg(Printer& out) {
  out.print(R"(
    // iframe stuff here ------------------------------
    // A related frame's search travels in its own links, never in the
    // session: the visitor's search, its NEXT and its way back stay as
    // they were.
    $keloIfrArg = "";
    $keloIfrOrderArg = "";
    if (isset($HTTP_GET_VARS['«frameParam»']))
    {
        $keloIfr = 1;
        $keloIfrArg = "&«frameParam»=1";
        foreach ($HTTP_GET_VARS as $keloPart => $keloValue)
            if (is_string($keloValue) && !in_array((string)$keloPart, array('«screenParam»', '«frameParam»', '«orderParam»', '«descParam»'), true))
                $keloIfrArg .= "&" . urlencode((string)$keloPart) . "=" . urlencode($keloValue);
    }

  )");
}

void writeRunIdentity(Printer& out, const ResultsPlan& plan) {
  const auto store = [&] {
    out.line(plan.directSessionStore ? "    $HTTP_SESSION_VARS['«uniqueIdSession»'] = $uniqueID;"
                                     : "     session_register('«uniqueIdSession»');");
  };
  out.print({{"store", store}}, R"(
    // looking for uniqueID information here ---------------------------
    if (!isset($HTTP_SESSION_VARS['«uniqueIdSession»']))
    {
         $uniqueID = "«sessionKeySuffix»";
         $«uniqueIdSession» = $uniqueID;
    «store»
    }
    if (isset($HTTP_SESSION_VARS['«uniqueIdSession»']))
    {
         if ($HTTP_SESSION_VARS['«uniqueIdSession»'] <> $THISuniqueID)
         {
             $newID = 1;
             $HTTP_SESSION_VARS['«uniqueIdSession»'] = $THISuniqueID;
         }
    }

    // looking to see Ascending or Descending --------------------------
    if (isset($HTTP_GET_VARS['«descParam»']))
         $keloDesc = " DESC";
    else
         $keloDesc = " ASC";

  )");
}

// The search of one source kept in the session with its order, unless a
// related frame made it or it was refused.
void writeSourceStore(Printer& out, const ResultsPlan& plan, const PhpSource& from) {
  out.print({{"sets", from.post ? "this sets" : "sets"},
             {"formBlank", [&] { if (from.post) out.line(""); }},
             {"storeWhere", firstStore(out, plan, Stored::Where)},
             {"storeOrder", firstStore(out, plan, Stored::Order)}},
            R"(
    // a related frame's search is its own, a refused one stores nothing: the visitor's stays stored //
    if («keptSearch»)
    {
        $«whereClauseSession» = $whereclause;  // «sets» unique whereclause
        «formBlank»
        if (!isset($HTTP_SESSION_VARS['«whereClauseSession»']))
            «storeWhere»
        else
            $HTTP_SESSION_VARS['«whereClauseSession»'] = $whereclause;

        $«fullOrderBySession» = $fullOrderBy;   // «sets» unique fullOrderBy

        if (!isset($HTTP_SESSION_VARS['«fullOrderBySession»']))
            «storeOrder»
        else
            $HTTP_SESSION_VARS['«fullOrderBySession»'] = $fullOrderBy;
        $HTTP_SESSION_VARS['«orderTermsSession»'] = $keloOrderTerms;
    }
  )");
}

// The criteria of one source and the WHERE clause built from them, kept in
// the session with the default order.
void writeSource(Printer& out, const ResultsPlan& plan, const PhpSource& from) {
  const auto criteria = [&] {
    for (const auto& field : plan.search) field.generator().writePhpRead(out, plan.rules, from);
  };
  const auto conditions = [&] {
    for (const auto& field : plan.search) field.generator().writePhpCondition(out, from);
  };
  out.print({{"criteria", criteria},
             {"flag", from.flag},
             {"advanced", advancedClause(out, plan)},
             {"conditions", conditions},
             {"strip", [&] { writeStrip(out); }},
             {"orderTerms", phpOrderTerms(plan.orderTerms)},
             {"store", [&] { writeSourceStore(out, plan, from); }}},
            R"(
    «criteria»

    if ($«flag» == 1)
    {
         «advanced»
    «conditions»
         «strip»
         $fullOrderBy = keloOrderBy($keloOrderTerms = «orderTerms»);

         «store»
    }

  )");
}

// A sort request names one of the page's own columns, or it is ignored;
// the column goes into the SQL as the page's list writes it.
void writeSortRequest(Printer& out, const ResultsPlan& plan) {
  std::vector<Printer::VarList> columns;
  for (const auto& name : plan.sortColumns())
    columns.push_back({{"column", OutsideText{name}}, {"compare", std::string(orderCompareCode(plan.compareOf(name)))}});
  const std::string allowed = out.joined(
      columns, R"('«column:php»' => array("«table».«column:sqlid,phpq»", '«compare»', "«column:phpq»"))", ", ");
  // Rows that share the value come in the key's order, the same on every
  // page.
  std::string ties;
  for (const OrderTerm& term : plan.tieBreakTerms) ties += ", " + phpOrderTerm(term, "$keloDesc == \" DESC\"");
  out.print({{"allowed", allowed}, {"ties", ties}}, R"(
    // looking to see if we've received some commands to orderby a certain field //
    if (isset($HTTP_GET_VARS['«orderParam»']))
    {
         $keloOrder = $HTTP_GET_VARS['«orderParam»'];
         $keloOrderOK = array(«allowed»);
         if (is_string($keloOrder) && isset($keloOrderOK[$keloOrder]))
         {
             $keloOrderTerms = array(array($keloOrderOK[$keloOrder][0], $keloDesc == " DESC", $keloOrderOK[$keloOrder][1], $keloOrderOK[$keloOrder][2])«ties»);
             $fullOrderBy = keloOrderBy($keloOrderTerms);
             if (isset($keloIfr))
                 $keloIfrOrderArg = "&«orderParam»=" . urlencode($keloOrder) . (isset($HTTP_GET_VARS['«descParam»']) ? "&«descParam»=1" : "");
             elseif («keptSearch»)
             {
                 $HTTP_SESSION_VARS['«fullOrderBySession»'] = $fullOrderBy;
                 $HTTP_SESSION_VARS['«orderTermsSession»'] = $keloOrderTerms;
                 $whereclause = $HTTP_SESSION_VARS['«whereClauseSession»'];
             }
         }
    }

  )");
}

// The columns a related request may name, each as the page's entry
// (allowed), and the order of the dates among them (keloDate's letters).
struct RelatedColumns {
  std::string allowed;
  std::string order;
};

// Each column's entry says how its value is matched (RelatedValue): 'n' a
// number, 't' a time, 'date' or 'datetime' a moment read back as the pages
// show it (the site's keloRelatedMoment); '' as text.
RelatedColumns relatedColumns(Printer& out, const ResultsPlan& plan) {
  const std::string pattern(mysqlDatePattern(*plan.rules.dateFormat));
  std::vector<Printer::VarList> columns;
  RelatedColumns related;
  for (const auto& field : plan.related) {
    const RelatedValue value = field.generator().phpRelatedValue(pattern);
    const bool withTime = value.datePattern.find("%H") != std::string::npos;
    const std::string reason = relatedUnreadReason(value.number ? RelatedRead::Number
                                                   : value.time ? RelatedRead::Time
                                                   : withTime   ? RelatedRead::DateTime
                                                                : RelatedRead::Date,
                                                   *plan.rules.dateFormat);
    columns.push_back({{"posted", PageNames::posted(field.name())},
                       {"column", field.name()},
                       {"form", value.number ? "n" : value.time ? "t" : value.datePattern.empty() ? "" : withTime ? "datetime" : "date"},
                       {"label", labelText(field.facts())},
                       {"reason", OutsideText{reason}}});
  }
  if (const auto order = dateOrderOf(*plan.rules.dateFormat)) related.order = order->letters;
  related.allowed = out.joined(
      columns, R"('«posted»' => array("«table».«column:sqlid,phpq»", '«form»', '«label:php»', '«reason:php»'))", ", ");
  return related;
}

// The asked column's value into the search: NULL, and the page says why,
// for a value the page cannot read or none at all; a column not listed
// is named (keloUnrelated).
void writeRelatedValueMatch(Printer& out, const std::string& order) {
  out.print({{"noValue", kRelatedNoValue}, {"timePattern", valuePattern(ValueForm::ShownTime)}, {"order", order}},
            R"X(
    if (isset($keloRelatedColumns[$keloRelated]))
    {
         $keloAsked = $keloRelatedColumns[$keloRelated];
         $keloAskedSql = "'" . mysql_real_escape_string($keloRelatedValue, $Link) . "'";
         if ($keloAsked[1] != '' && $keloRelatedValue === '')
         {
              $keloRefused[] = $keloAsked[2] . ': «noValue»';
              $keloAskedSql = "NULL";
         }
         else
         {
              if ($keloAsked[1] == 'date' || $keloAsked[1] == 'datetime')
                   $keloAskedSql = keloRelatedMoment($keloRelatedValue, $keloAsked[1], '«order»', 1, "'");
              if (($keloAsked[1] == 'n' && keloSqlNumber($keloRelatedValue) === 'NULL')
                  || ($keloAsked[1] == 't' && !preg_match('/«timePattern»/D', $keloRelatedValue))
                  || $keloAskedSql === 'NULL')
              {
                   $keloRefused[] = $keloAsked[2] . ': ' . $keloAsked[3];
                   $keloAskedSql = "NULL";
              }
         }
         $whereclause = $whereclause . $keloAsked[0] . " = " . $keloAskedSql . " AND ";
    }
    else
         $keloUnrelated = $keloRelated;)X");
}

// A related table's frame or link asks for the rows of the record it shows:
// by the key, a searched or a shown column (its posted name), the value
// exactly. Any other column finds nothing and is named (keloUnrelated): its
// project must search or show it. A number, time or moment the page cannot
// read, or none at all (the shown record's value is NULL), lists no row and
// the page says why, naming the field.
void writeRelatedRequest(Printer& out, const ResultsPlan& plan) {
  const RelatedColumns related = relatedColumns(out, plan);
  out.print({{"allowed", related.allowed},
             {"valueMatch", [&] { writeRelatedValueMatch(out, related.order); }},
             {"advanced", advancedClause(out, plan)},
             {"strip", [&] { writeStrip(out); }},
             {"orderTerms", phpOrderTerms(plan.orderTerms)},
             {"store", [&] { writeSourceStore(out, plan, kPhpUrl); }}},
            R"X(
    // a related table's frame or link: the rows whose column holds the shown record's value //
    if (isset($HTTP_GET_VARS['«relatedParam»']) && is_string($HTTP_GET_VARS['«relatedParam»']))
    {
         $keloRelatedColumns = array(«allowed»);
         $keloRelated = $HTTP_GET_VARS['«relatedParam»'];
         $keloRelatedValue = isset($HTTP_GET_VARS['«relatedValueParam»']) && is_string($HTTP_GET_VARS['«relatedValueParam»']) ? $HTTP_GET_VARS['«relatedValueParam»'] : "";
         «advanced»
         «valueMatch»
         «strip»
         if (isset($keloUnrelated))
              $whereclause = "WHERE 1 = 0";
         $fullOrderBy = keloOrderBy($keloOrderTerms = «orderTerms»);
         $get = 1;

         «store»
    }

  )X");
}

// A related frame that asks for nothing lists the default search, kept
// nowhere.
void writeFrameDefaultSearch(Printer& out, const ResultsPlan& plan) {
  out.print({{"orderTerms", phpOrderTerms(plan.orderTerms)}, {"advanced", advancedClause(out, plan)}, {"strip", [&] { writeStrip(out); }}},
            R"(
    // a related frame that asks for nothing lists the default search, kept nowhere //
    if ($get == 0 && $post == 0 && isset($keloIfr))
    {
         «advanced»
         «strip»
         if (!isset($fullOrderBy))
             $fullOrderBy = keloOrderBy($keloOrderTerms = «orderTerms»);
    }

  )");
}

// The order reused from the session; the default one, stored, for a
// session without one or a new search.
void writeReusedOrder(Printer& out, const ResultsPlan& plan) {
  out.print({{"orderTerms", phpOrderTerms(plan.orderTerms)}, {"storeOrder", firstStore(out, plan, Stored::Order)}}, R"(
    if (!isset($HTTP_SESSION_VARS['«fullOrderBySession»']))
    {
        $fullOrderBy = keloOrderBy($keloOrderTerms = «orderTerms»);
        $«fullOrderBySession» = $fullOrderBy;  // sets unique fullOrderBy
        «storeOrder»
        $HTTP_SESSION_VARS['«orderTermsSession»'] = $keloOrderTerms;
    }
    else
    {
        if($newID == 1)
        {
            $fullOrderBy = keloOrderBy($keloOrderTerms = «orderTerms»);
            $HTTP_SESSION_VARS['«fullOrderBySession»'] = $fullOrderBy;
            $HTTP_SESSION_VARS['«orderTermsSession»'] = $keloOrderTerms;
        }
        else
        {
            $fullOrderBy = $HTTP_SESSION_VARS['«fullOrderBySession»'];
            $keloOrderTerms = keloStoredOrder(isset($HTTP_SESSION_VARS['«orderTermsSession»']) ? $HTTP_SESSION_VARS['«orderTermsSession»'] : null, $fullOrderBy);
        }
    }

  )");
}

// The conditions reused from the session; the fixed ones, stored, for a
// session without any or a new search.
void writeReusedConditions(Printer& out, const ResultsPlan& plan) {
  out.print({{"advanced", advancedClause(out, plan)},
             {"strip", [&] { writeStrip(out); }},
             {"storeWhere", firstStore(out, plan, Stored::Where)}},
            R"(
    if (!isset($HTTP_SESSION_VARS['«whereClauseSession»']))
    {
        «advanced»
        «strip»

            $«whereClauseSession» = $whereclause;   // sets unique whereclause

            «storeWhere»
    }
    else
    {
        if($newID == 1)
        {
            «advanced»
            «strip»
                $HTTP_SESSION_VARS['«whereClauseSession»'] = $whereclause;
        }
        else
            $whereclause = $HTTP_SESSION_VARS['«whereClauseSession»'];
    }
  )");
}

// A request without a search reuses the session's, or starts the default
// one.
void writeReuse(Printer& out, const ResultsPlan& plan) {
  writeFrameDefaultSearch(out, plan);
  out.print({{"order", [&] { writeReusedOrder(out, plan); }}, {"conditions", [&] { writeReusedConditions(out, plan); }}},
            R"(
    // looking to see if search without search form and reusing session if set //
    if ($get == 0 && $post == 0 && !isset($keloIfr))
    {
         «order»
         «conditions»
    }

  )");
}

}  // namespace

void writePhpSearchState(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  writeOpening(out, run, plan);
  writeFixedVariables(out, plan);
  writeIframeFlagAndLinkArg(out);
  writeRunIdentity(out, plan);
  out.print(R"(
    // looking for variables from url HTTP_GET_VARS ------------------------------
    if (isset($HTTP_GET_VARS['«beginSearchParam»']))
    {
         $get = 1;
    }
  )");
  writeSource(out, plan, kPhpUrl);
  out.line("// looking for variables from search form HTTP_POST_VARS -----------------------------");
  writeSource(out, plan, kPhpForm);
  writeRelatedRequest(out, plan);
  writeSortRequest(out, plan);
  writeReuse(out, plan);
}

}  // namespace kelo
