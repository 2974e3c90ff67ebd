// The end of the results body: the totals row, the record count, PREVIOUS
// and NEXT, the no-match text, the chapter of ten page links with the
// release of the records, and the closing tags.

#include "writers/common/spacer_image.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/refused_request.h"
#include "writers/search_results/results_parts.h"

namespace kelo {
namespace {

// One cell per column (two for a currency column, as under the headings),
// each column once however often the lists name it.
void writeTotalsRow(Printer& out, const ResultsPlan& plan) {
  if (plan.totals.empty()) return;
  const auto cells = [&] {
    for (const auto& column : plan.columns) {
      const bool currency = column.facts().isCurrency();
      const char* cell = !column.totalled ? "<td>&nbsp;</td>"
                         : !currency      ? "<td>«exprOpen»«field»Total«scriptClose»</td>"
                         : plan.dialect.php()
                             ? "<td><div align='right'>$«exprOpen»«field»Total«scriptClose»</div></td>"
                             : "<td><div align='right'>«exprOpen»«field»Total«scriptClose»</div></td>";
      // The totals' variables take the column's stem, a plain name.
      out.print(column.totalled ? Printer::VarList{{"field", plan.totalStem(column.name())}} : Printer::VarList{}, cell);
      if (currency) out.print({{"spacer", spacerImage()}}, "<td><img src='«spacer»' width='4'></td>");
    }
  };
  out.print({{"cells", cells}}, R"(
    <tr class="strip">
    <td width="10">&nbsp;</td>
    «cells»
    </tr>
  )");
}

// The record count under the table, and the addresses of the pages before
// and after this one.
void writeRecordCount(Printer& out, const ResultsPlan& plan) {
  const auto pageAddresses = [&] {
    out.print(plan.dialect.pick(R"(
      $previousurl = "«pageBaseName»_search_results«pageExt»?" . SID . "&«screenParam»=" . ($screen - 1) . $keloIfrArg . $keloIfrOrderArg;
      $nexturl = "«pageBaseName»_search_results«pageExt»?" . SID . "&«screenParam»=" . ($screen + 1) . $keloIfrArg . $keloIfrOrderArg;
    )", R"(
      previousurl = "«pageBaseName»_search_results«pageExt»?«pageNumberParam»=" + CStr(pageNumber - 1) + keloIfrArg + keloIfrOrderArg
      nexturl = "«pageBaseName»_search_results«pageExt»?«pageNumberParam»=" + CStr(pageNumber + 1) + keloIfrArg + keloIfrOrderArg
    )"));
  };
  // A refused request was never counted.
  const auto count = [&] {
    out.print({{"refused", kRefusedRequestCount}}, plan.dialect.pick(R"(
      <td class="strip">&nbsp;«scriptOpen» if ($keloBadRequest) { «scriptClose»«refused»«scriptOpen» } else { «scriptClose»Records =&nbsp;«exprOpen»total_records«scriptClose»«scriptOpen» } «scriptClose»</td>
    )", R"(
      <td class="strip">&nbsp;«scriptOpen» If keloBadRequest Then «scriptClose»«refused»«scriptOpen» Else «scriptClose»Records =&nbsp;«exprOpen»allRecords«scriptClose»«scriptOpen» End If «scriptClose»</td>
    )"));
  };
  out.print({{"count", count}, {"pageAddresses", pageAddresses}}, R"(
    </table>
        </td>
      </tr>
      <tr>
        «count»
      </tr>
    </table>
    <br><br>
    «scriptOpen»
    «pageAddresses»
    «scriptClose»
    <div align="center">
  )");
}

void writeButtonTable(Printer& out, const std::string& href, const char* word) {
  out.print({{"href", href}, {"word", word}}, R"(
    <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
      <tr> 
        <td class="button"> 
          <div align="center"> 
            <p><a class="button" href="«href»">«word»</a></p>
          </div>
        </td>
      </tr>
    </table>
  )");
}

// The two buttons' tables and the script's own tests between them.
struct PageButtons {
  Printer& out;
  const Dialect& dialect;

  std::string echo(const char* url) const {
    if (!dialect.php()) return out.filled({{"url", url}}, "<%=«url»%>");
    return out.filled({{"open", dialect.scriptOpen()}, {"close", dialect.scriptClose()}, {"url", url}},
                      "«open» echo $«url» «close»");
  }
  Printer::Callback previous() const {
    return [this] { writeButtonTable(out, echo("previousurl"), "PREVIOUS"); };
  }
  Printer::Callback next() const {
    return [this] { writeButtonTable(out, echo("nexturl"), "NEXT"); };
  }
  Printer::Callback test(const char* php, const char* asp) const {
    return [this, php, asp] { out.lines(dialect.pick(php, asp)); };
  }
};

// The left cell: PREVIOUS on a page between the first and the last.
void writeLeftButton(const PageButtons& buttons) {
  buttons.out.print({{"previous", buttons.previous()},
                     {"middle", buttons.test("if ($screen > 1 && $screen < $keloPages)\n{",
                                             "If pageNumber > 1 And pageNumber < keloPages Then")},
                     // The page's one line of blanks: a template's blank
                     // lines come out empty.
                     {"blanks", "          "}},
                    R"(
                      «scriptOpen»
    «middle»
    «scriptClose»
              «previous»
    «blanks»
  )");
}

// The right cell: PREVIOUS on the last page, NEXT on the first and on a
// page between.
void writeRightButtons(const PageButtons& buttons) {
  buttons.out.print(
      {{"previous", buttons.previous()},
       {"next", buttons.next()},
       {"last", buttons.test("}\nelseif ($screen > 1 && $screen == $keloPages)\n{",
                             "Elseif pageNumber > 1 And pageNumber >= keloPages Then")},
       {"first", buttons.test("}\nelseif ($screen < $keloPages && $screen == 1)\n{", "Elseif pageNumber < keloPages then")},
       {"nextOfMiddle", buttons.test("}\nif ($screen < $keloPages && $screen > 1)\n{",
                                     "          End If\nif pageNumber > 1 And pageNumber < keloPages then")},
       {"end", buttons.test("}", "             End If")}},
      R"(
    «scriptOpen»
    «last»
    «scriptClose»
              «previous»
    «scriptOpen»
    «first»
    «scriptClose»
              «next»
    «scriptOpen»
    «nextOfMiddle»
    «scriptClose»
              «next»
    «scriptOpen»
    «end»
    «scriptClose»
  )");
}

// PREVIOUS on the left, NEXT on the right, each where there is a page to go
// to.
void writeButtons(Printer& out, const ResultsPlan& plan) {
  const PageButtons buttons{out, plan.dialect};
  out.print({{"left", [&] { writeLeftButton(buttons); }}, {"right", [&] { writeRightButtons(buttons); }}},
            R"(
    <table border="0" cellspacing="0" cellpadding="0">
        <tr> 
          <td width="35%"> 
            <div align="center"> 
    «left»
            </div>
          </td>
          <td width="30%"> 
            <div align="center"> </div>
          </td>
          <td width="35%"> 
            <div align="center">
    «right»
            </div>
          </td>
        </tr>
      </table>
      <br>
  )");
}

void writeNoMatch(Printer& out, const ResultsPlan& plan) {
  const Printer::VarList sorry{
      {"sorry",
       "  <b><span class='pagetext'>Sorry, no records in the database matched your search parameters. Click Back "
       "and try again. </span></b>"}};
  // A criterion the page could not read (a date not in the chosen format)
  // is named above the answer, as is a related table's column the page
  // may not be asked for.
  const auto scope = out.withVars({{"unrelatedBefore", "To list related records by "},
                                   {"unrelatedMiddle", ", this table's project must search or show "},
                                   {"refused", refusedRequestNote(RefusedAction::Searched)}});
  out.print(sorry, plan.dialect.pick(R"(
    «scriptOpen»
    if ($keloBadRequest)
    {
    «scriptClose»
      <b><span class='pagetext'>«refused»</span></b>
    «scriptOpen»
    }
    elseif ($total_records == 0)
    {
    foreach ($keloRefused as $keloReason)
         echo "<div class='pagetext' align='center'>" . htmlspecialchars($keloReason, ENT_QUOTES, 'ISO-8859-1') . "</div>\n";
    if (isset($keloUnrelated))
         echo "<div class='pagetext' align='center'>" . htmlspecialchars("«unrelatedBefore»" . $keloUnrelated . "«unrelatedMiddle»" . $keloUnrelated . ".", ENT_QUOTES, 'ISO-8859-1') . "</div>\n";
    «scriptClose»
    «sorry»
    «scriptOpen»
    }
    «scriptClose»
    </div>
    <div align="center">
  )", R"(
    «scriptOpen»
    If keloBadRequest Then
    «scriptClose»
      <b><span class='pagetext'>«refused»</span></b>
    «scriptOpen»
    ElseIf NoResults = True Then
    If keloRefused <> "" Then Response.Write "<div class='pagetext' align='center'>" & Replace(Server.HTMLEncode(keloRefused), vbCrLf, "<br>") & "</div>" & vbCrLf
    If keloUnrelated <> "" Then Response.Write "<div class='pagetext' align='center'>" & Server.HTMLEncode("«unrelatedBefore»" & keloUnrelated & "«unrelatedMiddle»" & keloUnrelated & ".") & "</div>" & vbCrLf
    «scriptClose»
    «sorry»
      «scriptOpen»
    End If  ' No match
    «scriptClose»
    </div>
    <div align="center">
  )"));
}

void writeAspChapters(Printer& out) {
  const ChapterPaging paging = resultsChapterPaging(out);
  writeAspChapterCount(out, paging);
  writeAspChapterLinks(out, paging);
  out.print(R"(
    </table>
    </div>
    <%recordset.close%>
  )");
}

void writePhpChapters(Printer& out) {
  writePhpChapterLinks(out, resultsChapterPaging(out));
  out.print(R"(
    </table>
    «scriptOpen»
    mysql_free_result($Recordset);
    «scriptClose»
  )");
}

}  // namespace

ChapterPaging resultsChapterPaging(const Printer& out) {
  return {.page = out.get("pageBaseName") + "_search_results",
          .pages = "keloPages",
          .chapters = "keloChapters",
          .chapter = "keloChapter",
          .linksKeepFrameAndOrder = true,
          .pageZeroInFirstChapter = true,
          .layout = ChapterLayout::OneLinePerTag};
}

void writeResultsFooter(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  writeTotalsRow(out, plan);
  writeRecordCount(out, plan);
  if (plan.rowsPerPage) writeButtons(out, plan);
  writeNoMatch(out, plan);
  if (plan.rowsPerPage) {
    out.line(R"(<table cellpadding="0" cellspacing="2">)");
    if (plan.dialect.php()) {
      writePhpChapters(out);
    } else {
      writeAspChapters(out);
    }
    writeGeneratedBanner(out, run);
  }
  out.print(R"(
    </div>
    </td>
    </tr>
    </table>
    </div>
  )");
}

}  // namespace kelo
