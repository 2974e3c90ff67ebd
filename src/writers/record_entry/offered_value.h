// The add and update pages' check that a drop-down's posted value is one
// its list offers: the list's own table is asked for that one value (its
// value column, LIMIT 1), so a list of any length costs one indexed read,
// and a value the form never offered (a hand-made post) is refused by the
// field's name with nothing stored. An empty value is the field's own
// rule's (NULL, or required), never the list's.
#pragma once

#include <string>

#include "generate/printer.h"
#include "generate/run_options.h"
#include "writers/record_entry/record_facts.h"

namespace kelo {

// The field is posted from a drop-down (its first drop-down entry).
bool postsFromList(const RecordField& field);

// The lines after the field's value is taken (value, which appends to the
// statement or refuses): when value refused nothing and the field was
// posted not empty, the list is asked for it, and a value it does not
// hold is refused. label: the field's name in the script's string.
void writePhpOfferedCheck(Printer& out, const RecordField& field, const std::string& label,
                          const Printer::Callback& value);
void writeAspOfferedCheck(Printer& out, const RecordField& field, const std::string& label, Database database,
                          const Printer::Callback& value);

}  // namespace kelo
