// The rows of the record loop: the first row form, the switch, the second
// row form. Values from the database are encoded for HTML (rich-text memos
// excepted: they hold HTML on purpose) and the key is URL-encoded in the
// detail links.

#include "generate/run_context.h"
#include "model/project_model.h"
#include "writers/fields/field_kind_writer.h"
#include "writers/search_results/results_parts.h"

namespace kelo {
namespace {

// The CSS classes of one row form: odd rows (and every row of raw pages)
// take the first, even rows the second.
struct ResultRowForm {
  const char* rowClass;
  const char* linkClass;
  const char* seeClass;
  const char* thumbClass;
};
constexpr ResultRowForm kOddRow{"data1", "datalink", "nhdatalink", "thumb1"};
constexpr ResultRowForm kEvenRow{"data2", "datalink2", "nhdatalink2", "thumb2"};

// The script expressions of a row: a field's value, the key in a link, the
// record's position in the stored search and the detail address.
class RowExpressions {
 public:
  explicit RowExpressions(const ResultsPlan& plan) : plan_(plan) {}

  std::string value(const ResultColumn& column) const { return value(column.facts.name, column.richText); }

  std::string value(const std::string& field, bool richText) const {
    if (plan_.dialect.isPhp()) {
      return richText ? "«scriptOpen» echo $Row['" + field + "']; «scriptClose»"
                      : "«scriptOpen» echo htmlspecialchars((string)$Row['" + field + "'], ENT_QUOTES); «scriptClose»";
    }
    return richText ? "<%=recordset(\"" + field + "\")%>" : "<%=Server.HTMLEncode(recordset(\"" + field + "\") & \"\")%>";
  }

  // A file name inside an attribute.
  std::string fileValue(const std::string& field) const {
    if (plan_.dialect.isPhp()) return "<?=htmlspecialchars((string)$Row['" + field + "'], ENT_QUOTES)?>";
    return "<%=Server.HTMLEncode(recordset(\"" + field + "\") & \"\")%>";
  }

  std::string keyValue() const {
    if (plan_.dialect.isPhp()) return "«scriptOpen» echo urlencode((string)$Row['" + plan_.uniqueKey + "']); «scriptClose»";
    return "<%=Server.URLEncode(recordset(\"" + plan_.uniqueKey + "\") & \"\")%>";
  }

  std::string num() const {
    if (plan_.dialect.isPhp()) return "«scriptOpen» echo $newitemNumber; «scriptClose»";
    // Without paging the position on the page is the position in the search.
    if (!plan_.rowsPerPage) return "<%=itemNumber%>";
    return "<%=(CLng(pageNumber) - 1) * recordset.PageSize + itemNumber%>";
  }

  std::string detailAddress() const { return "«pageBaseName»_detail«pageExt»?key=" + keyValue() + "&itemNumber=" + num(); }

  std::string detailHref() const {
    if (plan_.dialect.isPhp()) return "«scriptOpen» echo $prefix; «scriptClose»" + detailAddress() + "«scriptOpen» echo $suffix; «scriptClose»";
    return "<%=prefix%>" + detailAddress() + "<%=suffix%>";
  }

