// How an ASP page puts a visitor's text into a single-quoted SQL text: one
// rule for every page that does, so no page escapes less than another.
#pragma once

#include <string>

#include "generate/run_options.h"

namespace kelo {

class Printer;

// A VBScript expression's text made safe inside a single-quoted SQL text:
// "'" doubled, and on MySQL, where "\" escapes, "\" doubled first.
std::string aspSqlText(const std::string& expression, Database database);

// The same rule applied to a variable in place, one statement a line
// ("name = Replace(name, ...)").
void writeAspSqlTextInPlace(Printer& out, const std::string& variable, Database database);

}  // namespace kelo
