// What every field kind shares: the range, check-box and currency
// modifiers and the plumbing around the kinds' own rules.

#include "writers/fields/field_kind_writer.h"

#include "writers/common/vbscript_names.h"

namespace kelo {

std::vector<std::string_view> FieldKindWriter::aspRangeNames(const SearchRules&) const { return {"_range2"}; }

void FieldKindWriter::writeAspKindRead(Printer&, const SearchRules&) const {}

void FieldKindWriter::writePhpKindRead(Printer&, const SearchRules&, const PhpSource&) const {}

void FieldKindWriter::writeAspKindCondition(Printer& out, const SearchRules& rules) const {
  writeAspCheckBoxCondition(out, rules);
}

void FieldKindWriter::writePhpKindCondition(Printer&, const PhpSource&) const {}

void FieldKindWriter::declareAsp(VbDeclarations& dims, const std::string& var, const SearchRules& rules) const {
  dims.dim(var);
  if (!field_.isRange()) return;
  for (std::string_view tail : aspRangeNames(rules)) dims.dim(var + std::string(tail));
}

void FieldKindWriter::writeAspRead(Printer& out, const SearchRules& rules, const std::string& var) const {
  const auto scope = out.withVars({{"field", field_.name}, {"var", var}});
  out.line("«var» = Trim(Request(\"«field»\"))");
  writeAspKindRead(out, rules);
  if (!field_.isCheckBox()) return;
  if (field_.checkBox == CheckBoxRule::YesNo) writeAspNewSearchTest(out, var);
  out.lines("If «var» <> \"1\" Then\n  «var» = \"0\"\nEnd If");
}

void FieldKindWriter::writePhpRead(Printer& out, const SearchRules& rules, const PhpSource& from) const {
  const auto scope = out.withVars({{"field", field_.name}, {"vars", from.vars}});
  if (rules.mysqlServer) writePhpKindRead(out, rules, from);
  if (!mysqlPageCheckBox()) return;
  writePhpReadBlock(out, from, field_.name);
  out.line("if (!isset($«vars»['«field»']))");
  out.line("     $«field» = \"0\";");
}

void FieldKindWriter::writeAspCondition(Printer& out, const SearchRules& rules, const std::string& var) const {
  const auto scope = out.withVars({{"field", field_.name}, {"var", var}});
  writeAspKindCondition(out, rules);
}

void FieldKindWriter::writePhpCondition(Printer& out, const PhpSource& from) const {
  const auto scope = out.withVars({{"field", field_.name}});
  writePhpKindCondition(out, from);
}

// The criterion of a check box is "0" or "1" (writeAspRead).
void FieldKindWriter::writeAspCheckBoxCondition(Printer& out, const SearchRules& rules) const {
  if (field_.checkBox == CheckBoxRule::Listed) {
    out.print(R"(
      If «var» <> "" Then
           whereclause = whereclause & "«table».«field» LIKE '%" &  «var» & "%' AND "
      End If
    )");
  } else if (field_.checkBox == CheckBoxRule::YesNo && rules.database == Database::Access) {
    // Access stores Yes as -1.
    out.print(R"(
      If «var» = "1" Then
           whereclause = whereclause & "«table».«field» <> 0 AND "
      ElseIf «var» <> "" Then
           whereclause = whereclause & "«table».«field» = 0 AND "
      End If
    )");
  } else if (field_.checkBox == CheckBoxRule::YesNo) {
    out.print(R"(
      If «var» <> "" Then
           whereclause = whereclause & "«table».«field» = " &  «var» & " AND "
      End If
    )");
  }
}

void FieldKindWriter::writeAspNewSearchTest(Printer& out, std::string_view var) {
  out.print({{"tested", var}}, R"(
    If «tested» <> "" Then
     newID = 1
    End If
  )");
}

void FieldKindWriter::writeAspEqualOrBetween(Printer& out, std::string_view mark, std::string_view safe) const {
  const auto scope = out.withVars({{"m", mark}, {"safe", safe}});
  if (!field_.isRange()) {
    out.print(R"(
      If «var» <> "" Then
           whereclause = whereclause & "«table».«field» = «m»" & «safe»(«var») & "«m» AND "
      End If
    )");
    return;
  }
  out.print(R"(
    If «var» <> "" AND «var»_range2 = "" Then
         whereclause = whereclause & "«table».«field» = «m»" & «safe»(«var») & "«m» AND "
    ElseIf «var» = "" AND «var»_range2 <> "" Then
         whereclause = whereclause & "«table».«field» = «m»" & «safe»(«var»_range2) & "«m» AND "
    ElseIf «var» <> "" AND «var»_range2 <> "" Then
         whereclause = whereclause & "«table».«field» between «m»" & «safe»(«var») & "«m» AND «m»" & «safe»(«var»_range2) & "«m» AND "
    End If
  )");
}

void FieldKindWriter::writePhpReadBlock(Printer& out, const PhpSource& from, std::string_view name) {
  out.print({{"vars", from.vars}, {"flag", from.flag}, {"n", name}}, R"(
    if (isset($«vars»['«n»']))
    {
         $«n» = (get_magic_quotes_gpc()) ? $«vars»['«n»'] : addslashes($«vars»['«n»']);
         $«flag» = 1;
    }
  )");
}

// Turned from the visitor's order into year-month-day with two-digit month
// and day, as MySQL writes dates.
void FieldKindWriter::writePhpDateReadBlock(Printer& out, const SearchRules& rules, const PhpSource& from,
                                            std::string_view name) {
  if (rules.dateSplit.empty()) {
    writePhpReadBlock(out, from, name);
    return;
  }
  const auto scope = out.withVars({{"vars", from.vars}, {"flag", from.flag}, {"n", name}, {"split", rules.dateSplit}});
  out.print(R"(
    if (isset($«vars»['«n»']))
    {
         $«n» = (get_magic_quotes_gpc()) ? $«vars»['«n»'] : addslashes($«vars»['«n»']);
  )");
  if (from.post) out.line("     $«flag» = 1;");
  out.lines(R"(     if (!empty($«vars»['«n»']))
     {
         $date_input = $«n»;
          «split» = array_pad(split('[/.-]', $date_input), 3, '');
         if (is_numeric($year) && is_numeric($month) && is_numeric($day))
             $«n» = sprintf('%04d-%02d-%02d', $year, $month, $day);
         else
             $«n» = "$year-$month-$day";
     }
)");
  if (!from.post) out.line("     $«flag» = 1;");
  out.line("}");
}

void FieldKindWriter::writePhpLikeCondition(Printer& out, const PhpSource& from) {
  out.line(from.post ? "     if ($«field» <> \"\")" : "     if (isset($«field»))");
  out.line("         $whereclause = $whereclause . \"«table».«field» LIKE '%\" . $«field» . \"%' AND \";");
}

// Either bound alone is matched like a single criterion. The blocks stand
// indented inside the clause of their source; the URL's also test that the
// criterion came.
void FieldKindWriter::writePhpRangeCondition(Printer& out, const PhpSource& from) const {
  constexpr std::string_view kBounds = R"(     if ($«field» <> "" && $«field»_range2 == "")
         $whereclause = $whereclause . "«table».«field» LIKE '%" . $«field» . "%' AND ";
     elseif ($«field» == "" && $«field»_range2 <> "")
         $whereclause = $whereclause . "«table».«field» LIKE '%" . $«field»_range2 . "%' AND ";
     elseif ($«field» <> "" && $«field»_range2 <> "")
         $whereclause = $whereclause . "«table».«field» between '" . $«field» . "' AND '" . $«field»_range2 . "' AND ";
)";
  for (int i = 0; i < field_.rangeCount; ++i) {
    if (from.post) {
      out.lines(kBounds);
      continue;
    }
    out.lines("     if (isset($«field»))\n     {");
    {
      const auto indent = out.withIndent(4);
      out.lines(kBounds);
    }
    out.line("     }");
  }
}

}  // namespace kelo
