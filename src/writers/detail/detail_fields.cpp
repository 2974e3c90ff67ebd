// The detail page's header includes, outer tables, field table and picture
// column. Its changed lines are listed in
// tests/writers/detail/expected/CHANGES.md.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "writers/detail/detail_parts.h"

namespace kelo {
namespace {

std::string hyperlinkTag(const RunContext& run, const DetailFacts& facts, const DetailField& field) {
  const std::string value = shownValue(run, field);
  const std::string target = facts.hyperlinkNewWindow ? " target=\"_blank\"" : "";
  const std::string mailto = facts.hyperlinkMail ? "mailto:" : "";
  const std::string& base = facts.hyperlinkBase;
  const std::string prefix = base.empty() ? "" : base + "/";
  const std::string& text = facts.hyperlinkText;
  return "<a class=\"hyperlink\" " + target + " href=\"" + mailto + prefix + value + "\">" +
         (text.empty() ? value : text) + "</a>";
}

// The hyperlink field's value: the link, or "No link available" for an
// empty value.
void writeHyperlinkBlock(Printer& out, const RunContext& run, const DetailFacts& facts, const DetailField& field,
                         bool oneColumn) {
  const std::string cell = "<td width=\"78%\" valign=\"top\" class=\"data3\">";
  const std::string link = "            " + (oneColumn ? cell + hyperlinkTag(run, facts, field) + "</td>" : hyperlinkTag(run, facts, field));
  const std::string none = "            " + (oneColumn ? cell + "No link available</td>" : "No link available");
  const Dialect d = run.dialect();
  const std::string value = d.variable(field.name());
  // The test is handed in as a value: a field's name is never read as a
  // placeholder.
  out.print({{"filled", value + " <> \"\" " + std::string(d.pick("&&", "AND")) + " " + value + " <> \" \""}},
            d.ifBlock("«filled»"));
  out.raw(link);
  out.lines(d.elseBlock());
  out.raw(none);
  out.lines(d.endIfBlock());
}

void writeTwoColumnRows(Printer& out, const RunContext& run, const DetailFacts& facts) {
  for (std::size_t p = 0; p < facts.fields.size(); ++p) {
    const auto& field = facts.fields[p];
    if (field.hidden) continue;
    if (p % 2 == 0) {
      writeSeparatorRow(out, run);
      out.line("          <tr> ");
    }
    out.lines(R"(            <td width="2%" valign="top">&nbsp;</td>
            <td class="data3" width="48%" valign="top"> )");
    out.raw("            <span class=\"fieldname2\">" + field.facts.label + "</span><br>");
    if (field.hyperlink) {
      writeHyperlinkBlock(out, run, facts, field, false);
    } else {
      out.raw("            " + shownValue(run, field));
    }
    out.line("          </td>");
    if (p % 2 == 1) out.line("          </tr>");
  }
}

void writeOneColumnRows(Printer& out, const RunContext& run, const DetailFacts& facts) {
  for (const auto& field : facts.fields) {
    if (field.hidden) continue;
    writeSeparatorRow(out, run);
    writeLabelCells(out, field.facts.label);
    if (field.hyperlink) {
      writeHyperlinkBlock(out, run, facts, field, true);
    } else {
      out.raw("            <td width=\"78%\" valign=\"top\" class=\"data3\">" + shownValue(run, field) + "</td>");
    }
    out.line("          </tr>");
  }
}

// The picture beside the fields. The script leaves the file name empty
// when the record has no picture.
void writePictureColumn(Printer& out, const RunContext& run, const DetailFacts& facts) {
  const std::string source = run.options().pictures.folder + "/" + pictureSource(run, facts);
  const bool popup = facts.picturePopup;
  out.line("      <td width='20%' class=\"data3\" valign=\"top\">");
  writeIfPicture(out, run, facts, "If", [&] {
    if (popup) out.raw("     <a class='nhdatalink' href='" + source + "' target='_blank'>");
    out.raw("      <img border=\"1\" vspace=\"10\" hspace=\"10\" src=\"" + source + "\" " + facts.pictureSize + ">");
    if (popup) out.line("     </a>");
  });
  if (run.php()) out.line("     </td>");
}

}  // namespace

void writeIfPicture(Printer& out, const RunContext& run, const DetailFacts& facts, std::string_view phpIf,
                    const std::function<void()>& picture) {
  const auto vars = out.withVars({{"phpIf", phpIf}, {"pic", facts.pictureField}});
  const Dialect d = run.dialect();
  out.lines(d.pick(R"(      «scriptOpen» «phpIf» ( $img_«pic» <> "")
      {
      «scriptClose»)",
                   R"(      «scriptOpen» If img_«pic» <> "" Then «scriptClose»)"));
  picture();
  out.lines(d.pick(R"(      «scriptOpen»
      }
      «scriptClose»)",
                   R"(      «scriptOpen» End If «scriptClose»)"));
}

void writeSeparatorRow(Printer& out, const RunContext& run, SeparatorIndent indent) {
  if (run.options().raw) return;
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

void writeLabelCells(Printer& out, std::string_view label) {
  out.lines(R"(          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="18%" valign="top"> 
              <div align="right"> 
                <table cellpadding="1" cellspacing="0" width="100%">
                  <tr> )");
  out.raw("                    <td class=\"fieldname\">" + std::string(label) + "</td>");
  out.lines(R"(                  </tr>
                </table>
              </div>
            </td>
            <td width="2%" valign="top"></td>)");
}

std::string pictureSource(const RunContext& run, const DetailFacts& facts) {
  const std::string name = "img_" + facts.pictureField;
  // HTMLEncode leaves "'" alone; the popup link's address stands in single
  // quotes.
  if (run.php()) return "<?=htmlspecialchars($" + name + ", ENT_QUOTES)?>";
  return "<%=Replace(Server.HTMLEncode(" + name + "), \"'\", \"&#39;\")%>";
}

void writeDetailFields(Printer& out, const RunContext& run, const DetailFacts& facts) {
  writeBodyHeaderBlock(out, run, HeaderForm::IframeAware);
  out.set("tablewidth", reportWidth(run));
  out.lines(R"(<div align="center"> 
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
        <table cellspacing="0" cellpadding="0" border="0" width="100%">)");
  if (facts.twoColumns) {
    writeTwoColumnRows(out, run, facts);
  } else {
    writeOneColumnRows(out, run, facts);
  }
  out.lines(R"(        </table>
      </td>)");
  if (facts.pictureBeside) writePictureColumn(out, run, facts);
  out.line("    </tr>");
}

}  // namespace kelo
