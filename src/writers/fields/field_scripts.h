#pragma once

// The scripts the field kinds share, for the kinds' own files only (pages
// ask a field through its FieldGenerator). The pieces print the field's
// names the generator installed (or, for a range's upper bound, the kind's
// upperFrame) and the page frame's «table»; the entry pieces also where
// the value goes, which the entry value members install from the page's
// PhpEntryTarget or AspEntryTarget (field_kind_inputs.h).

#include <string>
#include <string_view>

#include "generate/page_names.h"
#include "generate/printer.h"
#include "writers/common/field_facts.h"
#include "writers/common/label_text.h"
#include "writers/fields/field_rules.h"

namespace kelo::field_scripts {

// --- Search criteria.

// The field's name in a search refusal: its label, or the column's name
// without one.
OutsideText searchLabel(const FieldFacts& field);
// A range's box in a refusal: the label and the box, as the search form
// names it ("Price (Lower)", "Price (Upper)"); the label alone without a
// range.
OutsideText searchBoxLabel(const FieldFacts& field, bool upper);

// ASP: newID = 1 when the variable holds a criterion.
void writeAspNewSearchTest(Printer& out, std::string_view var);
// ASP: a text criterion that can find nothing (the page's
// keloUnsearchable) named in keloRefused and left out of the search.
void writeAspTextReadCheck(Printer& out, const OutsideText& label);
// ASP: a yes/no criterion, "1", "0", empty (Any) or a forged value that
// finds nothing.
void writeAspCheckBoxCondition(Printer& out);

// With a date and time, a day is the span from its midnight up to the next
// day's: open and close stand around a day to give the next one in the
// server's SQL.
struct NextDay {
  std::string_view open;
  std::string_view close;
};
// ASP: «col» equal to the criterion or, for a range, at least its lower
// bound, at most its upper or between both, quoted with `mark` and made
// safe by the function `safe`. A lower bound that came without an upper one
// under its name (a related table's link) is the value itself.
void writeAspEqualOrBetween(Printer& out, const FieldNames& names, bool range, std::string_view mark,
                            std::string_view safe, const NextDay& nextDay = {});

// PHP: the read of one criterion, plain, as a number or as a date. A number
// that cannot be read or does not fit its column (keloUnfit), or a date
// that is not a day in the chosen format, adds its refusal, the field named
// by label, to $keloRefused, and the search finds nothing.
void writePhpReadBlock(Printer& out, const PhpSource& from);
void writePhpNumberReadBlock(Printer& out, const PhpSource& from, const OutsideText& label);
// A text criterion that can find nothing (keloUnsearchable: not UTF-8, a
// control character, longer than its column holds) is refused by its
// label before it is escaped or searched for, and searches as if left empty.
void writePhpTextReadBlock(Printer& out, const PhpSource& from, const OutsideText& label);
// withTime: a date and time, which also takes a time after the date (the
// criterion is then that moment, year-month-day hours:minutes:seconds).
void writePhpDateReadBlock(Printer& out, const SearchRules& rules, const PhpSource& from, const OutsideText& label,
                           bool withTime = false);
// A time of day, hours:minutes and perhaps seconds.
void writePhpTimeReadBlock(Printer& out, const SearchRules& rules, const PhpSource& from, const OutsideText& label);

// PHP: «col» like the criterion (the visitor's % and _ taken literally),
// equal to it (a number), or (ranged) at least the lower bound, at most the
// upper or between both.
void writePhpLikeCondition(Printer& out, const PhpSource& from);
// PHP: «col» equal to the quoted criterion (a time of day).
void writePhpEqualCondition(Printer& out, const PhpSource& from);
void writePhpNumberCondition(Printer& out, const PhpSource& from);
void writePhpRangeCondition(Printer& out, const FieldFacts& field, const PhpSource& from);

// --- The add and update pages' values.

// A text checked against its column, then quoted.
void writePhpTextEntry(Printer& out, const FieldNames& names, const EntryRules& rules, const PhpEntryTarget& target);
void writeAspTextEntry(Printer& out, const FieldNames& names, const EntryRules& rules, const AspEntryTarget& target);
// PHP: «var» escaped and quoted into the list.
void writePhpQuotedValue(Printer& out, const PhpEntryTarget& target);
// A value the visitor typed: read (PHP: as it came, cleaned when rich
// text; ASP: by `read`), tested for empty (rules.empty) and else written by
// `given`. text: PHP keeps it for the database's length refusal.
void writePhpTypedEntry(Printer& out, const FieldNames& names, const EntryRules& rules, const PhpEntryTarget& target,
                        bool text,
                        const Printer::Callback& given);
void writeAspTypedEntry(Printer& out, const FieldNames& names, const EntryRules& rules, const Printer::Callback& read,
                        const Printer::Callback& given);
// The posted value read into «var» as it came (PHP: an array or a missing
// value reads as empty).
void writePhpPlainRead(Printer& out);
void writeAspPlainRead(Printer& out);
// A number's read: without the blanks around it, as the update compares it
// (keloUnchanged).
void writeAspTrimmedRead(Printer& out);

}  // namespace kelo::field_scripts
