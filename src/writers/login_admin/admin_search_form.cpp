// The administration search form.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/login_admin/expected/CHANGES.md.

#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/login_admin_blocks.h"

namespace kelo {

void writeAdminSearchForm(RunContext& run) {
  auto sink = run.create("admin_edit_search_form" + run.pageExt());
  Printer out(*sink, run.vars());
  if (run.php()) {
    writePhpPageOpen(out, run);
    out.lines("\nsession_start();\n\n");
    writeAdminGuard(out, run, "admin_edit_search_form");
    out.raw("");
    out.line("«scriptClose»");
  } else {
    writeAspPageOpen(out);
    out.lines("Dim connect\nSession(\"" + loginKeys(run.options()).adminQuery + "\") = \"\"");
    writeAdminGuard(out, run, "admin_edit_search_form");
    out.raw("%>");
  }
  writeAdminPageHead(out, {.title = "/Login Edit search", .browserTest = true});
  writeAdminBodyOpen(out, run);
  out.line("<form method=\"POST\" action=\"admin_edit_search_results«pageExt»\">");
  writeAdminBoxOpen(out, "SEARCH INDIVIDUALS");
  writeUserRows(out, {.password = false, .privileges = true});
  writeBoxClose(out);
  out.lines(R"(  <tr>
    <td width="600" colspan="2"><div align="center"><input name='begin_search' type='hidden' id='begin_search' value='1'>
      <input type="submit" name="add" value="Search Users"></div></td>
  </tr>
</table>
<div align="center"><br>
<table width="540" border="0" cellspacing="0" cellpadding="0">
  <tr>
    <td><div align="left">
          Leave all fields blank to see all records. Enter information you may 
          know about the record you are searching for into any of the fields and 
          then click <b>Search</b>.<br>
          <br>
          Follow partial entries with the % symbol. For example, entering <b>A%</b> 
          into a field would narrow your search to records in which that field 
          contains text beginning with the letter <b>A</b>.</div>
    </td>
  </tr>
</table>
</div>
</form>)");
  writeGeneratedBanner(out, run);
  out.raw("</body>");
  out.raw("</html>");
  sink->close();
}

}  // namespace kelo
