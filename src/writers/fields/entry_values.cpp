// How the add and update pages take a posted field to SQL: what every kind
// shares (the check box, the MySQL memo list's text, the empty value) around
// the kind's own rules.

#include "writers/fields/field_kind_writer.h"
#include "writers/fields/field_scripts.h"

namespace kelo {

using namespace field_scripts;

namespace {

constexpr std::string_view kNotYesNo = "not a yes/no value (tick the box, or leave it unticked).";

}  // namespace

void FieldKindWriter::writePhpEntryValue(Printer& out, const EntryRules& rules, const PhpEntryTarget& target) const {
  if (facts().isBinary()) {
    writePhpKindEntry(out, rules, target);
  } else if (facts().inMysqlMemoList()) {
    writePhpTextEntry(out, names_, rules, target);
  } else if (rules_.entryCheckBox()) {
    // Only the box's own values: "1" ticked, "0" the hidden input before it.
    writePhpPlainRead(out);
    out.print(appending(target, {{"refusal", [&] { rules.refuse(std::string(kNotYesNo)); }}}), R"(
      if (!isset($HTTP_POST_VARS['«key»']))
           «var» = "0";
      if («var» === "0" || «var» === "1")
           «list» = «list» . "«prefix»" . «var» . ",";
      else
      {
           «refusal»
      })");
  } else {
    writePhpKindEntry(out, rules, target);
  }
}

void FieldKindWriter::writeAspEntryValue(Printer& out, const EntryRules& rules, const AspEntryTarget& target) const {
  if (facts().isBinary()) {
    writeAspKindEntry(out, rules, target);
  } else if (facts().inMysqlMemoList()) {
    writeAspTextEntry(out, names_, rules, target);
  } else if (rules_.entryCheckBox()) {
    // Only the box's own values: "1" ticked, "0" the hidden input before it
    // (sent with a ticked box, both come as "0, 1").
    writeAspPlainRead(out);
    out.print(appending(target, {{"refusal", [&] { rules.refuse(std::string(kNotYesNo)); }}}), R"(
      If «var» = "" Or «var» = "0" Then
           «list» = «list» + "«prefix»0,"
      ElseIf «var» = "1" Or «var» = "0, 1" Then
           «list» = «list» + "«prefix»1,"
      Else
           «refusal»
      End If)");
  } else {
    writeAspKindEntry(out, rules, target);
  }
}

// The forms give such a field no input: an insert leaves it NULL.
void FieldKindWriter::writePhpKindEntry(Printer& out, const EntryRules&, const PhpEntryTarget& target) const {
  out.print(appending(target), R"(«list» = «list» . "«prefix»NULL,";)");
}

void FieldKindWriter::writeAspKindEntry(Printer& out, const EntryRules&, const AspEntryTarget& target) const {
  out.print(appending(target), R"(«list» = «list» + "«prefix»NULL,")");
}

}  // namespace kelo
