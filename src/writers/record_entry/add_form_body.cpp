// The add form's body and its empty inputs. Its changed lines are listed at
// the top of add_form_page.cpp.

#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/page_variable_names.h"
#include "writers/common/report_frame.h"
#include "writers/common/sql_names.h"
#include "writers/record_entry/add_form_parts.h"
#include "writers/record_entry/form_layout.h"
#include "writers/record_entry/form_names.h"
#include "writers/record_entry/form_scripts.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

std::string phpTyped(const AddField& f);

void writePhpLookup(Printer& out, const AddFormFacts&, const AddField& f) {
  const LookupEntry& l = f.facts.lookups.front();
  auto sql = [](const std::string& name) { return phpDoubleQuotedText(sqlName(name, true)); };
  out.raw("              <select name=\"" + htmlText(f.name()) + "\">");
  out.raw("<?php");
  out.raw("$Query2 = \"Select DISTINCT " + sql(l.valueField) + "," + sql(l.displayField) + " from " +
          sql(l.linkedTable) + " ORDER BY " + sql(l.displayField) + "\";");
  out.raw("$Recordset2 = mysql_query($Query2, $Link);");
  out.raw("?>");
  out.raw("                <option value=\"\" selected>Choose</option>");
  out.raw("<?php");
  out.raw("while ($Row = mysql_fetch_assoc ($Recordset2))");
  out.raw("{");
  out.raw("?>");
  const std::string value = "htmlspecialchars((string)$Row['" + phpSingleQuotedText(l.valueField) +
                            "'], ENT_QUOTES, 'ISO-8859-1')";
  out.raw("                <option value=\"<?php echo " + value + "; ?>\"<?php if (" + value + " === " + phpTyped(f) +
          ") echo ' selected'; ?>><?php echo htmlspecialchars((string)$Row['" + phpSingleQuotedText(l.displayField) +
          "'], ENT_QUOTES, 'ISO-8859-1'); ?></option>");
  out.raw("<?php");
  out.raw("}");
  out.raw("mysql_free_result($Recordset2);");
  out.raw("?>");
  out.raw("</select>");
}

void writeAspLookup(Printer& out, const AddFormFacts& facts, const AddField& f) {
  const LookupEntry& l = f.facts.lookups.front();
  auto sql = [&](const std::string& name) { return vbStringText(sqlName(name, facts.mysql)); };
  out.raw("              <select name=\"" + htmlText(f.name()) + "\">");
  out.raw("<%");
  out.raw("query2 = \"Select DISTINCT " + sql(l.valueField) + ", " + sql(l.displayField) + " from " +
          sql(l.linkedTable) + " ORDER BY " + sql(l.displayField) + "\"");
  out.raw("recordset2.Open query2, connect");
  out.raw("%>");
  out.raw("                <option value=\"\" selected>Choose</option>");
  out.raw("<%");
  out.raw("Do While Not recordset2.EOF");
  out.raw("     NoResults = False");
  out.raw("%>");
  out.raw("                <option value=\"<%=Server.HTMLEncode(recordset2(\"" + vbStringText(l.valueField) +
          "\") & \"\")%>\"><%=Server.HTMLEncode(recordset2(\"" + vbStringText(l.displayField) +
          "\") & \"\")%></option>");
  out.raw("<%");
  out.raw("recordset2.MoveNext");
  out.raw("Loop");
  out.raw("recordset2.Close");
  out.raw("%>");
  out.raw("</select>");
}

// The PHP expression of what the visitor typed into the field, HTML-encoded
// (empty unless the add page sent the form back).
std::string phpTyped(const AddField& f) { return "keloTyped('" + phpSingleQuotedText(phpRequestKey(f.name())) + "')"; }

// The inputs start empty: an unticked box, no text; in PHP, after a refusal,
// they hold what the visitor typed.
void writeInput(Printer& out, const RunContext& run, const AddFormFacts& facts, const AddField& f) {
  const bool php = run.dialect().isPhp();
  const std::optional<std::string> value = php ? std::optional<std::string>("<?=" + phpTyped(f) + "?>") : std::nullopt;
  const std::string ticked = php ? "<?=" + phpTyped(f) + " === '1' ? ' checked' : ''?>" : "";
  writeFieldInput(out, run.options().richText, f.input, f.name(), value,
                  {[&] { run.dialect().pick(writePhpLookup, writeAspLookup)(out, facts, f); },
                   [&] {
                     out.raw("<input type=\"checkbox\" name=\"" + htmlText(f.name()) + "\" value=\"1\"" + ticked + ">");
                   }});
}

}  // namespace

void writeAddFormBody(Printer& out, const RunContext& run, const AddFormFacts& facts) {
  writeEntryFormBodyStart(out, run, HeaderForm::Plain);
  out.raw("<tr> ");
  out.raw("<td>");
  out.line(R"(<form onSubmit="validateForm();return document.returnValue" name="add" method="post" action="«pageBaseName»_add«pageExt»">)");
  writeFormRowsStart(out, R"(<table width="100%" class="report" cellpadding="0" cellspacing="0">)", "ADD NEW RECORD");

  std::vector<LayoutField> layout;
  std::vector<FormLabel> labels;
  for (const auto& f : facts.fields) {
    layout.push_back({!f.autoKey, false, f.htmlArea});
    labels.push_back(formLabelOf(f.facts, run.options().dateFormat));
  }
  writeFormRows(out, facts.twoColumns ? twoColumnLayout(layout) : oneColumnLayout(layout), labels,
                formRowsText(run.options()),
                [&](std::size_t i) { writeInput(out, run, facts, facts.fields[i]); });

  writeFormRowsEnd(out);
  out.raw(changeTokenField(run));
  writeFormSubmit(out, "Add New Record");
  writeReportFrameEnd(out, run);
}

}  // namespace kelo
