// The search form's head extras.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/browser_test.h"
#include "generate/page_names.h"
#include "writers/search_form/search_form_parts.h"
#include "generate/literals.h"

namespace kelo {
namespace {

// ASP: a value with a quote (or, on MySQL, a pound sign) is refused before
// the form is sent.
void writeAspValueChecks(Printer& out, const RunContext& run, const SearchFields& fields) {
  const bool mysql = run.options().sqlDialect() == Database::MySql;
  const auto poundMessage = [&] {
    if (!mysql) return;
    out.print(R"(
      var pcount = 0;
      var poundFound = 'One or more fields contains a pound symbol (#).  These characters are not allowed.\nPlease remove them and try again.\n';
    )");
  };
  const auto fieldChecks = [&] {
    for (const auto& field : fields) {
      const auto poundCheck = [&] {
        if (mysql) out.line("if («input».value.indexOf('#') != -1) {if (pcount == 0) errors += poundFound; pcount++;}");
      };
      // The posted name is the program's own, plain ASCII.
      out.print({{"input", jsFormInput(PageParameters::kSearchForm, PageNames::posted(field.name))}, {"poundCheck", poundCheck}}, R"(
        «poundCheck»
        if («input».value.indexOf('\'') != -1 || «input».value.indexOf('\"') != -1) {if (count == 0) errors += quoteFound; count++;}
      )");
    }
  };
  out.print({{"poundMessage", poundMessage}, {"fieldChecks", fieldChecks}}, R"(
    var count = 0;
    var quoteFound = 'One or more fields contains a single or double quote.  These characters are not allowed.\nPlease remove them and try again.\n';
    «poundMessage»

          «fieldChecks»
  )");
}

void writeValidationScript(Printer& out, const RunContext& run, const SearchFields& fields) {
  const auto valueChecks = [&] {
    if (!run.options().php()) writeAspValueChecks(out, run, fields);
  };
  out.print({{"valueChecks", valueChecks}}, R"(
    <script language="JavaScript">
    <!--
    function validateForm() 
    {
    var errors = '';
    «valueChecks»

       if (errors) alert('The following error(s) occurred:\n' + errors);

      document.returnValue = (errors == '');
    }

    function callJavaScript(functionName) 
    {
      return eval(functionName)
    }
    //-->
    </script>
  )");
}

}  // namespace

void writeSearchFormHead(Printer& out, const RunContext& run, const SearchFields& fields) {
  writeStyleLink(out, run);
  writeBrowserTest(out, ScriptSpacing::Blank);
  out.line("<script language=\"JavaScript1.2\" src=\"main.js\" type=\"text/javascript\"></script>");
  writeValidationScript(out, run, fields);
}

}  // namespace kelo
