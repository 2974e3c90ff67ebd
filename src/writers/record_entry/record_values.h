// How the add and update pages take a posted field to SQL. The field kind's
// generator (FieldKindWriter::writePhpEntryValue, writeAspEntryValue) reads,
// checks and quotes the value; the pages give it what is theirs:
// - an optional field posted empty is NULL, or nothing at all where the
//   add leaves it to the database (emptyLeftOut); "0" and the text "NULL"
//   are values like any other; a required one (NOT NULL whatever its
//   default) posted empty is refused;
// - a value refused (empty and required, a number that is not one, a date
//   that is not a day) marks the request as not valid, and the page runs no
//   statement and shows its failure view;
// - an update leaves a field the form did not send as it is.
#pragma once

#include <string>

#include "generate/printer.h"
#include "writers/common/asp_sql_text.h"
#include "writers/record_entry/record_facts.h"

namespace kelo {

class RunContext;

// The lines that read the field's posted value and append its SQL value,
// followed by ",", to list (the list variable with its "$" in PHP), prefixed
// by prefix (the column and "=" in an update's SET list, nothing in an
// insert). A value that is not valid sets keloValid ($keloValid) to false
// and adds (ASP: a line of keloRefused) the reason in the visitor's words to $keloRefused: a
// required field left empty, a number that is not one, a date that is not
// a day in the chosen format. PHP keeps each text in $keloTexts (column =>
// label and value) for the length check. keepAbsent (an update): a field
// the request does not send is left out, so its column keeps its value.
void writePhpFieldValue(Printer& out, const RecordFacts& facts, const RecordField& field, const std::string& list,
                        const std::string& prefix, bool keepAbsent = false);
void writeAspFieldValue(Printer& out, const RecordFacts& facts, const RecordField& field, const std::string& list,
                        const std::string& prefix, bool keepAbsent = false);

// The key of the record to change, from key ($key), as it goes after
// "WHERE table.key = " into keloKeySql ($keloKeySql): a number only when it
// is one, a text escaped and quoted; empty (no statement) for an empty or
// non-numeric key. PHP: after the connection is open.
void writePhpKeySql(Printer& out, const RecordFacts& facts);
void writeAspKeySql(Printer& out, const RecordFacts& facts);

// "table.key", as a statement names the key column.
std::string phpKeyColumn(const Printer& out, const RecordFacts& facts);
std::string aspKeyColumn(const Printer& out, const RecordFacts& facts);


}  // namespace kelo
