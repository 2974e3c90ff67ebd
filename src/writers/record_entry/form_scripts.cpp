#include "writers/record_entry/form_scripts.h"

#include "writers/record_entry/form_names.h"

namespace kelo {
namespace {

constexpr std::string_view kEditorLoader = R"(<script language="Javascript1.2"><!-- // load htmlarea
_editor_url = "htmlarea/";                     // URL to htmlarea files
var win_ie_ver = parseFloat(navigator.appVersion.split("MSIE")[1]);
if (navigator.userAgent.indexOf('Mac')        >= 0) { win_ie_ver = 0; }
if (navigator.userAgent.indexOf('Windows CE') >= 0) { win_ie_ver = 0; }
if (navigator.userAgent.indexOf('Opera')      >= 0) { win_ie_ver = 0; }
if (win_ie_ver >= 5.5 || window.getSelection) {
  document.write('<scr' + 'ipt src="' +_editor_url+ 'editor.js"');
  document.write(' language="Javascript1.2"></scr' + 'ipt>');  
} else { document.write('<scr'+'ipt>function editor_generate() { return false; }</scr'+'ipt>'); }
// --></script>)";

}  // namespace

void writeEditorLoader(Printer& out) { out.lines(kEditorLoader); }

void writeFieldCheck(Printer& out, std::string_view form, const FieldFacts& field, const std::string& nullability,
                     bool openKey) {
  const std::string input = jsFormInput(form, field.name) + ".value";
  const std::string name = jsSingleQuotedText(field.name);
  const bool required = nullability == "Required";
  if (!required && !openKey) return;
  if (field.isNumeric()) {
    const std::string what = required ? "is numeric." : "is the primary key.";
    out.raw("      if (" + input + " == '' || isNaN(" + input + ")) errors += 'Field " + name + " " + what +
            "  Please enter a number in this field and try again.\\n'");
  } else if (field.isDate()) {
    out.raw("      if (" + input + " == '') errors += 'Field " + name +
            " is a date.  Please enter a date in this field and try again.\\n'");
  } else if (field.isText() || field.isMemo()) {
    out.raw("      if (" + input + " == '') " + input + " = \" \";");
  }
}

}  // namespace kelo
