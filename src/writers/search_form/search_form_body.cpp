// The search form's body: the frame of the form and the field table in one
// or two columns.

#include <functional>

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/label_cell.h"
#include "writers/common/query_parts.h"
#include "writers/common/tooltip_style.h"
#include "writers/fields/field_generator_table.h"
#include "writers/record_entry/form_layout.h"
#include "writers/search_form/search_form_parts.h"
#include "generate/literals.h"

namespace kelo {
namespace {

// The rule above a row of fields; a form without the template's decorations
// has none.
std::function<void()> separatorOf(Printer& out, const RunContext& run) {
  return [&out, &run] {
    if (run.options().raw) return;
    out.print(R"(
                <tr> 
                  <td height="16" colspan="4" valign="top"> 
                    <hr class="line" size="1">
                  </td>
                </tr>
    )");
  };
}

// The field's label, with the tooltip link when it has one: the cell of
// the one-column form or the span of the two-column form.
std::function<void()> labelOf(Printer& out, const FieldFacts& field, bool twoColumns) {
  return [&out, &field, twoColumns] {
    const std::string tag = twoColumns ? "span" : "td";
    const std::string after = twoColumns ? "<br>" : "";
    if (!field.searchTooltip) {
      out.print({{"tag", tag}, {"class", twoColumns ? "fieldname2" : "fieldname"}, {"after", after}},
                R"(<«tag» class="«class»">«label»</«tag»>«after»)");
      return;
    }
    out.print({{"tag", tag},
               {"class", twoColumns ? "fieldname2" : "fieldname"},
               {"linkClass", twoColumns ? "tooltips2" : "tooltips"},
               {"after", after},
               {"tooltip", std::to_string(*field.searchTooltip)}},
              R"html(<«tag» class="«class»">«label» <a class="«linkClass»" href="#" onMouseOver="stm(Text[«tooltip»],Style[«tooltipStyle»])" onMouseOut="htm()">[?]</a></«tag»>«after»)html");
  };
}

// The field's hint as it stands, when it has one.
std::function<void()> hintOf(Printer& out, const RunContext& run, const FieldGenerator& field, std::string_view after) {
  return [&out, &run, &field, after] {
    const auto hint = field.inputHint(run.options().dateFormat);
    if (!hint.empty()) out.print({{"hintText", hint}, {"after", after}}, "«hintText»«after»");
  };
}

std::function<void()> inputsOf(Printer& out, const RunContext& run, const FieldGenerator& field) {
  return [&out, &run, &field] { writeSearchFieldInputs(out, run, field); };
}

void writeOneColumnRow(Printer& out, const RunContext& run, const FieldGenerator& generator) {
  const FieldFacts& field = generator.facts();
  const auto label = out.withVars({{"label", labelHtml(field, LabelFallback::Unknown)}});
  {
    const auto row = out.withIndent(10);
    out.print({{"separator", separatorOf(out, run)}}, R"(
      «separator»
      <tr> 
        <td width="2%" valign="top">&nbsp;</td>
    )");
  }
  writeRightAlignedLabelCell(out, 12, labelOf(out, field, false), hintOf(out, run, generator, ""));
  out.print({{"inputs", inputsOf(out, run, generator)}}, R"(
                <td width="78%" valign="top" class="data3">
    «inputs»
              </td>
              </tr>
  )");
}

// One field's half of a two-column row.
std::function<void()> halfOf(Printer& out, const RunContext& run, const FieldGenerator& generator) {
  return [&out, &run, &generator] {
    const FieldFacts& field = generator.facts();
    out.print({{"label", labelHtml(field, LabelFallback::Unknown)},
               {"labelSpan", labelOf(out, field, true)},
               {"hint", hintOf(out, run, generator, "<br>")},
               {"inputs", inputsOf(out, run, generator)}},
              R"(
                <td width="2%" valign="top">&nbsp;</td>
                <td width="48%" valign="top"> 
                        «labelSpan»
    «hint»
    «inputs»
              </td>
    )");
  };
}

// Two fields a row. A last field without a partner leaves its row open;
// browsers close it at the table's end.
void writeTwoColumnRow(Printer& out, const RunContext& run, const FieldGenerator& left, const FieldGenerator* right) {
  const auto rightHalf = [&] {
    if (!right) return;
    out.print({{"half", halfOf(out, run, *right)}}, R"(
      «half»
                </tr>
    )");
  };
  out.print({{"separator", separatorOf(out, run)}, {"leftHalf", halfOf(out, run, left)}, {"rightHalf", rightHalf}},
            R"(
              «separator»
              <tr> 
    «leftHalf»
    «rightHalf»
  )");
}

// The reasons a search the results page refused came back with, each
// naming its field, above the form that holds the values as typed.
void writeRefusedSearch(Printer& out, const RunContext& run) {
  out.print(run.dialect().pick(R"(
    «scriptOpen»
    foreach ($keloRefused as $keloReason)
         echo "<div class='pagetext' align='center'>" . htmlspecialchars((string) $keloReason, ENT_QUOTES) . "</div>\n";
    «scriptClose»
  )", R"(
    «scriptOpen» If keloAgainRefused <> "" Then Response.Write "<div class='pagetext' align='center'>" & Replace(Server.HTMLEncode(keloAgainRefused), vbCrLf, "<br>") & "</div>" & vbCrLf «scriptClose»
  )"));
}

}  // namespace

void writeSearchFormBody(Printer& out, const RunContext& run, const SearchFields& fields) {
  // The search form posts under the names the results page reads: the
  // search pages' shared names.
  PageNames names = PageNames::sharedPages(run.dialect().php() ? ScriptLanguage::Php : ScriptLanguage::VbScript);
  const FieldGeneratorTable generators(names, eachNameOnce(fields));
  const auto fieldRows = [&] {
    if (!run.options().layout.twoColumnSearchForm) {
      for (const auto& field : fields) writeOneColumnRow(out, run, generators[field]);
      return;
    }
    for (std::size_t i = 0; i < fields.size(); i += 2)
      writeTwoColumnRow(out, run, generators[fields[i]], i + 1 < fields.size() ? &generators[fields[i + 1]] : nullptr);
  };
  // The tooltips of the rows' labels take the form's style.
  const auto tooltips = out.withVars({{"tooltipStyle", tooltipStyleOf(run.options().layout.tooltipAlignment)}});
  out.print({{"header", [&] { writeBodyHeaderBlock(out, run, HeaderForm::Plain); }},
             {"width", reportWidth(run)},
             // The ASP results page starts a new search at its first page.
             {"target", run.options().php() ? "" : firstQueryPart(PageParameters::kPageNumber) + "0"},
             {"rows",
              [&] {
                writeFormRowsStart(out, R"(<table width="100%" class="report" cellpadding="0" cellspacing="0">)",
                                   "SEARCH RECORDS", "");
                fieldRows();
                writeFormRowsEnd(out);
              }},
             {"submit", [&] { writeFormSubmit(out, PageParameters::kSubmit, "SEARCH"); }},
             {"banner", [&] { writeGeneratedBanner(out, run); }},
             {"refused", [&] { writeRefusedSearch(out, run); }}},
            R"(
    <DIV id="TipLayer" style="visibility:hidden;position:absolute;z-index:1000;top:-100;"></DIV>
    <script language="JavaScript1.2" src="«pageBaseName»_style_sf.js" type="text/javascript"></script>
    «header»
    <div align="center"> 
    <table width="«width»" cellpadding="0" cellspacing="0">
    <tr> 
    <td>
    «refused»
    <form name="«searchFormName»" onSubmit="validateForm();return document.returnValue" method="POST" action="«pageBaseName»_search_results«pageExt»«target»">
    «rows»
    <input name='«beginSearchParam»' type='hidden' id='«beginSearchParam»' value='1'>
    «submit»
    </td>
    </tr>
    </table>
    </div>
      <br>
    «banner»
  )");
}

}  // namespace kelo
