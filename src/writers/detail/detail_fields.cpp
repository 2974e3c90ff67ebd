// The detail page's header includes, outer tables, field table and picture
// column. Its changed lines are listed in
// tests/writers/detail/expected/CHANGES.md.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/saved_nothing.h"
#include "writers/common/label_cell.h"
#include "writers/common/rich_text_box.h"
#include "writers/detail/detail_parts.h"

namespace kelo {
namespace {

// The hyperlink field's value: the link, or "No link available" for an
// empty value; in a cell of its own in the one-column layout.
void writeHyperlinkBlock(Printer& out, const RunContext& run, const DetailFacts& facts, const DetailField& field,
                         bool oneColumn) {
  // Both dialects share the placeholders below; only the script test and the branch syntax differ
  // between the two templates.
  const Dialect d = run.dialect();
  // The encoded value is computed once and used both inside the href and as the link text when no
  // text of its own is set.
  const std::string value = fieldValueCode(out, run, facts, field);
  // The test treats an empty string and a single blank as "no link". In the ASP template, `& ""`
  // turns a Null column into an empty string before the comparison, so a Null value also falls to
  // "No link available".
  out.print({{"var", facts.names.expression(field.name())},
             {"target", facts.hyperlinkNewWindow ? " target=\"_blank\"" : ""},
             {"mailto", facts.hyperlinkMail ? "mailto:" : ""},
             {"base", facts.hyperlinkBase.empty() ? "" : facts.hyperlinkBase + "/"},
             {"value", value},
             {"text", facts.hyperlinkText.empty() ? value : facts.hyperlinkText},
             {"cell", oneColumn ? "<td width=\"78%\" valign=\"top\" class=\"data3\">" : ""},
             {"cellEnd", oneColumn ? "</td>" : ""}},
            d.pick(R"(
              <?php
              if («var» <> "" && «var» <> " ")
              {
              ?>
                          «cell»<a class="hyperlink" «target» href="«mailto»«base»«value»">«text»</a>«cellEnd»
              <?php
              }
              else
              {
              ?>
                          «cell»No link available«cellEnd»
              <?php
              }
              ?>
            )",
                   R"(
              <%
              If «var» & "" <> "" AND «var» & "" <> " " Then
              %>
                          «cell»<a class="hyperlink" «target» href="«mailto»«base»«value»">«text»</a>«cellEnd»
              <%
              Else
              %>
                          «cell»No link available«cellEnd»
              <%
              End If
              %>
            )"));
}

// A field's value as the page shows it: its hyperlink block, else the
// value itself, standing alone (two columns) or in a cell.
void writeValue(Printer& out, const RunContext& run, const DetailFacts& facts, const DetailField& field,
                bool oneColumn) {
  // A hyperlink field is written entirely by its block, including its own 78% cell in the
  // one-column layout, so none of the lines below apply to it.
  if (field.hyperlink) {
    writeHyperlinkBlock(out, run, facts, field, oneColumn);
    return;
  }
  // The indent holds until this function returns, so both the cell form and the bare form of the
  // value start 12 blanks in.
  const auto indent = out.withIndent(12);
  // A rich-text memo is wrapped by richTextBox around its value code; any other field gets the
  // value code alone. Each branch calls fieldValueCode once.
  const std::string value = field.richText() ? richTextBox(fieldValueCode(out, run, facts, field)) : fieldValueCode(out, run, facts, field);
  if (oneColumn) {
    // In one-column rows this cell follows the gap and label cells opened by
    // writeDetailLabelCells, and the caller writes the closing </tr>.
    out.print({{"value", value}}, R"(<td width="78%" valign="top" class="data3">«value»</td>)");
  } else {
    out.print({{"value", value}}, "«value»");
  }
}

// Pairs fields two to a row by their position in facts.fields. Hidden fields are skipped but still
// count, as DetailField::hidden says they keep their place.
void writeTwoColumnRows(Printer& out, const RunContext& run, const DetailFacts& facts) {
  for (std::size_t p = 0; p < facts.fields.size(); ++p) {
    const auto& field = facts.fields[p];
    if (field.hidden) continue;
    // With fields at positions 0, 1, 2 and 3, positions 0 and 2 open a row and positions 1 and 3
    // close one. A shown field at an odd position therefore closes the row its even neighbour
    // opened.
    const bool opensRow = p % 2 == 0;
    const bool closesRow = p % 2 == 1;
    out.print({{"rowStart",
                [&] {
                  // Only the field that opens a row writes the ruled separator and the <tr>, so
                  // each pair gets one rule above it.
                  if (!opensRow) return;
                  writeSeparatorRow(out, run);
                  out.line("          <tr> ");
                }},
               {"label", labelHtml(field.facts(), LabelFallback::Unknown)},
               {"value", [&] { writeValue(out, run, facts, field, false); }},
               {"rowEnd", [&] { if (closesRow) out.line("          </tr>"); }}},
              R"(
      «rowStart»
                  <td width="2%" valign="top">&nbsp;</td>
                  <td class="data3" width="48%" valign="top"> 
                  <span class="fieldname2">«label»</span><br>
      «value»
                </td>
      «rowEnd»
    )");
  }
}

// Each shown field gets a full row of its own: a rule, the gap and label cells, the value cell,
// and then the row's end.
void writeOneColumnRows(Printer& out, const RunContext& run, const DetailFacts& facts) {
  for (const auto& field : facts.fields) {
    if (field.hidden) continue;
    writeSeparatorRow(out, run);
    writeDetailLabelCells(out, labelHtml(field.facts(), LabelFallback::Unknown));
    writeValue(out, run, facts, field, true);
    out.line("          </tr>");
  }
}

// The picture beside the fields. The script leaves the file name empty
// when the record has no picture.
void writePictureColumn(Printer& out, const RunContext& run, const DetailFacts& facts) {
  // This 20% cell stands beside the 80% field cell that writeDetailFields opens in the same row.
  out.line("      <td width='20%' class=\"data3\" valign=\"top\">");
  // "If" is passed as the PHP keyword spelling here. PHP keywords are not case-sensitive, so it
  // tests the same way as the "if" used below the page.
  writeIfPicture(out, run, facts, "If", [&] {
    const auto indent = out.withIndent(5);
    // The image address is the configured picture folder, a "/", and the encoded file name from
    // pictureSource.
    out.print({{"source", run.options().pictures.folder + "/" + pictureSource(out, run, facts)},
               {"size", pictureSizeAttributes(facts)},
               {"linkStart",
                [&] {
                  // With popup on, the image is wrapped in a link to the same address that opens
                  // in a new window.
                  if (facts.picturePopup) out.line("<a class='nhdatalink' href='«source»' target='_blank'>");
                }},
               {"linkEnd", [&] { if (facts.picturePopup) out.line("</a>"); }}},
              R"(
      «linkStart»
       <img border="1" vspace="10" hspace="10" src="«source»" «size»>
      «linkEnd»
    )");
  });
  if (run.options().php()) out.line("     </td>");
}

}  // namespace

// Writes picture() inside a script test that the picture-name variable is not empty. Only the PHP
// template uses «phpIf», so it is added to the variables for PHP alone.
void writeIfPicture(Printer& out, const RunContext& run, const DetailFacts& facts, std::string_view phpIf,
                    const std::function<void()>& picture) {
  Printer::VarList vars{{"img", pictureVariable(facts)}, {"picture", picture}};
  if (run.options().php()) vars.emplace_back("phpIf", phpIf);
  out.print(std::move(vars), run.dialect().pick(R"(
                    «scriptOpen» «phpIf» ( $«img» <> "")
                    {
                    «scriptClose»
              «picture»
                    «scriptOpen»
                    }
                    «scriptClose»
            )",
                               R"(
                    «scriptOpen» If «img» <> "" Then «scriptClose»
              «picture»
                    «scriptOpen» End If «scriptClose»
            )"));
}

void writeSeparatorRow(Printer& out, const RunContext& run, SeparatorIndent indent) {
  // A raw page gets no separator rows at all.
  if (run.options().raw) return;
  // The relation grid indents the row, cell and rule lines by 9, 13 and 17 blanks, instead of the
  // 10, 12 and 14 used for field rows.
  const bool grid = indent == SeparatorIndent::RelationGrid;
  out.print({{"row", std::string(grid ? 9 : 10, ' ')},
             {"cell", std::string(grid ? 13 : 12, ' ')},
             {"rule", std::string(grid ? 17 : 14, ' ')}},
            R"(
    «row»<tr> 
    «cell»<td height="16" colspan="4" valign="top"> 
    «rule»<hr class="line" size="1">
                </td>
    «row»</tr>)");
}

// Opens a row and writes the 2% gap cell and the right-aligned label cell. The row is left open
// for the value cell, and the caller ends it.
void writeDetailLabelCells(Printer& out, std::string_view label) {
  const auto indent = out.withIndent(10);
  out.print(R"(
    <tr> 
      <td width="2%" valign="top">&nbsp;</td>
  )");
  writeRightAlignedLabelCell(out, 2, [&] { out.print({{"label", label}}, R"(<td class="fieldname">«label»</td>)"); });
}

std::string pictureSource(Printer& out, const RunContext& run, const DetailFacts& facts) {
  // HTMLEncode leaves "'" alone; the popup link's address stands in single
  // quotes.
  const Printer::VarList name{{"img", pictureVariable(facts)}};
  // ENT_QUOTES encodes single quotes as well as double quotes, so the PHP page matches the ASP
  // page's extra Replace.
  if (run.options().php()) return out.filled(name, "<?=htmlspecialchars($«img», ENT_QUOTES)?>");
  return out.filled(name, R"(<%=Replace(Server.HTMLEncode(«img»), "'", "&#39;")%>)");
}

// Writes the header, opens the outer table and the report table with its strip, then writes the
// row holding the field table and, when beside, the picture column. The report and outer tables
// stay open for the writers that writeDetailPage calls after this one.
void writeDetailFields(Printer& out, const RunContext& run, const DetailFacts& facts) {
  out.print({{"header",
              [&] {
                // The body header comes first, followed by the note written when a save changed
                // nothing.
                writeBodyHeaderBlock(out, run, HeaderForm::IframeAware);
                writeSavedNothingNote(out, run.dialect());
              }},
             {"tablewidth", reportWidth(run)},
             {"rows",
              [&] {
                if (facts.twoColumns) {
                  writeTwoColumnRows(out, run, facts);
                } else {
                  writeOneColumnRows(out, run, facts);
                }
              }},
             {"pictureColumn", [&] { if (facts.pictureBeside) writePictureColumn(out, run, facts); }}},
            R"(
    «header»
    <div align="center"> 
    <table width="«tablewidth»" cellpadding="0" cellspacing="0">
    <tr>
    <td>
    <div align="center"> 
      <table width="100%" class="report" border="0" cellpadding="0" cellspacing="0">
        <tr> 
          <td class="strip" colspan="2">&nbsp;&nbsp;DETAIL PAGE</td>
        </tr>
        <tr> 
          <td width='80%' valign='top' class="data3">
            <table cellspacing="0" cellpadding="0" border="0" width="100%">
    «rows»
            </table>
          </td>
    «pictureColumn»
        </tr>
  )");
}

}  // namespace kelo
