// The generators the edit form page is made of, each writing its lines to
// the open page through the page's printer, from the facts worked out once
// for the page.
#pragma once

#include "generate/printer.h"
#include "writers/record_entry/edit_detail_facts.h"

namespace kelo {

class RunContext;

// The server script at the top of the page: the guard, the stored search,
// the record at the asked position and one variable per field.
void writeEditDetailAspScript(Printer& out, const RunContext& run, const EditDetailFacts& facts);
void writeEditDetailPhpScript(Printer& out, const RunContext& run, const EditDetailFacts& facts);

// The head: stylesheet, browser test, tooltip engine, editor loader and the
// form's checks.
void writeEditDetailHead(Printer& out, const RunContext& run, const EditDetailFacts& facts);

// The body: header includes, the form with its field rows, then the
// navigation and the way back.
void writeEditDetailForm(Printer& out, const RunContext& run, const EditDetailFacts& facts);

// The input of one field in its slot.
void writeEditFieldInput(Printer& out, const RunContext& run, const EditDetailFacts& facts, const EditField& field);

// PREVIOUS, "Delete This Record" and NEXT under the form.
void writeEditDetailNavigation(Printer& out, const RunContext& run);

// A field's value as the page writes it into an attribute or a text area:
// HTML-encoded; a rich-text memo's first through the allow-list cleaner, so
// the editor never starts with markup that would run in it.
std::string editValue(const RunContext& run, const std::string& var, bool richText = false);

}  // namespace kelo
