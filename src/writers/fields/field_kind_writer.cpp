// What every field kind shares: the range, check-box and currency
// modifiers and the plumbing around the kinds' own rules.

#include "writers/fields/field_kind_writer.h"

#include "generate/page_names.h"
#include "generate/sql_names.h"
#include "generate/vbscript_names.h"
#include "generate/literals.h"

namespace kelo {
namespace {

constexpr std::string_view kNotYesNoSearch = "not a yes/no value (Any, Yes or No).";

}  // namespace

FieldKindWriter::FieldKindWriter(const FieldFacts& facts)
    : field_(facts), phpVars_(phpNameVars(facts.name, PageNames::posted(facts.name))) {}

// «col:sqlid,phpq» goes into a double-quoted PHP string: PHP pages speak to MySQL.
// The variables are the ones the search and results pages' names give the
// column: those pages keep the shared lists, and a column's variable and
// its upper bound's are made before any other name.
Printer::VarList FieldKindWriter::phpNameVars(std::string_view name, std::string_view posted, bool upperBound) {
  PageNames names = PageNames::sharedPages(ScriptLanguage::Php);
  const std::string column(name);
  return {{"col", OutsideText{column}},
          {"p", "$" + (upperBound ? names.rangeUpperVariable(column) : names.variable(column))},
          {"p2", "$" + names.rangeUpperVariable(column)},
          {"key", phpSingleQuotedText(posted)}};
}

// «col:sqlid,vb» goes into a VBScript string.
Printer::VarList FieldKindWriter::aspNameVars(std::string_view name) {
  return {{"col", OutsideText{std::string(name)}}};
}

bool FieldKindWriter::yesNoSearch(const Dialect& dialect) const {
  return dialect.php() ? phpYesNoSearch() : aspYesNoSearch();
}

bool FieldKindWriter::searchChecksNumber(const Dialect& dialect, const SearchRules& rules) const {
  if (!field_.isNumeric() || yesNoSearch(dialect)) return false;
  return !dialect.php() || rules.mysqlServer;
}

std::vector<std::string> FieldKindWriter::searchKeys(const Dialect& dialect) const {
  if (yesNoSearch(dialect) || !field_.isRange()) return {postedName()};
  return {postedName(), postedUpperName()};
}

std::string FieldKindWriter::postedName() const { return PageNames::posted(field_.name); }

std::string FieldKindWriter::postedUpperName() const { return PageNames::postedUpper(field_.name); }

std::string FieldKindWriter::searchLabel() const {
  return field_.label.empty() || field_.label == "unknown" ? field_.name : field_.label;
}

bool FieldKindWriter::phpYesNoSearch() const { return field_.isBoolean() || mysqlPageCheckBox(); }

bool FieldKindWriter::aspYesNoSearch() const { return field_.isBoolean() || field_.isCheckBox(); }

std::vector<std::string_view> FieldKindWriter::aspRangeNames(const SearchRules&) const { return {"_range2"}; }

void FieldKindWriter::writeEntryCheck(Printer&, bool) const {}

void FieldKindWriter::writeAspKindRead(Printer&, const SearchRules&) const {}

void FieldKindWriter::writePhpKindRead(Printer&, const SearchRules&, const PhpSource&) const {}

void FieldKindWriter::writeAspKindCondition(Printer&, const SearchRules&) const {}

void FieldKindWriter::writePhpKindCondition(Printer&, const PhpSource&) const {}

void FieldKindWriter::declareAsp(VbDeclarations& dims, const std::string& var, const SearchRules& rules) const {
  dims.dim(var);
  if (!field_.isRange()) return;
  for (std::string_view tail : aspRangeNames(rules)) dims.dim(var + std::string(tail));
}

// A yes/no criterion is "1", "0" or empty (Any); writeAspCheckBoxCondition
// turns any other value into a search that finds nothing.
void FieldKindWriter::writeAspRead(Printer& out, const SearchRules& rules, const std::string& var) const {
  const auto scope = out.withVars({{"field", vbStringText(postedName())}, {"var", var}});
  out.line("«var» = Trim(Request(\"«field»\"))");
  if (!aspYesNoSearch()) {
    writeAspKindRead(out, rules);
    return;
  }
  // The form's own values: "" (Any), "1" (Yes) and "0" (No).
  out.print({{"refusal", OutsideText{searchLabel() + ": " + std::string(kNotYesNoSearch)}}}, R"(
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
  writePhpReadBlock(out, from, field_.name, postedName());
  // The form's own values: "" (Any), "1" (Yes) and "0" (No).
  out.print({{"refusal", OutsideText{searchLabel() + ": " + std::string(kNotYesNoSearch)}}}, R"(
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
    writeAspCheckBoxCondition(out, rules);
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

// The criterion of a yes/no field: "1", "0", empty (Any) or a forged value,
// which finds nothing.
void FieldKindWriter::writeAspCheckBoxCondition(Printer& out, const SearchRules&) const {
  out.print(R"(
    If «var» = "1" Then
         whereclause = whereclause & "«table».«col:sqlid,vb» <> 0 AND "
    ElseIf «var» = "0" Then
         whereclause = whereclause & "«table».«col:sqlid,vb» = 0 AND "
    ElseIf «var» <> "" Then
         whereclause = whereclause & "1 = 0 AND "
    End If
  )");
}

void FieldKindWriter::writeAspNewSearchTest(Printer& out, std::string_view var) {
  out.print({{"tested", var}}, R"(
    If «tested» <> "" Then
     newID = 1
    End If
  )");
}

void FieldKindWriter::writeAspEqualOrBetween(Printer& out, std::string_view mark, std::string_view safe,
                                             const NextDay& nextDay) const {
  // A day of a date and time runs from its midnight up to the next one's:
  // «dayOf» a day's span, «between» the span from the lower bound's day to
  // the end of the upper's.
  const std::string column = out.get("table") + "." + out.written("col:sqlid,vb");
  const std::string var = out.get("var");
  const std::string m(mark);
  const auto bound = [&](const std::string& v) { return m + "\" & " + std::string(safe) + "(" + v + ") & \"" + m; };
  const auto span = [&](const std::string& low, const std::string& high) {
    return "\"(" + column + " >= " + bound(low) + " AND " + column + " < " + std::string(nextDay.open) + bound(high) +
           std::string(nextDay.close) + ") AND \"";
  };
  const bool days = !nextDay.open.empty();
  // «dayOf» one day (or the value itself), «atLeast»/«upTo» one bound
  // alone, «between» both.
  const std::string dayOf = days ? span(var, var) : "\"" + column + " = " + bound(var) + " AND \"";
  const std::string atLeast = "\"" + column + " >= " + bound(var) + " AND \"";
  const std::string upTo = days ? "\"" + column + " < " + std::string(nextDay.open) + bound(var + "_range2") +
                                      std::string(nextDay.close) + " AND \""
                                : "\"" + column + " <= " + bound(var + "_range2") + " AND \"";
  const std::string between = days ? span(var, var + "_range2")
                                   : "\"" + column + " between " + bound(var) + " AND " + bound(var + "_range2") + " AND \"";
  const auto scope = out.withVars(
      {{"m", mark}, {"safe", safe}, {"dayOf", dayOf}, {"atLeast", atLeast}, {"upTo", upTo}, {"between", between}});
  if (!field_.isRange()) {
    out.print(R"(
      If «var» <> "" Then
           whereclause = whereclause & «dayOf»
      End If
    )");
    return;
  }
  out.print({{"upper", vbStringText(postedUpperName())}}, R"(
    If «var» <> "" AND «var»_range2 = "" AND Request.QueryString("«upper»").Count + Request.Form("«upper»").Count = 0 Then
         whereclause = whereclause & «dayOf»
    ElseIf «var» <> "" AND «var»_range2 = "" Then
         whereclause = whereclause & «atLeast»
    ElseIf «var» = "" AND «var»_range2 <> "" Then
         whereclause = whereclause & «upTo»
    ElseIf «var» <> "" AND «var»_range2 <> "" Then
         whereclause = whereclause & «between»
    End If
  )");
}

void FieldKindWriter::writePhpReadBlock(Printer& out, const PhpSource& from, std::string_view name,
                                        std::string_view posted, bool upperBound) {
  auto vars = phpNameVars(name, posted, upperBound);
  vars.emplace_back("vars", from.vars);
  vars.emplace_back("flag", from.flag);
  vars.emplace_back("unsent", [&out, &from] { writePhpUnsentField(out, from); });
  const auto scope = out.withVars(std::move(vars));
  out.print(R"(
    if (isset($«vars»['«key»']))
    {
         «p» = mysql_real_escape_string(get_magic_quotes_gpc() ? stripslashes($«vars»['«key»']) : $«vars»['«key»'], $Link);
         $«flag» = 1;
    }
    «unsent»
  )");
}

void FieldKindWriter::writePhpNumberReadBlock(Printer& out, const PhpSource& from, std::string_view name,
                                              std::string_view posted, std::string_view label, bool upperBound) {
  writePhpReadBlock(out, from, name, posted, upperBound);
  auto vars = phpNameVars(name, posted, upperBound);
  vars.emplace_back("vars", from.vars);
  // Both bounds are checked against the field's own column, as on ASP.
  vars.emplace_back("name", phpSingleQuotedText(name));
  vars.emplace_back("label", phpSingleQuotedText(label));
  const auto scope = out.withVars(std::move(vars));
  out.print(R"(
    if (isset($«vars»['«key»']) && «p» !== "" && ($keloWhy = keloUnfit($keloColumns, '«name»', «p», true)) != "")
         $keloRefused[] = '«label»: ' . $keloWhy;)");
}

// A form posted without the field searches as if it were left empty.
void FieldKindWriter::writePhpUnsentField(Printer& out, const PhpSource& from) {
  if (!from.post) return;
  out.print(R"(
    else
         «p» = "";
  )");
}

// Turned from the visitor's order into year-month-day with two-digit month
// and day, as MySQL writes dates.
void FieldKindWriter::writePhpDateReadBlock(Printer& out, const SearchRules& rules, const PhpSource& from,
                                            std::string_view name, std::string_view posted,
                                            std::string_view label, bool upperBound) {
  if (rules.dateSplit.empty()) {
    writePhpReadBlock(out, from, name, posted, upperBound);
    return;
  }
  auto vars = phpNameVars(name, posted, upperBound);
  vars.emplace_back("vars", from.vars);
  vars.emplace_back("flag", from.flag);
  vars.emplace_back("split", rules.dateSplit);
  // A form's field counts as given once sent; the URL's only when it holds
  // a date.
  const auto flagged = [&out] { out.line("$«flag» = 1;"); };
  const auto none = [] {};
  vars.emplace_back("sentFlag", from.post ? Printer::Callback(flagged) : Printer::Callback(none));
  vars.emplace_back("givenFlag", from.post ? Printer::Callback(none) : Printer::Callback(flagged));
  vars.emplace_back("unsent", [&out, &from] { writePhpUnsentField(out, from); });
  vars.emplace_back("refusal", phpSingleQuotedText(std::string(label) + ": not a date in the form " + rules.dateFormat + "."));
  const auto scope = out.withVars(std::move(vars));
  out.print(R"(
    if (isset($«vars»['«key»']))
    {
         «p» = mysql_real_escape_string(get_magic_quotes_gpc() ? stripslashes($«vars»['«key»']) : $«vars»['«key»'], $Link);
         «sentFlag»
         if (!empty($«vars»['«key»']))
         {
             $date_input = «p»;
              «split» = array_pad(split('[/.-]', $date_input), 3, '');
             if (count(split('[/.-]', $date_input)) == 3 && preg_match('/^[0-9]{4}$/D', $year) && preg_match('/^[0-9]{1,2}$/D', $month) && preg_match('/^[0-9]{1,2}$/D', $day) && checkdate((int)$month, (int)$day, (int)$year))
                 «p» = sprintf('%04d-%02d-%02d', $year, $month, $day);
             else
                 $keloRefused[] = '«refusal»';
         }
         «givenFlag»
    }
    «unsent»
  )");
}

void FieldKindWriter::writePhpLikeCondition(Printer& out, const PhpSource& from) {
  out.line(from.post ? "     if («p» <> \"\")" : "     if (isset(«p»))");
  // The visitor's wildcards taken literally ("|" is the statement's escape).
  out.line("         $whereclause = $whereclause . \"«table».«col:sqlid,phpq» LIKE '%\" . strtr(«p», array('|' => '||', '%' => '|%', '_' => '|_')) . \"%' ESCAPE '|' AND \";");
}

// A value that is not a number is NULL, which equals nothing.
void FieldKindWriter::writePhpNumberCondition(Printer& out, const PhpSource& from) {
  out.line(from.post ? "     if («p» <> \"\")" : "     if (isset(«p»))");
  out.line("         $whereclause = $whereclause . \"«table».«col:sqlid,phpq» = \" . (is_numeric(«p») ? «p» : \"NULL\") . \" AND \";");
}

// A bound given alone is that bound: at least the lower, at most the upper.
// The blocks stand indented inside the clause of their source. The URL's
// stand inside the test that a criterion came: a value the address gives
// without an upper bound (the detail page's related-table link) is matched
// exactly, as a field without a range.
void FieldKindWriter::writePhpRangeCondition(Printer& out, const PhpSource& from) const {
  if (!field_.isRange()) return;
  constexpr std::string_view kDateBounds = R"(     if («p» <> "" && «p2» == "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» >= '" . «p» . "' AND ";
     elseif («p» == "" && «p2» <> "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» <= '" . «p2» . "' AND ";
     elseif («p» <> "" && «p2» <> "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» between '" . «p» . "' AND '" . «p2» . "' AND ";
)";
  constexpr std::string_view kNumberBounds = R"(     if («p» <> "" && «p2» == "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» >= " . (is_numeric(«p») ? «p» : "NULL") . " AND ";
     elseif («p» == "" && «p2» <> "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» <= " . (is_numeric(«p2») ? «p2» : "NULL") . " AND ";
     elseif («p» <> "" && «p2» <> "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» between '" . «p» . "' AND '" . «p2» . "' AND ";
)";
  constexpr std::string_view kDateValue =
      R"(         $whereclause = $whereclause . "«table».«col:sqlid,phpq» LIKE '%" . strtr(«p», array('|' => '||', '%' => '|%', '_' => '|_')) . "%' ESCAPE '|' AND ";)";
  constexpr std::string_view kNumberValue =
      R"(         $whereclause = $whereclause . "«table».«col:sqlid,phpq» = " . (is_numeric(«p») ? «p» : "NULL") . " AND ";)";
  // A date and time on the upper bound's day is in the range: up to, not
  // including, the next day's midnight.
  std::string dateBounds(kDateBounds);
  if (field_.isDateTime()) {
    const std::string upper = R"("«table».«col:sqlid,phpq» <= '" . «p2» . "' AND ";)";
    dateBounds.replace(dateBounds.find(upper), upper.size(),
                       R"("«table».«col:sqlid,phpq» < DATE_ADD('" . «p2» . "', INTERVAL 1 DAY) AND ";)");
    const std::string between = R"("«table».«col:sqlid,phpq» between '" . «p» . "' AND '" . «p2» . "' AND ";)";
    dateBounds.replace(dateBounds.rfind(between), between.size(),
                       R"("(«table».«col:sqlid,phpq» >= '" . «p» . "' AND «table».«col:sqlid,phpq» < DATE_ADD('" . «p2» . "', INTERVAL 1 DAY)) AND ";)");
  }
  const bool number = field_.isNumeric();
  const std::string_view bounds = number ? kNumberBounds : std::string_view(dateBounds);
  if (from.post) {
    out.lines(bounds);
    return;
  }
  out.lines("     if (isset(«p») && !isset(«p2»))");
  out.lines(number ? kNumberValue : kDateValue);
  out.lines("     elseif (isset(«p2»))\n     {\n         if (!isset(«p»))\n             «p» = \"\";");
  {
    const auto indent = out.withIndent(4);
    out.lines(bounds);
  }
  out.line("     }");
}

}  // namespace kelo
