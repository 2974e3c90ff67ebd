// How the add and update pages take a posted field to SQL: what every kind
// shares (the check box, the MySQL memo list's text, the empty value) around
// the kind's own rules.

#include "writers/fields/field_kind_writer.h"
#include "writers/fields/entry_input.h"
#include "writers/fields/field_scripts.h"

#include <array>
#include <string>
#include <vector>

namespace kelo {

using namespace field_scripts;

namespace {

constexpr std::string_view kNotYesNo = "not a yes/no value (tick the box, or leave it unticked).";

// What a check box posts (entry_input.h), each stored as posted:
// kCheckBoxOn ticked, kCheckBoxOff the hidden input before it; no value at
// all (a form without the hidden input) is unticked. ASP reads a ticked box
// with its hidden input as both (keloPosted keeps the last, as PHP does).
// Any other value is refused.
constexpr std::array<std::string_view, 2> kCheckBoxPosts{kCheckBoxOff, kCheckBoxOn};
constexpr std::string_view kUnticked = kCheckBoxOff;

}  // namespace

// How a posted field reaches SQL, in both languages: a binary by its kind
// (no input), a text of the MySQL memo list as a text, a check box by its
// values, any other by its kind.
FieldKindWriter::EntryRoute FieldKindWriter::entryRoute() const {
  if (facts().isBinary()) return EntryRoute::Kind;
  if (facts().inMysqlMemoList()) return EntryRoute::Text;
  if (rules_.entryCheckBox()) return EntryRoute::CheckBox;
  return EntryRoute::Kind;
}

void FieldKindWriter::writePhpEntryValue(Printer& out, const EntryRules& rules, const PhpEntryTarget& target) const {
  switch (entryRoute()) {
    case EntryRoute::Kind:
      return writePhpKindEntry(out, rules, target);
    case EntryRoute::Text:
      return writePhpTextEntry(out, names_, rules, target);
    case EntryRoute::CheckBox:
      break;
  }
  std::vector<Printer::VarList> tests;
  for (const std::string_view posted : kCheckBoxPosts) tests.push_back({{"posted", posted}});
  writePhpPlainRead(out);
  out.print(appending(target, {{"refusal", [&] { rules.refuse(std::string(kNotYesNo)); }},
                               {"taken", out.joined(tests, "«var» === \"«posted»\"", " || ")},
                               {"unticked", kUnticked}}),
            R"(
    if (!isset($HTTP_POST_VARS['«key»']))
         «var» = "«unticked»";
    if («taken»)
         «list» = «list» . "«prefix»" . «var» . ",";
    else
    {
         «refusal»
    })");
}

void FieldKindWriter::writeAspEntryValue(Printer& out, const EntryRules& rules, const AspEntryTarget& target) const {
  switch (entryRoute()) {
    case EntryRoute::Kind:
      return writeAspKindEntry(out, rules, target);
    case EntryRoute::Text:
      return writeAspTextEntry(out, names_, rules, target);
    case EntryRoute::CheckBox:
      break;
  }
  const auto cases = [&] {
    for (const std::string_view posted : kCheckBoxPosts) {
      out.print({{"posted", posted}}, R"(ElseIf «var» = "«posted»" Then
           «list» = «list» + "«prefix»«posted»,")");
    }
  };
  // A ticked box comes twice, the form's hidden 0 and its own 1: the last
  // is the value (keloPosted, the page's).
  out.print(R"(«var» = keloPosted("«key»"))");
  out.print(appending(target, {{"refusal", [&] { rules.refuse(std::string(kNotYesNo)); }}, {"cases", cases}, {"unticked", kUnticked}}), R"(
    If Request.Form("«key»").Count = 0 Then
         «list» = «list» + "«prefix»«unticked»,"
    «cases»
    Else
         «refusal»
    End If)");
}

// The forms give such a field no input: an insert leaves it NULL.
void FieldKindWriter::writePhpKindEntry(Printer& out, const EntryRules&, const PhpEntryTarget& target) const {
  out.print(appending(target), R"(«list» = «list» . "«prefix»NULL,";)");
}

void FieldKindWriter::writeAspKindEntry(Printer& out, const EntryRules&, const AspEntryTarget& target) const {
  out.print(appending(target), R"(«list» = «list» + "«prefix»NULL,")");
}

}  // namespace kelo
