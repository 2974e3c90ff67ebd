// The end of the results body: the totals row, the record
// count, PREVIOUS and NEXT, the no-match text, the chapter of ten page
// links, the release of the records and the closing tags.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/search_results/results_parts.h"

namespace kelo {
namespace {

// One cell per column (two for a currency column, as under the headings),
// each column once however often the lists name it.
void writeTotalsRow(Printer& out, const ResultsPlan& plan) {
  if (plan.totals.empty()) return;
  out.line("<tr class=\"strip\">");
  out.line("<td width=\"10\">&nbsp;</td>");
  for (const auto& column : plan.columns) {
    out.set("field", column.totalled ? plan.totalStem(column.facts.name) : column.facts.name);
    const bool currency = column.facts.isCurrency();
    if (column.totalled && currency) {
      out.line(plan.dialect.isPhp() ? "<td><div align='right'>$«exprOpen»«field»Total«scriptClose»</div></td>"
                        : "<td><div align='right'>«exprOpen»«field»Total«scriptClose»</div></td>");
    } else if (column.totalled) {
      out.line("<td>«exprOpen»«field»Total«scriptClose»</td>");
    } else {
      out.line("<td>&nbsp;</td>");
    }
    if (currency) out.line("<td><img src='trans.gif' width='4'></td>");
  }
  out.line("</tr>");
}

void writeRecordCount(Printer& out, const ResultsPlan& plan) {
  out.set("count", plan.dialect.isPhp() ? "total_records" : "allRecords");
  out.lines(R"(</table>
    </td>
  </tr>
  <tr>
    <td class="strip">&nbsp;Records =&nbsp;«exprOpen»«count»«scriptClose»</td>
  </tr>
</table>
<br><br>)");
  if (plan.dialect.isPhp()) {
    out.lines(R"(«scriptOpen»
$previousurl = "«pageBaseName»_search_results«pageExt»?" . SID . "&screen=" . ($screen - 1) . $keloIfrArg;
$nexturl = "«pageBaseName»_search_results«pageExt»?" . SID . "&screen=" . ($screen + 1) . $keloIfrArg;
«scriptClose»)");
  } else {
    out.lines(R"(«scriptOpen»
previousurl = "«pageBaseName»_search_results«pageExt»?pageNumber=" + CStr(pageNumber - 1) + keloIfrArg
nexturl = "«pageBaseName»_search_results«pageExt»?pageNumber=" + CStr(pageNumber + 1) + keloIfrArg
«scriptClose»)");
  }
  out.line("<div align=\"center\">");
}

void writeButtonTable(Printer& out, const std::string& href, const std::string& word) {
  out.set("href", href);
  out.set("word", word);
  out.lines(R"(          <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
            <tr> 
              <td class="button"> 
                <div align="center"> 
                  <p><a class="button" href="«href»">«word»</a></p>
                </div>
              </td>
            </tr>
          </table>)");
}

void writeButtons(Printer& out, const ResultsPlan& plan) {
  const Dialect& dialect = plan.dialect;
  const std::string previous = dialect.isPhp() ? out.substitute("«scriptOpen» echo $previousurl «scriptClose»") : "<%=previousurl%>";
  const std::string next = dialect.isPhp() ? out.substitute("«scriptOpen» echo $nexturl «scriptClose»") : "<%=nexturl%>";
  auto script = [&](const char* asp, const char* phpLines) {
    out.line("«scriptOpen»");
    out.lines(dialect.isPhp() ? phpLines : asp);
    out.line("«scriptClose»");
  };
  out.lines(R"(<table border="0" cellspacing="0" cellpadding="0">
    <tr> 
      <td width="35%"> 
        <div align="center"> 
                  «scriptOpen»)");
  out.lines(dialect.isPhp() ? "if ($screen > 1 && $screen < $keloPages)\n{" : "If pageNumber > 1 And pageNumber < keloPages Then");
  out.line("«scriptClose»");
  writeButtonTable(out, previous, "PREVIOUS");
  out.lines(R"(          
        </div>
      </td>
      <td width="30%"> 
        <div align="center"> </div>
      </td>
      <td width="35%"> 
        <div align="center">)");
  script("Elseif pageNumber > 1 And pageNumber >= keloPages Then", "}\nelseif ($screen > 1 && $screen == $keloPages)\n{");
  writeButtonTable(out, previous, "PREVIOUS");
  script("Elseif pageNumber < keloPages then", "}\nelseif ($screen < $keloPages && $screen == 1)\n{");
  writeButtonTable(out, next, "NEXT");
  script("          End If\nif pageNumber > 1 And pageNumber < keloPages then", "}\nif ($screen < $keloPages && $screen > 1)\n{");
  writeButtonTable(out, next, "NEXT");
  script("             End If", "}");
  out.lines(R"(        </div>
      </td>
    </tr>
  </table>
  <br>)");
}

void writeNoMatch(Printer& out, const ResultsPlan& plan) {
  constexpr const char* sorry =
      "  <b><span class='pagetext'>Sorry, no records in the database matched your search parameters. Click Back "
      "and try again. </span></b>";
  if (plan.dialect.isPhp()) {
    out.lines("«scriptOpen»\nif ($total_records == 0)\n{\n«scriptClose»");
    out.line(sorry);
    out.lines("«scriptOpen»\n}\n«scriptClose»");
  } else {
    out.lines("«scriptOpen»\nif NoResults = True Then\n«scriptClose»");
    out.line(sorry);
    out.lines("  «scriptOpen»\nEnd If  ' No match\n«scriptClose»");
  }
  out.lines("</div>\n<div align=\"center\">");
}

void writeAspChapters(Printer& out) {
  out.lines(R"(<%
' total of pages
If keloPages - Int(keloPages) > 0 Then
 keloPages = Int(keloPages) + 1
End If

' this is the total number of chapters holding the pages 
keloChapters = keloPages / 10
If keloChapters - Int(keloChapters) > 0 Then
 keloChapters = Int(keloChapters) + 1
End If
' this is the current chapter 
keloChapter = pageNumber * .1
If keloChapter = 0 Then
 keloChapter = 1
End If
If keloChapter - Int(keloChapter) > 0 Then
 keloChapter = Int(keloChapter) + 1
End If
' this would be the first page in the current chapter 
start10 = (keloChapter * 10) - 9
' this would be the last page in the current chapter 
stop10 = keloChapter * 10
If stop10 > keloPages Then
 stop10 = keloPages
End If
next1 = stop10 + 1
previous1 = start10 - 1
Nextbutton = "«pageBaseName»_search_results.asp?pageNumber=" + CStr(next1) + keloIfrArg
Previousbutton = "«pageBaseName»_search_results.asp?pageNumber=" + CStr(previous1) + keloIfrArg
%>
<tr>
<%
If keloChapter > 1 Then
%>
<td>
<a class='links' href='<%=Previousbutton%>'>10 PREVIOUS</a>
</td>
<%
End If
' loops through entire range of numbers
For i = start10 to stop10
URL = "«pageBaseName»_search_results.asp?pageNumber=" + CStr(i) + keloIfrArg
If i = pageNumber Then
%>
<td>
<table border="1" bordercolor="#000000" cellpadding="0" cellspacing="0">
<tr>
<td class="selected" valign="bottom" width="15"><%=i%></td>
</tr>
</table>
</td>
<%
Else
%>
<td valign='bottom'><b>
<a class='links' href='<%=URL%>'><%=i%></a></b>
</td>
<%
End If
Next
If keloChapter < keloChapters Then
%>
<td>
<a class='links' href='<%=Nextbutton%>'>NEXT 10</a>
</td>
<%
End If
%>)");
}

void writePhpChapters(Printer& out) {
  out.lines(R"(<tr>
«scriptOpen»
if ($keloChapter > 1)
{
«scriptClose»
<td>
<a class='links' href='<?=$Previous?>'>10 PREVIOUS</a>
</td>
«scriptOpen»
}
// loops through entire range of numbers

for ($i = $start10; $i <= $stop10; $i++)
{
$URL = "«pageBaseName»_search_results.php?screen=" . $i . $keloIfrArg;
  if ($i == $screen)
    {
    «scriptClose»
    <td>
    <table border="1" bordercolor="#000000" cellpadding="0" cellspacing="0">
    <tr>
    <td class="selected" bgcolor="#cccccc" valign="bottom" width="15">«scriptOpen» echo $i; «scriptClose»</td>
    </tr>
    </table>
    </td>
    «scriptOpen»
    }
    else
    {
    «scriptClose»
  <td valign="bottom"><b>
  <a class='links' href='<?=$URL?>'><?=$i?></a></b>
    </td>
    «scriptOpen»
    }
}
if ($keloChapter < $keloChapters)
{
«scriptClose»
<td>
<a class='links' href='<?=$Next?>'>NEXT 10</a>
</td>
«scriptOpen»
}
«scriptClose»
</tr>
</table>)");
}

}  // namespace

void writeResultsFooter(Printer& out, const RunContext& run, const ResultsPlan& plan) {
  writeTotalsRow(out, plan);
  writeRecordCount(out, plan);
  if (plan.rowsPerPage) writeButtons(out, plan);
  writeNoMatch(out, plan);
  if (plan.rowsPerPage) {
    out.line("<table cellpadding=\"0\" cellspacing=\"2\">");
    if (plan.dialect.isPhp()) {
      writePhpChapters(out);
      out.lines("«scriptOpen»\nmysql_free_result($Recordset);\n«scriptClose»");
    } else {
      writeAspChapters(out);
      out.lines("</tr>\n</table>\n</div>\n<%recordset.close%>");
    }
    writeGeneratedBanner(out, run);
  }
  out.lines("</div>\n</td>\n</tr>\n</table>\n</div>");
}

}  // namespace kelo
