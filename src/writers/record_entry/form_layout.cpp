#include "writers/record_entry/form_layout.h"

#include "writers/common/label_cell.h"
#include "writers/fields/field_kind_writer.h"
#include "generate/literals.h"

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

void writeFormRowsStart(Printer& out, std::string_view tableTag, std::string_view title, std::string_view divBlank) {
  out.print({{"tableTag", tableTag}, {"title", title}, {"divBlank", divBlank}}, R"(
    <div align="center">«divBlank»
      «tableTag»
        <tr> 
          <td class="strip">&nbsp;&nbsp;«title»</td>
        </tr>
        <tr> 
          <td class="data3"> 
            <table cellspacing="0" cellpadding="0" border="0" width="100%">)");
}

void writeFormRowsEnd(Printer& out) {
  out.print(R"(
            </table>
          </td>
        </tr>
        <tr> 
          <td class="strip">&nbsp;</td>
        </tr>
    <tr>
    <td colspan="2">
    <div align="center">)");
}

void writeFormSubmit(Printer& out, std::string_view name, std::string_view label) {
  out.print({{"name", name}, {"label", label}}, R"(
    <input type="submit" name="«name»" value="«label»">
    </div>
    </td>
    </tr>
      </table>
    </div>
    </form>)");
}

FormLabel formLabelOf(const FieldFacts& field, const std::string& dateFormat) {
  return {labelHtml(field), field.formTooltip, fieldKindWriter(field)->inputHint(dateFormat)};
}

void writeFormRows(Printer& out, const std::vector<LayoutOp>& ops, const std::vector<FormLabel>& labels,
                   const FormRowsText& text, const std::function<void(std::size_t)>& slot) {
  // The label with its "[?]" link when it has a tooltip.
  auto labelVars = [&](const FormLabel& l, const char* linkClass) -> Printer::VarList {
    std::string tip;
    if (l.tooltip)
      tip = " <a class=\"" + std::string(linkClass) + "\" href=\"#\" onMouseOver=\"stm(Text[" +
            std::to_string(*l.tooltip) + "],Style[" + text.tipStyle + "])\" onMouseOut=\"htm()\">[?]</a>";
    return {{"label", l.html}, {"tip", std::move(tip)}};
  };
  // The rows' lines start ten blanks in, a cell's start two more.
  auto at = [&](std::size_t columns, std::string_view block) {
    const auto indent = out.withIndent(columns);
    out.print(block);
  };
  for (const LayoutOp& op : ops) {
    switch (op.step) {
      case S::Separator:
        if (!text.separators) break;
        at(10, R"(
          <tr> 
            <td height="16" colspan="4" valign="top"> 
              <hr class="line" size="1">
            </td>
          </tr>)");
        break;
      case S::RowStart:
        at(10, "<tr> ");
        break;
      case S::Pad:
        at(12, R"(<td width="2%" valign="top">&nbsp;</td>)");
        break;
      case S::Half:
        at(12, R"(<td width="48%" valign="top"> )");
        break;
      case S::Full:
        at(12, R"(<td width="98%"colspan="3" valign="top"> )");
        break;
      case S::EmptyHalf:
        at(12, R"(<td width="48%" valign="top">&nbsp;</td>)");
        break;
      case S::Label: {
        const FormLabel& l = labels.at(op.field);
        // The hint starts its line.
        const auto hint = [&] {
          if (!l.hint.empty()) out.print({{"hint", l.hint}}, "«hint»<br>");
        };
        auto vars = labelVars(l, "tooltips2");
        vars.emplace_back("hint", hint);
        out.print(std::move(vars), R"(
                      <span class="fieldname2">«label»«tip»</span><br>
          «hint»)");
        break;
      }
      case S::LabelColumn: {
        const auto vars = out.withVars(labelVars(labels.at(op.field), "tooltips"));
        writeRightAlignedLabelCell(out, 12, [&] { out.print(R"(<td class="fieldname">«label»«tip»</td>)"); });
        at(12, R"(<td width="78%" valign="top" class="data3">)");
        break;
      }
      case S::Slot:
        slot(op.field);
        break;
      case S::CellEnd:
        at(10, "</td>");
        break;
      case S::RowEnd:
        at(10, "</tr>");
        break;
      case S::LateRowEnd:
        at(11, "</tr>");
        break;
    }
  }
}

}  // namespace kelo
