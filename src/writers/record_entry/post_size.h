// A record too large for the web server to take back: PHP refuses a post
// longer than post_max_size before the update page runs, so a save of such
// a record would fail whatever the visitor typed. The PHP edit form adds up
// what it would post (each value as the browser sends it: its line breaks
// as CR LF, URL-encoded, with the form's own copies of it) and, when that
// exceeds post_max_size, says so above the form, naming the largest field,
// before the visitor types. ASP cannot read the web server's limit of a
// request from the page (the README says what a visitor sees then).
#pragma once

#include "generate/printer.h"
#include "writers/record_entry/edit_detail_facts.h"

namespace kelo {

class RunContext;

// PHP, inside the found record's block after the values the form carries
// are known ($keloWas, $keloSum, $keloLong): $keloPostNote, the note's
// text, or '' when the record fits.
void writePhpPostSizeCheck(Printer& out, const RunContext& run, const EditDetailFacts& facts);

// The note itself, above the form; nothing on ASP.
void writePostSizeNote(Printer& out, const RunContext& run);

}  // namespace kelo
