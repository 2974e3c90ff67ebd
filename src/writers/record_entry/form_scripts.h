// Head scripts the edit and add forms share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generate/page_fragments.h"
#include "generate/printer.h"
#include "writers/common/browser_test.h"
#include "writers/record_entry/form_field.h"

namespace kelo {

class RunContext;

// The rich-text editor's loader: the editor in every browser that can run
// it, elsewhere an editor_generate that does nothing.
void writeEditorLoader(Printer& out);

// The check validateForm makes of one field of the form named form: a
// required number, a date or a text (refused when empty), or
// the key when it is optional and not auto-numbered; nothing for others.
void writeFieldCheck(Printer& out, std::string_view form, const FormField& field);

// The body of a record form up to the outer table's first row: the tooltip
// layer, the header and the table as wide as the design asks.
void writeEntryFormBodyStart(Printer& out, const RunContext& run, HeaderForm header);

// What the add and edit forms' heads differ in.
struct EntryFormHead {
  // The form's name: "add" or "edit".
  std::string_view form;
  ScriptSpacing spacing = ScriptSpacing::Blank;
  // ASP on MySQL: every "#" is escaped before the form posts (stripIt).
  bool stripIt = false;
  // The stripIt calls end with ";" (the add form's always have).
  bool stripItSemicolon = false;
  // Some memo is edited with the rich-text editor: its loader is written.
  bool richText = false;
  // The fields validateForm looks at: those the form has an input for,
  // since addressing a missing input stops the script.
  std::vector<const FormField*> fields;
};

// The head of a record form: stylesheet, browser test, tooltip engine,
// editor loader and validateForm with the fields' checks.
void writeEntryFormHead(Printer& out, const RunContext& run, const EntryFormHead& head);

}  // namespace kelo
