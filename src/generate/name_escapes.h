// The escaping contexts: how outside text (a table's or column's name, a
// label that defaults to one, a value the designer typed) is written into
// each kind of place in a generated page. A writer hands such text to the
// printer as OutsideText, and the template names the context after a colon:
//
//   «v:php»      PHP single-quoted string ($Row['…'] keys too)  phpSingleQuotedText
//   «v:phpq»     PHP double-quoted string                       phpDoubleQuotedText
//   «v:vb»       VBScript string                                vbStringText
//   «v:html»     HTML text and attribute value                  htmlText
//   «v:js»       JavaScript single-quoted string                jsSingleQuotedText
//   «v:jsq»      JavaScript double-quoted string (.js files)     jsDoubleQuotedText
//   «v:url»      URL parameter                                  urlParameter
//   «v:sqlid»    SQL identifier: `name` on MySQL, [name] on     sqlName
//                Access and SQL Server (the printer knows which)
//   «v:sqltext»  SQL text (a name compared as a value)          sqlTextLiteral
//
// A context leaves the text safe for its own place only: where places nest,
// the template names each, innermost first: «col:sqlid,phpq» is an SQL name
// inside the PHP string that holds the query. A list of outside texts is
// written by the printer too (Printer::joined), each element through the
// contexts its own template names; the routines themselves (in literals.h
// and sql_names.h) are called from here and by no writer. Labels as the author typed them are page
// code (labelHtml, field_facts.h); script variables and posted names come
// from the page's naming (page_variable_names.h, form_names.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelo {

// Text from outside the program: a table's or column's name, a label that
// defaults to one, a value the designer typed. A template writes it only
// through the escaping context it names («label:html»), never bare.
struct OutsideText {
  std::string text;
};

// The text written through one context; none for a name that is no context.
// mysqlNames: the page's database quotes SQL names as MySQL does.
std::optional<std::string> escapeInContext(std::string_view context, std::string_view text, bool mysqlNames);

// Outside text written through the contexts listed innermost first, as a
// placeholder names them after its colon ("sqlid,phpq"): for page text a
// writer builds before any printer of its page exists (the facts of a page,
// a fixed search). A context that is none is a programming error and
// throws std::logic_error.
std::string writtenInContexts(const OutsideText& text, std::string_view contexts, bool mysqlNames);

}  // namespace kelo
