#include "writers/record_entry/form_scripts.h"

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "generate/literals.h"
#include "writers/record_entry/shown_values.h"
#include "writers/scripts/digest_script.h"
#include "writers/scripts/html_area_file_set.h"

namespace kelo {
namespace {

constexpr std::string_view kEditorLoader = R"(<script language="Javascript1.2"><!-- // load htmlarea
_editor_url = "htmlarea/";                     // URL to htmlarea files
var win_ie_ver = parseFloat(navigator.appVersion.split("MSIE")[1]);
if (navigator.userAgent.indexOf('Mac')        >= 0) { win_ie_ver = 0; }
if (navigator.userAgent.indexOf('Windows CE') >= 0) { win_ie_ver = 0; }
if (navigator.userAgent.indexOf('Opera')      >= 0) { win_ie_ver = 0; }
if (win_ie_ver >= 5.5 || window.getSelection) {)";

constexpr std::string_view kEditorLoaderEnd =
    R"(} else { document.write('<scr'+'ipt>function editor_generate() { return false; }</scr'+'ipt>'); }
// --></script>)";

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

constexpr std::string_view kValidationEnd = R"(
   if (errors) alert('The following error(s) occurred:\n' + errors);

  document.returnValue = (errors == '');
}

function callJavaScript(functionName) 
{
  return eval(functionName)
}
//-->
</script>)";

// The form's own stripIt, which the checks call on each box.
void writeStripItFunction(Printer& out, const EntryFormHead& head) {
  if (!head.stripIt) return;
  writeSpacedLines(out, kStripIt, head.spacing);
  // The add form has always had one more line of blanks after stripIt.
  if (head.spacing == ScriptSpacing::Blank) out.raw("    ");
}

// Each box's value stripped before the checks read it.
void writeStripInputs(Printer& out, const EntryFormHead& head) {
  if (!head.stripIt) return;
  const auto indent = out.withIndent(4);
  for (const auto& f : head.fields) {
    // The posted name is the program's own, plain ASCII.
    const std::string box = jsFormInput(head.form, f->posted());
    // The edit form shows a rich text longer than it edits without its box.
    const bool mayLack = head.form == PageParameters::kEditForm && f->input() == FieldInput::RichTextArea;
    out.print({{"input", box + ".value"}, {"end", head.stripItSemicolon ? ";" : ""}, {"test", mayLack ? "if (" + box + ") " : ""}},
              "«test»«input»=stripIt(«input»)«end»");
  }
}

// What the edit form's test of a changed value needs: a digest of a value
// the form does not carry whole, a value carried once.
struct ChangeTest {
  bool digests = false;
  bool carriedOnce = false;
};

// The edit form checks what the visitor changed, by the update's rule.
ChangeTest changeTest(const RunContext& run, const EntryFormHead& head) {
  ChangeTest change;
  if (head.form != PageParameters::kEditForm) return change;
  for (const auto& f : head.fields) {
    change.digests = change.digests || formCarriesDigest(run, *f);
    change.carriedOnce = change.carriedOnce || aspCarriesOnce(run, *f);
  }
  return change;
}

}  // namespace

void writeEntryFormBodyStart(Printer& out, const RunContext& run, HeaderForm header) {
  out.print({{"header", [&] { writeBodyHeaderBlock(out, run, header); }}, {"width", reportWidth(run)}, {"blank", " "}}, R"(
    <DIV id="TipLayer" style="visibility:hidden;position:absolute;z-index:1000;top:-100;"></DIV>
    <script language="JavaScript1.2" src="«pageBaseName»_style.js" type="text/javascript"></script>
    «header»
    <div align="center">«blank»
    <table width="«width»" cellpadding="0" cellspacing="0">)");
}

void writeEntryFormHead(Printer& out, const RunContext& run, const EntryFormHead& head) {
  const bool blank = head.spacing == ScriptSpacing::Blank;
  const auto editorLoader = [&] {
    if (!head.richText) return;
    writeEditorLoader(out);
    out.line("");
  };
  const auto emptyLine = [&] {
    if (blank) out.line("");
  };
  const ChangeTest change = changeTest(run, head);
  const auto digestScript = [&] {
    if (!change.digests) return;
    out.print({{"script", std::string(kDigestScript)}},
              R"(<script language="JavaScript1.2" src="«script»" type="text/javascript"></script>)");
  };
  const auto unchangedTest = [&] {
    if (head.form == PageParameters::kEditForm) writeJsUnchangedFunction(out, change.digests, change.carriedOnce);
  };
  const auto fieldChecks = [&] {
    for (const FormField* f : head.fields) writeFieldCheck(out, head.form, *f);
  };
  writeStyleLink(out, run);
  writeBrowserTest(out, head.spacing);
  out.print({{"editorLoader", editorLoader},
             {"stripIt", [&] { writeStripItFunction(out, head); }},
             {"emptyLine", emptyLine},
             {"stripInputs", [&] { writeStripInputs(out, head); }},
             {"digestScript", digestScript},
             {"unchangedTest", unchangedTest},
             {"fieldChecks", fieldChecks},
             {"validationEnd", [&] { writeSpacedLines(out, kValidationEnd, head.spacing); }},
             {"blank", " "}},
            R"(
    <script language="JavaScript1.2" src="main.js" type="text/javascript"></script>
    «digestScript»
    «editorLoader»
    <script language="JavaScript">
    <!--
    «stripIt»
    «unchangedTest»
    function validateForm()«blank»
    {
    var errors = '';
    «emptyLine»
    «stripInputs»
    «fieldChecks»
    «validationEnd»
    )");
}

void writeEditorLoader(Printer& out) {
  out.lines(kEditorLoader);
  // A tag for each of the editor's scripts, in the order each builds on
  // the ones before it (writers/scripts/html_area_file_set.h).
  const auto& names = htmlAreaFileNames();
  for (std::size_t i = 0; i < kHtmlAreaScriptCount; ++i) {
    const auto indent = out.withIndent(2);
    out.print({{"script", names[i]}}, R"(
      document.write('<scr' + 'ipt src="' +_editor_url+ '«script»"');
      document.write(' language="Javascript1.2"></scr' + 'ipt>');  
    )");
  }
  out.lines(kEditorLoaderEnd);
}

void writeFieldCheck(Printer& out, std::string_view form, const FormField& field) {
  const bool required = field.nullability == Nullability::Required;
  if (!required && !field.openKey) return;
  // Only a kind that checks its value gets a check (a check box always
  // posts 0 or 1: there is nothing to check).
  const FieldGenerator& kind = field.generator();
  if (!kind.checksEntry()) return;
  const auto indent = out.withIndent(6);
  const std::string input = jsFormInput(form, field.posted());  // a plain ASCII name
  const EntryCheck check{.input = input + ".value", .name = field.name(), .required = required};
  // The edit form checks what the visitor changed, as the update page tells
  // it: a value the record already holds (a NOT NULL text, text area or
  // drop-down holding '') is not the visitor's to mend.
  if (form != PageParameters::kEditForm) {
    kind.writeEntryCheck(out, check);
    return;
  }
  out.print({{"box", input},
             {"was", jsFormInput(form, shownValueName(field.posted()))},
             {"as", sameValueCode(kind.sameValue())},
             {"check", [&] { kind.writeEntryCheck(out, check); }}},
            R"(
    if (!keloUnchanged(«box», «was», '«as»')) {
    «check»
    })");
}

}  // namespace kelo
