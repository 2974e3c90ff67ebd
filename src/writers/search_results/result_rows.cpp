// The record loop: a row per record, the first row form for odd records and
// the second for even ones (raw pages take the first for every record).
// Values from the database are encoded for HTML (rich-text memos hold HTML
// on purpose: they go through the site's allow-list cleaner instead, and
// stand in a box of their own) and the key is URL-encoded in the detail
// links.

#include "writers/common/spacer_image.h"
#include "generate/run_context.h"
#include "writers/common/rich_text_box.h"
#include "writers/fields/shown_dates.h"
#include "writers/fields/field_generator_table.h"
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

// The script expressions of a row as page text: a field's value, a file
// name, the key in a link, the record's position in the stored search and
// the detail address. A field's name is the key of the fetched row inside
// a string of the script (rowKey), whatever it holds; it goes in once, as
// data, never read as a placeholder.
class RowExpressions {
 public:
  RowExpressions(Printer& out, const RunContext& run, const ResultsPlan& plan)
      : out_(out), run_(run), plan_(plan), dialect_(plan.dialect) {}

  std::string value(const ResultColumn& column) const {
    const std::string field = rowKey(column.name());
    if (dialect_.php()) {
      const std::string row = out_.filled({{"field", field}}, "$Row['«field»']");
      return column.richText()
                 ? richTextBox(script(out_.filled({{"clean", dialect_.cleanRichText(row)}}, "echo «clean»;")),
                               RichTextPlace::ResultsRow)
                 : script(out_.filled({{"row", row}}, "echo htmlspecialchars((string)«row», ENT_QUOTES);"));
    }
    const std::string recordsetValue = out_.filled({{"field", field}}, R"(recordset("«field»"))");
    // Bytes are never written out: a note of their kind and size is.
    const std::string note = column.generator().aspNoteInPlace(recordsetValue, "Response.Write");
    if (!note.empty()) return out_.filled({{"note", note}}, "<%«note»%>");
    if (column.richText())
      return richTextBox(out_.filled({{"clean", dialect_.cleanRichText(recordsetValue)}}, "<%=«clean»%>"),
                         RichTextPlace::ResultsRow);
    // A date in the project's format, a number as the database writes it.
    const std::string shown = aspShownValue(run_.options(), column.facts(), "recordset(\"" + field + "\")");
    return out_.filled({{"shown", shown}}, R"(<%=Server.HTMLEncode(«shown» & "")%>)");
  }

  // A file name inside an attribute.
  std::string fileValue(const DbName& name) const {
    const std::string field = rowKey(name);
    if (dialect_.php()) return out_.filled({{"field", field}}, "<?=htmlspecialchars((string)$Row['«field»'], ENT_QUOTES)?>");
    return out_.filled({{"field", field}}, R"(<%=Server.HTMLEncode(recordset("«field»") & "")%>)");
  }

  std::string key() const {
    if (dialect_.php()) {
      std::vector<Printer::VarList> parts{
          {{"part", ""},
           {"value", script(out_.filled({{"row", plan_.storedKey.phpRowValue(out_, "$Row")}},
                                        "echo urlencode((string)«row»);"))}}};
      for (std::size_t i = 0; i < plan_.rowKey.columns.size(); ++i) {
        const std::string p = RowKey::parameter(i);
        parts.push_back({{"part", out_.filled({{"p", p}}, "&«p»=")},
                         {"value", script(out_.filled({{"p", p}}, "echo urlencode((string)$Row['«p»']);"))}});
      }
      return out_.joined(parts, "«part»«value»", "");
    }
    const std::string stored = out_.filled(
        {{"field", aspCarriesHex(plan_.storedKey.form) || plan_.storedKey.aspText ? "keloStoredKey" : rowKey(plan_.uniqueKey)}}, R"(recordset("«field»"))");
    return out_.filled(
        {{"text", aspStoredKeyText(plan_.storedKey.form, aspCarriesMoment(plan_.storedKey.form)
                                                              ? out_.filled({{"stored", stored}}, "«stored».Value")
                                                              : stored)},
         {"rowArg", plan_.rowKey.empty() ? "" : "<%=keloRowArg(recordset)%>"}},
        "<%=Server.URLEncode(«text»)%>«rowArg»");
  }

  std::string number() const {
    if (dialect_.php()) return script("echo $newitemNumber;");
    // Without paging the position on the page is the position in the search.
    if (!plan_.rowsPerPage) return "<%=itemNumber%>";
    return "<%=(CLng(pageNumber) - 1) * recordset.PageSize + itemNumber%>";
  }

  // The record's detail page, and the same as the iframe switch wants it
  // (the popup window's call around it inside an iframe).
  std::string detailAddress() const {
    return out_.filled({{"key", key()}, {"number", number()}},
                       "«pageBaseName»_detail«pageExt»?«keyParam»=«key»&«itemNumberParam»=«number»");
  }
  std::string detailHref() const {
    if (dialect_.php()) {
      return out_.filled({{"prefix", script("echo $prefix;")}, {"address", detailAddress()}, {"suffix", script("echo $suffix;")}},
                         "«prefix»«address»«suffix»");
    }
    return out_.filled({{"address", detailAddress()}}, "<%=prefix%>«address»<%=suffix%>");
  }

