// The search form's body: the frame of the form and the field table in one
// or two columns.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "writers/search_form/search_form_parts.h"

namespace kelo {
namespace {

// The tooltip style preset of the chosen alignment: Left, Right, Center,
// Float.
std::string tooltipPreset(const RunContext& run) {
  switch (run.model.frmFormatting.tooltipAlignList.listIndex()) {
    case 1:
      return "12";
    case 2:
      return "1";
    case 3:
      return "3";
    default:
      return "2";
  }
}

// The hint under a date field's label, by the chosen date format.
std::string dateHint(const RunContext& run, const FieldFacts& field) {
  if (!field.isDate()) return {};
  const std::string& format = run.model.frmFormatting.chosenDateFormat.text();
  if (format == "MM/DD/YYYY") return "<span class='data3'>(mm/dd/yyyy)</span>";
  if (format == "DD/MM/YYYY") return "<span class='data3'>(dd/mm/yyyy)</span>";
  if (format == "YYYY/MM/DD") return "<span class='data3'>(yyyy/mm/dd)</span>";
  return {};
}

void writeSeparatorRow(Printer& out, const RunContext& run) {
  if (run.model.frmGenerate.rawGen.value() != 0) return;
  out.lines(
      "          <tr> \n"
      "            <td height=\"16\" colspan=\"4\" valign=\"top\"> \n"
      "              <hr class=\"line\" size=\"1\">\n"
      "            </td>\n"
      "          </tr>\n");
}

// Sets «label» and, for a field with a tooltip, «j»; true when it has one.
bool setLabel(Printer& out, const FieldFacts& field) {
  out.set("label", field.label);
  if (!field.searchTooltip) return false;
  out.set("j", std::to_string(*field.searchTooltip));
  return true;
}

void writeOneColumnField(Printer& out, const RunContext& run, const FieldFacts& field) {
  writeSeparatorRow(out, run);
  out.lines(
      "          <tr> \n"
      "            <td width=\"2%\" valign=\"top\">&nbsp;</td>\n"
      "            <td width=\"18%\" valign=\"top\"> \n"
      "              <div align=\"right\"> \n"
      "                <table cellpadding=\"1\" cellspacing=\"0\" width=\"100%\">\n"
      "                  <tr> \n");
  if (setLabel(out, field)) {
    out.line("                    <td class=\"fieldname\">«label» <a class=\"tooltips\" href=\"#\" "
             "onMouseOver=\"stm(Text[«j»],Style[«s»])\" onMouseOut=\"htm()\">[?]</a></td>");
  } else {
    out.line("                    <td class=\"fieldname\">«label»</td>");
  }
  out.lines(
      "                  </tr>\n"
      "                </table>\n");
  if (const auto hint = dateHint(run, field); !hint.empty()) out.raw(hint);
  out.lines(
      "              </div>\n"
      "            </td>\n"
      "            <td width=\"2%\" valign=\"top\"></td>\n"
      "            <td width=\"78%\" valign=\"top\" class=\"data3\">\n");
  writeSearchFieldInputs(out, run, field);
  out.lines(
      "          </td>\n"
      "          </tr>\n");
}

// A field at an even position opens a row and fills its left half; one at
// an odd position fills the right half and closes the row.
void writeTwoColumnField(Printer& out, const RunContext& run, const FieldFacts& field, std::size_t position) {
  const bool left = position % 2 == 0;
  if (left) {
    writeSeparatorRow(out, run);
    out.line("          <tr> ");
  }
  out.lines(
      "            <td width=\"2%\" valign=\"top\">&nbsp;</td>\n"
      "            <td width=\"48%\" valign=\"top\"> \n");
  if (setLabel(out, field)) {
    out.line("                    <span class=\"fieldname2\">«label» <a class=\"tooltips2\" href=\"#\" "
             "onMouseOver=\"stm(Text[«j»],Style[«s»])\" onMouseOut=\"htm()\">[?]</a></span><br>");
  } else {
    out.line("                    <span class=\"fieldname2\">«label»</span><br>");
  }
  if (const auto hint = dateHint(run, field); !hint.empty()) out.raw(hint + "<br>");
  writeSearchFieldInputs(out, run, field);
  out.line("          </td>");
  if (!left) out.line("          </tr>");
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
  out.set("target", run.php() ? "" : "?pageNumber=0");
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
  out.set("s", tooltipPreset(run));
  const bool twoColumns = run.model.frmFormatting.TwoColForms.checked(0);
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
