// The names under which the add, edit and search forms post their fields,
// and the add, update and results pages (and the detail page's links to a
// related results page, which names the column) read them back; a range's upper box is the posted
// name and "_range2".
//
// A column's name goes into the form as it is only when every place on the
// way keeps it: PHP turns blanks, dots and "[" of a posted name into "_" or
// an array key, ASP compares names without letter case, and the pages read
// parameters of their own (PageParameters in page_names.h: "screen",
// "pageNumber", "key", "itemNumber", the forms' "add", "submit" and
// "begin_search"; "keloToken", "keloRetry"), nor one spelled like a
// range's upper box ("price_range2", which a ranged "price" posts).
// Any other name is posted as its kfEncodedName (page_variable_names.h):
// two columns never share a posted name, and the page maps it back to its
// column. A
// name starting with "kf_" or "kelo" is written that way too, so neither a
// written name nor one of the pages' own can be taken by a column.
#pragma once

#include <string>
#include <string_view>

namespace kelo {

// The name the forms post the column's value under: plain ASCII letters,
// digits and "_", safe as it is in HTML, JavaScript, PHP and VBScript.
std::string postedFieldName(std::string_view column);
// The posted name of a range's upper box: the field's and "_range2". No
// column posts it: a kept name never ends so, and in an encoded one "_r"
// is no byte's code.
std::string postedUpperFieldName(std::string_view column);

}  // namespace kelo