 private:
  // A column's name as the key of the fetched row: inside PHP's single
  // quotes or VBScript's double quotes.
  std::string rowKey(const DbName& name) const {
    return out_.inContexts(name, dialect_.stringContext());
  }

  // One statement between the script's delimiters.
  std::string script(const std::string& statement) const {
    return out_.filled({{"open", dialect_.scriptOpen()}, {"statement", statement}, {"close", dialect_.scriptClose()}},
                       "«open» «statement» «close»");
  }

  Printer& out_;
  const RunContext& run_;
  const ResultsPlan& plan_;
  const Dialect& dialect_;
};

// The Columns layout: the link cell, the first column (a link to the
// record's details unless the page is a report) and a cell per further
// column.
void writeColumnsRow(Printer& out, const ResultsPlan& plan, const RowExpressions& expressions, const char* rowClass) {
  const ResultColumn* first = plan.columns.empty() ? nullptr : &plan.columns.front();
  const auto firstCell = [&] {
    if (!first) return;
    const auto scope = out.withVars({{"firstValue", expressions.value(*first)}});
    out.line(plan.reportOnly
                 ? R"(          <td class="«rowClass»">«firstValue»</td>)"
                 : R"(          <td class="«rowClass»"><a class="«linkClass»" href="«detailHref»">«firstValue»</a></td>)");
    // The heading and the totals give a currency column a spacer cell; the
    // first column takes one here too, so the cells stay under their
    // headings.
    if (first->facts().isCurrency())
      out.print({{"spacer", spacerImage()}}, R"(          <td class="«rowClass»"><img src="«spacer»" width="4"></td>)");
  };
  const auto furtherCells = [&] {
    for (std::size_t i = 1; i < plan.columns.size(); ++i) {
      const auto& column = plan.columns[i];
      const auto scope = out.withVars({{"value", expressions.value(column)}});
      column.generator().writeResultCell(out, plan.dialect, ResultLayout::Columns,
                                                {.value = expressions.value(column), .rowClass = rowClass});
    }
  };
  const Printer::VarList cells{{"firstCell", firstCell}, {"furtherCells", furtherCells}};
  if (plan.reportOnly) {
    out.print(cells, R"(
      <td width="10" class="«rowClass»"></td>
      «firstCell»
      «furtherCells»
      </tr>
    )");
    return;
  }
  out.print(cells, R"(
    <td width="10" class="«rowClass»"><a class="«linkClass»" href="«detailHref»">></a></td>
    «firstCell»
    «furtherCells»
    </tr>
  )");
}

