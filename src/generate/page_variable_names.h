// The rule behind a generated page's script variables, which the page's
// naming authority (page_names.h) applies: a field whose name is already a
// safe variable name keeps it; one that clashes with a variable the pages
// keep for themselves, a keyword or a name the language reserves, or that
// is not a plain name at all ("first name", "order-no"), is written as its
// kfEncodedName. The names of the page's form inputs and of the database
// columns never change: only the variable does.
#pragma once

#include <string>
#include <string_view>

namespace kelo {

enum class ScriptLanguage { Php, VbScript };

// A name PHP takes after "$": an ASCII letter or "_", then ASCII letters,
// digits and "_".
bool isPlainPhpName(std::string_view name);

// "$this" and the arrays PHP itself fills ($_GET, $GLOBALS, ...).
bool isPhpReservedName(std::string_view name);

// Whether the language takes the name as a variable as it is: a plain name
// (isPlainPhpName, isPlainVbScriptName) that it does not reserve and that
// the generated pages do not keep for their own values. The one test behind
// scriptVariableName and PageNames.
bool keepsItsName(std::string_view name, ScriptLanguage language);

// "kf_" and the name with its ASCII letters and digits kept, "_" written
// "__" and every other byte "_" and two hex digits: a plain name that no two
// names share, for a variable or a posted field.
std::string kfEncodedName(std::string_view name);
// The same as a variable of the language: cut, at the end of a byte's code,
// to what VBScript takes where a long name needs more (more than 60 odd
// bytes); two names cut alike are told apart by the page (page_names.h).
std::string kfVariableName(std::string_view name, ScriptLanguage language);

// What a page puts after a ranged field's variable or posted name for the
// range's upper box, and before the picture field's variable for the
// picture's address on the detail page.
inline constexpr std::string_view kRangeUpperSuffix = "_range2";
inline constexpr std::string_view kPictureVariablePrefix = "img_";

// A name spelled like one a page derives from a field's (ends with
// "_range2", starts with "img_", letter case aside): such a column never
// keeps its name, so it cannot take the derived name of another.
bool spelledLikeDerivedName(std::string_view name);

// The script variable that holds the value of a table's column (or of
// any name the database gives) where no page name stands in its way: the
// name itself when it keepsItsName; any other name, whatever it holds
// (quotes, "$", brackets, "]", PHP or VBScript code), any name starting
// with "kf_" and any spelledLikeDerivedName becomes its kfVariableName.
// Without the "$" of PHP. A page hands it out through its PageNames.
//
// The names derived from it follow there: a range's upper bound is the
// variable and "_range2", the picture's address "img_" and the variable. A
// kept name never looks derived and an encoded one is never followed by
// "_range2" in another's encoding ("_r" is no byte's code), so no derived
// name is a column's variable or another derived one.
std::string scriptVariableName(std::string_view name, ScriptLanguage language);

// The key under which PHP hands over a posted field: it drops leading
// blanks and turns blanks, dots and an unmatched "[" into "_".
std::string phpRequestKey(std::string_view field);

}  // namespace kelo
