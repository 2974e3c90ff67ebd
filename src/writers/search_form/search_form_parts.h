#pragma once

// The generators the search form page is made of, each writing its lines to
// the open page through the page's printer. The field facts are looked up
// once per page, for the search fields in list order.

#include <vector>

#include "generate/printer.h"
#include "writers/common/field_facts.h"

namespace kelo {

class RunContext;
class FieldGenerator;

using SearchFields = std::vector<FieldFacts>;

// The server script before anything else of the page.
void writeSearchFormScriptHeader(Printer& out, const RunContext& run, const SearchFields& fields);

// The head extras after the title: stylesheet link, input-box style,
// tooltip engine and the form's validation script.
void writeSearchFormHead(Printer& out, const RunContext& run, const SearchFields& fields);

// The page body: tooltip layer, header includes, the field table and the
// SEARCH button.
void writeSearchFormBody(Printer& out, const RunContext& run, const SearchFields& fields);

// The input controls of one field: look-up lists, check box, range pair, or
// a plain text box when none of these applies.
void writeSearchFieldInputs(Printer& out, const RunContext& run, const FieldGenerator& field);

// True when the ASP page may declare a variable named after the field: a
// plain VBScript name that is none of the page's own names, keywords or the
// objects and functions the page calls. Compared without letter case.
bool aspDeclarableName(const DbName& name);

}  // namespace kelo
