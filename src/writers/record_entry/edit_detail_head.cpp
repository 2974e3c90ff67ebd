// The edit form's head. Its changed lines are listed at the top of
// edit_detail_page.cpp.

#include "generate/run_context.h"
#include "writers/record_entry/edit_detail_parts.h"
#include "writers/record_entry/form_scripts.h"

namespace kelo {

void writeEditDetailHead(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  const RunOptions& options = run.options();
  EntryFormHead head;
  head.form = PageParameters::kEditForm;
  head.spacing = ScriptSpacing::Compact;
  head.stripIt = facts.stripIt;
  head.richText = !options.richText.fields.empty();
  for (const auto& f : facts.fields) {
    // "loginID" has its hidden input.
    if (!f.inForm() || (f.input() == FieldInput::None && !f.loginId)) continue;
    head.fields.push_back(&f);
  }
  writeEntryFormHead(out, run, head);
}

}  // namespace kelo
