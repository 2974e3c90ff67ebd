// A rich text longer than the PHP edit form edits: the site's cleaner reads
// its first KELO_CLEAN_MOST bytes, so the editor would hold only that
// beginning, and a save would store it in place of the whole value. The
// form shows such a value read-only instead, its beginning and its size
// ("longer than this form edits: N bytes, left as stored"), and posts
// nothing for it: the update leaves a field the form did not send as it
// is, so the visitor's save writes the other fields and the long value
// stays byte for byte. The record's fingerprint still covers all of it.
// The ASP form does the same: its cleaner reads KeloCleanMost characters,
// and the note gives the value's size in UTF-8 bytes, as the form posts it.
// So does it for a value whose markup costs more to clean than the pages
// can pay (KeloCleanAffordable; stored by another program), its note
// naming that cost: in the editor it would be its text, every "<"
// escaped, posted back past the post's limit and stored as text.
#pragma once

#include <functional>
#include <string>

#include "generate/printer.h"
#include "writers/record_entry/edit_detail_facts.h"

namespace kelo {

class RunContext;

// Whether the form may hold a field's value only in part: a rich-text
// editor box.
bool editsOnlyPart(const RunContext& run, const EditField& field);

// What the record query selects besides the columns, as text of a
// double-quoted PHP string: each such field's stored length in bytes
// (keloLength_«posted»).
std::string phpLongValueLengths(const Printer& out, const RunContext& run, const EditDetailFacts& facts);

// From the record read: $keloLong[«posted»], the stored length of each such
// value longer than the cleaner reads.
void writePhpLongValues(Printer& out, const RunContext& run, const EditDetailFacts& facts);

// ASP: the same into the dictionary keloLong, counted by the site's
// keloUtf8Length (kelo_utf8_length.asp, included by the connection include);
// a value too costly to clean into keloTooCostly, with its cost.
void writeAspLongValues(Printer& out, const RunContext& run, const EditDetailFacts& facts);

// The field's input (input writes it), or the value read-only with its
// size when it is longer than the form edits.
void writeLongValueOr(Printer& out, const RunContext& run, const EditField& field, const std::function<void()>& input);

}  // namespace kelo
