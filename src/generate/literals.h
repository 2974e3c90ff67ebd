#pragma once

// A designer's value written inside a string literal of a generated file:
// whatever it holds (quotes, "$", "\", ";"), it stays the same text at run
// time and cannot end the literal early.

#include <string>
#include <string_view>

namespace kelo {

// The inside of a PHP single-quoted literal: "\" and "'" escaped.
std::string phpSingleQuotedText(std::string_view value);

// The inside of a PHP double-quoted literal: "\", "\"" and "$" escaped.
std::string phpDoubleQuotedText(std::string_view value);

// The inside of a VBScript string literal: '"' doubled, and "%>", which
// ends an ASP script block even inside a string, split as %" & ">.
std::string vbStringText(std::string_view value);

// The text with "&", "<", ">", '"' and "'" written as entities, for an
// attribute value or the text of an element.
std::string htmlText(std::string_view text);

// The inside of a JavaScript single-quoted string: "\" and "'" escaped, "<"
// written as \x3C so that no "</script>" ends the script block.
std::string jsSingleQuotedText(std::string_view text);

// A name compared as a value in SQL (information_schema's TABLE_NAME):
// the inside of a single-quoted SQL text with "'" doubled and "\" doubled,
// which no server reads as the end of the text.
std::string sqlTextLiteral(std::string_view text);

// A URL parameter's name or value: every byte but ASCII letters, digits,
// "-", "_", "." and "~" written as "%" and two hex digits (a blank too),
// as PHP's rawurlencode does, so the text reads back the same from the
// address whatever it holds. Inside an HTML attribute it needs no more.
std::string urlParameter(std::string_view text);

// A form's input named after a field as a script expression:
// "document.edit.name", or "document.edit.elements['first name']" for a
// name that is not a JavaScript identifier.
std::string jsFormInput(std::string_view form, std::string_view field);

// The inside of a JavaScript double-quoted string: "\\", '"' and control
// characters escaped, "</" written "<\/" so that the text stays harmless
// even inside a page's script block.
std::string jsDoubleQuotedText(std::string_view text);

// True when JavaScript takes the name after a dot: letters, digits, "_" and
// "$", not starting with a digit.
bool plainJsName(std::string_view name);

// An ODBC connection-string value. One that could split the string or be
// trimmed by the driver (";", "{", "}", "=", blanks at either end) is put
// in braces with "}" doubled; any other value, the empty one included, is
// written as it is.
std::string odbcValue(std::string_view value);

}  // namespace kelo
