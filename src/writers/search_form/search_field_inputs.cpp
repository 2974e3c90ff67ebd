// The input controls of one search field.

#include "generate/run_context.h"
#include "writers/search_form/search_form_parts.h"

namespace kelo {
namespace {

// The look-up list reads its options from the linked table on every request.
void writeAspLookup(Printer& out) {
  out.print(R"(
                  <select name="«field»">
    «scriptOpen»
    query2 = "Select DISTINCT «valueField», «displayField» from «linkedTable» ORDER BY «displayField»"
    recordset2.Open query2, connect
    «scriptClose»
                    <option value="" selected>Choose</option>
    «scriptOpen»
    Do While Not recordset2.EOF
    «scriptClose»
                    <option value="«exprOpen»Server.HTMLEncode(recordset2("«valueField»") & "")«scriptClose»">«exprOpen»Server.HTMLEncode(recordset2("«displayField»") & "")«scriptClose»</option>
    «scriptOpen»
    recordset2.MoveNext
    Loop
    recordset2.Close
    «scriptClose»
    </select>
  )");
}

void writePhpLookup(Printer& out) {
  out.print(R"(
                  <select name="«field»">
    «scriptOpen»
    $Query2 = "Select DISTINCT «valueField»,«displayField» from «linkedTable» ORDER BY «displayField»";
    $Recordset2 = mysql_query($Query2, $Link);

    «scriptClose»
                    <option value="" selected>Choose</option>
    «scriptOpen»
    while ($Row = mysql_fetch_assoc ($Recordset2))
    {
    «scriptClose»
                    <option value="«scriptOpen» echo htmlspecialchars((string) $Row['«valueField»'], ENT_QUOTES); «scriptClose»">«scriptOpen» echo htmlspecialchars((string) $Row['«displayField»'], ENT_QUOTES); «scriptClose»</option>
    «scriptOpen»
    } 
    mysql_free_result($Recordset2);
    «scriptClose»
    </select>
  )");
}

}  // namespace

void writeSearchFieldInputs(Printer& out, const RunContext& run, const FieldFacts& field) {
  const auto scope = out.withVars({{"field", field.name}});
  for (const auto& lookup : field.lookups) {
    const auto lookupScope = out.withVars({{"linkedTable", lookup.linkedTable},
                                           {"valueField", lookup.valueField},
                                           {"displayField", lookup.displayField}});
    if (run.options().php()) {
      writePhpLookup(out);
    } else {
      writeAspLookup(out);
    }
  }
  if (field.isCheckBox()) out.line("<input type=\"checkbox\" name=\"«field»\" value=\"1\">");
  for (int i = 0; i < field.rangeCount; ++i) {
    const auto indent = out.withIndent(13);
    out.print(R"(
      <input class="fields" type="text" name="«field»" value=""><span class='data3'>-Lower</span><br>
      <input class="fields" type="text" name="«field»_range2" value=""><span class='data3'>-Upper</span>
    )");
  }
  if (!field.hasLookup() && !field.isCheckBox() && !field.isRange()) {
    out.line("             <input class=\"fields\" type=\"text\" name=\"«field»\" value=\"\">");
  }
}

}  // namespace kelo
