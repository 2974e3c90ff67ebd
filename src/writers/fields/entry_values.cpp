// How the add and update pages take a posted field to SQL: what every kind
// shares (the check box, the MySQL memo list's text, the empty value) around
// the kind's own rules.

#include "writers/fields/field_kind_writer.h"
#include "writers/fields/field_scripts.h"

#include <array>
#include <string>
#include <vector>

namespace kelo {

using namespace field_scripts;

namespace {

constexpr std::string_view kNotYesNo = "not a yes/no value (tick the box, or leave it unticked).";

// What a check box posts and what is stored: "1" ticked, "0" the hidden
// input before it; no value at all (a form without the hidden input) is
// unticked. ASP reads a ticked box with its hidden input as "0, 1" (PHP
// keeps the last, "1"). Any other value is refused.
struct CheckBoxPost {
  std::string_view posted;
  std::string_view stored;
};
constexpr std::array<CheckBoxPost, 2> kCheckBoxPosts{{{"0", "0"}, {"1", "1"}}};
constexpr std::string_view kUnticked = "0";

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
  for (const CheckBoxPost& p : kCheckBoxPosts) tests.push_back({{"posted", p.posted}});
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
    for (const CheckBoxPost& p : kCheckBoxPosts) {
      out.print({{"posted", p.posted}, {"stored", p.stored}}, R"(ElseIf «var» = "«posted»" Then
           «list» = «list» + "«prefix»«stored»,")");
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
