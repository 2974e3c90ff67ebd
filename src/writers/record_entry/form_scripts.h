// Head scripts the edit and add forms share.
#pragma once

#include <string>
#include <string_view>

#include "generate/printer.h"
#include "writers/common/field_facts.h"

namespace kelo {

// The rich-text editor's loader: the editor in every browser that can run
// it, elsewhere an editor_generate that does nothing.
void writeEditorLoader(Printer& out);

// The check validateForm makes of one field of the form named form: a
// required number, a date or a text (filled with a blank when empty), or
// the key when it is optional and not auto-numbered; nothing for others.
void writeFieldCheck(Printer& out, std::string_view form, const FieldFacts& field, const std::string& nullability,
                     bool openKey);

}  // namespace kelo