// The thumbnail's cell of the Rows layout, a link to the picture when it
// opens in a window of its own.
void writeThumbnailCell(Printer& out, const RunContext& run, const ResultsPlan& plan,
                        const RowExpressions& expressions) {
  const PictureOptions& pictures = run.options().pictures;
  const auto image = [&] { out.line("          <img src='«thumbFolder»«thumbValue»«thumbExt»' border='1'>"); };
  const auto picture = [&] {
    if (!pictures.popup) return image();
    out.print({{"picFolder", pictures.folder},
               {"picValue", expressions.fileValue(pictures.field)},
               {"picExt", pictures.extension},
               {"image", image},
               {"linkEnd", plan.dialect.pick("             </a>", "         </a>")}},
              R"(
                       <a href='«picFolder»/«picValue»«picExt»' target='_blank'>
              «image»
              «linkEnd»
            )");
  };
  const std::string& folder = pictures.thumbnailsFolder;
  const Printer::VarList vars{{"thumbField", pictures.thumbnailField},
                              {"thumbFolder", folder.empty() ? "" : folder + "/"},
                              {"thumbValue", expressions.fileValue(pictures.thumbnailField)},
                              {"thumbExt", pictures.thumbnailExtension},
                              {"picture", picture}};
  out.print(vars, plan.dialect.pick(R"(
              <td width="20%" class="«thumbClass»">
    «scriptOpen»
    if ($Row['«thumbField:php»'] <> "" && $Row['«thumbField:php»'] <> " ")
    {
    «scriptClose»
    «picture»
    «scriptOpen»
    }
    else
    {
    «scriptClose»
    no image available
    «scriptOpen»
    }
    «scriptClose»
              </td>
  )", R"(
              <td width="20%" class="«thumbClass»">
    <%If recordset("«thumbField:vb»") & "" <> "" AND recordset("«thumbField:vb»") & "" <> " " Then%>
    «picture»
    <%Else%>
    no image available
    <%End If%>
              </td>
  )"));
}

// The Rows layout: one cell of "label: value" lines with the link to the
// record's details (unless the page is a report), and the thumbnail's cell.
void writeRowsRow(Printer& out, const RunContext& run, const ResultsPlan& plan, const RowExpressions& expressions,
                  const char* rowClass) {
  const auto fields = [&] {
    for (const auto& column : plan.columns) {
      const auto cell = [&] {
        column.generator().writeResultCell(out, plan.dialect, ResultLayout::Rows,
                                                  {.value = expressions.value(column), .rowClass = rowClass});
      };
      out.print({{"label", labelHtml(column.facts(), LabelFallback::Unknown)}, {"cell", cell}}, R"(
                 <span class='vfieldname'>«label»</span>: 
        «cell»
      )");
    }
  };
  const auto seeDetails = [&] {
    if (plan.reportOnly) return;
    out.line(plan.dialect.pick(R"(          <a class="«seeClass»" href="«detailAddress»">See Details</a>)",
                               R"(<a class="«seeClass»" href="«detailAddress»">See Details</a>)"));
  };
  const auto thumbnail = [&] {
    if (plan.thumbnails) writeThumbnailCell(out, run, plan, expressions);
  };
  out.print({{"width", plan.thumbnails ? "68%" : "98%"},
             {"fields", fields},
             {"seeDetails", seeDetails},
             {"cellEnd", plan.dialect.pick("          </td>", "</td>")},
             {"thumbnail", thumbnail}},
            R"(
              <td width="2%" class="«rowClass»">&nbsp;</td>
              <td width="«width»" class="«rowClass»">
    «fields»
    «seeDetails»
    «cellEnd»
    «thumbnail»
    </tr>
  )");
}

// One record's row in one of the two row forms.
void writeResultRow(Printer& out, const RunContext& run, const ResultsPlan& plan, const ResultRowForm& form) {
  const RowExpressions expressions(out, run, plan);
  const auto row = out.withVars({{"rowClass", form.rowClass},
                                 {"linkClass", form.linkClass},
                                 {"seeClass", form.seeClass},
                                 {"thumbClass", form.thumbClass},
                                 {"detailAddress", expressions.detailAddress()},
                                 {"detailHref", expressions.detailHref()}});
  if (plan.rowsLayout) {
    writeRowsRow(out, run, plan, expressions, form.rowClass);
  } else {
    writeColumnsRow(out, plan, expressions, form.rowClass);
  }
}

// The rows of one record: one form for every record of a raw page,
// otherwise the first form for odd records and the second for even ones.
void writeRecordRows(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  const auto row = [&](const ResultRowForm& form) -> Printer::Callback {
    return [&out, &run, &plan, form] { writeResultRow(out, run, plan, form); };
  };
  if (plan.raw) {
    out.print({{"row", row(kOddRow)}}, R"(
      «scriptClose»
      <tr>
      «row»
      «scriptOpen»
    )");
    return;
  }
  out.print({{"oddRow", row(kOddRow)}, {"evenRow", row(kEvenRow)}}, plan.dialect.pick(R"(
              if ($lineIndex % 2 == 0)
              {
    «scriptClose»
    <tr>
    «oddRow»
    «scriptOpen»
    }
    else
    {
    «scriptClose»
    <tr>
    «evenRow»
    «scriptOpen»
      }
  )", R"(
     If lineIndex MOD 2 = 0 Then 
    «scriptClose»
    <tr>
    «oddRow»
    «scriptOpen»
     Else 
    «scriptClose»
    <tr>
    «evenRow»
    «scriptOpen»
     End If 
  )"));
}

// The count that picks the next record's row form.
void writeNextLineIndex(Printer& out, const ResultsPlan& plan) {
  if (!plan.raw) out.line(plan.dialect.pick("  $lineIndex = $lineIndex + 1;", "lineIndex = lineIndex + 1"));
}

void writePhpRecordLoop(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  out.print({{"position", plan.rowsPerPage ? "(($screen - 1) * $rows_per_page) + $itemNumber" : "$itemNumber"},
             {"records", [&] { writeRecordRows(out, run, plan); }},
             {"nextLineIndex", [&] { writeNextLineIndex(out, plan); }}},
            R"(
    «scriptOpen»
    for ($i = 0; $i < $rows; $i++)
    {
      while ($Row = mysql_fetch_assoc($Recordset)) 
      {
          $newitemNumber = «position»;
    «records»
      $itemNumber = $itemNumber + 1;
    «nextLineIndex»
    }
    }
    «scriptClose»
  )");
}

void writeAspRecordLoop(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  out.print({{"loop", plan.rowsPerPage ? "Do While Not recordset.EOF and itemNumber < recordset.PageSize"
                                       : "Do while Not recordset.EOF"},
             {"records", [&] { writeRecordRows(out, run, plan); }},
             {"nextLineIndex", [&] { writeNextLineIndex(out, plan); }}},
            R"(
    «scriptOpen»
    NoResults = True
    itemNumber = 0
    «loop»
         NoResults = False
    «records»
    itemNumber = itemNumber + 1
    «nextLineIndex»
    recordset.MoveNext
    Loop
    «scriptClose»
  )");
}

}  // namespace

void writeRecordLoop(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  if (plan.dialect.php()) {
    writePhpRecordLoop(out, run, plan);
  } else {
    writeAspRecordLoop(out, run, plan);
  }
}

}  // namespace kelo
