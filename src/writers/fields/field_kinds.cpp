// The field kinds' own rules for the search scripts, one class per kind.

#include "writers/common/date_order.h"
#include "writers/fields/field_kind_writer.h"

namespace kelo {
namespace {

// Words match anywhere in the field.
class WordsWriter : public FieldKindWriter {
 public:
  using FieldKindWriter::FieldKindWriter;

  // An empty text is refused, not filled with a blank that the database
  // would take as a value.
  void writeEntryCheck(Printer& out, bool) const override {
    out.print(R"(if («input» == '') errors += 'Field «name» is required.  Please fill in this field and try again.\n')");
  }

 protected:
  void writeAspKindRead(Printer& out, const SearchRules&) const override { writeAspNewSearchTest(out, out.get("var")); }
  void writePhpKindRead(Printer& out, const SearchRules&, const PhpSource& from) const override {
    writePhpReadBlock(out, from, facts().name);
  }
  // The form's criterion is found anywhere, "|" escaping the visitor's
  // wildcards; the address's (a related-table frame's link) is the value.
  void writePhpKindCondition(Printer& out, const PhpSource& from) const override {
    if (!from.post) {
      out.lines(R"(     if (isset(«p»))
         $whereclause = $whereclause . "«table».«col» = '" . «p» . "' AND ";)");
      return;
    }
    out.lines(R"(     if («p» <> "")
         $whereclause = $whereclause . "«table».«col» LIKE '%" . strtr(«p», array('|' => '||', '%' => '|%', '_' => '|_')) . "%' ESCAPE '|' AND ";)");
  }
  // The related-table frame (keloIfr) asks for the value itself.
  void writeAspKindCondition(Printer& out, const SearchRules& rules) const override {
    out.print({{"escapeClause", rules.mysqlServer ? " ESCAPE '|'" : ""}}, R"(
      If «var» <> "" And keloIfr = "1" Then
           whereclause = whereclause & "«table».«col» = '" & sqlText(«var») & "' AND "
      ElseIf «var» <> "" Then
           whereclause = whereclause & "«table».«col» LIKE '%" & sqlLike(«var») & "%'«escapeClause» AND "
      End If
    )");
  }
};

class TextWriter : public WordsWriter {
 public:
  using WordsWriter::WordsWriter;
};

class MemoWriter : public WordsWriter {
 public:
  using WordsWriter::WordsWriter;
};

// The kinds a search range applies to.
class OrderedWriter : public FieldKindWriter {
 public:
  using FieldKindWriter::FieldKindWriter;

 protected:
  void writePhpKindCondition(Printer& out, const PhpSource& from) const override {
    if (facts().isRange()) {
      writePhpRangeCondition(out, from);
    } else if (facts().isNumeric()) {
      writePhpNumberCondition(out, from);
    } else {
      writePhpLikeCondition(out, from);
    }
  }
};

// A number matches exactly or, with a range, between its bounds.
class NumericWriter : public OrderedWriter {
 public:
  using OrderedWriter::OrderedWriter;

  void writeEntryCheck(Printer& out, bool required) const override {
    out.print({{"what", required ? "is numeric." : "is the primary key."}},
              R"(if («input» == '' || isNaN(«input»)) errors += 'Field «name» «what»  Please enter a number in this field and try again.\n')");
  }

 protected:
  void writeAspKindRead(Printer& out, const SearchRules&) const override {
    const std::string var = out.get("var");
    writeAspNewSearchTest(out, var);
    if (!facts().isRange()) return;
    out.line("«var»_range2 = Trim(Request(\"«field»_range2\"))");
    writeAspNewSearchTest(out, var + "_range2");
  }
  // A yes/no field is read as one (writePhpRead).
  void writePhpKindRead(Printer& out, const SearchRules&, const PhpSource& from) const override {
    writePhpReadBlock(out, from, facts().name);
    for (int i = 0; i < facts().rangeCount; ++i) writePhpReadBlock(out, from, facts().name + "_range2");
  }
  void writeAspKindCondition(Printer& out, const SearchRules&) const override {
    writeAspEqualOrBetween(out, "", "sqlNumber");
  }
};

// MySQL matches dates written year-month-day only: the ASP page converts
// the visitor's date and keeps the typed one beside it ("old").
class DateWriter : public OrderedWriter {
 public:
  using OrderedWriter::OrderedWriter;

