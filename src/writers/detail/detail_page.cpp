// The record detail page.
//
// Lines that differ from the page as it was first written, and why:
// - PHP opens every script block with "<?php" (short tags are off on a stock
//   PHP, which would send the script as text), and the page's first line
//   includes kelo_compat.php (written by the frame). Where the page built
//   "<?=" from the script opener (the related-records value) it writes
//   "<?=" itself.
// - Request values never change the SQL:
//   - itemNumber is a whole number from 0 up: PHP casts it with (int), ASP
//     takes it only when it is 1 to 9 digits (else 0) and converts it with
//     CLng (CInt overflowed past 32,767 records, also in the Move and the
//     NEXT test). A position past the end of the search is moved back to
//     the last record (PHP by the stored count, ASP by a count of the
//     search).
// - ASP counts the search with SELECT COUNT(*) and reads only the shown
//   record (MySQL: LIMIT; elsewhere MaxRecords), where it read the whole
//   search to move to one record.
//   - A numeric key is cast with (int) (PHP) or taken only when it is a
//     whole number (ASP); a text key is escaped: mysql_real_escape_string
//     (PHP), "'" doubled and, on MySQL, "\" doubled first (ASP).
//   - The PHP key starts empty, so an edit request without a key reads no
//     record instead of using an undefined variable.
// - Values written into the page are HTML-encoded (htmlspecialchars with
//   ENT_QUOTES, Server.HTMLEncode), apart from memo fields edited with the
//   HTML editor, whose HTML is the point; the picture file name too, with
//   "'" encoded for the popup link's single-quoted address. The key in the
//   edit link and the related-records values are URL-encoded; an empty
//   (NULL) value reads as empty text.
// - The PHP view guard ends the page with "exit;" after each redirect (the
//   page went on and sent the record with the redirect); the ASP guard with
//   "Response.End". The ASP return address joins the position with CStr,
//   since the position is now a number.
// - A record that is not there (an empty search, a stale position, a key
//   that matches nothing or is not a number) sends the visitor back to the
//   results page instead of failing with a script error.
// - A visitor without a stored search (a lost session, a bookmarked page,
//   the ASP search form clears it) gets the search the results page starts
//   with: the fixed conditions and the default order. The ASP page opened
//   an empty query and failed; the PHP page listed the whole table,
//   conditions included.
// - A link shows the record its key names: when the record at the link's
//   place is another one (the visitor re-sorted or changed the search since,
//   in another tab, say) the page reads the record by its key (cast or
//   escaped as above) and takes its place in the search from the database
//   (PHP: ROW_NUMBER() over the search's order; ASP: the search's keys read
//   up to it), so PREVIOUS, NEXT and the back link go on from there. A key
//   that names no record sends the visitor back to the results. PHP counts
//   the search when the session keeps no count (a fresh session, a
//   bookmark), so NEXT shows there too.
// - The frame flag is read from the page's own request, not the session
//   (where a related page loaded in a frame left it for the whole visit).
// - Records per page is read exactly as the results page reads it. Without
//   it (or with a value that turns the results page's paging off) the
//   results page has one page, so the back link names page 1: the page
//   divided by the stored record count, which is 0 for one record.
// - ASP declares every variable once: two relations on the same field, or
//   a field named like one of the script's own variables, declared it twice
//   and the page did not compile. Each relation field gets one variable.
// - Currency formatting is limited to detail fields, each formatted once:
//   ASP used undeclared variables for the others, and a second
//   number_format of the formatted text fails on PHP 8. PHP formats
//   number_format((float) ...), so an empty (NULL) amount is no deprecated
//   input on PHP 8.1 and later.
// - ASP after an edit (records read by key) takes the picture and the key of
//   the edit link from that record, not from the record at the stored
//   position, which may be another one; the script sets `key` from the shown
//   record.
// - The picture variable is empty when the record has no picture (empty or
//   one blank), and the pictures test it: the page tested the picture
//   field's own variable, which exists only when the picture is a detail
//   field (ASP failed, PHP never showed it).
// - PHP's NEXT after an edit that changed the record count clears the
//   session flag too, so NEXT moves on again (it stayed on the same record
//   for the rest of the session).

#include "writers/detail/detail_page.h"

#include "generate/page_frame.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/detail/detail_parts.h"

namespace kelo {

void writeDetailPage(RunContext& run) {
  const DetailFacts facts = detailFacts(run);

  PageMember member;
  member.suffix = "_detail";
  member.baseInTitle = true;
  member.titleWord = " Detail";
  member.overwrite = OverwriteQuestion{"Detail Page already exists.  Do you wish to overwrite it.", 36, "File Exists"};
  member.bodyTag = BodyTag::LinkColours;
  member.preamble = [&](Printer& out) {
    if (run.php()) {
      writeDetailPhpScript(out, run, facts);
    } else {
      writeDetailAspScript(out, run, facts);
    }
  };
  member.head = [&](Printer& out) { writeStyleLink(out, run); };
  member.body = [&](Printer& out) {
    writeDetailFields(out, run, facts);
    writeDetailRelations(out, run, facts);
    writeDetailNavigation(out, run, facts);
  };
  writePageFrame(run, member);
}

}  // namespace kelo
