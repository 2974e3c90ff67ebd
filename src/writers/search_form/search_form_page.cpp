// The search form page.
//
// Lines that differ from the page as it was first written, and why:
// - PHP opens every script block with "<?php" (also the look-up blocks and
//   the option lines): a stock PHP has short tags off and would send the
//   page's source as text.
// - PHP: the page's first line includes kelo_compat.php (written by the
//   frame), which gives PHP 8 the mysql_* calls, session_register and
//   $HTTP_SESSION_VARS the page uses.
// - Login guard: the redirect to the login form is followed by "exit;" (PHP)
//   or "Response.End" (ASP), so a visitor without the view privilege gets
//   nothing of the page.
// - PHP login guard: the last "else" branch is closed with "}"; without it
//   the page did not parse when the guard was on.
// - Look-up lists: each option's value and text are HTML-encoded
//   (Server.HTMLEncode, htmlspecialchars with ENT_QUOTES), since the linked
//   table's rows may come from visitors through the add pages; an empty
//   (NULL) column reads as empty text.
// - ASP: the "Dim «field»" and "«field» = Trim(Request(...))" lines are left
//   out for a field whose name is not a plain VBScript name, is one of the
//   page's own names, a keyword or an object or function the page calls, or
//   repeats an earlier field: the script would not compile. The page does
//   not use these values.
// - The validation script reaches a field whose name is not a JavaScript
//   name as document.search['«field»'].
// - With no search field the body tag has no onLoad focus (the frame).

#include "writers/search_form/search_form_page.h"

#include "generate/page_frame.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "writers/search_form/search_form_parts.h"

namespace kelo {

void writeSearchFormPage(RunContext& run) {
  const SearchFields fields = fieldFactsOf(run.model, run.model.frmFields.searchColumnsList);

  PageMember member;
  member.suffix = "_search_form";
  member.baseInTitle = true;
  member.titleWord = " Search";
  member.overwrite = OverwriteQuestion{"The Search Form Page already exists.  Overwrite it.", 36, "File Exists"};
  member.bodyTag = BodyTag::SearchFocus;
  member.preamble = [&](Printer& out) { writeSearchFormScriptHeader(out, run, fields); };
  member.head = [&](Printer& out) { writeSearchFormHead(out, run, fields); };
  member.body = [&](Printer& out) { writeSearchFormBody(out, run, fields); };
  writePageFrame(run, member);
}

}  // namespace kelo
