// A drop-down whose list is too long for a page to send (more options than
// the site's listOptionsMost) is offered as a box the value is typed into,
// on the search, add and edit forms. The page learns which by reading the
// list's distinct values up to one past the most (LIMIT), never the whole
// list, and writes the box or the list; the add and update pages check a
// typed value against the list's table as a chosen one
// (record_entry/offered_value.h).
#pragma once

#include "generate/name_escapes.h"
#include "generate/printer.h"
#include "writers/common/field_facts.h"

namespace kelo {

// The box or the list, chosen as the page runs. box and list print each
// (HTML, between the page's script blocks). ASP asks its server as it
// spells SQL (server): MySQL by LIMIT, Access and SQL Server by TOP.
void writePhpLongListChoice(Printer& out, const LookupEntry& lookup, const Printer::Callback& box,
                            const Printer::Callback& list);
void writeAspLongListChoice(Printer& out, const LookupEntry& lookup, SqlNames server, const Printer::Callback& box,
                            const Printer::Callback& list);

// The box: a text input of the field's posted name holding value (an
// expression already HTML-encoded, between the script's echo marks).
void writeLongListBox(Printer& out, const std::string& field, const std::string& value);

}  // namespace kelo
