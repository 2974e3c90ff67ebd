// The search scripts the field kinds share: the reads of a criterion and
// the conditions it adds to the WHERE clause.

#include "writers/fields/field_scripts.h"

#include "generate/literals.h"

namespace kelo::field_scripts {

std::string searchLabel(const FieldFacts& field) {
  return field.label.empty() || field.label == "unknown" ? field.name : field.label;
}

void writeAspNewSearchTest(Printer& out, std::string_view var) {
  out.print({{"tested", var}}, R"(
    If «tested» <> "" Then
     newID = 1
    End If
  )");
}

void writeAspCheckBoxCondition(Printer& out) {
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

void writeAspEqualOrBetween(Printer& out, std::string_view upperPosted, std::string_view mark,
                            std::string_view safe, const NextDay& nextDay) {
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
  if (upperPosted.empty()) {
    out.print(R"(
      If «var» <> "" Then
           whereclause = whereclause & «dayOf»
      End If
    )");
    return;
  }
  // The upper box's posted name is the program's own, plain ASCII.
  out.print({{"upper", upperPosted}}, R"(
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

namespace {

// PHP: the else of a read block: a form posted without the field searches
// as if it were left empty.
void writePhpUnsentField(Printer& out, const PhpSource& from) {
  if (!from.post) return;
  out.print(R"(
    else
         «p» = "";
  )");
}

}  // namespace

void writePhpReadBlock(Printer& out, const PhpSource& from) {
  const auto scope = out.withVars(
      {{"vars", from.vars}, {"flag", from.flag}, {"unsent", [&out, &from] { writePhpUnsentField(out, from); }}});
  out.print(R"(
    if (isset($«vars»['«key»']))
    {
         «p» = mysql_real_escape_string(get_magic_quotes_gpc() ? stripslashes($«vars»['«key»']) : $«vars»['«key»'], $Link);
         $«flag» = 1;
    }
    «unsent»
  )");
}

// Both bounds are checked against the field's own column, as on ASP.
void writePhpNumberReadBlock(Printer& out, const PhpSource& from, const std::string& label) {
  writePhpReadBlock(out, from);
  out.print({{"vars", from.vars}, {"label", OutsideText{label}}}, R"(
    if (isset($«vars»['«key»']) && «p» !== "" && ($keloWhy = keloUnfit($keloColumns, '«col:php»', «p», true)) != "")
         $keloRefused[] = '«label:php»: ' . $keloWhy;)");
}

void writePhpTextReadBlock(Printer& out, const PhpSource& from, const std::string& label) {
  const auto skipped = [&out, &from] { out.line(from.post ? "«p» = \"\";" : "unset(«p»);"); };
  out.print({{"vars", from.vars}, {"flag", from.flag}, {"label", OutsideText{label}}, {"skipped", skipped}}, R"(
    if (isset($«vars»['«key»']) && ($keloWhy = keloUnsearchable($keloColumns, '«col:php»', $«vars»['«key»'])) != "")
    {
         $keloRefused[] = '«label:php»: ' . $keloWhy;
         «skipped»
         $«flag» = 1;
    }
    else)");
  writePhpReadBlock(out, from);
}

// Turned from the visitor's order into year-month-day with two-digit month
// and day, as MySQL writes dates. A form's field counts as given once sent;
// the URL's only when it holds a date.
void writePhpDateReadBlock(Printer& out, const SearchRules& rules, const PhpSource& from, const std::string& label) {
  if (rules.dateSplit.empty()) {
    writePhpReadBlock(out, from);
    return;
  }
  const auto flagged = [&out] { out.line("$«flag» = 1;"); };
  const auto none = [] {};
  const auto scope = out.withVars(
      {{"vars", from.vars},
       {"flag", from.flag},
       {"split", rules.dateSplit},
       {"sentFlag", from.post ? Printer::Callback(flagged) : Printer::Callback(none)},
       {"givenFlag", from.post ? Printer::Callback(none) : Printer::Callback(flagged)},
       {"unsent", [&out, &from] { writePhpUnsentField(out, from); }},
       {"refusal", OutsideText{label + ": not a date in the form " + rules.dateFormat + "."}}});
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
                 $keloRefused[] = '«refusal:php»';
         }
         «givenFlag»
    }
    «unsent»
  )");
}

void writePhpLikeCondition(Printer& out, const PhpSource& from) {
  out.line(from.post ? "     if («p» <> \"\")" : "     if (isset(«p»))");
  // The visitor's wildcards taken literally ("|" is the statement's escape).
  out.line("         $whereclause = $whereclause . \"«table».«col:sqlid,phpq» LIKE '%\" . strtr(«p», array('|' => '||', '%' => '|%', '_' => '|_')) . \"%' ESCAPE '|' AND \";");
}

// A value that is not a number is NULL, which equals nothing.
void writePhpNumberCondition(Printer& out, const PhpSource& from) {
  out.line(from.post ? "     if («p» <> \"\")" : "     if (isset(«p»))");
  out.line("         $whereclause = $whereclause . \"«table».«col:sqlid,phpq» = \" . (is_numeric(«p») ? «p» : \"NULL\") . \" AND \";");
}

namespace {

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
std::string dateTimeBounds() {
  std::string bounds(kDateBounds);
  const std::string upper = R"("«table».«col:sqlid,phpq» <= '" . «p2» . "' AND ";)";
  bounds.replace(bounds.find(upper), upper.size(),
                 R"("«table».«col:sqlid,phpq» < DATE_ADD('" . «p2» . "', INTERVAL 1 DAY) AND ";)");
  const std::string between = R"("«table».«col:sqlid,phpq» between '" . «p» . "' AND '" . «p2» . "' AND ";)";
  bounds.replace(bounds.rfind(between), between.size(),
                 R"("(«table».«col:sqlid,phpq» >= '" . «p» . "' AND «table».«col:sqlid,phpq» < DATE_ADD('" . «p2» . "', INTERVAL 1 DAY)) AND ";)");
  return bounds;
}

}  // namespace

// A bound given alone is that bound: at least the lower, at most the upper.
// The blocks stand indented inside the clause of their source. The URL's
// stand inside the test that a criterion came: a value the address gives
// without an upper bound (the detail page's related-table link) is matched
// exactly, as a field without a range.
void writePhpRangeCondition(Printer& out, const FieldFacts& field, const PhpSource& from) {
  if (!field.isRange()) return;
  const bool number = field.isNumeric();
  const std::string bounds(number ? kNumberBounds : field.isDateTime() ? dateTimeBounds() : std::string(kDateBounds));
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

}  // namespace kelo::field_scripts
