// A field name written into the record forms' HTML and JavaScript. Field
// names come from the database, where blanks, quotes and other signs are
// allowed; a plain name gives the same text as always.
#pragma once

#include <string>
#include <string_view>

#include "writers/support/literals.h"

namespace kelo {

// The form input of a field as a script expression: "document.edit.name",
// or "document.edit.elements['first name']" for a name that is not a
// JavaScript identifier.
std::string jsFormInput(std::string_view form, std::string_view field);

}  // namespace kelo
