// How an ASP page puts a visitor's text into a single-quoted SQL text: one
// rule for every page that does, so no page escapes less than another.
#pragma once

#include <string>

namespace kelo {

// A VBScript expression's text made safe inside a single-quoted SQL text:
// "'" doubled, and on MySQL, where "\" escapes, "\" doubled first.
std::string aspSqlText(const std::string& expression, bool mysql);

}  // namespace kelo
