#include "writers/common/browser_test.h"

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

}  // namespace

void writeSpacedLines(Printer& out, std::string_view block, ScriptSpacing spacing) {
  while (true) {
    const std::size_t end = block.find('\n');
    const std::string_view line = block.substr(0, end);
    if (!(line.empty() && spacing == ScriptSpacing::Compact)) out.raw(line);
    // A final '\n' ends the last line and adds no empty line.
    if (end == std::string_view::npos || end + 1 == block.size()) return;
    block.remove_prefix(end + 1);
  }
}

void writeBrowserTest(Printer& out, ScriptSpacing spacing) { writeSpacedLines(out, kBrowserTest, spacing); }

}  // namespace kelo
