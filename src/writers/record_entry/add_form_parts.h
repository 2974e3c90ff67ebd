// The generators the add form is made of, from the facts worked out once
// for the page.
#pragma once

#include "generate/printer.h"
#include "writers/record_entry/add_form_facts.h"

namespace kelo {

class RunContext;

// The head: stylesheet, browser test, tooltip engine, editor loader and the
// form's checks.
void writeAddFormHead(Printer& out, const RunContext& run, const AddFormFacts& facts);

// The body: header includes, the form with its empty field rows and the
// change token.
void writeAddFormBody(Printer& out, const RunContext& run, const AddFormFacts& facts);

}  // namespace kelo
