// The search form's body: the frame of the form and the field table in one
// or two columns.

#include <functional>

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/tooltip_style.h"
#include "writers/fields/field_kind_writer.h"
#include "writers/search_form/search_form_parts.h"

namespace kelo {
namespace {

void writeSeparatorRow(Printer& out, const RunContext& run) {
  if (run.options().raw) return;
  const auto indent = out.withIndent(10);
  out.print(R"(
    <tr> 
      <td height="16" colspan="4" valign="top"> 
        <hr class="line" size="1">
      </td>
    </tr>
  )");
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
std::function<void()> hintOf(Printer& out, const RunContext& run, const FieldFacts& field, std::string_view after) {
  return [&out, &run, &field, after] {
    const auto hint = fieldKindWriter(field)->inputHint(run.options().dateFormat);
    if (!hint.empty()) out.raw(hint + std::string(after));
  };
}

void writeOneColumnField(Printer& out, const RunContext& run, const FieldFacts& field) {
  writeSeparatorRow(out, run);
  out.print({{"label", field.label},
            {"labelCell", labelOf(out, field, false)},
            {"hint", hintOf(out, run, field, "")},
            {"inputs", [&] { writeSearchFieldInputs(out, run, field); }}},
           R"(
              <tr> 
                <td width="2%" valign="top">&nbsp;</td>
                <td width="18%" valign="top"> 
                  <div align="right"> 
                    <table cellpadding="1" cellspacing="0" width="100%">
                      <tr> 
                        «labelCell»
                      </tr>
                    </table>
    «hint»
                  </div>
                </td>
                <td width="2%" valign="top"></td>
                <td width="78%" valign="top" class="data3">
    «inputs»
              </td>
              </tr>
  )");
}

// A field at an even position opens a row and fills its left half; one at
// an odd position fills the right half and closes the row.
void writeTwoColumnField(Printer& out, const RunContext& run, const FieldFacts& field, std::size_t position) {
  const bool left = position % 2 == 0;
  out.print({{"label", field.label},
            {"rowStart",
             [&] {
               if (!left) return;
               writeSeparatorRow(out, run);
               out.line("          <tr> ");
             }},
            {"labelSpan", labelOf(out, field, true)},
            {"hint", hintOf(out, run, field, "<br>")},
            {"inputs", [&] { writeSearchFieldInputs(out, run, field); }},
            {"rowEnd",
             [&] {
               if (!left) out.line("          </tr>");
             }}},
           R"(
    «rowStart»
                <td width="2%" valign="top">&nbsp;</td>
                <td width="48%" valign="top"> 
                        «labelSpan»
    «hint»
    «inputs»
              </td>
    «rowEnd»
  )");
}

void writeBodyStart(Printer& out, const RunContext& run) {
  out.line("<DIV id=\"TipLayer\" style=\"visibility:hidden;position:absolute;z-index:1000;top:-100;\"></DIV>");
  out.line("<script language=\"JavaScript1.2\" src=\"style_sf.js\" type=\"text/javascript\"></script>");
  writeBodyHeaderBlock(out, run, HeaderForm::Plain);
  out.set("width", reportWidth(run));
  out.lines(
      "<div align=\"center\"> \n"
      "<table width=\"«width»\" cellpadding=\"0\" cellspacing=\"0\">\n"
      "<tr> \n"
      "<td>\n");
  // The ASP results page starts a new search at its first page.
  out.set("target", run.options().php() ? "" : "?pageNumber=0");
  out.lines(
      "<form name=\"search\" onSubmit=\"validateForm();return document.returnValue\" method=\"POST\" "
      "action=\"«pageBaseName»_search_results«pageExt»«target»\">\n"
      "<div align=\"center\">\n"
      "  <table width=\"100%\" class=\"report\" cellpadding=\"0\" cellspacing=\"0\">\n"
      "    <tr> \n"
      "      <td class=\"strip\">&nbsp;&nbsp;SEARCH RECORDS</td>\n"
      "    </tr>\n"
      "    <tr> \n"
      "      <td class=\"data3\"> \n"
      "        <table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" width=\"100%\">\n");
}

void writeBodyEnd(Printer& out, const RunContext& run) {
  out.lines(
      "        </table>\n"
      "      </td>\n"
      "    </tr>\n"
      "    <tr> \n"
      "      <td class=\"strip\">&nbsp;</td>\n"
      "    </tr>\n"
      "<tr>\n"
      "<td colspan=\"2\">\n"
      "<div align=\"center\">\n"
      "<input name='begin_search' type='hidden' id='begin_search' value='1'>\n"
      "<input type=\"submit\" name=\"submit\" value=\"SEARCH\">\n"
      "</div>\n"
      "</td>\n"
      "</tr>\n"
      "  </table>\n"
      "</div>\n"
      "</form>\n"
      "</td>\n"
      "</tr>\n"
      "</table>\n"
      "</div>\n"
      "  <br>\n");
  writeGeneratedBanner(out, run);
}

}  // namespace

void writeSearchFormBody(Printer& out, const RunContext& run, const SearchFields& fields) {
  writeBodyStart(out, run);
  const auto scope = out.withVars({{"tooltipStyle", tooltipStyleOf(run.options().layout.tooltipAlignment)}});
  const bool twoColumns = run.options().layout.twoColumnSearchForm;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (twoColumns) {
      writeTwoColumnField(out, run, fields[i], i);
    } else {
      writeOneColumnField(out, run, fields[i]);
    }
  }
  writeBodyEnd(out, run);
}

}  // namespace kelo
