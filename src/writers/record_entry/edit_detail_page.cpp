// The record edit form: one record of the visitor's stored search, by its
// position, in a form that posts to the edit-update page, with PREVIOUS,
// NEXT and a delete button.
//
// Lines that differ from the page as it was first written, and why:
// - PHP opens every script block with "<?php" (short tags are off on a stock
//   PHP, which would send the script as text); the page's first line
//   includes kelo_compat.php (written by the frame).
// - itemNumber is a whole number from 0 up: PHP casts it with (int), ASP
//   takes it only when it is 1 to 9 digits (else 0) and converts it with
//   CLng (CInt overflowed past 32,767 records, also in the Move and the NEXT
//   test). Every later use
//   (the return page of the guard, the form's address, the navigation) gets
//   that number.
// - A record that is not at the position (deleted meanwhile, a position past
//   the end) gives "Record not found" with the way back and no form: ASP
//   failed on the empty recordset, PHP showed an empty form whose update ran
//   "WHERE key = ".
// - Values are HTML-encoded where they are written (htmlspecialchars with
//   ENT_QUOTES and a byte-transparent charset, Server.HTMLEncode), rich-text
//   memos included, so every value comes back unchanged when the form is
//   posted: ASP only turned '"' into "&quot;" (and then looked that text up
//   in the look-up table), so stored "&lt;" or "&nbsp;" came back changed.
//   The hidden loginID value is encoded for its single-quoted attribute. A
//   text area's value starts on the line after its tag, since browsers drop
//   a line break right after the tag and a value's own would be lost.
// - The key is URL-encoded in the form's address and in the delete link
//   (a key holding a quote could run script in the link).
// - Look-ups find the current value's display text with "=" and the value
//   escaped (mysql_real_escape_string; ASP doubles "'" and, on MySQL, "\"),
//   or, for a numeric field, only when the value is a number; "LIKE" took
//   "%" and "_" as wildcards. The display text starts empty on every
//   look-up. Whether the value is a number is decided by the field's own
//   type word (the linked type is not kept in project files), and option
//   values and texts are HTML-encoded (a '"' cut the value short, and the
//   next update stored the cut value).
// - One input per field: only the first look-up entry of a field gives a
//   list, and "loginID" gets only the hidden input (two inputs of one name
//   post two values). Field checks and the "#" escaping of ASP on MySQL
//   leave out fields without an input, whose absence stopped the script.
// - A field whose name is not a plain script name, is a keyword, or clashes
//   with a variable of the page gets a variable of its own ("f_..."); its
//   input keeps the field's name. Names that are not plain are quoted in
//   SQL, and the form's script addresses them through elements['...'].
// - The ASP Modify guard turns a missing or non-numeric privilege away
//   before comparing (a Null privilege passed "< 2"); both guards end the
//   page (Response.End, exit).
// - The form carries the session's change token in a hidden field and the
//   delete link carries it as a parameter; the update and delete pages
//   change nothing without it.
// - Without a stored search the page walks the search the results page
//   starts with, as the detail page does (PHP counts it once for NEXT).
// - Records per page is read as the results page reads it; without paging
//   the way back names page 1 (the page divided by zero or by the stored
//   count).
// - The rich-text editor loads in every browser that has window.getSelection,
//   not only in Internet Explorer 5.5 and later: the editor the run writes
//   works in today's browsers, which all got the plain text area.
// - The ASP page declares every variable once, the look-ups' display texts
//   with the page's other variables.
// - The frame flag is read from the page's own request, not the session
//   (where a related page loaded in a frame left it for the whole visit),
//   as on the detail page.
// - The ASP page counts the search with SELECT COUNT(*) and reads only the
//   record it shows (LIMIT on MySQL, MaxRecords elsewhere): it opened the
//   whole search to move to one record.

#include "writers/record_entry/edit_detail_page.h"

#include "generate/page_frame.h"
#include "generate/run_context.h"
#include "writers/record_entry/edit_detail_parts.h"

namespace kelo {

void writeEditDetailPage(RunContext& run) {
  const EditDetailFacts facts = editDetailFacts(run);

  PageMember member;
  member.suffix = "_edit_detail";
  member.baseInTitle = true;
  member.titleWord = " Edit Detail";
  member.overwrite =
      OverwriteQuestion{"Edit Detail Page already exists.  Do you wish to overwrite it.", 36, "File Exists"};
  member.bodyTag = BodyTag::EditFocus;
  member.closesRecordset = true;
  member.preamble = [&](Printer& out) {
    run.dialect().pick(writeEditDetailPhpScript, writeEditDetailAspScript)(out, run, facts);
  };
  member.head = [&](Printer& out) { writeEditDetailHead(out, run, facts); };
  member.body = [&](Printer& out) { writeEditDetailForm(out, run, facts); };
  writePageFrame(run, member);
}

}  // namespace kelo
