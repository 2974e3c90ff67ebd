// The detail page's record navigation and closing lines. Its changed lines
// are listed in
// tests/writers/detail/expected/CHANGES.md.

#include <array>
#include <string_view>

#include "generate/page_names.h"
#include "generate/run_context.h"
#include "writers/common/row_key.h"
#include "writers/common/back_to_results.h"
#include "writers/common/query_parts.h"
#include "writers/common/record_navigation.h"
#include "writers/common/report_frame.h"
#include "writers/detail/detail_parts.h"

namespace kelo {
namespace {

// Button widths by the site's font size: Small, Medium, Large.
struct ButtonWidths {
  // Each array is indexed 0 to 2 by the font-size index worked out in writeDetailNavigation. The
  // ASP PREVIOUS button is 150 wide at every size.
  std::array<int, 3> phpPrevious{80, 100, 130};
  std::array<int, 3> aspPrevious{150, 150, 150};
  std::array<int, 3> edit{100, 120, 150};
  std::array<int, 3> next{80, 100, 130};
};

// A record button of the bar: its link, indent blanks in from the cell.
NavigationButton linkButton(Printer& out, int width, std::string href, std::string caption, bool trailingBlanks,
                            std::size_t indent = 16) {
  // The href and caption are moved into the lambda so it outlives the arguments. The Printer is
  // captured by reference and must outlive the button.
  return {width, trailingBlanks, [&out, href = std::move(href), caption = std::move(caption), indent] {
            writeButtonLink(out, href, caption, indent);
          }};
}

// Builds the PHP bar. PREVIOUS and NEXT are each shown only when their script flag is set, with
// spacer text written otherwise.
void writePhpNavigation(Printer& out, const RunContext& run, const DetailFacts& facts, std::size_t size) {
  const ButtonWidths widths;
  NavigationBar bar;
  bar.previous = [&] {
    writePhpButtonOrSpacer(out, "$keloHasPrevious",
                           linkButton(out, widths.phpPrevious[size], "<?php echo $previousurl ?>", "PREVIOUS", true),
                           {" ", "", "        "});
  };
  bar.middle = [&] {
    // With no edit button the PHP bar writes nothing in the middle, not even the centred cell.
    if (!facts.editButton) return;
    writeCentred(out, "", [&] {
      writeNavigationButton(out, linkButton(out, widths.edit[size], "<?=$URL?>", "Edit This Record", false));
    });
  };
  bar.next = [&] {
    writePhpButtonOrSpacer(out, "$keloHasNext",
                           linkButton(out, widths.next[size], "<?php echo $nexturl ?>", "NEXT", false), {"", "", ""});
  };
  bar.nextBlank = "";
  // When $total_changed is 1, the NEXT link reuses the current item number instead of adding one.
  // PREVIOUS is clamped by max so item 0 still links to 0. $total_changed is then reset so later
  // loads step forward again.
  out.print({{"bar", [&] { writeNavigationBar(out, run.dialect(), bar); }}}, R"(
      «scriptOpen»
    if ($total_changed == 1)
    {
    $nexturl = "«pageBaseName»_detail.php?" . SID . $keloNextArg . "&«itemNumberParam»=" . $itemNumber;
    }
    else
    {
    $nexturl = "«pageBaseName»_detail.php?" . SID . $keloNextArg . "&«itemNumberParam»=" . ($itemNumber + 1);
    }
    $previousurl = "«pageBaseName»_detail.php?" . SID . $keloPreviousArg . "&«itemNumberParam»=" . max(0, $itemNumber - 1);
    $total_changed = 0;
    «scriptClose»
    «bar»
  )");
}

// Builds the ASP bar, which follows the same plan as the PHP bar but keeps its counter in a
// session value.
void writeAspNavigation(Printer& out, const RunContext& run, const DetailFacts& facts, std::size_t size) {
  const ButtonWidths widths;
  NavigationBar bar;
  bar.previous = [&] {
    writeAspButtonOrSpacer(out, "keloHasPrevious",
                           linkButton(out, widths.aspPrevious[size], "<%=previousurl%>", "PREVIOUS", true), {17, "If"});
  };
  bar.middle = [&] {
    // Unlike PHP, the centred cell is always written here, and left empty when there is no edit
    // button.
    writeCentred(out, " ", [&] {
      if (!facts.editButton) return;
      // The edit address carries the URL-encoded key (a Null key becomes ""), the row link only
      // when a row key is configured, and the item number.
      const std::string href =
          out.filled({{"editPage", run.options().pageBaseName + "_edit_detail" + run.options().pageExt},
                      {"keyPart", firstQueryPart(PageParameters::kKey)},
                      {"rowLink", rowKeyOf(run.options()).empty() ? "" : "<%=keloRowLink%>"},
                      {"itemPart", nextQueryPart(PageParameters::kItemNumber)}},
                     R"(«editPage»«keyPart»<%=Server.URLEncode(key & "")%>«rowLink»«itemPart»<%=itemNumber%>)");
      writeNavigationButton(out, linkButton(out, widths.edit[size], href, "Edit This Record", true, 17));
    });
  };
  bar.next = [&] {
    writeAspButtonOrSpacer(out, "keloHasNext",
                           linkButton(out, widths.next[size], "<%=nexturl%>", "NEXT", true), {13, "If"});
  };
  // Each link names its record by key (keloPreviousArg, keloNextArg) where
  // the page found it so, and by its place.
  out.print({{"bar", [&] { writeNavigationBar(out, run.dialect(), bar); }},
             {"place", std::string(PageParameters::kItemNumber)},
             {"edit", std::string(PageParameters::kEdit)}},
            R"(
    <%
    If Session("«totalChangedSession»") = 1 Then
    nexturl = "«pageBaseName»_detail«pageExt»?«place»=" + CStr(itemNumber) + "&«edit»=0" + keloNextArg
    Else
    nexturl = "«pageBaseName»_detail«pageExt»?«place»=" + CStr(itemNumber + 1) + "&«edit»=0" + keloNextArg
    End If
    previousurl = "«pageBaseName»_detail«pageExt»?«place»=" + CStr(itemNumber - 1) + "&«edit»=0" + keloPreviousArg
    Session("«totalChangedSession»") = 0
    %>
    «bar»
  )");
}

// The picture below the page uses the lowercase "if" spelling, no spacing attributes and no popup
// link.
void writeBottomPicture(Printer& out, const RunContext& run, const DetailFacts& facts) {
  out.print({{"ifPicture",
              [&] {
                writeIfPicture(out, run, facts, "if", [&] {
                  const auto indent = out.withIndent(6);
                  out.print({{"source", run.options().pictures.folder + "/" + pictureSource(out, run, facts)},
                             {"size", pictureSizeAttributes(facts)}},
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
  // Both navigation writers take the same arguments, so the dialect picks which function is
  // called.
  out.print({{"navigation", [&] { d.pick(writePhpNavigation, writeAspNavigation)(out, run, facts, size); }},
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
    «backToResults»
    «bottomPicture»
    «frameEnd»
  )");
}

}  // namespace kelo
