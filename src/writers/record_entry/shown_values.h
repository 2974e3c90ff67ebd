// What each input of the edit form showed, carried in the form beside the
// record's fingerprint (shown_record.h), so that the update writes only the
// columns the visitor changed: a value left as it was shown is never
// written back, so '' stays '', NULL stays NULL, and the database's own
// ON UPDATE time stamps and triggers see only the visitor's change.
//
// The form carries, for each field it posts, a hidden keloWas_«posted»
// (no column posts a name starting with "kelo") holding what the form,
// left alone, posts for it: the value as shown (a text box's without line
// breaks, which the browser drops from it; a rich text as the editor was
// given it), a check box's "1" or "0" (ASP: "0, 1" ticked, as both its
// inputs come), none for a yes/no that is not set (its box posts nothing
// until clicked). A form sent back from a refusal keeps the values of the
// form it came from. The update compares a posted value with its keloWas_
// value, line breaks taken as one (a browser sends a text area's as CR LF).
#pragma once

#include <string>

#include "generate/printer.h"
#include "writers/record_entry/edit_detail_facts.h"

namespace kelo {

class RunContext;

// The hidden input's name for a posted name.
std::string shownValueName(const std::string& posted);

// The edit form's script, PHP: $keloWas (posted name => value) from the
// record's variables; then, for a form sent back (inside the retry test),
// the values it carried.
void writePhpShownValues(Printer& out, const EditDetailFacts& facts);
void writePhpCarriedShownValues(Printer& out, const EditDetailFacts& facts);
// ASP: the same in the dictionary keloWas.
void writeAspShownValues(Printer& out, const EditDetailFacts& facts);
void writeAspCarriedShownValues(Printer& out, const EditDetailFacts& facts);
// The hidden inputs, in the form.
void writeShownValueInputs(Printer& out, const RunContext& run, const EditDetailFacts& facts);

// The update page: keloUnchanged(posted name), true when the posted value
// is the one the form showed (PHP: a function over $HTTP_POST_VARS; ASP:
// over Request.Form, a "\#" of the form's stripIt read as "#").
void writePhpUnchangedFunction(Printer& out);
void writeAspUnchangedFunction(Printer& out, bool stripIt);

}  // namespace kelo
