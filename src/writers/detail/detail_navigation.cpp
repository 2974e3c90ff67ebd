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
  const std::size_t tableIndent = 8;
  const auto indent = out.withIndent(tableIndent);
  out.print({{"width", std::to_string(b.width)},
             {"blank", b.trailingBlanks ? " " : ""},
             {"linkIndent", std::string(static_cast<std::size_t>(b.indent) - tableIndent, ' ')},
             {"href", b.href},
             {"caption", b.caption}},
            R"(
    <table width="«width»" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
      <tr>«blank»
        <td class="button">«blank»
          <div align="center">«blank»
    «linkIndent»<p><a class="button" href="«href»">«caption»</a></p>
          </div>
        </td>
      </tr>
    </table>
  )");
}

// A record-moving button while the script's test holds, else an empty
// cell as wide. rowBlank follows the spacer's row tag; closeIndent goes
// before the script block that ends the test.
void writePhpButtonOrSpacer(Printer& out, std::string_view test, const Button& b, std::string_view rowBlank,
                            std::string_view closeIndent) {
  out.print({{"test", test},
             {"button", [&] { writeButton(out, b); }},
             {"width", std::to_string(b.width)},
             {"rowBlank", rowBlank},
             {"closeIndent", closeIndent}},
            R"(
            «scriptOpen»
    «test»
    {
    «scriptClose»
    «button»
            «scriptOpen»
    }
    else
    {
    «scriptClose»
            <table width="«width»" border="0">
              <tr>«rowBlank»
                <td></td>
              </tr>
            </table>
    «closeIndent»«scriptOpen»
    }
    «scriptClose»
  )");
}

void writeAspButtonOrSpacer(Printer& out, std::string_view ifIndent, std::string_view test, const Button& b) {
  out.print({{"ifIndent", ifIndent},
             {"test", test},
             {"button", [&] { writeButton(out, b); }},
             {"width", std::to_string(b.width)}},
            R"(
    «ifIndent»<%If «test» Then%>
    «button»
                 <%Else%>
            <table width="«width»" border="0">
                 <tr>
                     <td>
                     </td>
                 </tr>
             </table>
                 <%End If%>
  )");
}

void writePhpNavigation(Printer& out, const DetailFacts& facts, std::size_t size) {
  const ButtonWidths widths;
  out.print({{"previous",
              [&] {
                writePhpButtonOrSpacer(out, "if ($itemNumber > 0 && $itemNumber <= $total_results )",
                                       {widths.phpPrevious[size], "<?php echo $previousurl ?>", "PREVIOUS", true}, " ",
                                       "        ");
              }},
             {"edit",
              [&] {
                if (!facts.editButton) return;
                out.print({{"button", [&] { writeButton(out, {widths.edit[size], "<?=$URL?>", "Edit This Record", false}); }}},
                          R"(
                                  <div align="center">
                            «button»
                                  </div>
                          )");
              }},
             {"next",
              [&] {
                writePhpButtonOrSpacer(out, "if ($itemNumber >= 0 && $itemNumber < $total_results)",
                                       {widths.next[size], "<?php echo $nexturl ?>", "NEXT", false}, "", "");
              }}},
            R"(
      «scriptOpen»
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
    «previous»
          </div>
        </td>
        <td> 
    «edit»
        </td>
        <td> 
          <div align="center">
    «next»
          </div>
         </td>
        </tr>
  )");
}

void writeAspNavigation(Printer& out, const RunContext& run, const DetailFacts& facts, std::size_t size) {
  const ButtonWidths widths;
  out.print({{"previous",
              [&] {
                writeAspButtonOrSpacer(out, std::string(17, ' '), "itemNumber > 0",
                                       {widths.aspPrevious[size], "<%=previousurl%>", "PREVIOUS", true});
              }},
             {"edit",
              [&] {
                if (!facts.editButton) return;
                const std::string href = run.options().pageBaseName + "_edit_detail" + run.options().pageExt +
                                         "?key=<%=Server.URLEncode(key & \"\")%>&itemNumber=<%=itemNumber%>";
                writeButton(out, {widths.edit[size], href, "Edit This Record", true, 17});
              }},
             {"next",
              [&] {
                writeAspButtonOrSpacer(out, std::string(13, ' '), "itemNumber < keloCount - 1",
                                       {widths.next[size], "<%=nexturl%>", "NEXT", true});
              }}},
            R"(
    <%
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
          <div align="center"> 
    «previous»
          </div>
        </td>
        <td> 
          <div align="center"> 
    «edit»
          </div>
        </td>
        <td> 
          <div align="center"> 
    «next»
          </div>
        </td>
      </tr>
  )");
}

void writeBottomPicture(Printer& out, const RunContext& run, const DetailFacts& facts) {
  out.print({{"ifPicture",
              [&] {
                writeIfPicture(out, run, facts, "if", [&] {
                  const auto indent = out.withIndent(6);
                  out.print({{"source", run.options().pictures.folder + "/" + pictureSource(run, facts)},
                             {"size", facts.pictureSize}},
                            R"(<img border="1" src="«source»"«size»>)");
                });
              }}},
            R"(
       <p>
       <div align="center">
    «ifPicture»
       </div>
       </p>
  )");
}

}  // namespace

void writeDetailNavigation(Printer& out, const RunContext& run, const DetailFacts& facts) {
  const int index = run.options().layout.fontSizeIndex;
  // A font size that was never chosen counts as Medium, the start-up choice.
  const std::size_t size = (index >= 0 && index <= 2) ? static_cast<std::size_t>(index) : 1;
  const Dialect d = run.dialect();
  out.print({{"navigation",
              [&] {
                if (run.options().php()) {
                  writePhpNavigation(out, facts, size);
                } else {
                  writeAspNavigation(out, run, facts, size);
                }
              }},
             {"backToResults",
              [&] { writeBackToResults(out, d, "", d.pick("<?php echo $backToSearch; ?>", "<%=backToSearch%>")); }},
             {"bottomPicture",
              [&] { if (!facts.pictureField.empty() && !facts.pictureBeside) writeBottomPicture(out, run, facts); }},
             {"frameEnd", [&] { writeReportFrameEnd(out, run); }}},
            R"(
      </table>
      <br>
    </div>
    «navigation»
    </table>
    </div>
    «backToResults»
    «bottomPicture»
    «frameEnd»
  )");
}

}  // namespace kelo
