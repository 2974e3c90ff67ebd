/*
 * Lays out the rows of the add and edit forms in two passes. twoColumnLayout or oneColumnLayout
 * first turns the fields into a flat list of LayoutOps. writeFormRows then walks that list: it
 * writes the markup steps itself, writes labels from the FormLabel at the op's field index, and
 * calls the caller's slot for each input. writeFormRowsStart, writeFormRowsEnd and writeFormSubmit
 * write the table around the rows, in that order, and the submit step closes the form.
 */
#include "writers/record_entry/form_layout.h"

#include "writers/common/label_cell.h"
#include "generate/literals.h"

namespace kelo {
namespace {

using S = LayoutStep;

}  // namespace

std::vector<LayoutOp> twoColumnLayout(const std::vector<LayoutField>& fields) {
  std::vector<LayoutOp> ops;
  // Markup-only steps carry field 0; only Label, LabelColumn and Slot read the index.
  auto add = [&](S step, std::size_t field = 0) { ops.push_back({step, field}); };
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const LayoutField& f = fields[i];
    // A skipped field keeps its index, so left and right halves go by position in fields, not by
    // the fields shown.
    if (!f.inForm) continue;
    // A rowless field gets only its slot, with no cell around it, and neither opens nor closes a
    // row.
    if (f.rowless) {
      add(S::Slot, i);
      continue;
    }
    // Even indexes open a row and odd ones fill its right half: fields 0 and 1 share a row, 2 and
    // 3 the next.
    const bool left = i % 2 == 0;
    // A left half leaves the row open for the odd field after it.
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
      // Right half: closes the row the even field opened.
      for (S s : {S::Pad, S::Half}) add(s);
      add(S::Label, i);
      add(S::Slot, i);
      add(S::CellEnd);
      add(S::RowEnd);
    } else {
      // A full-row field at an odd index first ends the open row with an empty right half, then
      // takes a row of its own.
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
    if (!f.inForm) continue;
    if (f.rowless) {
      ops.push_back({S::Slot, i});
      continue;
    }
    // One column: every shown field gets a whole row, its label in a cell of its own.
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
  // Raw or greyed output writes no separator rules between rows.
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

FormLabel formLabelOf(const FieldGenerator& field, const std::string& dateFormat) {
  const FieldFacts& facts = field.facts();
  return {labelHtml(facts, LabelFallback::Unknown), facts.formTooltip, field.inputHint(dateFormat)};
}

namespace {

// The label with its "[?]" link when it has a tooltip.
Printer::VarList labelVars(const FormLabel& l, const char* linkClass, const std::string& tipStyle) {
  std::string tip;
  // The tooltip is an index into the page's Text array; the style comes from the run's tooltip
  // alignment.
  if (l.tooltip)
    tip = " <a class=\"" + std::string(linkClass) + "\" href=\"#\" onMouseOver=\"stm(Text[" +
          std::to_string(*l.tooltip) + "],Style[" + tipStyle + "])\" onMouseOut=\"htm()\">[?]</a>";
  return {{"label", l.html}, {"tip", std::move(tip)}};
}

// A block of the rows' markup `columns` blanks in.
void writeAt(Printer& out, std::size_t columns, std::string_view block) {
  const auto indent = out.withIndent(columns);
  out.print(block);
}

// The steps that are markup alone: the rows' lines start ten blanks in, a
// cell's start two more.
void writeLayoutMarkup(Printer& out, S step, bool separators) {
  switch (step) {
    case S::Separator:
      // Without separators the step writes nothing, so the ops stay the same either way.
      if (!separators) return;
      writeAt(out, 10, R"(
        <tr> 
          <td height="16" colspan="4" valign="top"> 
            <hr class="line" size="1">
          </td>
        </tr>)");
      return;
    case S::RowStart: writeAt(out, 10, "<tr> "); return;
    case S::Pad: writeAt(out, 12, R"(<td width="2%" valign="top">&nbsp;</td>)"); return;
    case S::Half: writeAt(out, 12, R"(<td width="48%" valign="top"> )"); return;
    case S::Full: writeAt(out, 12, R"(<td width="98%"colspan="3" valign="top"> )"); return;
    case S::EmptyHalf: writeAt(out, 12, R"(<td width="48%" valign="top">&nbsp;</td>)"); return;
    case S::CellEnd: writeAt(out, 10, "</td>"); return;
    case S::RowEnd: writeAt(out, 10, "</tr>"); return;
    // Eleven blanks, where the other row ends take ten.
    case S::LateRowEnd: writeAt(out, 11, "</tr>"); return;
    case S::Label:
    case S::LabelColumn:
    // writeFormRows handles these three itself, so they never reach this function.
    case S::Slot: return;
  }
}

// A label above its input, the date hint starting its own line.
void writeStackedLabel(Printer& out, const FormLabel& l, const std::string& tipStyle) {
  const auto hint = [&] {
    // An empty hint writes nothing, not even the line break.
    if (!l.hint.empty()) out.print({{"hint", l.hint}}, "«hint»<br>");
  };
  auto vars = labelVars(l, "tooltips2", tipStyle);
  // The hint is a callback, so it prints where «hint» stands in the block.
  vars.emplace_back("hint", hint);
  out.print(std::move(vars), R"(
                    <span class="fieldname2">«label»«tip»</span><br>
        «hint»)");
}

// A label in its own right-aligned cell, then the input's cell.
void writeColumnLabel(Printer& out, const FormLabel& l, const std::string& tipStyle) {
  // The label's vars serve the cell written inside the callback below.
  const auto vars = out.withVars(labelVars(l, "tooltips", tipStyle));
  writeRightAlignedLabelCell(out, 12, [&] { out.print(R"(<td class="fieldname">«label»«tip»</td>)"); });
  // The input cell opens here; the slot's input fills it and a later CellEnd closes it.
  writeAt(out, 12, R"(<td width="78%" valign="top" class="data3">)");
}

}  // namespace

void writeFormRows(Printer& out, const std::vector<LayoutOp>& ops, const std::vector<FormLabel>& labels,
                   const FormRowsText& text, const std::function<void(std::size_t)>& slot) {
  for (const LayoutOp& op : ops) {
    switch (op.step) {
      // at throws for an op whose field has no label, so labels must cover every index in fields.
      case S::Label: writeStackedLabel(out, labels.at(op.field), text.tipStyle); break;
      case S::LabelColumn: writeColumnLabel(out, labels.at(op.field), text.tipStyle); break;
      // The caller writes the input for the field at this index.
      case S::Slot: slot(op.field); break;
      default: writeLayoutMarkup(out, op.step, text.separators); break;
    }
  }
}

}  // namespace kelo
