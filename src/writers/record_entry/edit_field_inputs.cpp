// The inputs of the edit form's field rows: look-up lists, text areas, check
// boxes and text inputs, each holding the record's value. Its changed lines
// are listed at the top of edit_detail_page.cpp.

#include "generate/run_context.h"
#include "writers/common/sql_names.h"
#include "writers/record_entry/edit_detail_parts.h"
#include "writers/record_entry/form_names.h"
#include "writers/record_entry/record_values.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

void writePhpLookup(Printer& out, const EditDetailFacts&, const EditField& f) {
  const LookupEntry& l = f.lookup();
  auto sql = [](const std::string& name) { return phpDoubleQuotedText(sqlName(name, true)); };
  const std::string v = "$" + f.var;
  const std::string shown = "$" + f.lookupVar;
  const std::string valueKey = phpSingleQuotedText(l.valueField);
  const std::string displayKey = phpSingleQuotedText(l.displayField);
  out.raw("              <select name=\"" + htmlText(f.name()) + "\">");
  out.raw("<?php");
  out.raw(shown + " = '';");
  out.raw("if (" + v + " <> '' && " + v + " <> ' ')");
  out.raw("{");
  out.raw("     $Query2 = \"Select * from " + sql(l.linkedTable) + " WHERE " + sql(l.valueField) + " = '\" . mysql_real_escape_string(" +
          v + ", $Link) . \"'\";");
  out.raw("     $Recordset2 = mysql_query($Query2, $Link);");
  out.raw("     while ($Row = mysql_fetch_assoc ($Recordset2))");
  out.raw("     {");
  out.raw("         " + shown + " = $Row['" + displayKey + "'];");
  out.raw("     }");
  out.raw("     mysql_free_result($Recordset2);");
  out.raw("}");
  out.raw("else");
  out.raw("{");
  out.raw("     " + shown + " = 'unknown';");
  out.raw("}");
  out.raw("$Query3 = \"Select DISTINCT " + sql(l.valueField) + "," + sql(l.displayField) + " from " + sql(l.linkedTable) +
          " ORDER BY " + sql(l.displayField) + "\";");
  out.raw("$Recordset3 = mysql_query($Query3, $Link);");
  out.raw("?>");
  out.raw("                <option value=\"<?=htmlspecialchars((string)" + v + ", ENT_QUOTES, 'ISO-8859-1')?>\" selected><?=htmlspecialchars((string)" +
          shown + ", ENT_QUOTES, 'ISO-8859-1')?></option>");
  out.raw("<?php");
  out.raw("while ($Row = mysql_fetch_assoc ($Recordset3))");
  out.raw("{");
  out.raw("?>");
  out.raw("                <option value=\"<?php echo htmlspecialchars((string)$Row['" + valueKey +
          "'], ENT_QUOTES, 'ISO-8859-1'); ?>\"><?php echo htmlspecialchars((string)$Row['" + displayKey +
          "'], ENT_QUOTES, 'ISO-8859-1'); ?></option>");
  out.raw("<?php");
  out.raw("}");
  out.raw("mysql_free_result($Recordset3);");
  out.raw("?>");
  out.raw("</select>");
}

