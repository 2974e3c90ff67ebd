// The input controls of one search field.

#include "generate/run_context.h"
#include "model/project_model.h"
#include "writers/search_form/search_form_parts.h"

namespace kelo {
namespace {

// The look-up list reads its options from the linked table on every request.
void writeAspLookup(Printer& out) {
  out.lines(
      "              <select name=\"«field»\">\n"
      "«scriptOpen»\n"
      "query2 = \"Select DISTINCT «valueField», «displayField» from «linkedTable» ORDER BY «displayField»\"\n"
      "recordset2.Open query2, connect\n"
      "«scriptClose»\n"
      "                <option value=\"\" selected>Choose</option>\n"
      "«scriptOpen»\n"
      "Do While Not recordset2.EOF\n"
      "«scriptClose»\n"
      "                <option value=\"«exprOpen»Server.HTMLEncode(recordset2(\"«valueField»\") & \"\")«scriptClose»\">"
      "«exprOpen»Server.HTMLEncode(recordset2(\"«displayField»\") & \"\")«scriptClose»</option>\n"
      "«scriptOpen»\n"
      "recordset2.MoveNext\n"
      "Loop\n"
      "recordset2.Close\n"
      "«scriptClose»\n"
      "</select>\n");
}

void writePhpLookup(Printer& out) {
  out.lines(
      "              <select name=\"«field»\">\n"
      "«scriptOpen»\n"
      "$Query2 = \"Select DISTINCT «valueField»,«displayField» from «linkedTable» ORDER BY «displayField»\";\n"
      "$Recordset2 = mysql_query($Query2, $Link);\n"
      "\n"
      "«scriptClose»\n"
      "                <option value=\"\" selected>Choose</option>\n"
      "«scriptOpen»\n"
      "while ($Row = mysql_fetch_assoc ($Recordset2))\n"
      "{\n"
      "«scriptClose»\n"
      "                <option value=\"«scriptOpen» echo htmlspecialchars((string) $Row['«valueField»'], ENT_QUOTES); "
      "«scriptClose»\">«scriptOpen» echo htmlspecialchars((string) $Row['«displayField»'], ENT_QUOTES); "
      "«scriptClose»</option>\n"
      "«scriptOpen»\n"
      "} \n"
      "mysql_free_result($Recordset2);\n"
      "«scriptClose»\n"
      "</select>\n");
}

// A MySQL project marks its check-box fields on the MySQL page; the other
// databases know them by their yes/no type.
bool isCheckBox(const RunContext& run, const FieldFacts& field) {
  if (run.model.frmLoad.Option3.value()) return field.inMysqlCheckboxList();
  return field.isBoolean();
}

}  // namespace

void writeSearchFieldInputs(Printer& out, const RunContext& run, const FieldFacts& field) {
  out.set("field", field.name);
  for (const auto& lookup : field.lookups) {
    out.set("linkedTable", lookup.linkedTable);
    out.set("valueField", lookup.valueField);
    out.set("displayField", lookup.displayField);
    if (run.php()) {
      writePhpLookup(out);
    } else {
      writeAspLookup(out);
    }
  }
  const bool checkBox = isCheckBox(run, field);
  if (checkBox) out.line("<input type=\"checkbox\" name=\"«field»\" value=\"1\">");
  for (int i = 0; i < field.rangeCount; ++i) {
    out.line("             <input class=\"fields\" type=\"text\" name=\"«field»\" value=\"\">"
             "<span class='data3'>-Lower</span><br>");
    out.line("             <input class=\"fields\" type=\"text\" name=\"«field»_range2\" value=\"\">"
             "<span class='data3'>-Upper</span>");
  }
  if (!field.hasLookup() && !checkBox && !field.isRange()) {
    out.line("             <input class=\"fields\" type=\"text\" name=\"«field»\" value=\"\">");
  }
}

}  // namespace kelo
