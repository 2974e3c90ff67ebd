// The edit form's body. Its changed lines are listed at the top of
// edit_detail_page.cpp.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/record_entry/edit_detail_parts.h"
#include "writers/record_entry/form_layout.h"

namespace kelo {
namespace {

// A script block of one statement line, in the page's language.
void writeScriptLine(Printer& out, const RunContext& run, const std::string& php, const std::string& asp) {
  out.raw(run.php() ? "<?php" : "<%");
  out.lines(run.php() ? php : asp);
  out.raw(run.php() ? "?>" : "%>");
}

void writeFormStart(Printer& out, const RunContext& run) {
  out.lines(R"(<DIV id="TipLayer" style="visibility:hidden;position:absolute;z-index:1000;top:-100;"></DIV>
<script language="JavaScript1.2" src="style.js" type="text/javascript"></script>)");
  writeBodyHeaderBlock(out, run, HeaderForm::IframeAware);
  out.raw("<div align=\"center\"> ");
  out.raw("<table width=\"" + reportWidth(run) + "\" cellpadding=\"0\" cellspacing=\"0\">");
  out.raw("<tr>");
  out.raw("<td>");
  // A record that is no longer at its position (deleted meanwhile, or a
  // position past the end) gets a line saying so and no form.
  writeScriptLine(out, run, "if ($keloFound)\n{", "If keloFound Then");
  if (run.php()) {
    out.line(R"(<form onSubmit="validateForm();return document.returnValue" method="post" action="<?php echo htmlspecialchars($URL); ?>" name="edit">)");
  } else {
    out.line(R"(<form onSubmit="validateForm();return document.returnValue" method="post" action="«pageBaseName»_edit_update«pageExt»?key=<%=Server.HTMLEncode(Server.URLEncode(key & ""))%>&itemNumber=<%=itemNumber%>" name="edit">)");
  }
  out.lines(R"(<div align="center"> 
  <table class="report" width="100%" cellpadding="0" cellspacing="0">
    <tr> 
      <td class="strip">&nbsp;&nbsp;EDIT RECORD</td>
    </tr>
    <tr> 
      <td class="data3"> 
        <table cellspacing="0" cellpadding="0" border="0" width="100%">)");
}

void writeFormEnd(Printer& out, const RunContext& run, const EditFormFacts& facts) {
  out.lines(R"(        </table>
      </td>
    </tr>
    <tr> 
      <td class="strip">&nbsp;</td>
    </tr>
<tr>
<td colspan="2">
<div align="center">)");
  for (const auto& f : facts.fields) {
    if (!f.shown() || !f.loginId) continue;
    const std::string value = run.php() ? "<?=htmlspecialchars((string)$" + f.var + ", ENT_QUOTES, 'ISO-8859-1')?>"
                                        : "<%=Replace(Server.HTMLEncode(" + f.var + " & \"\"), \"'\", \"&#39;\")%>";
    out.raw("<input name='loginID' type='hidden' id='loginID' value='" + value + "'>");
    break;
  }
  out.raw(changeTokenField(run));
  out.lines(R"(<input type="submit" name="add" value="Update Record">
</div>
</td>
</tr>
  </table>
</div>
</form>)");
}

void writeBackLink(Printer& out, const RunContext& run) {
  writeScriptLine(out, run, "}\nelse\n{", "Else");
  out.raw("<p class=\"pagetext\" align=\"center\">Record not found</p>");
  writeScriptLine(out, run, "}", "End If");
  out.raw("<br>");
  out.raw("<div align=\"center\">");
  if (run.php()) {
    out.lines(R"(<?php
if (!isset($keloIfr))
{
?>
<p><a class='links' href='<?=$backToSearch?>'>Back to search results</a>
<?php
}
?>)");
  } else {
    out.lines(R"(<%
If keloIfr = "" Then
%>
<a class='links' href='<%=backToSearch%>'>Back to search results</a>
<%
End If
%>)");
  }
  out.lines(R"(</div>
</td>
</tr>
</table>
</div>)");
  writeGeneratedBanner(out, run);
}

}  // namespace

void writeEditDetailForm(Printer& out, const RunContext& run, const EditFormFacts& facts) {
  const RunOptions& options = run.options();
  writeFormStart(out, run);

  const auto layout = layoutFields(facts);
  FormRowsText text;
  text.separators = !options.rawOrGreyed;
  text.tipStyle = tooltipStyleOf(options.layout.tooltipAlignment);
  text.dateFormat = options.dateFormat;
  writeFormRows(out, facts.twoColumns ? twoColumnLayout(layout) : oneColumnLayout(layout), formLabels(facts), text,
                [&](std::size_t i) { writeEditFieldInput(out, run, facts, facts.fields[i]); });

  writeFormEnd(out, run, facts);
  writeEditDetailNavigation(out, run);
  writeBackLink(out, run);
}

}  // namespace kelo
