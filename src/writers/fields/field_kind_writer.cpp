// The search scripts' modifiers every field kind shares (a yes/no field
// searched as Any / Yes / No, the range's declarations) around the kinds'
// own rules.

#include "writers/fields/field_kind_writer.h"

#include "generate/page_names.h"
#include "generate/vbscript_names.h"
#include "generate/literals.h"
#include "writers/fields/field_scripts.h"

namespace kelo {

using namespace field_scripts;

namespace {

constexpr std::string_view kNotYesNoSearch = "not a yes/no value (Any, Yes or No).";

}  // namespace

FieldKindWriter::FieldKindWriter(const FieldFacts& facts)
    : field_(facts), phpVars_(phpNameVars(facts.name, PageNames::posted(facts.name))) {}

// «col:sqlid,phpq» goes into a double-quoted PHP string: PHP pages speak to MySQL.
// The variables are the ones the search and results pages' names give the
// column: those pages keep the shared lists, and a column's variable and
// its upper bound's are made before any other name.
Printer::VarList FieldKindWriter::phpNameVars(const DbName& column, std::string_view posted, bool upperBound) {
  PageNames names = PageNames::sharedPages(ScriptLanguage::Php);
  return {{"col", column},
          {"p", "$" + (upperBound ? names.rangeUpperVariable(column) : names.variable(column))},
          {"p2", "$" + names.rangeUpperVariable(column)},
          // The posted name is the program's own, plain ASCII (PageNames::posted).
          {"key", std::string(posted)}};
}

// «col:sqlid,vb» goes into a VBScript string.
Printer::VarList FieldKindWriter::aspNameVars(const DbName& column) {
  return {{"col", column}};
}

bool FieldKindWriter::yesNoSearch(const Dialect& dialect) const {
  return dialect.php() ? phpYesNoSearch() : aspYesNoSearch();
}

bool FieldKindWriter::searchChecksNumber(const Dialect& dialect, const SearchRules& rules) const {
  if (!field_.isNumeric() || yesNoSearch(dialect)) return false;
  return !dialect.php() || rules.mysqlServer;
}

bool FieldKindWriter::searchChecksText(const Dialect& dialect, const SearchRules& rules) const {
  return (field_.isText() || field_.isMemo()) && !yesNoSearch(dialect) && dialect.php() && rules.mysqlServer;
}

std::vector<std::string> FieldKindWriter::searchKeys(const Dialect& dialect) const {
  if (yesNoSearch(dialect) || !field_.isRange()) return {postedName()};
  return {postedName(), postedUpperName()};
}

std::string FieldKindWriter::postedName() const { return PageNames::posted(field_.name); }

std::string FieldKindWriter::postedUpperName() const { return PageNames::postedUpper(field_.name); }

bool FieldKindWriter::phpYesNoSearch() const { return field_.isBoolean() || mysqlPageCheckBox(); }

bool FieldKindWriter::aspYesNoSearch() const { return field_.isBoolean() || field_.isCheckBox(); }

void FieldKindWriter::declareAsp(VbDeclarations& dims, const std::string& var, const SearchRules& rules) const {
  dims.dim(var);
  if (!field_.isRange()) return;
  for (std::string_view tail : aspRangeNames(rules)) dims.dim(var + std::string(tail));
}

// A yes/no criterion is "1", "0" or empty (Any); writeAspCheckBoxCondition
// turns any other value into a search that finds nothing.
void FieldKindWriter::writeAspRead(Printer& out, const SearchRules& rules, const std::string& var) const {
  // The posted name is the program's own, plain ASCII (PageNames::posted).
  const auto scope = out.withVars({{"field", postedName()}, {"var", var}});
  out.line("«var» = Trim(Request(\"«field»\"))");
  if (!aspYesNoSearch()) {
    writeAspKindRead(out, rules);
    return;
  }
  // The form's own values: "" (Any), "1" (Yes) and "0" (No).
  out.print({{"refusal", OutsideText{searchLabel(field_) + ": " + std::string(kNotYesNoSearch)}}}, R"(
    If «var» <> "" And «var» <> "0" And «var» <> "1" Then keloRefused = keloRefused & "«refusal:vb»" & vbCrLf)");
  writeAspNewSearchTest(out, var);
}

void FieldKindWriter::writePhpRead(Printer& out, const SearchRules& rules, const PhpSource& from) const {
  const auto frame = phpFieldFrame(out);
  const auto scope = out.withVars({{"vars", from.vars}});
  if (!phpYesNoSearch()) {
    if (rules.mysqlServer) writePhpKindRead(out, rules, from);
    return;
  }
  writePhpReadBlock(out, from);
  // The form's own values: "" (Any), "1" (Yes) and "0" (No).
  out.print({{"refusal", OutsideText{searchLabel(field_) + ": " + std::string(kNotYesNoSearch)}}}, R"(
    if (isset($«vars»['«key»']) && «p» !== "" && «p» !== "0" && «p» !== "1")
         $keloRefused[] = '«refusal:php»';)");
  if (from.post) return;
  out.line("if (!isset($«vars»['«key»']))");
  out.line("     «p» = \"\";");
}

void FieldKindWriter::writeAspCondition(Printer& out, const SearchRules& rules, const std::string& var) const {
  auto vars = aspNameVars(field_.name);
  vars.emplace_back("var", var);
  const auto scope = out.withVars(std::move(vars));
  if (aspYesNoSearch()) {
    writeAspCheckBoxCondition(out);
  } else {
    writeAspKindCondition(out, rules);
  }
}

// Yes is any value but 0: Access stores Yes as -1, MySQL's BIT(1) as b'1'.
void FieldKindWriter::writePhpCondition(Printer& out, const PhpSource& from) const {
  const auto frame = phpFieldFrame(out);
  if (!phpYesNoSearch()) {
    writePhpKindCondition(out, from);
    return;
  }
  out.lines(R"(     if («p» == "1")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» <> 0 AND ";
     elseif («p» == "0")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» = 0 AND ";
     elseif («p» <> "")
         $whereclause = $whereclause . "1 = 0 AND ";)");
}

}  // namespace kelo
