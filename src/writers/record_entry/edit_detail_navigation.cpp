// PREVIOUS, "Delete This Record" and NEXT under the edit form. Its changed
// lines are listed at the top of edit_detail_page.cpp.

#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/record_entry/edit_detail_parts.h"

namespace kelo {
namespace {

constexpr std::string_view kButtonStart = R"(        <table width="150" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
          <tr> 
            <td class="button"> 
              <div align="center"> )";

constexpr std::string_view kButtonEnd = R"(              </div>
            </td>
          </tr>
        </table>)";

// Between two buttons' cells.
constexpr std::string_view kNextCell = R"(      </div>
    </td>
    <td> 
      <div align="center"> )";

constexpr std::string_view kAspNoButton = R"(             <%Else%>
        <table width="150" border="0">
             <tr>
                 <td>
                 </td>
             </tr>
         </table>
             <%End If%>)";

constexpr std::string_view kPhpNoButton = R"(        <table width="150" border="0">
          <tr> 
            <td> </td>
          </tr>
        </table>)";

// The delete button: after the browser's confirmation, its hidden form
// posts the record's position, its key and the session's change token to
// the delete page.
std::string deleteLine(const RunContext& run) {
  const Dialect d = run.dialect();
  const std::string form =
      deleteForm(run, run.pageBaseName() + "_delete" + run.pageExt(),
                 {{"itemNumber", d.echo(d.variable("itemNumber"))}, {"key", d.echo(d.htmlEncode(d.variable("key")))}});
  return "                 " + form + "<p><a class=\"button\" href=\"" + deleteLinkScript() +
         "\">Delete This Record</a></p>";
}

// A button of the bar: its table around the link's line.
void writeButton(Printer& out, const std::string& link) {
  out.lines(kButtonStart);
  out.raw(link);
  out.lines(kButtonEnd);
}

// A button shown only when ifLine's test holds; an empty table of its size
// keeps its place otherwise.
void writeAspOptionalButton(Printer& out, std::string_view ifLine, const std::string& link) {
  out.raw(ifLine);
  writeButton(out, link);
  out.lines(kAspNoButton);
}

void writePhpOptionalButton(Printer& out, const std::string& condition, const std::string& link,
                            std::string_view endIndent) {
  out.raw("        <?php");
  out.raw("if (" + condition + ")");
  out.raw("{");
  out.raw("?>");
  writeButton(out, link);
  out.lines(R"(        <?php
}
else
{
?>)");
  out.lines(kPhpNoButton);
  out.raw(std::string(endIndent) + "<?php");
  out.raw("}");
  out.raw("?>");
}

void writeAspNavigation(Printer& out, const RunContext& run) {
  out.lines(R"(<div align="center">
<table border="0" cellspacing="0" cellpadding="0" class="detail">
  <tr> 
    <td> 
      <div align="center"> )");
  writeAspOptionalButton(
      out, "                 <%If itemNumber > 0 Then%>",
      out.substitute(R"(                <p><a class="button" href="«pageBaseName»_edit_detail.asp?itemNumber=<%=itemNumber - 1%>&edit=0">PREVIOUS</a></p>)"));
  out.lines(kNextCell);
  writeButton(out, deleteLine(run));
  out.lines(kNextCell);
  writeAspOptionalButton(
      out, "             <%if itemNumber < keloCount - 1 Then%>",
      out.substitute(R"(                <p><a class="button" href="«pageBaseName»_edit_detail.asp?itemNumber=<%=itemNumber + 1%>&edit=0">NEXT</a></p>)"));
  out.lines(R"(      </div>
    </td>
  </tr>
</table>
</div>)");
}

void writePhpNavigation(Printer& out, const RunContext& run) {
  out.lines(R"(  <?php
$previousurl = "«pageBaseName»_edit_detail.php?" . SID . "&itemNumber=" . ($itemNumber - 1);
$nexturl = "«pageBaseName»_edit_detail.php?" . SID . "&itemNumber=" . ($itemNumber + 1);
?>
<table border="0" cellspacing="0" cellpadding="0" class="detail" align="center">
  <tr> 
    <td> 
      <div align="center"> )");
  writePhpOptionalButton(out, "$itemNumber > 0 && $itemNumber <= $total_results ",
                         R"(                <p><a class="button" href="<?php echo $previousurl ?>">PREVIOUS</a></p>)",
                         "        ");
  out.lines(kNextCell);
  writeButton(out, deleteLine(run));
  out.lines(kNextCell);
  writePhpOptionalButton(out, "$itemNumber >= 0 && $itemNumber < $total_results",
                         R"(                <p><a class="button" href="<?php echo $nexturl ?>">NEXT</a></p>)", "");
  out.lines(R"(      </div>
     </td>
    </tr>
</table>)");
}

}  // namespace

void writeEditDetailNavigation(Printer& out, const RunContext& run) {
  run.dialect().pick(writePhpNavigation, writeAspNavigation)(out, run);
}

}  // namespace kelo
