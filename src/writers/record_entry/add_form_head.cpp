// The add form's head. Its changed lines are listed at the top of
// add_form_page.cpp.

#include "generate/run_context.h"
#include "writers/record_entry/add_form_parts.h"
#include "writers/record_entry/form_scripts.h"

namespace kelo {

void writeAddFormHead(Printer& out, const RunContext& run, const AddFormFacts& facts) {
  EntryFormHead head;
  head.form = PageParameters::kAddForm;
  head.spacing = ScriptSpacing::Blank;
  head.stripIt = facts.stripIt;
  head.stripItSemicolon = true;
  head.richText = !run.options().richText.fields.empty();
  for (const auto& f : facts.fields) {
    if (!f.hasInput()) continue;
    head.fields.push_back(&f);
  }
  writeEntryFormHead(out, run, head);
}

}  // namespace kelo
