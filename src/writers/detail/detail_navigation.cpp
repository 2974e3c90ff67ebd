// The detail page's record navigation and closing lines. Its changed lines
// are listed in
// tests/writers/detail/expected/CHANGES.md.

#include <array>
#include <string_view>

#include "generate/run_context.h"
#include "writers/common/back_to_results.h"
#include "writers/common/report_frame.h"
#include "writers/detail/detail_parts.h"

namespace kelo {
namespace {

// Button widths by the site's font size: Small, Medium, Large.
struct ButtonWidths {
  std::array<int, 3> phpPrevious{80, 100, 130};
  std::array<int, 3> aspPrevious{150, 150, 150};
  std::array<int, 3> edit{100, 120, 150};
  std::array<int, 3> next{80, 100, 130};
};

struct Button {
  int width = 0;
  std::string href;
  std::string caption;
  // A blank after the opening tags of the row, cell and centring.
  bool trailingBlanks = false;
  // Blanks before "<p>".
  int indent = 16;
};

void writeButton(Printer& out, const Button& b) {
  const std::string blank = b.trailingBlanks ? " " : "";
  out.raw("        <table width=\"" + std::to_string(b.width) +
          "\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\" bordercolor=\"#000000\" bgcolor=\"#CCCCCC\">");
  out.raw("          <tr>" + blank);
  out.raw("            <td class=\"button\">" + blank);
  out.raw("              <div align=\"center\">" + blank);
  out.raw(std::string(static_cast<std::size_t>(b.indent), ' ') + "<p><a class=\"button\" href=\"" + b.href + "\">" +
          b.caption + "</a></p>");
  out.lines(R"(              </div>
            </td>
          </tr>
        </table>)");
}

void writePhpSpacer(Printer& out, int width, std::string_view rowLine) {
  out.raw("        <table width=\"" + std::to_string(width) + "\" border=\"0\">");
  out.raw(rowLine);
  out.lines(R"(            <td></td>
          </tr>
        </table>)");
}

void writeAspSpacer(Printer& out, int width) {
  out.raw("        <table width=\"" + std::to_string(width) + "\" border=\"0\">");
  out.lines(R"(             <tr>
                 <td>
                 </td>
             </tr>
         </table>)");
}

// A record-moving button while the script's test holds, else an empty
// cell as wide. closeIndent goes before the script block that ends the test.
void writePhpButtonOrSpacer(Printer& out, std::string_view test, const Button& b, std::string_view spacerRow,
                            std::string_view closeIndent) {
  out.print({{"test", test}}, R"(
        «scriptOpen»
«test»
{
«scriptClose»)");
  writeButton(out, b);
  out.lines(R"(        «scriptOpen»
}
else
{
«scriptClose»)");
  writePhpSpacer(out, b.width, spacerRow);
  out.print({{"closeIndent", closeIndent}}, R"(«closeIndent»«scriptOpen»
}
«scriptClose»)");
}

void writeAspButtonOrSpacer(Printer& out, std::string_view ifLine, const Button& b) {
  out.raw(ifLine);
  writeButton(out, b);
  out.line("             <%Else%>");
  writeAspSpacer(out, b.width);
  out.line("             <%End If%>");
}

void writePhpNavigation(Printer& out, const DetailFacts& facts, std::size_t size) {
  const ButtonWidths widths;
  out.lines(R"(  «scriptOpen»
if ($total_changed == 1)
{
$nexturl = "«pageBaseName»_detail.php?" . SID . "&itemNumber=" . $itemNumber;
}
else
{
$nexturl = "«pageBaseName»_detail.php?" . SID . "&itemNumber=" . ($itemNumber + 1);
}
$previousurl = "«pageBaseName»_detail.php?" . SID . "&itemNumber=" . ($itemNumber - 1);
$total_changed = 0;
«scriptClose»
<div align="center">
<table border="0" cellspacing="0" cellpadding="0" class="detail" align="center">
  <tr> 
    <td> 
      <div align="center"> 
)");
  writePhpButtonOrSpacer(out, "if ($itemNumber > 0 && $itemNumber <= $total_results )",
                         {widths.phpPrevious[size], "<?php echo $previousurl ?>", "PREVIOUS", true}, "          <tr> ",
                         "        ");
  out.lines(R"(      </div>
    </td>
    <td> )");
  if (facts.editButton) {
    out.line("      <div align=\"center\">");
    writeButton(out, {widths.edit[size], "<?=$URL?>", "Edit This Record", false});
    out.line("      </div>");
  }
  out.lines(R"(    </td>
    <td> 
      <div align="center">)");
  writePhpButtonOrSpacer(out, "if ($itemNumber >= 0 && $itemNumber < $total_results)",
                         {widths.next[size], "<?php echo $nexturl ?>", "NEXT", false}, "          <tr>", "");
  out.lines(R"(      </div>
     </td>
    </tr>)");
}

void writeAspNavigation(Printer& out, const RunContext& run, const DetailFacts& facts, std::size_t size) {
  const ButtonWidths widths;
  out.lines(R"(<%
If Session("total_changed_«sessionKeySuffix»") = 1 Then
nexturl = "«pageBaseName»_detail«pageExt»?itemNumber=" + CStr(itemNumber) + "&edit=0"
Else
nexturl = "«pageBaseName»_detail«pageExt»?itemNumber=" + CStr(itemNumber + 1) + "&edit=0"
End If
previousurl = "«pageBaseName»_detail«pageExt»?itemNumber=" + CStr(itemNumber - 1) + "&edit=0"
Session("total_changed_«sessionKeySuffix»") = 0
%>
<div align="center">
<table border="0" cellspacing="0" cellpadding="0" class="detail">
  <tr> 
    <td> 
      <div align="center"> )");
  writeAspButtonOrSpacer(out, "                 <%If itemNumber > 0 Then%>",
                         {widths.aspPrevious[size], "<%=previousurl%>", "PREVIOUS", true});
  out.lines(R"(      </div>
    </td>
    <td> 
      <div align="center"> )");
  if (facts.editButton) {
    const std::string href = run.options().pageBaseName + "_edit_detail" + run.options().pageExt +
                             "?key=<%=Server.URLEncode(key & \"\")%>&itemNumber=<%=itemNumber%>";
    writeButton(out, {widths.edit[size], href, "Edit This Record", true, 17});
  }
  out.lines(R"(      </div>
    </td>
    <td> 
      <div align="center"> )");
  writeAspButtonOrSpacer(out, "             <%If itemNumber < keloCount - 1 Then%>",
                         {widths.next[size], "<%=nexturl%>", "NEXT", true});
  out.lines(R"(      </div>
    </td>
  </tr>)");
}


void writeBottomPicture(Printer& out, const RunContext& run, const DetailFacts& facts) {
  out.lines(R"(   <p>
   <div align="center">)");
  writeIfPicture(out, run, facts, "if", [&] {
    out.raw("      <img border=\"1\" src=\"" + run.options().pictures.folder + "/" + pictureSource(run, facts) + "\"" +
            facts.pictureSize + ">");
  });
  out.lines(R"(   </div>
   </p>)");
}

}  // namespace

void writeDetailNavigation(Printer& out, const RunContext& run, const DetailFacts& facts) {
  out.lines(R"(  </table>
  <br>
</div>)");
  const int index = run.options().layout.fontSizeIndex;
  // A font size that was never chosen counts as Medium, the start-up choice.
  const std::size_t size = (index >= 0 && index <= 2) ? static_cast<std::size_t>(index) : 1;
  if (run.php()) {
    writePhpNavigation(out, facts, size);
  } else {
    writeAspNavigation(out, run, facts, size);
  }
  out.lines(R"(</table>
</div>)");
  const Dialect d = run.dialect();
  writeBackToResults(out, d, "", d.pick("<?php echo $backToSearch; ?>", "<%=backToSearch%>"));
  if (!facts.pictureField.empty() && !facts.pictureBeside) writeBottomPicture(out, run, facts);
  writeReportFrameEnd(out, run);
}

}  // namespace kelo
