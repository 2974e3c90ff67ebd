/*
 * Writes an ASP page's opening: the language directive, the MySQL date include before the script
 * block opens, then Option Explicit, buffering, the single-value check and ADO constants inside
 * the block, each optional part only when head asks.
 */
#include "writers/common/asp_script_head.h"

#include "generate/page_fragments.h"

namespace kelo {

void writeAspScriptHead(Printer& out, const AspScriptHead& head) {
  out.print({{"dates", [&] { if (head.mysqlDates) out.print(R"(<!--#include file="mysql_date.asp" -->)"); }},
             {"optionExplicit", [&] { if (head.optionExplicit) out.print("Option Explicit"); }},
             {"singleValueCheck", [&] { writeAspSingleValueCheck(out); }},
             {"constants", [&] { if (head.adoConstants) out.print("Const adOpenDynamic = 2\nConst adLockOptimistic = 3"); }}},
            R"(
    <%@ LANGUAGE=VBScript %>
    «dates»
    <%
    «optionExplicit»
    Response.Buffer = True
    «singleValueCheck»
    «constants»)");
}

}  // namespace kelo
