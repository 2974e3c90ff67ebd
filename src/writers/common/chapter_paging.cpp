#include "writers/common/chapter_paging.h"

#include <string_view>
#include <vector>

#include "generate/page_names.h"
#include "generate/run_options.h"

namespace kelo {
namespace {

bool oneLinePerTag(const ChapterPaging& paging) { return paging.layout == ChapterLayout::OneLinePerTag; }

// The names and the address every template here reads.
Printer::Scope pagingVars(Printer& out, const ChapterPaging& paging, Script pages) {
  std::string carried;
  if (paging.linksKeepFrameAndOrder)
    carried = pages == Script::Php ? " . $keloIfrArg . $keloIfrOrderArg" : " + keloIfrArg + keloIfrOrderArg";
  return out.withVars({{"page", paging.page},
                       {"pages", paging.pages},
                       {"chapters", paging.chapters},
                       {"chapter", paging.chapter},
                       {"carried", carried}});
}

// A line one layout writes (a comment, a blank line) and the other leaves
// out.
Printer::Callback lineIf(Printer& out, bool wanted, std::string_view text) {
  return [&out, wanted, text] {
    if (wanted) out.line(text);
  };
}

// The markup of the row, for one layout and one script language.
struct ChapterCells {
  std::string_view rowOpen, previous, current, other, next, rowClose;
};

constexpr ChapterCells kPhpCellPerLine{
    .rowOpen = "  <tr>",
    .previous = R"(    <td valign="bottom"><a href="<?=$Previous?>">PREVIOUS 10</a></td>)",
    .current =
        R"(    <td><table border="1" bordercolor="#000000" cellpadding="0" cellspacing="0"><tr><td class="selected" valign="bottom" width="15" bgcolor="#cccccc"><?=$i?></td></tr></table></td>)",
    .other = R"(    <td valign="bottom"><b><a href="<?=$URL?>">&nbsp;<?=$i?></a>&nbsp;</b></td>)",
    .next = R"(    <td valign="bottom"><a href="<?=$Next?>">NEXT 10</a></td>)",
    .rowClose = "  </tr>",
};

constexpr ChapterCells kAspCellPerLine{
    .rowOpen = "  <tr>",
    .previous = R"(    <td valign="bottom"><a href="<%=Previousbutton%>">PREVIOUS 10</a></td>)",
    .current =
        R"(    <td><table border="1" bordercolor="#000000" cellpadding="0" cellspacing="0"><tr><td class="selected" valign="bottom" width="15"><%=i%></td></tr></table></td>)",
    .other = R"(    <td valign='bottom'><b><a href="<%=URL%>">&nbsp;<%=i%></a>&nbsp;</b></td>)",
    .next = R"(    <td valign="bottom"><a href="<%=Nextbutton%>">NEXT 10</a></td>)",
    .rowClose = "  </tr>",
};

constexpr ChapterCells kPhpTagPerLine{
    .rowOpen = "<tr>",
    .previous = "<td>\n<a class='links' href='<?=$Previous?>'>10 PREVIOUS</a>\n</td>",
    .current = "    <td>\n"
               R"(    <table border="1" bordercolor="#000000" cellpadding="0" cellspacing="0">)"
               "\n    <tr>\n"
               R"(    <td class="selected" bgcolor="#cccccc" valign="bottom" width="15">«scriptOpen» echo $i; «scriptClose»</td>)"
               "\n    </tr>\n    </table>\n    </td>",
    .other = "  <td valign=\"bottom\"><b>\n  <a class='links' href='<?=$URL?>'><?=$i?></a></b>\n    </td>",
    .next = "<td>\n<a class='links' href='<?=$Next?>'>NEXT 10</a>\n</td>",
    .rowClose = "</tr>",
};

constexpr ChapterCells kAspTagPerLine{
    .rowOpen = "<tr>",
    .previous = "<td>\n<a class='links' href='<%=Previousbutton%>'>10 PREVIOUS</a>\n</td>",
    .current = "<td>\n"
               R"(<table border="1" bordercolor="#000000" cellpadding="0" cellspacing="0">)"
               "\n<tr>\n"
               R"(<td class="selected" valign="bottom" width="15"><%=i%></td>)"
               "\n</tr>\n</table>\n</td>",
    .other = "<td valign='bottom'><b>\n<a class='links' href='<%=URL%>'><%=i%></a></b>\n</td>",
    .next = "<td>\n<a class='links' href='<%=Nextbutton%>'>NEXT 10</a>\n</td>",
    .rowClose = "</tr>",
};

const ChapterCells& cellsOf(const ChapterPaging& paging, Script pages) {
  const bool php = pages == Script::Php;
  if (oneLinePerTag(paging)) return php ? kPhpTagPerLine : kAspTagPerLine;
  return php ? kPhpCellPerLine : kAspCellPerLine;
}

// One step of the row as it runs: script lines, or the markup between them.
struct Step {
  bool script;
  std::string lines;
};

std::string_view leadingBlanks(std::string_view line) { return line.substr(0, line.find_first_not_of(' ')); }

// PHP: each script step in a block of its own. Laid out a tag per line, the
// block's opener stands at the indent of its first line and its closer at
// that of its last; otherwise both stand at the margin.
void writePhpSteps(Printer& out, const std::vector<Step>& steps, bool indentDelimiters) {
  for (const auto& step : steps) {
    if (!step.script) {
      out.lines(step.lines);
      continue;
    }
    const std::string_view lines = step.lines;
    const std::string_view first = lines.substr(0, lines.find('\n'));
    const std::string_view last = lines.substr(lines.rfind('\n') + 1);
    out.print({{"indent", indentDelimiters ? leadingBlanks(first) : ""}}, "«indent»«scriptOpen»");
    out.lines(lines);
    out.print({{"indent", indentDelimiters ? leadingBlanks(last) : ""}}, "«indent»«scriptClose»");
  }
}

// ASP: a step of one statement as one line's template, "<% If ... Then %>".
// The step is the program's own text; its names are the printer's variables.
std::string oneLineBlock(std::string_view statement) {
  std::string block = "<% ";
  block.append(statement).append(" %>");
  return block;
}

// ASP: laid out a tag per line, script steps that follow each other share
// one block; otherwise each step has its own, on one line where it is one
// statement.
void writeAspSteps(Printer& out, const std::vector<Step>& steps, bool shareBlocks) {
  std::string pending;
  const auto flush = [&] {
    if (pending.empty()) return;
    out.line("<%");
    out.lines(pending);
    out.line("%>");
    pending.clear();
  };
  for (const auto& step : steps) {
    if (!step.script) {
      flush();
      out.lines(step.lines);
    } else if (shareBlocks) {
      pending += pending.empty() ? step.lines : "\n" + step.lines;
    } else if (step.lines.find('\n') == std::string::npos) {
      out.lines(oneLineBlock(step.lines));
    } else {
      pending = step.lines;
      flush();
    }
  }
  flush();
}

// The page number's parameter, as the pages declare it.
Printer::Scope pageParameter(Printer& out) {
  return out.withVars({{"screenParam", PageParameters::kScreen}, {"pageNumberParam", PageParameters::kPageNumber}});
}

}  // namespace

void writePhpChapterCount(Printer& out, const ChapterPaging& paging) {
  const auto parameter = pageParameter(out);
  const bool spread = oneLinePerTag(paging);
  const auto vars = pagingVars(out, paging, Script::Php);
  out.print({{"totalNote", spread ? "// this is the total number of chapters holding the pages //" : "// total of chapters"},
             {"chapterNote", spread ? "// this is the current chapter //" : "// the chapter of the current page"},
             {"firstNote", spread ? "// this would be the first page in the current chapter //" : "// first page of the chapter"},
             {"lastNote", spread ? "// this would be the last page in the current chapter //" : "// last page of the chapter"},
             {"gap", lineIf(out, spread, "")},
             {"inner", spread ? "  " : ""}},
            R"(
    «totalNote»
    $«chapters» = ceil($«pages» / 10);
    «gap»
    «chapterNote»
    $«chapter» = ceil($screen * .1);
    «gap»
    «firstNote»
    $start10 = ($«chapter» * 10) - 9;
    «gap»
    «lastNote»
    $stop10 = $«chapter» * 10;
    if ($stop10 > $«pages»)
    {
    «inner»$stop10 = $«pages»;
    }
    «gap»
    $next1 = $stop10 + 1;
    $previous1 = $start10 - 1;
    «gap»
    $Next = "«page».php?«screenParam»=" . $next1«carried»;
    $Previous = "«page».php?«screenParam»=" . $previous1«carried»;
  )");
}

void writeAspChapterCount(Printer& out, const ChapterPaging& paging) {
  const auto parameter = pageParameter(out);
  const bool spread = oneLinePerTag(paging);
  const auto vars = pagingVars(out, paging, Script::Asp);
  out.print({{"gap", lineIf(out, spread, "")},
             {"totalNote", lineIf(out, spread, "' this is the total number of chapters holding the pages ")},
             {"chapterNote", lineIf(out, spread, "' this is the current chapter ")},
             {"firstNote", lineIf(out, spread, "' this would be the first page in the current chapter ")},
             {"lastNote", lineIf(out, spread, "' this would be the last page in the current chapter ")},
             {"zeroIsFirst",
              [&] {
                if (paging.pageZeroInFirstChapter) out.lines("If «chapter» = 0 Then\n «chapter» = 1\nEnd If");
              }}},
            R"(
    <%
    ' total of pages
    If «pages» - Int(«pages») > 0 Then
     «pages» = Int(«pages») + 1
    End If
    «gap»
    «totalNote»
    «chapters» = «pages» / 10
    If «chapters» - Int(«chapters») > 0 Then
     «chapters» = Int(«chapters») + 1
    End If
    «chapterNote»
    «chapter» = pageNumber * .1
    «zeroIsFirst»
    If «chapter» - Int(«chapter») > 0 Then
     «chapter» = Int(«chapter») + 1
    End If
    «firstNote»
    start10 = («chapter» * 10) - 9
    «lastNote»
    stop10 = «chapter» * 10
    If stop10 > «pages» Then
     stop10 = «pages»
    End If
    next1 = stop10 + 1
    previous1 = start10 - 1
    Nextbutton = "«page».asp?«pageNumberParam»=" + CStr(next1)«carried»
    Previousbutton = "«page».asp?«pageNumberParam»=" + CStr(previous1)«carried»
    %>
  )");
}

void writePhpChapterLinks(Printer& out, const ChapterPaging& paging) {
  const auto parameter = pageParameter(out);
  const bool spread = oneLinePerTag(paging);
  const ChapterCells& cells = cellsOf(paging, Script::Php);
  // The braces of the test for the page shown: under its body's lines in
  // one layout, under the test itself in the other.
  const std::string brace = spread ? "    " : "  ";
  const auto vars = pagingVars(out, paging, Script::Php);
  writePhpSteps(out,
                {{false, std::string(cells.rowOpen)},
                 {true, "if ($«chapter» > 1)\n{"},
                 {false, std::string(cells.previous)},
                 {true, std::string("}\n// loops through entire range of numbers\n") + (spread ? "\n" : "") +
                            "for ($i = $start10; $i <= $stop10; $i++)\n{\n"
                            "$URL = \"«page».php?«screenParam»=\" . $i«carried»;\n"
                            "  if ($i == $screen)\n" +
                            brace + "{"},
                 {false, std::string(cells.current)},
                 {true, brace + "}\n" + brace + "else\n" + brace + "{"},
                 {false, std::string(cells.other)},
                 {true, brace + "}\n}\nif ($«chapter» < $«chapters»)\n{"},
                 {false, std::string(cells.next)},
                 {true, "}"},
                 {false, std::string(cells.rowClose)}},
                spread);
}

void writeAspChapterLinks(Printer& out, const ChapterPaging& paging) {
  const auto parameter = pageParameter(out);
  const ChapterCells& cells = cellsOf(paging, Script::Asp);
  const auto vars = pagingVars(out, paging, Script::Asp);
  writeAspSteps(out,
                {{false, std::string(cells.rowOpen)},
                 {true, "If «chapter» > 1 Then"},
                 {false, std::string(cells.previous)},
                 {true, "End If"},
                 {true, "' loops through entire range of numbers\n"
                        "For i = start10 to stop10\n"
                        "URL = \"«page».asp?«pageNumberParam»=\" + CStr(i)«carried»\n"
                        "If i = pageNumber Then"},
                 {false, std::string(cells.current)},
                 {true, "Else"},
                 {false, std::string(cells.other)},
                 {true, "End If\nNext"},
                 {true, "If «chapter» < «chapters» Then"},
                 {false, std::string(cells.next)},
                 {true, "End If"},
                 {false, std::string(cells.rowClose)}},
                oneLinePerTag(paging));
}

}  // namespace kelo
