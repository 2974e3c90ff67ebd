#include "writers/record_entry/shown_values.h"

#include "generate/run_context.h"
#include "generate/literals.h"

namespace kelo {
namespace {

// The fields the form posts a value for: each input, and the hidden
// "loginID".
bool posts(const EditField& f) { return f.shown() && (f.input != FieldInput::None || f.loginId); }

bool checkBox(const EditField& f) {
  return f.input == FieldInput::ListedCheckBox || f.input == FieldInput::BooleanCheckBox;
}

// The quoted list of the posted names, for a loop over them.
std::string postedList(const EditDetailFacts& facts, const char* separator) {
  std::string list;
  for (const auto& f : facts.fields) {
    if (!posts(f)) continue;
    if (!list.empty()) list += separator;
    list += "\"" + f.posted() + "\"";
  }
  return list;
}

}  // namespace

std::string shownValueName(const std::string& posted) { return "keloWas_" + posted; }

void writePhpShownValues(Printer& out, const EditDetailFacts& facts) {
  out.line("$keloWas = array();");
  for (const auto& f : facts.fields) {
    if (!posts(f)) continue;
    const auto scope = out.withVars({{"posted", f.posted()}, {"v", "$" + f.var}});
    if (checkBox(f)) {
      out.print(R"(
        if («v» !== null)
             $keloWas['«posted»'] = «v» == 1 ? '1' : '0';)");
    } else if (f.input == FieldInput::TextInput) {
      out.print(R"($keloWas['«posted»'] = str_replace(array("\r", "\n"), '', (string)«v»);)");
    } else if (f.input == FieldInput::RichTextArea) {
      out.print(R"($keloWas['«posted»'] = kelo_clean_html((string)«v»);)");
    } else {
      out.print(R"($keloWas['«posted»'] = (string)«v»;)");
    }
  }
}

void writePhpCarriedShownValues(Printer& out, const EditDetailFacts& facts) {
  out.print({{"names", postedList(facts, ", ")}}, R"(
    $keloWas = array();
    foreach (array(«names») as $keloWasName)
         if (isset($HTTP_POST_VARS['keloWas_' . $keloWasName]) && is_string($HTTP_POST_VARS['keloWas_' . $keloWasName]))
              $keloWas[$keloWasName] = $HTTP_POST_VARS['keloWas_' . $keloWasName];)");
}

void writeAspShownValues(Printer& out, const EditDetailFacts& facts) {
  out.line(R"(Set keloWas = Server.CreateObject("Scripting.Dictionary"))");
  for (const auto& f : facts.fields) {
    if (!posts(f)) continue;
    const auto scope = out.withVars({{"posted", f.posted()}, {"v", f.var}});
    if (checkBox(f)) {
      // A yes/no column may read as True.
      const std::string test = f.input == FieldInput::BooleanCheckBox ? f.var + " = 1 or " + f.var + " = true" : f.var + " = 1";
      out.print({{"test", test}}, R"(
        If Not IsNull(«v») Then
             If «test» Then keloWas("«posted»") = "0, 1" Else keloWas("«posted»") = "0"
        End If)");
    } else if (f.input == FieldInput::TextInput) {
      out.print(R"(keloWas("«posted»") = Replace(Replace(«v» & "", vbCr, ""), vbLf, ""))");
    } else if (f.input == FieldInput::RichTextArea) {
      out.print(R"(keloWas("«posted»") = KeloCleanHtml(«v» & ""))");
    } else {
      out.print(R"(keloWas("«posted»") = «v» & "")");
    }
  }
}

void writeAspCarriedShownValues(Printer& out, const EditDetailFacts& facts) {
  out.print({{"names", postedList(facts, ", ")}}, R"(
    keloWas.RemoveAll
    For Each keloWasName In Array(«names»)
         If Request.Form("keloWas_" & keloWasName).Count = 1 Then keloWas(keloWasName) = Request.Form("keloWas_" & keloWasName) & ""
    Next)");
}

void writeShownValueInputs(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  const bool php = run.dialect().php();
  for (const auto& f : facts.fields) {
    if (!posts(f)) continue;
    // The posted name is the program's own, plain ASCII.
    out.print({{"posted", f.posted()}, {"name", shownValueName(f.posted())}},
              php ? R"(<?php if (isset($keloWas['«posted»'])) { ?><input type="hidden" name="«name»" value="<?=htmlspecialchars($keloWas['«posted»'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>)"
                  : R"(<% If keloWas.Exists("«posted»") Then %><input type="hidden" name="«name»" value="<%=Server.HTMLEncode(keloWas("«posted»"))%>"><% End If %>)");
  }
}

void writePhpUnchangedFunction(Printer& out) {
  out.print(R"(
    // The visitor left the field as the form showed it: its column is not
    // written (line breaks taken as one, as browsers send them as CR LF).
    function keloUnchanged($name)
    {
         global $HTTP_POST_VARS;
         $was = 'keloWas_' . $name;
         if (!isset($HTTP_POST_VARS[$name], $HTTP_POST_VARS[$was]) || !is_string($HTTP_POST_VARS[$name]) || !is_string($HTTP_POST_VARS[$was]))
              return false;
         return preg_replace('/\r\n?/', "\n", $HTTP_POST_VARS[$name]) === preg_replace('/\r\n?/', "\n", $HTTP_POST_VARS[$was]);
    }
  )");
}

void writeAspUnchangedFunction(Printer& out, bool stripIt) {
  out.print({{"typed", stripIt ? R"(Replace(Request.Form(name) & "", "\#", "#"))" : R"(Request.Form(name) & "")"}}, R"(
    ' The visitor left the field as the form showed it: its column is not
    ' written (line breaks taken as one, as browsers send them as CR LF).
    Function keloUnchanged(name)
         keloUnchanged = False
         If Request.Form(name).Count > 0 And Request.Form("keloWas_" & name).Count = 1 Then
              keloUnchanged = keloLines(«typed») = keloLines(Request.Form("keloWas_" & name) & "")
         End If
    End Function
    Function keloLines(v)
         keloLines = Replace(Replace(v, vbCrLf, vbLf), vbCr, vbLf)
    End Function
  )");
}

}  // namespace kelo
