// The writers' kit for names that the database gives: table and column
// names, and the labels that default to them. They are outside input like
// a visitor's request: a name is written through the routine of the place
// it goes into, never spliced by hand (scripts/check-writers fails on a
// name put into a template without one).
//
//   PHP single-quoted string      phpSingleQuotedText   ($Row['…'] keys too)
//   PHP double-quoted string      phpDoubleQuotedText
//   VBScript string               vbStringText
//   HTML text and attribute       htmlText
//   a field's label as HTML text  labelHtml (field_facts.h): as the author
//                                 typed it, a defaulted one through htmlText;
//                                 in an attribute or a script, the label's
//                                 text through that place's routine
//   JavaScript string             jsSingleQuotedText, jsDoubleQuotedText (.js files)
//   form input in a script        jsFormInput
//   URL parameter                 urlParameter
//   SQL identifier                sqlName: `name` on MySQL, [name] on Access
//                                 and SQL Server, the closing mark doubled;
//                                 phpSqlName / vbSqlName inside the page's
//                                 SQL string
//   SQL text (a name as a value)  sqlTextLiteral
//   script variable               scriptVariableName (Dialect::variable)
//
// A routine for one context leaves the text safe for that context only: a
// name in an SQL identifier inside a PHP string takes both, innermost first.
#pragma once

#include "generate/page_variable_names.h"
#include "writers/common/sql_names.h"
#include "generate/literals.h"
