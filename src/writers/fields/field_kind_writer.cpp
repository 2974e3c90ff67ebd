// The search scripts' modifiers every field kind shares (a yes/no field
// searched as Any / Yes / No, the range's declarations) around the kinds'
// own rules.

#include "writers/fields/field_kind_writer.h"

#include "generate/vbscript_names.h"
#include "generate/literals.h"
#include "writers/fields/field_scripts.h"

namespace kelo {

using namespace field_scripts;

namespace {

constexpr std::string_view kNotYesNoSearch = "not a yes/no value (Any, Yes or No).";

}  // namespace

Printer::VarList FieldKindWriter::variables() const {
  // The posted names are the program's own, plain ASCII (PageNames::posted).
  return {{"col", facts().name},      {"var", names_.variable}, {"key", names_.posted},
          {"var2", names_.upper},     {"key2", names_.postedUpper}};
}

std::vector<std::string> FieldKindWriter::searchKeys(const Dialect& dialect) const {
  if (rules_.yesNoSearch(dialect) || !facts().isRange()) return {names_.posted};
  return {names_.posted, names_.postedUpper};
}

// A kind that rewrites a criterion keeps it as typed beside it ("old").
void FieldKindWriter::declareAsp(VbDeclarations& dims, const SearchRules& rules) const {
  dims.dim(names_.variable);
  if (!facts().isRange()) return;
  const bool copies = rules_.aspKeepsTypedCriterion(rules);
  if (copies) dims.dim(names_.typedCopy);
  dims.dim(names_.upper);
  if (copies) dims.dim(names_.upperTypedCopy);
}

// A yes/no criterion is "1", "0" or empty (Any); writeAspCheckBoxCondition
// turns any other value into a search that finds nothing.
void FieldKindWriter::writeAspRead(Printer& out, const SearchRules& rules) const {
  out.line("«var» = Trim(keloRequestValue(\"«key»\"))");
  if (!aspYesNoSearch()) {
    writeAspKindRead(out, rules);
    return;
  }
  // The form's own values: "" (Any), "1" (Yes) and "0" (No).
  out.print({{"refusal", refusalNaming(searchLabel(facts()), kNotYesNoSearch)}}, R"(
    If «var» <> "" And «var» <> "0" And «var» <> "1" Then keloRefused = keloRefused & "«refusal:vb»" & vbCrLf)");
  writeAspNewSearchTest(out, names_.variable);
}

void FieldKindWriter::writePhpRead(Printer& out, const SearchRules& rules, const PhpSource& from) const {
  const auto scope = out.withVars({{"vars", from.vars}});
  if (!phpYesNoSearch()) {
    if (*rules.database == Database::MySql) writePhpKindRead(out, rules, from);
    return;
  }
  writePhpReadBlock(out, from);
  // The form's own values: "" (Any), "1" (Yes) and "0" (No).
  out.print({{"refusal", refusalNaming(searchLabel(facts()), kNotYesNoSearch)}}, R"(
    if (isset($«vars»['«key»']) && «var» !== "" && «var» !== "0" && «var» !== "1")
         $keloRefused[] = '«refusal:php»';)");
  if (from.post) return;
  out.line("if (!isset($«vars»['«key»']))");
  out.line("     «var» = \"\";");
}

void FieldKindWriter::writeAspCondition(Printer& out, const SearchRules& rules) const {
  if (aspYesNoSearch()) {
    writeAspCheckBoxCondition(out);
  } else {
    writeAspKindCondition(out, rules);
  }
}

// Yes is any value but 0: Access stores Yes as -1, MySQL's BIT(1) as b'1'.
void FieldKindWriter::writePhpCondition(Printer& out, const PhpSource& from) const {
  if (!phpYesNoSearch()) {
    writePhpKindCondition(out, from);
    return;
  }
  out.lines(R"(     if («var» == "1")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» <> 0 AND ";
     elseif («var» == "0")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» = 0 AND ";
     elseif («var» <> "")
         $whereclause = $whereclause . "1 = 0 AND ";)");
}

}  // namespace kelo
