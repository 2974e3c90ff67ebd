// PREVIOUS, "Delete This Record" and NEXT under the edit form. Its changed
// lines are listed at the top of edit_detail_page.cpp.

#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/record_entry/edit_detail_parts.h"

namespace kelo {
namespace {

// The delete button: after the browser's confirmation, its hidden form
// posts the record's position, its key and the session's change token to
// the delete page.
void writeDeleteLink(Printer& out, const RunContext& run) {
  const Dialect d = run.dialect();
  const std::string form =
      deleteForm(run, run.pageBaseName() + "_delete" + run.pageExt(),
                 {{"itemNumber", d.echo(d.variable("itemNumber"))}, {"key", d.echo(d.htmlEncode(d.variable("key")))}});
  const auto indent = out.withIndent(17);
  out.print({{"form", form}, {"script", deleteLinkScript()}},
            R"(«form»<p><a class="button" href="«script»">Delete This Record</a></p>)");
}

// A button of the bar: its table around the link's line, which the link
// callback writes at its own indent.
void writeButton(Printer& out, const Printer::Callback& link) {
  out.print({{"link", link}}, R"(
            <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
              <tr> 
                <td class="button"> 
                  <div align="center"> 
    «link»
                  </div>
                </td>
              </tr>
            </table>)");
}

// Between two buttons' cells.
void writeNextCell(Printer& out) {
  const auto indent = out.withIndent(4);
  out.print(R"(
      </div>
    </td>
    <td> 
      <div align="center"> )");
}

// A button shown only when ifLine's test holds; an empty table of its size
// keeps its place otherwise.
void writeAspOptionalButton(Printer& out, std::string_view ifLine, const Printer::Callback& link) {
  out.print({{"ifLine", ifLine}, {"button", [&] { writeButton(out, link); }}}, R"(
    «ifLine»
    «button»
                 <%Else%>
            <table width="150" border="0">
                 <tr>
                     <td>
                     </td>
                 </tr>
             </table>
                 <%End If%>)");
}

void writePhpOptionalButton(Printer& out, std::string_view condition, const Printer::Callback& link,
                            std::string_view endIndent) {
  out.print({{"condition", condition}, {"button", [&] { writeButton(out, link); }}, {"endIndent", endIndent}}, R"(
            <?php
    if («condition»)
    {
    ?>
    «button»
            <?php
    }
    else
    {
    ?>
            <table width="150" border="0">
              <tr> 
                <td> </td>
              </tr>
            </table>
    «endIndent»<?php
    }
    ?>)");
}

void writeAspNavigation(Printer& out, const RunContext& run) {
  const auto previous = [&] {
    writeAspOptionalButton(out, "                 <%If itemNumber > 0 Then%>", [&] {
      out.line(R"(                <p><a class="button" href="«pageBaseName»_edit_detail.asp?itemNumber=<%=itemNumber - 1%>&edit=0">PREVIOUS</a></p>)");
    });
  };
  const auto next = [&] {
    writeAspOptionalButton(out, "             <%if itemNumber < keloCount - 1 Then%>", [&] {
      out.line(R"(                <p><a class="button" href="«pageBaseName»_edit_detail.asp?itemNumber=<%=itemNumber + 1%>&edit=0">NEXT</a></p>)");
    });
  };
  out.print({{"previous", previous},
             {"nextCell", [&] { writeNextCell(out); }},
             {"delete", [&] { writeButton(out, [&] { writeDeleteLink(out, run); }); }},
             {"next", next}},
            R"(
    <div align="center">
    <table border="0" cellspacing="0" cellpadding="0" class="detail">
      <tr> 
        <td> 
          <div align="center"> 
    «previous»
    «nextCell»
    «delete»
    «nextCell»
    «next»
          </div>
        </td>
      </tr>
    </table>
    </div>)");
}

void writePhpNavigation(Printer& out, const RunContext& run) {
  const auto previous = [&] {
    writePhpOptionalButton(out, "$itemNumber > 0 && $itemNumber <= $total_results ", [&] {
      out.line(R"(                <p><a class="button" href="<?php echo $previousurl ?>">PREVIOUS</a></p>)");
    }, "        ");
  };
  const auto next = [&] {
    writePhpOptionalButton(out, "$itemNumber >= 0 && $itemNumber < $total_results", [&] {
      out.line(R"(                <p><a class="button" href="<?php echo $nexturl ?>">NEXT</a></p>)");
    }, "");
  };
  out.print({{"previous", previous},
             {"nextCell", [&] { writeNextCell(out); }},
             {"delete", [&] { writeButton(out, [&] { writeDeleteLink(out, run); }); }},
             {"next", next}},
            R"(
      <?php
    $previousurl = "«pageBaseName»_edit_detail.php?" . SID . "&itemNumber=" . ($itemNumber - 1);
    $nexturl = "«pageBaseName»_edit_detail.php?" . SID . "&itemNumber=" . ($itemNumber + 1);
    ?>
    <table border="0" cellspacing="0" cellpadding="0" class="detail" align="center">
      <tr> 
        <td> 
          <div align="center"> 
    «previous»
    «nextCell»
    «delete»
    «nextCell»
    «next»
          </div>
         </td>
        </tr>
    </table>)");
}

}  // namespace

void writeEditDetailNavigation(Printer& out, const RunContext& run) {
  run.dialect().pick(writePhpNavigation, writeAspNavigation)(out, run);
}

}  // namespace kelo
