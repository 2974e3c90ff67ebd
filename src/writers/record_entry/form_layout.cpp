#include "writers/record_entry/form_layout.h"

#include "writers/fields/field_kind_writer.h"

namespace kelo {
namespace {

using S = LayoutStep;

}  // namespace

std::vector<LayoutOp> twoColumnLayout(const std::vector<LayoutField>& fields) {
  std::vector<LayoutOp> ops;
  auto add = [&](S step, std::size_t field = 0) { ops.push_back({step, field}); };
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const LayoutField& f = fields[i];
    if (!f.shown) continue;
    if (f.rowless) {
      add(S::Slot, i);
      continue;
    }
    const bool left = i % 2 == 0;
    if (left && !f.fullRow) {
      for (S s : {S::Separator, S::RowStart, S::Pad, S::Half}) add(s);
      add(S::Label, i);
      add(S::Slot, i);
      add(S::CellEnd);
    } else if (left) {
      for (S s : {S::Separator, S::RowStart, S::Pad, S::Full}) add(s);
      add(S::Label, i);
      add(S::Slot, i);
      add(S::CellEnd);
      add(S::RowEnd);
      // The next row begins with an empty left half; the field at the odd
      // position after this one fills its right half.
      if (i + 1 < fields.size()) {
        for (S s : {S::Separator, S::Pad, S::EmptyHalf}) add(s);
      }
    } else if (!f.fullRow) {
      for (S s : {S::Pad, S::Half}) add(s);
      add(S::Label, i);
      add(S::Slot, i);
      add(S::CellEnd);
      add(S::RowEnd);
    } else {
      for (S s : {S::Pad, S::EmptyHalf, S::LateRowEnd, S::Separator, S::RowStart, S::Pad, S::Full}) add(s);
      add(S::Label, i);
      add(S::Slot, i);
      add(S::CellEnd);
      add(S::RowEnd);
    }
  }
  return ops;
}

std::vector<LayoutOp> oneColumnLayout(const std::vector<LayoutField>& fields) {
  std::vector<LayoutOp> ops;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const LayoutField& f = fields[i];
    if (!f.shown) continue;
    if (f.rowless) {
      ops.push_back({S::Slot, i});
      continue;
    }
    for (S s : {S::Separator, S::RowStart, S::Pad}) ops.push_back({s, 0});
    ops.push_back({S::LabelColumn, i});
    ops.push_back({S::Slot, i});
    ops.push_back({S::CellEnd, 0});
    ops.push_back({S::RowEnd, 0});
  }
  return ops;
}

FormRowsText formRowsText(const RunOptions& options) {
  FormRowsText text;
  text.separators = !options.rawOrGreyed;
  text.tipStyle = tooltipStyleOf(options.layout.tooltipAlignment);
  return text;
}

void writeFormRowsStart(Printer& out, std::string_view tableTag, std::string_view title) {
  out.raw("<div align=\"center\"> ");
  out.raw("  " + std::string(tableTag));
  out.raw("    <tr> ");
  out.raw("      <td class=\"strip\">&nbsp;&nbsp;" + std::string(title) + "</td>");
  out.lines(R"(    </tr>
    <tr> 
      <td class="data3"> 
        <table cellspacing="0" cellpadding="0" border="0" width="100%">)");
}

void writeFormRowsEnd(Printer& out) {
  out.lines(R"(        </table>
      </td>
    </tr>
    <tr> 
      <td class="strip">&nbsp;</td>
    </tr>
<tr>
<td colspan="2">
<div align="center">)");
}

void writeFormSubmit(Printer& out, std::string_view label) {
  out.raw("<input type=\"submit\" name=\"add\" value=\"" + std::string(label) + "\">");
  out.lines(R"(</div>
</td>
</tr>
  </table>
</div>
</form>)");
}

FormLabel formLabelOf(const FieldFacts& field, const std::string& dateFormat) {
  return {field.label, field.formTooltip, fieldKindWriter(field)->inputHint(dateFormat)};
}

void writeFormRows(Printer& out, const std::vector<LayoutOp>& ops, const std::vector<FormLabel>& labels,
                   const FormRowsText& text, const std::function<void(std::size_t)>& slot) {
  auto tipLink = [&](const FormLabel& l, const char* linkClass) {
    return " <a class=\"" + std::string(linkClass) + "\" href=\"#\" onMouseOver=\"stm(Text[" +
           std::to_string(*l.tooltip) + "],Style[" + text.tipStyle + "])\" onMouseOut=\"htm()\">[?]</a>";
  };
  for (const LayoutOp& op : ops) {
    switch (op.step) {
      case S::Separator:
        if (!text.separators) break;
        out.raw("          <tr> ");
        out.raw("            <td height=\"16\" colspan=\"4\" valign=\"top\"> ");
        out.raw("              <hr class=\"line\" size=\"1\">");
        out.raw("            </td>");
        out.raw("          </tr>");
        break;
      case S::RowStart:
        out.raw("          <tr> ");
        break;
      case S::Pad:
        out.raw("            <td width=\"2%\" valign=\"top\">&nbsp;</td>");
        break;
      case S::Half:
        out.raw("            <td width=\"48%\" valign=\"top\"> ");
        break;
      case S::Full:
        out.raw("            <td width=\"98%\"colspan=\"3\" valign=\"top\"> ");
        break;
      case S::EmptyHalf:
        out.raw("            <td width=\"48%\" valign=\"top\">&nbsp;</td>");
        break;
      case S::Label: {
        const FormLabel& l = labels.at(op.field);
        out.raw("            <span class=\"fieldname2\">" + l.label + (l.tooltip ? tipLink(l, "tooltips2") : "") +
                "</span><br>");
        if (!l.hint.empty()) out.raw(l.hint + "<br>");
        break;
      }
      case S::LabelColumn: {
        const FormLabel& l = labels.at(op.field);
        out.raw("            <td width=\"18%\" valign=\"top\"> ");
        out.raw("              <div align=\"right\"> ");
        out.raw("                <table cellpadding=\"1\" cellspacing=\"0\" width=\"100%\">");
        out.raw("                  <tr> ");
        out.raw("                    <td class=\"fieldname\">" + l.label + (l.tooltip ? tipLink(l, "tooltips") : "") +
                "</td>");
        out.raw("                  </tr>");
        out.raw("                </table>");
        out.raw("              </div>");
        out.raw("            </td>");
        out.raw("            <td width=\"2%\" valign=\"top\"></td>");
        out.raw("            <td width=\"78%\" valign=\"top\" class=\"data3\">");
        break;
      }
      case S::Slot:
        slot(op.field);
        break;
      case S::CellEnd:
        out.raw("          </td>");
        break;
      case S::RowEnd:
        out.raw("          </tr>");
        break;
      case S::LateRowEnd:
        out.raw("           </tr>");
        break;
    }
  }
}

}  // namespace kelo