  void writeEntryCheck(Printer& out, bool) const override {
    out.print(R"(if («input» == '') errors += 'Field «name» is a date.  Please enter a date in this field and try again.\n')");
  }

  std::string inputHint(const std::string& dateFormat) const override {
    const auto order = dateOrderOf(dateFormat);
    if (!order) return {};
    return "<span class='data3'>" + std::string(order->hint) + "</span>";
  }

  void writePhpResultSelect(Printer& out, const std::string& datePattern) const override {
    auto vars = nameVars(facts().name, true, true);
    vars.emplace_back("fmt", datePattern);
    out.print(std::move(vars), R"($Query = $Query . ", date_format(«col», '«fmt»') as «col»";)");
  }

 protected:
  std::vector<std::string_view> aspRangeNames(const SearchRules& rules) const override {
    if (rules.mysqlServer) return {"old", "_range2", "_range2old"};
    return {"_range2"};
  }
  void writeAspKindRead(Printer& out, const SearchRules& rules) const override {
    if (!facts().isRange()) {
      if (!rules.mysqlServer) {
        writeAspNewSearchTest(out, out.get("var"));
        return;
      }
      out.print(R"(
        If «var» <> "" Then
         «var» = mysql_date("%Y-%M-%D", «var»)
         newID = 1
        End If
      )");
      return;
    }
    const auto converted = [&out, &rules](std::string bound) -> Printer::Callback {
      return [&out, &rules, bound] {
        if (!rules.mysqlServer) return;
        out.print({{"bound", bound}}, R"(
          «bound»old = «bound»
           «bound» = mysql_date("%Y-%M-%D", «bound»old)
        )");
      };
    };
    out.print({{"lowerConverted", converted(out.get("var"))}, {"upperConverted", converted(out.get("var") + "_range2")}},
              R"(
      If «var» <> "" Then
      «lowerConverted»
       newID = 1
      End If
      «var»_range2 = Trim(Request("«field»_range2"))
      If «var»_range2 <> "" Then
      «upperConverted»
       newID = 1
      End If
    )");
  }
  void writePhpKindRead(Printer& out, const SearchRules& rules, const PhpSource& from) const override {
    writePhpDateReadBlock(out, rules, from, facts().name);
    for (int i = 0; i < facts().rangeCount; ++i) writePhpDateReadBlock(out, rules, from, facts().name + "_range2");
  }
  // Access writes date literals between # marks.
  void writeAspKindCondition(Printer& out, const SearchRules& rules) const override {
    if (!rules.mysqlServer && rules.database == Database::Access) {
      writeAspEqualOrBetween(out, "#", "sqlAccessDate");
    } else {
      writeAspEqualOrBetween(out, "'", "sqlText");
    }
  }
};

}  // namespace

// A yes/no field is searched as Any / Yes / No (FieldKindWriter); a type the
// pages know no rule for is read and left out of the search.
std::unique_ptr<FieldKindWriter> fieldKindWriter(const FieldFacts& facts) {
  switch (facts.kind) {
    case FieldKind::Text: return std::make_unique<TextWriter>(facts);
    case FieldKind::Memo: return std::make_unique<MemoWriter>(facts);
    case FieldKind::Numeric: return std::make_unique<NumericWriter>(facts);
    case FieldKind::Date: return std::make_unique<DateWriter>(facts);
    case FieldKind::YesNo:
    case FieldKind::Other: break;
  }
  return std::make_unique<FieldKindWriter>(facts);
}

}  // namespace kelo