void writeAspLookup(Printer& out, const EditDetailFacts& facts, const EditField& f) {
  const LookupEntry& l = f.lookup();
  auto sql = [&](const std::string& name) { return vbStringText(sqlName(name, facts.mysql)); };
  const std::string& v = f.var;
  const std::string& shown = f.lookupVar;
  out.raw("              <select name=\"" + htmlText(f.name()) + "\">");
  out.raw("<%");
  const std::string select = "Select * from " + sql(l.linkedTable) + " WHERE " + sql(l.valueField) + " = ";
  if (f.facts.isNumeric()) {
    // A value that is not a number is not looked up.
    out.raw("If " + v + " <> \"\" AND " + v + " <> \" \" AND keloNumber.Test(" + v + " & \"\") Then");
    out.raw("     query2 = \"" + select + "\" + CStr(" + v + ")");
  } else {
    out.raw("If " + v + " <> \"\" AND " + v + " <> \" \" Then");
    out.raw("     query2 = \"" + select + "'\" + " + aspSqlText(v, facts.mysql) + " + \"'\"");
  }
  out.raw("     recordset2.Open query2, connect");
  out.raw("     Do While Not recordset2.EOF");
  out.raw("         NoResults = False");
  out.raw("     " + shown + " = recordset2(\"" + vbStringText(l.displayField) + "\")");
  out.raw("     recordset2.MoveNext");
  out.raw("     Loop");
  out.raw("     recordset2.Close");
  out.raw("Else");
  out.raw("     " + shown + " = \"unknown\"");
  out.raw("End If");
  out.raw("query3 = \"Select DISTINCT " + sql(l.valueField) + ", " + sql(l.displayField) + " from " + sql(l.linkedTable) +
          " ORDER BY " + sql(l.displayField) + "\"");
  out.raw("recordset3.Open query3, connect");
  out.raw("%>");
  out.raw("                <option value=\"<%=Server.HTMLEncode(recordset(\"" + vbStringText(f.name()) +
          "\") & \"\")%>\" selected><%=Server.HTMLEncode(" + shown + " & \"\")%></option>");
  out.raw("<%");
  out.raw("Do While Not recordset3.EOF");
  out.raw("     NoResults = False");
  out.raw("%>");
  out.raw("                <option value=\"<%=Server.HTMLEncode(recordset3(\"" + vbStringText(l.valueField) +
          "\") & \"\")%>\"><%=Server.HTMLEncode(recordset3(\"" + vbStringText(l.displayField) + "\") & \"\")%></option>");
  out.raw("<%");
  out.raw("recordset3.MoveNext");
  out.raw("Loop");
  out.raw("recordset3.Close");
  out.raw("%>");
  out.raw("</select>");
}

std::string tickedBox(const EditField& f) {
  return "    <input type=\"checkbox\" name=\"" + htmlText(f.name()) + "\" value=\"1\" checked>";
}

std::string untickedBox(const EditField& f) {
  return "    <input type=\"checkbox\" name=\"" + htmlText(f.name()) + "\" value=\"1\">";
}

// Sent before the box: an unticked box posts 0, so an update tells it from
// a field the form did not send, which keeps its value.
std::string untickedValue(const EditField& f) {
  return "    <input type=\"hidden\" name=\"" + htmlText(f.name()) + "\" value=\"0\">";
}

void writePhpCheckBox(Printer& out, const EditField& f) {
  out.raw(untickedValue(f));
  out.raw("<?php");
  out.raw("if ( $" + f.var + " == 1 )");
  out.raw("{");
  out.raw("?>");
  out.raw(tickedBox(f));
  out.raw("<?php");
  out.raw("}");
  out.raw("else");
  out.raw("{");
  out.raw("?>");
  out.raw(untickedBox(f));
  out.raw("<?php");
  out.raw("}");
  out.raw("?>");
}

void writeAspCheckBox(Printer& out, const EditField& f) {
  out.raw(untickedValue(f));
  out.raw("<%");
  if (f.input == FieldInput::BooleanCheckBox) {
    out.raw("If " + f.var + " = 1 or " + f.var + " = true Then%>");
  } else {
    out.raw("If " + f.var + " = 1 Then%>");
  }
  out.raw(tickedBox(f));
  out.raw("<%Else%>");
  out.raw(untickedBox(f));
  out.raw("<%End If");
  out.raw("%>");
}

}  // namespace

std::string editValue(const RunContext& run, const std::string& var) {
  const Dialect d = run.dialect();
  return d.echo(d.htmlEncode(d.variable(var)));
}

void writeEditFieldInput(Printer& out, const RunContext& run, const EditDetailFacts& facts, const EditField& f) {
  const Dialect dialect = run.dialect();
  writeFieldInput(out, run.options().richText, f.input, f.name(), editValue(run, f.var),
                  {[&] { dialect.pick(writePhpLookup, writeAspLookup)(out, facts, f); },
                   [&] { dialect.pick(writePhpCheckBox, writeAspCheckBox)(out, f); }});
}

}  // namespace kelo
