// The search form's head extras.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/browser_test.h"
#include "writers/search_form/search_form_parts.h"

namespace kelo {
namespace {

bool plainJsName(const std::string& name) {
  if (name.empty()) return false;
  auto start = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$'; };
  auto part = [&](char c) { return start(c) || (c >= '0' && c <= '9'); };
  if (!start(name[0])) return false;
  for (char c : name)
    if (!part(c)) return false;
  return true;
}

// How the script reaches a field's input.
std::string inputRef(const std::string& name) {
  if (plainJsName(name)) return "document.search." + name;
  std::string quoted;
  for (char c : name) {
    if (c == '\\' || c == '\'') quoted += '\\';
    quoted += c;
  }
  return "document.search['" + quoted + "']";
}

void writeValidationScript(Printer& out, const RunContext& run, const SearchFields& fields) {
  const bool asp = !run.options().php();
  const bool mysql = asp && run.options().mysqlServer;
  out.line("<script language=\"JavaScript\">");
  out.line("<!--");
  out.line("function validateForm() ");
  out.line("{");
  out.line("var errors = '';");
  if (asp) {
    out.line("var count = 0;");
    out.line("var quoteFound = 'One or more fields contains a single or double quote.  These characters are not "
             "allowed.\\nPlease remove them and try again.\\n';");
    if (mysql) {
      out.line("var pcount = 0;");
      out.line("var poundFound = 'One or more fields contains a pound symbol (#).  These characters are not "
               "allowed.\\nPlease remove them and try again.\\n';");
    }
    out.line("");
    for (const auto& field : fields) {
      out.set("input", inputRef(field.name));
      if (mysql) {
        out.line("      if («input».value.indexOf('#') != -1) {if (pcount == 0) errors += poundFound; pcount++;}");
      }
      out.line("      if («input».value.indexOf('\\'') != -1 || «input».value.indexOf('\\\"') != -1) "
               "{if (count == 0) errors += quoteFound; count++;}");
    }
  }
  out.line("");
  out.line("   if (errors) alert('The following error(s) occurred:\\n' + errors);");
  out.line("");
  out.line("  document.returnValue = (errors == '');");
  out.line("}");
  out.line("");
  out.line("function callJavaScript(functionName) ");
  out.line("{");
  out.line("  return eval(functionName)");
  out.line("}");
  out.line("//-->");
  out.line("</script>");
}

}  // namespace

void writeSearchFormHead(Printer& out, const RunContext& run, const SearchFields& fields) {
  writeStyleLink(out, run);
  writeBrowserTest(out, ScriptSpacing::Blank);
  out.line("<script language=\"JavaScript1.2\" src=\"main.js\" type=\"text/javascript\"></script>");
  writeValidationScript(out, run, fields);
}

}  // namespace kelo
