// A field's label as plain text, for a message that the page encodes
// itself (a refusal). The form cells keep the label as the author typed it
// (labelHtml); a message shows no markup.
#pragma once

#include <string>
#include <string_view>

#include "writers/common/field_facts.h"

namespace kelo {

// A label typed as HTML as text: each tag ("<" and a letter, "/" or "!",
// to the next ">") a blank ("Gross<br>Tonnage" reads
// "Gross Tonnage"), the references an author types for the signs HTML
// reserves read back (&amp; &lt; &gt; &quot; &#39; &apos; &nbsp;), blanks
// collapsed and trimmed.
std::string htmlLabelText(std::string_view html);

// The field's label as text: a typed label through htmlLabelText; the
// column's name where no label was given or nothing is left.
OutsideText labelText(const FieldFacts& field);

// A refusal naming a field: "name: reason", the reason in the program's own
// words. The whole is outside text, written through the message's context.
OutsideText refusalNaming(const OutsideText& field, std::string_view reason);

}  // namespace kelo
