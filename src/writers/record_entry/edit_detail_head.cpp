// The edit form's head. Its changed lines are listed at the top of
// edit_detail_page.cpp.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/record_entry/edit_detail_parts.h"
#include "writers/record_entry/form_names.h"
#include "writers/record_entry/form_scripts.h"

namespace kelo {
namespace {

constexpr std::string_view kBrowserTest = R"(<script language="javascript">
<!--
var bName = navigator.appName;
var bVer = parseFloat(navigator.appVersion);
var browser;
if (bName == "Netscape")
 browser = "Netscape Navigator"
else
 browser = bName;
  // return 1 for Internet Explorer
  if (browser == "Netscape Navigator")
document.write("<!-- This is Netscape //-->")
  // return 2 for Navigator
  else
document.write("<style type=\"text/css\">")
document.write("<!--")
document.write(".fields{")
document.write("border : #000000;")
document.write("border-style: solid;")
document.write("border-width: 1px;")
document.write("}")
document.write("-->")
document.write("</style>")
  // return 0 for other browsers
//-->
</script>)";

constexpr std::string_view kStripIt = R"(function stripIt(str)
{
var i;
var sLen;
var sResult;
var ch;
  sResult = "";
  sLen = str.length;
  for (i = 0; i < sLen; i++)
  {
    ch = str.charAt(i);
  if (ch == '#')
      sResult = sResult + '\\' + ch;
  else
    sResult = sResult + ch;
  }
  
  return sResult;
}
    )";

// A field the form has an input for: the checks leave the others alone,
// since addressing a missing input stops the script.
bool hasInput(const EditField& f) { return f.shown() && (f.input != FieldInput::None || f.loginId); }

}  // namespace

void writeEditDetailHead(Printer& out, const RunContext& run, const EditFormFacts& facts) {
  const RunOptions& options = run.options();
  writeStyleLink(out, run);
  out.lines(kBrowserTest);
  out.raw("<script language=\"JavaScript1.2\" src=\"main.js\" type=\"text/javascript\"></script>");
  if (!options.richText.fields.empty()) {
    writeEditorLoader(out);
    out.raw("");
  }
  out.raw("<script language=\"JavaScript\">");
  out.raw("<!--");
  const bool stripIt = !run.php() && facts.mysql;
  if (stripIt) out.lines(kStripIt);
  out.raw("function validateForm() ");
  out.raw("{");
  out.raw("var errors = '';");
  if (stripIt) {
    for (const auto& f : facts.fields) {
      if (!hasInput(f)) continue;
      const std::string input = jsFormInput("edit", f.name()) + ".value";
      out.raw("    " + input + "=stripIt(" + input + ")");
    }
  }
  const bool autoNumber = options.table.autoNumberKey;
  for (const auto& f : facts.fields)
    if (hasInput(f))
      writeFieldCheck(out, "edit", f.facts, f.nullability,
                      f.nullability == "Nullable" && f.name() == facts.uniqueKey && !autoNumber);
  out.lines(R"(   if (errors) alert('The following error(s) occurred:\n' + errors);
  document.returnValue = (errors == '');
}
function callJavaScript(functionName) 
{
  return eval(functionName)
}
//-->
</script>)");
}

}  // namespace kelo
