// What each input of the edit form showed, carried in the form beside the
// record's fingerprint (record_fingerprint.h), so that the update writes only the
// columns the visitor changed: a value left as it was shown is never
// written back, so '' stays '', NULL stays NULL, and the database's own
// ON UPDATE time stamps and triggers see only the visitor's change.
//
// The form carries, for each field it posts, a hidden keloWas_«posted»
// (no column posts a name starting with "kelo") holding what the form,
// left alone, posts for it: the value as shown (a text box's without line
// breaks, which the browser drops from it; a rich text as the editor was
// given it), a check box's "1" or "0" (the last of what a ticked box posts,
// as the update reads it: keloPosted on ASP), none for a yes/no that is
// not set (its box posts nothing
// until clicked). A form sent back from a refusal keeps the values of the
// form it came from. The update compares a posted value with its keloWas_
// value by one rule (keloUnchanged, the same in the form's check): line
// breaks taken as one (a browser sends a text area's as CR LF), a number
// or a date without the blanks around it, a number in any spelling of it
// (5 is 5.00). A form that carried no keloWas_ for a field it posts is
// compared with the value stored now, as the form shows it.
//
// A rich text the PHP form shows in full in its editor's box, and a text
// area's value past 8 KB, is carried as a digest instead (keloSum_«posted»:
// MD5 of the value as shown, its line breaks taken as one), so the form
// holds a long value once: the update and the form's check compare the
// digest of the posted value with it, which tells the same values apart as
// comparing the values does. The ASP pages carry the value (VBScript has
// no digest of its own).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generate/page_names.h"
#include "generate/printer.h"
#include "generate/run_options.h"
#include "writers/fields/entry_input.h"
#include "writers/record_entry/edit_detail_facts.h"

namespace kelo {

class RunContext;

// What the hidden inputs' names start with.
inline constexpr std::string_view kShownValuePrefix = PageParameters::kShownValuePrefix;

// The hidden input's name for a posted name.
std::string shownValueName(const std::string& posted);

// What the hidden digests' names start with, and one's name.
inline constexpr std::string_view kShownDigestPrefix = PageParameters::kShownDigestPrefix;
std::string shownDigestName(const std::string& posted);

// One value the form carries: the posted name, the script expression of
// the value as stored (its dates in the form's format) and the input that
// shows it.
struct ShownValue {
  std::string posted;
  std::string value;
  FieldInput input = FieldInput::TextInput;
};

// ASP: the mysql_date form the edit form shows a stored date and time in
// (on MySQL a date and time, on an Access file a Date/Time, in the
// project's date format with its time after the date); empty for a value
// shown as stored. The pages that compare with the form, or show a stored
// value beside a typed one, use the same.
std::string aspShownDateForm(const RunContext& run, Database database, const FieldGenerator& field);

// ASP: the VBScript of a stored value (`stored`) shown in such a form: on
// MySQL keloShownDate, which spells MySQL's text (its fraction of a second,
// a year below 100), on an Access file mysql_date of the driver's date.
std::string aspShownDateCall(Database database, const std::string& form, const std::string& stored);

// The edit form's script, PHP: $keloWas (posted name => value) from the
// record's variables; then, for a form sent back (inside the retry test),
// the values it carried.
void writePhpShownValues(Printer& out, const EditDetailFacts& facts);
void writePhpCarriedShownValues(Printer& out, const EditDetailFacts& facts);
// ASP: the same in the dictionary keloWas.
void writeAspShownValues(Printer& out, const EditDetailFacts& facts);
void writeAspCarriedShownValues(Printer& out, const EditDetailFacts& facts);
// The values as the form shows them, into the PHP array or the ASP
// dictionary named `into`.
void writePhpShownValueList(Printer& out, const std::vector<ShownValue>& values, std::string_view into);
void writeAspShownValueList(Printer& out, const std::vector<ShownValue>& values, std::string_view into);
// The hidden inputs, in the form.
void writeShownValueInputs(Printer& out, const RunContext& run, const EditDetailFacts& facts);

// The update page: keloUnchanged(posted name, sameValueCode), true when
// the posted value is the one the form showed, or, without its keloWas_,
// the one stored now as the page read it into keloWasStored (PHP: a
// function over $HTTP_POST_VARS; ASP: over Request.Form, a "\#" of the
// form's stripIt read as "#").
void writePhpUnchangedFunction(Printer& out);
void writeAspUnchangedFunction(Printer& out, bool stripIt);
// The edit form's check: keloUnchanged(box, its keloWas_ input,
// sameValueCode), the same rule in the browser; with digests, for a form
// that carries a rich text's keloSum_ instead; carriedOnce, for a form
// that carries some values once, with neither (the ASP form's rich text
// and long text areas): such a box is compared with its text as the page
// gave it, and a box the form does not show changes nothing.
void writeJsUnchangedFunction(Printer& out, bool digests, bool carriedOnce = false);
// Whether the ASP edit form carries a field's value once, without its
// keloWas_ (always a rich text, a text area past 8 KB).
bool aspCarriesOnce(const RunContext& run, const FormField& field);
// Whether the edit form may carry a field's value as a digest: a PHP form's
// rich-text editor box or text area.
bool formCarriesDigest(const RunContext& run, const FormField& field);
// Whether the edit form carries any of its fields' values as a digest, and
// so loads the site's digest script.
bool editFormCarriesDigest(const RunContext& run, const EditDetailFacts& facts);

}  // namespace kelo