 private:
  const ResultsPlan& plan_;
};

void setRowForm(Printer& out, const ResultRowForm& form) {
  out.set("rowClass", form.rowClass);
  out.set("linkClass", form.linkClass);
  out.set("seeClass", form.seeClass);
  out.set("thumbClass", form.thumbClass);
}

void writeSpacer(Printer& out) {
  out.line("          <td class=\"«rowClass»\"><img src=\"trans.gif\" width=\"4\"></td>");
}

void writeColumnCells(Printer& out, const ResultsPlan& plan, const RowExpressions& expressions) {
  for (std::size_t i = 1; i < plan.columns.size(); ++i) {
    const auto& column = plan.columns[i];
    const auto scope = out.withVars({{"value", out.substitute(expressions.value(column))}});
    fieldKindWriter(column.facts)->writeResultCell(out, plan.dialect, ResultLayout::Columns);
  }
}

void writeRowsCell(Printer& out, const ResultsPlan& plan, const RowExpressions& expressions) {
  out.line(plan.thumbnails ? "          <td width=\"68%\" class=\"«rowClass»\">"
                           : "          <td width=\"98%\" class=\"«rowClass»\">");
  for (const auto& column : plan.columns) {
    const auto scope = out.withVars({{"label", column.facts.label}, {"value", out.substitute(expressions.value(column))}});
    out.line("         <span class='vfieldname'>«label»</span>: ");
    fieldKindWriter(column.facts)->writeResultCell(out, plan.dialect, ResultLayout::Rows);
  }
  if (!plan.reportOnly) {
    out.set("detailAddress", out.substitute(expressions.detailAddress()));
    out.line(std::string(plan.dialect.isPhp() ? "          " : "") +
             "<a class=\"«seeClass»\" href=\"«detailAddress»\">See Details</a>");
  }
  out.line(plan.dialect.isPhp() ? "          </td>" : "</td>");
}

void writeThumbnailCell(Printer& out, const RunContext& run, const ResultsPlan& plan, const RowExpressions& expressions) {
  const PictureOptions& pictures = run.options().pictures;
  const std::string& thumbField = pictures.thumbnailField;
  out.set("thumbField", thumbField);
  out.line("          <td width=\"20%\" class=\"«thumbClass»\">");
  if (plan.dialect.isPhp()) {
    out.lines("«scriptOpen»\nif ($Row['«thumbField»'] <> \"\" && $Row['«thumbField»'] <> \" \")\n{\n«scriptClose»");
  } else {
    out.line("<%If recordset(\"«thumbField»\") <> \"\" AND recordset(\"«thumbField»\") <> \" \" Then%>");
  }
  const bool popup = pictures.popup;
  if (popup) {
    out.set("picFolder", pictures.folder);
    out.set("picValue", out.substitute(expressions.fileValue(pictures.field)));
    out.set("picExt", pictures.extension);
    out.line("         <a href='«picFolder»/«picValue»«picExt»' target='_blank'>");
  }
  const std::string& folder = pictures.thumbnailsFolder;
  out.set("thumbFolder", folder.empty() ? "" : folder + "/");
  out.set("thumbValue", out.substitute(expressions.fileValue(thumbField)));
  out.set("thumbExt", pictures.thumbnailExtension);
  out.line("          <img src='«thumbFolder»«thumbValue»«thumbExt»' border='1'>");
  if (popup) out.line(plan.dialect.isPhp() ? "             </a>" : "         </a>");
  if (plan.dialect.isPhp()) {
    out.lines("«scriptOpen»\n}\nelse\n{\n«scriptClose»\nno image available\n«scriptOpen»\n}\n«scriptClose»");
  } else {
    out.lines("<%Else%>\nno image available\n<%End If%>");
  }
  out.line("          </td>");
}

void writeResultRow(Printer& out, const RunContext& run, const ResultsPlan& plan, const ResultRowForm& form) {
  const RowExpressions expressions(plan);
  setRowForm(out, form);
  if (plan.rowsLayout) {
    out.line("          <td width=\"2%\" class=\"«rowClass»\">&nbsp;</td>");
    writeRowsCell(out, plan, expressions);
    if (plan.thumbnails) writeThumbnailCell(out, run, plan, expressions);
    out.line("</tr>");
    return;
  }
  const ResultColumn* first = plan.columns.empty() ? nullptr : &plan.columns.front();
  if (first) {
    out.set("firstValue", out.substitute(expressions.value(first->facts.name, first->richText)));
  }
  if (plan.reportOnly) {
    out.line("<td width=\"10\" class=\"«rowClass»\"></td>");
    if (first) out.line("          <td class=\"«rowClass»\">«firstValue»</td>");
  } else {
    out.set("detailHref", out.substitute(expressions.detailHref()));
    out.line("<td width=\"10\" class=\"«rowClass»\"><a class=\"«linkClass»\" href=\"«detailHref»\">></a></td>");
    if (first) out.line("          <td class=\"«rowClass»\"><a class=\"«linkClass»\" href=\"«detailHref»\">«firstValue»</a></td>");
  }
  // The heading and the totals give a currency column a spacer cell; the
  // first column takes one here too, so the cells stay under their headings.
  if (first && first->facts.isCurrency()) writeSpacer(out);
  writeColumnCells(out, plan, expressions);
  out.line("</tr>");
}

}  // namespace

void writeResultRows(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  writeResultRow(out, run, plan, kOddRow);
  if (plan.raw) return;
  out.lines(plan.dialect.isPhp() ? "«scriptOpen»\n}\nelse\n{\n«scriptClose»" : "«scriptOpen»\n Else \n«scriptClose»");
  out.line("<tr>");
  writeResultRow(out, run, plan, kEvenRow);
}

}  // namespace kelo
