// The search scripts the field kinds share: the reads of a criterion and
// the conditions it adds to the WHERE clause.

#include "writers/fields/field_scripts.h"

#include "generate/literals.h"
#include "writers/common/moment_refusals.h"

namespace kelo::field_scripts {

OutsideText searchLabel(const FieldFacts& field) {
  return field.label.empty() || field.label == OutsideText{"unknown"} ? field.name : field.label;
}

OutsideText searchBoxLabel(const FieldFacts& field, bool upper) {
  if (!field.isRange()) return searchLabel(field);
  return searchLabel(field) + OutsideText{upper ? " (Upper)" : " (Lower)"};
}

void writeAspNewSearchTest(Printer& out, std::string_view var) {
  out.print({{"tested", var}}, R"(
    If «tested» <> "" Then
     newID = 1
    End If
  )");
}

void writeAspTextReadCheck(Printer& out, const OutsideText& label) {
  out.print({{"label", label}}, R"(
    If «var» <> "" Then
         If keloUnsearchable("«col:vb»", «var») <> "" Then
              keloRefused = keloRefused & "«label:vb»: " & keloUnsearchable("«col:vb»", «var») & vbCrLf
              «var» = ""
              newID = 1
         End If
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

namespace {

// The statements that add a criterion's condition to the WHERE clause:
// one day (or the value itself), at least the lower bound, at most the
// upper, both.
struct AspBoundClauses {
  std::string dayOf;
  std::string atLeast;
  std::string upTo;
  std::string between;
};

AspBoundClauses aspBoundClauses(Printer& out, const std::string& column, const FieldNames& names,
                                std::string_view mark, std::string_view safe, const NextDay& nextDay) {
  // Each bound within the SQL text: the value the visitor typed, made safe
  // and marked as the server reads a date.
  const auto bound = [&](const std::string& value) {
    return out.filled({{"mark", std::string(mark)}, {"safe", std::string(safe)}, {"value", value}},
                      R"(«mark»" & «safe»(«value») & "«mark»)");
  };
  const auto scope = out.withVars({{"column", column},
                                   {"low", bound(names.variable)},
                                   {"high", bound(names.upper)},
                                   {"open", std::string(nextDay.open)},
                                   {"close", std::string(nextDay.close)}});
  // A day of a date and time runs from its midnight up to the next one's:
  // «dayOf» a day's span, «between» the span from the lower bound's day to
  // the end of the upper's.
  const bool days = !nextDay.open.empty();
  const std::string dayOf = days ? out.filled({}, R"("(«column» >= «low» AND «column» < «open»«low»«close») AND ")")
                                 : out.filled({}, R"("«column» = «low» AND ")");
  const std::string upTo = days ? out.filled({}, R"("«column» < «open»«high»«close» AND ")")
                                : out.filled({}, R"("«column» <= «high» AND ")");
  const std::string between = days ? out.filled({}, R"("(«column» >= «low» AND «column» < «open»«high»«close») AND ")")
                                   : out.filled({}, R"("«column» between «low» AND «high» AND ")");
  // With a date and time, a bound typed with its time (a ":" in it) is that
  // moment: exactly it, or up to and including it.
  const auto add = [&](const std::string& given, std::string_view moment, const std::string& condition) {
    if (!days) return out.filled({{"condition", condition}}, "whereclause = whereclause & «condition»");
    return out.filled({{"given", given}, {"moment", out.filled({}, moment)}, {"condition", condition}},
                      R"(If InStr(«given», ":") > 0 Then whereclause = whereclause & «moment» Else whereclause = whereclause & «condition»)");
  };
  return {add(names.variable, R"("«column» = «low» AND ")", dayOf),
          out.filled({}, R"(whereclause = whereclause & "«column» >= «low» AND ")"),
          add(names.upper, R"("«column» <= «high» AND ")", upTo),
          add(names.upper, R"("(«column» >= «low» AND «column» <= «high») AND ")", between)};
}

}  // namespace

void writeAspEqualOrBetween(Printer& out, const FieldNames& names, bool range, std::string_view mark,
                            std::string_view safe, const NextDay& nextDay) {
  // «table» is the page's, set before any field's script.
  const AspBoundClauses clauses =
      aspBoundClauses(out, out.filled({}, "«table».«col:sqlid,vb»"), names, mark, safe, nextDay);
  const auto scope = out.withVars({{"addDayOf", clauses.dayOf},
                                   {"addAtLeast", clauses.atLeast},
                                   {"addUpTo", clauses.upTo},
                                   {"addBetween", clauses.between}});
  if (!range) {
    out.print(R"(
      If «var» <> "" Then
           «addDayOf»
      End If
    )");
    return;
  }
  out.print(R"(
    If «var» <> "" AND «var2» = "" AND Request.QueryString("«key2»").Count + Request.Form("«key2»").Count = 0 Then
         «addDayOf»
    ElseIf «var» <> "" AND «var2» = "" Then
         «addAtLeast»
    ElseIf «var» = "" AND «var2» <> "" Then
         «addUpTo»
    ElseIf «var» <> "" AND «var2» <> "" Then
         «addBetween»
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
         «var» = "";
  )");
}

}  // namespace

namespace {

constexpr std::string_view kTimeValue =
    R"(         $whereclause = $whereclause . "«table».«col:sqlid,phpq» = '" . «var» . "' AND ";)";

}  // namespace

void writePhpReadBlock(Printer& out, const PhpSource& from) {
  const auto scope = out.withVars(
      {{"vars", from.vars}, {"flag", from.flag}, {"unsent", [&out, &from] { writePhpUnsentField(out, from); }}});
  out.print(R"(
    if (isset($«vars»['«key»']))
    {
         «var» = mysql_real_escape_string(get_magic_quotes_gpc() ? stripslashes($«vars»['«key»']) : $«vars»['«key»'], $Link);
         $«flag» = 1;
    }
    «unsent»
  )");
}

// Both bounds are checked against the field's own column, as on ASP.
void writePhpNumberReadBlock(Printer& out, const PhpSource& from, const OutsideText& label) {
  writePhpReadBlock(out, from);
  out.print({{"vars", from.vars}, {"label", label}}, R"(
    if (isset($«vars»['«key»']) && «var» !== "" && ($keloWhy = keloUnfit($keloColumns, '«col:php»', «var», true)) != "")
         $keloRefused[] = '«label:php»: ' . $keloWhy;)");
}

void writePhpTextReadBlock(Printer& out, const PhpSource& from, const OutsideText& label) {
  const auto skipped = [&out, &from] { out.line(from.post ? "«var» = \"\";" : "unset(«var»);"); };
  out.print({{"vars", from.vars}, {"flag", from.flag}, {"label", label}, {"skipped", skipped}}, R"(
    if (isset($«vars»['«key»']) && ($keloWhy = keloUnsearchable($keloColumns, '«col:php»', $«vars»['«key»'])) != "")
    {
         $keloRefused[] = '«label:php»: ' . $keloWhy;
         «skipped»
         $«flag» = 1;
    }
    else)");
  writePhpReadBlock(out, from);
}

namespace {

// A MySQL date and time's or TIME's criterion finer than the decimals of a
// second its column keeps is named (the site's keloUnfit): no value of
// the column holds it.
void writePhpFinerRead(Printer& out, const SearchRules& rules, const std::string& read, const OutsideText& label) {
  if (*rules.database != Database::MySql) return;
  out.print({{"read", read}, {"label", label}}, R"(
    if («read» != '' && ($keloWhy = keloUnfit($keloColumns, '«col:php»', «read», false)) != '')
         $keloRefused[] = '«label:php»: ' . $keloWhy;)");
}

}  // namespace

// Turned from the visitor's order into year-month-day with two-digit month
// and day, as MySQL writes dates, by the site's keloDate; a date and time's
// box by keloMoment, which takes a time of day after the date and keeps it
// after the date (a date alone stays the whole day). A form's field counts
// as given once sent; the URL's only when it holds a date.
void writePhpDateReadBlock(Printer& out, const SearchRules& rules, const PhpSource& from, const OutsideText& label,
                           bool withTime) {
  if (rules.dateOrder->empty()) {
    writePhpReadBlock(out, from);
    return;
  }
  const auto flagged = [&out] { out.line("$«flag» = 1;"); };
  const auto none = [] {};
  const auto scope = out.withVars(
      {{"vars", from.vars},
       {"flag", from.flag},
       {"order", *rules.dateOrder},
       {"rule", withTime ? "keloMoment" : "keloDate"},
       {"sentFlag", from.post ? Printer::Callback(flagged) : Printer::Callback(none)},
       {"givenFlag", from.post ? Printer::Callback(none) : Printer::Callback(flagged)},
       {"unsent", [&out, &from] { writePhpUnsentField(out, from); }},
       {"refusal", refusalNaming(label, withTime ? notADateTimeSearched(*rules.dateFormat) : notADate(*rules.dateFormat))},
       {"finer", [&] { if (withTime) writePhpFinerRead(out, rules, "$keloDay", label); }}});
  out.print(R"(
    if (isset($«vars»['«key»']))
    {
         «var» = mysql_real_escape_string(get_magic_quotes_gpc() ? stripslashes($«vars»['«key»']) : $«vars»['«key»'], $Link);
         «sentFlag»
         if (!empty($«vars»['«key»']))
         {
             $date_input = «var»;
             $keloDay = «rule»($date_input, '«order»', 1);
             if ($keloDay != '')
                 «var» = $keloDay;
             else
                 $keloRefused[] = '«refusal:php»';
             «finer»
         }
         «givenFlag»
    }
    «unsent»
  )");
}

// A time of day as MySQL's TIME takes it (a duration may pass a day), by
// the site's keloTime; the server reads "8:05" as 08:05:00 when it compares.
void writePhpTimeReadBlock(Printer& out, const SearchRules& rules, const PhpSource& from, const OutsideText& label) {
  writePhpReadBlock(out, from);
  out.print({{"vars", from.vars},
             {"refusal", refusalNaming(label, kNotATime)},
             {"finer", [&] { writePhpFinerRead(out, rules, "$keloClock", label); }}},
            R"(
    if (isset($«vars»['«key»']) && «var» !== "")
    {
         $keloClock = keloTime(«var»);
         if ($keloClock != '')
             «var» = $keloClock;
         else
             $keloRefused[] = '«refusal:php»';
         «finer»
    })");
}

void writePhpEqualCondition(Printer& out, const PhpSource& from) {
  out.line(from.post ? "     if («var» <> \"\")" : "     if (isset(«var»))");
  out.line(std::string(kTimeValue));
}

void writePhpLikeCondition(Printer& out, const PhpSource& from) {
  out.line(from.post ? "     if («var» <> \"\")" : "     if (isset(«var»))");
  // The visitor's wildcards taken literally ("|" is the statement's escape).
  out.line("         $whereclause = $whereclause . \"«table».«col:sqlid,phpq» LIKE '%\" . strtr(«var», array('|' => '||', '%' => '|%', '_' => '|_')) . \"%' ESCAPE '|' AND \";");
}

// A value that is not a number (one keloUnfit refused, or none at all) is
// NULL, which equals nothing: the site's one rule of a number bare in SQL.
void writePhpNumberCondition(Printer& out, const PhpSource& from) {
  out.line(from.post ? "     if («var» <> \"\")" : "     if (isset(«var»))");
  out.line("         $whereclause = $whereclause . \"«table».«col:sqlid,phpq» = \" . keloSqlNumber(«var») . \" AND \";");
}

namespace {

constexpr std::string_view kDateBounds = R"(     if («var» <> "" && «var2» == "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» >= '" . «var» . "' AND ";
     elseif («var» == "" && «var2» <> "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» <= '" . «var2» . "' AND ";
     elseif («var» <> "" && «var2» <> "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» between '" . «var» . "' AND '" . «var2» . "' AND ";
)";
constexpr std::string_view kNumberBounds = R"(     if («var» <> "" && «var2» == "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» >= " . keloSqlNumber(«var») . " AND ";
     elseif («var» == "" && «var2» <> "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» <= " . keloSqlNumber(«var2») . " AND ";
     elseif («var» <> "" && «var2» <> "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» between '" . «var» . "' AND '" . «var2» . "' AND ";
)";
constexpr std::string_view kDateValue =
    R"(         $whereclause = $whereclause . "«table».«col:sqlid,phpq» LIKE '%" . strtr(«var», array('|' => '||', '%' => '|%', '_' => '|_')) . "%' ESCAPE '|' AND ";)";
constexpr std::string_view kNumberValue =
    R"(         $whereclause = $whereclause . "«table».«col:sqlid,phpq» = " . keloSqlNumber(«var») . " AND ";)";

// A date and time on the upper bound's day is in the range: up to, not
// including, the next day's midnight. An upper bound with a time (longer
// than a day's year-month-day) is that moment, included.
constexpr std::string_view kDateTimeBounds = R"x(     if («var» <> "" && «var2» == "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» >= '" . «var» . "' AND ";
     elseif («var» == "" && «var2» <> "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» " . (strlen(«var2») > 10 ? "<= '" . «var2» . "'" : "< DATE_ADD('" . «var2» . "', INTERVAL 1 DAY)") . " AND ";
     elseif («var» <> "" && «var2» <> "")
         $whereclause = $whereclause . "(«table».«col:sqlid,phpq» >= '" . «var» . "' AND «table».«col:sqlid,phpq» " . (strlen(«var2») > 10 ? "<= '" . «var2» . "'" : "< DATE_ADD('" . «var2» . "', INTERVAL 1 DAY)") . ") AND ";
)x";

}  // namespace

// A bound given alone is that bound: at least the lower, at most the upper.
// The blocks stand indented inside the clause of their source. The URL's
// stand inside the test that a criterion came: a value the address gives
// without an upper bound (the detail page's related-table link) is matched
// exactly, as a field without a range.
void writePhpRangeCondition(Printer& out, const FieldFacts& field, const PhpSource& from) {
  if (!field.isRange()) return;
  const bool number = field.isNumeric();
  const std::string_view bounds = number ? kNumberBounds : field.isDateTime() ? kDateTimeBounds : kDateBounds;
  if (from.post) {
    out.lines(bounds);
    return;
  }
  out.lines("     if (isset(«var») && !isset(«var2»))");
  out.lines(number ? kNumberValue : field.isTimeOfDay() ? kTimeValue : kDateValue);
  out.lines("     elseif (isset(«var2»))\n     {\n         if (!isset(«var»))\n             «var» = \"\";");
  {
    const auto indent = out.withIndent(4);
    out.lines(bounds);
  }
  out.line("     }");
}

}  // namespace kelo::field_scripts
