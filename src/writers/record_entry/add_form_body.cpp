// The add form's body and its empty inputs. Its changed lines are listed at
// the top of add_form_page.cpp.

#include "generate/run_context.h"
#include "writers/fields/entry_input.h"
#include "writers/common/change_token.h"
#include "writers/common/date_order.h"
#include "generate/page_variable_names.h"
#include "writers/common/report_frame.h"
#include "writers/fields/long_list.h"
#include "writers/fields/lookup_option_list.h"
#include "writers/fields/lookup_options.h"
#include "writers/record_entry/add_form_parts.h"
#include "writers/record_entry/form_layout.h"
#include "writers/record_entry/form_scripts.h"
#include "generate/literals.h"

namespace kelo {
namespace {

std::string phpTyped(Printer& out, const AddField& f);
std::string aspTyped(Printer& out, const AddField& f);

// A date column's list offers its dates in the project's date format
// (datePattern, MySQL's), which the add page reads, under a name of their
// own (keloValue): the display column may be the same column, as stored.
void writePhpLookup(Printer& out, const AddFormFacts&, const AddField& f, const std::string& datePattern) {
  const LookupEntry& l = f.facts().lookups.front();
  Printer::VarList vars = phpLookupReadVars(out, l, f.generator().phpRelatedValue(datePattern).datePattern);
  vars.insert(vars.end(), {{"field", f.posted()}, {"typed", phpTyped(out, f)}});
  out.print(std::move(vars),
            R"(
                  <select name="«field»">
    <?php
    $Query2 = "Select DISTINCT «valueSelect»,«displayColumn:sqlid,phpq» from «linkedTable:sqlid,phpq» ORDER BY «orderBy»";
    $Recordset2 = mysql_query($Query2, $Link);
    ?>
                    <option value="" selected>Choose</option>
    <?php
    while ($Row = mysql_fetch_assoc ($Recordset2))
    {
    ?>
                    <option value="<?php echo htmlspecialchars((string)$Row['«valueKey»'], ENT_QUOTES, 'ISO-8859-1'); ?>"<?php if (htmlspecialchars((string)$Row['«valueKey»'], ENT_QUOTES, 'ISO-8859-1') === «typed») echo ' selected'; ?>><?php echo htmlspecialchars((string)$Row['«displayColumn:php»'], ENT_QUOTES, 'ISO-8859-1'); ?></option>
    <?php
    }
    mysql_free_result($Recordset2);
    ?>
    </select>)");
}

// Its options as MySQL spells them (aspLookupOptionsQuery), a date's value
// in the project's date format (datePattern), which the add page reads.
void writeAspLookup(Printer& out, const AddFormFacts&, const AddField& f, SqlNames server, const std::string& datePattern) {
  const LookupEntry& l = f.facts().lookups.front();
  const std::string shownAs = f.generator().phpRelatedValue(datePattern).datePattern;
  out.print({{"field", f.posted()},
             {"optionsQuery", aspLookupOptionsQuery(out, server, l, shownAs)},
             {"options",
              [&] {
                writeAspOptionList(out, {.name = f.posted(),
                                         .recordset = "recordset2",
                                         .textIsValue = aspLookupTextIsValue(server, l, shownAs),
                                         .chosen = AspOptionList::Chosen::SentBack,
                                         .sentBack = aspTyped(out, f),
                                         .recordValue = {},
                                         .notesRows = true});
              }}},
            R"(
                  <select name="«field»">
    <%
    query2 = "«optionsQuery»"
    keloRead recordset2, query2
    %>
                    <option value="" selected>Choose</option>
    <%
    «options»
    %>
    </select>)");
}

// The PHP expression of what the visitor typed into the field, HTML-encoded
// (empty unless the add page sent the form back), or of the box's start
// before that.
std::string phpTyped(Printer& out, const AddField& f) {
  if (!f.start) return "keloTyped('" + f.posted() + "')";
  return "keloStarted('" + f.posted() + "', '" + out.inContexts(OutsideText{*f.start}, "php") + "')";
}
// The same in VBScript.
std::string aspTyped(Printer& out, const AddField& f) {
  if (!f.start) return "keloTyped(\"" + f.posted() + "\")";
  return "keloStarted(\"" + f.posted() + "\", \"" + out.inContexts(OutsideText{*f.start}, "vb") + "\")";
}

// The inputs start empty (an unticked box, no text) or with the column's
// literal default; after a refusal they hold what the visitor typed.
void writeInput(Printer& out, const RunContext& run, const AddFormFacts& facts, const AddField& f) {
  const Dialect& dialect = run.dialect();
  const Printer::VarList typed{{"typed", dialect.php() ? phpTyped(out, f) : aspTyped(out, f)}, {"on", kCheckBoxOn}};
  const std::string value = out.filled({typed[0]}, dialect.pick("<?=«typed»?>", "<%=«typed»%>"));
  // ASP's box without a first value is ticked as the posted form left it.
  const std::string ticked =
      !dialect.php() && !f.start
          ? out.filled({{"posted", f.posted()}}, R"(<%=keloTicked("«posted»")%>)")
          : out.filled(typed, dialect.pick("<?=«typed» === '«on»' ? ' checked' : ''?>",
                                           R"(<%If «typed» = "«on»" Then Response.Write " checked"%>)"));
  writeFieldInput(out, run.options().richText, f.input(), f.posted(), value,
                  {[&] {
                     const LookupEntry& lookup = f.facts().lookups.front();
                     const std::string pattern(mysqlDatePattern(run.options().dateFormat));
                     const auto box = [&] { writeLongListBox(out, f.posted(), value); };
                     if (dialect.php())
                       writePhpLongListChoice(out, lookup, box, [&] { writePhpLookup(out, facts, f, pattern); });
                     else
                       writeAspLongListChoice(out, lookup, run.dialect().sqlNames(), box,
                                              [&] { writeAspLookup(out, facts, f, run.dialect().sqlNames(), pattern); });
                   },
                   [&] {
                     out.print({{"field", f.posted()}, {"ticked", ticked}, {"on", kCheckBoxOn}},
                               R"(<input type="checkbox" name="«field»" value="«on»"«ticked»>)");
                   }});
}

}  // namespace

void writeAddFormBody(Printer& out, const RunContext& run, const AddFormFacts& facts) {
  std::vector<LayoutField> layout;
  std::vector<FormLabel> labels;
  for (const auto& f : facts.fields) {
    layout.push_back({!f.autoKey && f.row(), false, f.richText()});
    labels.push_back(formLabelOf(f.generator(), run.options().dateFormat));
  }
  const auto rows = [&] {
    writeFormRowsStart(out, R"(<table width="100%" class="report" cellpadding="0" cellspacing="0">)",
                       "ADD NEW RECORD", " ");
    writeFormRows(out, facts.twoColumns ? twoColumnLayout(layout) : oneColumnLayout(layout), labels,
                  formRowsText(run.options()),
                  [&](std::size_t i) { writeInput(out, run, facts, facts.fields[i]); });
    writeFormRowsEnd(out);
  };
  writeEntryFormBodyStart(out, run, HeaderForm::Plain);
  out.print({{"rows", rows},
             {"token", changeTokenField(out, run)},
             {"submit", [&] { writeFormSubmit(out, PageParameters::kButton, "Add New Record"); }},
             {"frameEnd", [&] { writeReportFrameEnd(out, run); }}},
            R"(
    <tr> 
    <td>
    <form onSubmit="validateForm();return document.returnValue" name="«addFormName»" method="post" action="«pageBaseName»_add«pageExt»">
    «rows»
    «token»
    «submit»
    «frameEnd»)");
}

}  // namespace kelo
