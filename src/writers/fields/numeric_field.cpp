// The numeric kind's rules and printing.

#include "writers/common/value_patterns.h"
#include "writers/fields/field_kinds.h"
#include "writers/fields/text_field.h"
#include "generate/literals.h"
#include "writers/common/number_refusals.h"

namespace kelo {
namespace {

using namespace field_scripts;

// The form keloTypedNumber asks of a box, by its column's SQL type, with
// the refusal that names it: digits alone for a whole-number column, an
// exponent too for a FLOAT or DOUBLE (its pages show one), any number
// elsewhere.
struct TypedNumberForm {
  std::string_view form;
  std::string_view refusal;
};
TypedNumberForm typedNumberForm(const FieldFacts& facts) {
  const std::string word = facts.sqlType.substr(0, facts.sqlType.find_first_of(" ("));
  for (const std::string_view whole : {"tinyint", "smallint", "mediumint", "int", "integer", "bigint", "counter", "long", "byte"})
    if (word == whole) return {"whole", kNotAWholeNumber};
  for (const std::string_view floating : {"float", "double", "real", "single"})
    if (word == floating) return {"float", kNotAFloat};
  return {"any", kNotANumber};
}

// A number is asked for bare, and told from another in any spelling.
class NumericFieldRules : public FieldKindRules {
 public:
  explicit NumericFieldRules(const FieldFacts& facts) : FieldKindRules(facts) {}

  AspRelatedValue aspRelatedValue(const SearchRules&) const override {
    return {.sql = "keloSqlNumber(keloValue)", .number = true, .moment = false};
  }
  RelatedValue phpRelatedValue(const std::string&) const override { return {.number = true, .datePattern = {}, .time = false}; }

 protected:
  FieldInput kindEntryInput(bool) const override { return FieldInput::TextInput; }
  SameValue kindSameValue() const override { return SameValue::Number; }
  bool kindChecksEntry() const override { return true; }
  // A required box left empty is refused as the server refuses it.
  void writeKindEntryCheck(Printer& out, bool required) const override {
    if (required) {
      out.print({{"blank", textPattern(TextPattern::JsBlankBox)}}, R"(
        if («blank».test(«input»)) errors += 'Field «name:js» is required.  Please fill in this field and try again.\n'
        else if (isNaN(«input»)) errors += 'Field «name:js» is numeric.  Please enter a number in this field and try again.\n')");
      return;
    }
    out.print(R"(if («input» == '' || isNaN(«input»)) errors += 'Field «name:js» is the primary key.  Please enter a number in this field and try again.\n')");
  }
};

// A number matches exactly or, with a range, between its bounds.
class NumericFieldWriter : public OrderedFieldWriter {
 public:
  NumericFieldWriter(const FieldKindRules& rules, const FieldNames& names) : OrderedFieldWriter(rules, names) {}

  // A NULL is read as "" (& ""), as the text kinds read it.
  void writeAspKindLookupBranch(Printer& out, const Printer::Callback& found,
                                const Printer::Callback& missing) const override {
    out.print({{"found", found}, {"missing", missing}}, R"(
      If keloSqlNumber(«var») <> "NULL" Then
           query2 = "Select «columns» from «linkedTable:sqlid,vb» WHERE «matched» = " & keloSqlNumber(«var»)
           «found»
      Else
           «missing»
      End If
    )");
  }

  // A stored value that is a number goes into the statement bare.
  void writeAspKindDetailLookup(Printer& out, Database, const Printer::Callback& found) const override {
    out.print({{"found", found}}, R"(
      If keloSqlNumber(«value») <> "NULL" Then
           keloRead keloLookup, "SELECT «shownDisplay» FROM «linked:sqlid,vb» WHERE «linkedKey:sqlid,vb» = " & keloSqlNumber(«value»)
           «found»
      End If
    )");
  }
  void writePhpKindDetailLookup(Printer& out, const Printer::Callback& found) const override {
    out.print({{"found", found}}, R"(
      if (keloSqlNumber($keloLookupKey) !== 'NULL')
      {
           $keloLookup = mysql_query("SELECT «display:sqlid,phpq» FROM «linked:sqlid,phpq» WHERE «linkedKey:sqlid,phpq» = " . keloSqlNumber($keloLookupKey) . " LIMIT 1", $Link);
           «found»
      }
    )");
  }

 protected:
  // Only a number its column takes as typed goes into the statement, bare.
  void writePhpKindEntry(Printer& out, const EntryRules& rules, const PhpEntryTarget& target) const override {
    writePhpTypedEntry(out, names(), rules, target, false, [&] {
      out.print(appending(target, {{"refusal", [&] { rules.refuseWith("$keloWhy"); }}}), R"(
        if (($keloWhy = keloUnfit($keloColumns, '«col:php»', «var», true)) == "")
             «list» = «list» . "«prefix»" . «var» . ",";
        else
        {
             «refusal»
        })");
    });
  }
  // keloUnfit says why, as PHP's does; the number's rule after it
  // (keloTypedNumber) keeps any other text out of the statement where no
  // column says more.
  void writeAspKindEntry(Printer& out, const EntryRules& rules, const AspEntryTarget& target) const override {
    const TypedNumberForm form = typedNumberForm(facts());
    const auto given = [&] {
      out.print(appending(target, {{"refusal", [&] { rules.refuse(std::string(form.refusal)); }},
                                   {"form", std::string(form.form)},
                                   {"unfit", [&] { rules.refuseWith("keloUnfit(\"" + out.written("col:vb") + "\", " + names().variable + ", True)"); }}}),
                R"(
        If keloUnfit("«col:vb»", «var», True) <> "" Then
             «unfit»
        ElseIf Not keloTypedNumber(«var», "«form»") Then
             «refusal»
        Else
             «list» = «list» + "«prefix»" + «var» + ","
        End If)");
    };
    writeAspTypedEntry(out, names(), rules, [&] { writeAspTrimmedRead(out); }, given);
  }
  void writeAspKindRead(Printer& out, const SearchRules&) const override {
    writeAspNumberFormCheck(out, names().variable, false);
    writeAspNewSearchTest(out, names().variable);
    if (!facts().isRange()) return;
    out.line("«var2» = Trim(keloRequestValue(\"«key2»\"))");
    writeAspNumberFormCheck(out, names().upper, true);
    writeAspNewSearchTest(out, names().upper);
  }
  // A yes/no field is read as one (writePhpRead).
  void writePhpKindRead(Printer& out, const SearchRules&, const PhpSource& from) const override {
    writePhpNumberReadBlock(out, from, searchBoxLabel(facts(), false));
    for (int i = 0; i < facts().rangeCount; ++i) {
      const auto upper = upperFrame(out);
      writePhpNumberReadBlock(out, from, searchBoxLabel(facts(), true));
    }
  }
  // A criterion that is not a number, or does not fit its column, is named
  // and finds nothing (the site's keloUnfit and keloTypedNumber read it).
  void writeAspNumberFormCheck(Printer& out, const std::string& var, bool upper) const {
    const OutsideText label = searchBoxLabel(facts(), upper);
    const TypedNumberForm form = typedNumberForm(facts());
    out.print({{"bound", var},
               {"name", facts().name},
               {"label", label},
               {"form", std::string(form.form)},
               {"refusal", refusalNaming(label, form.refusal)}},
              R"(
      If «bound» <> "" Then
           If keloUnfit("«name:vb»", «bound», True) <> "" Then
                keloRefused = keloRefused & "«label:vb»: " & keloUnfit("«name:vb»", «bound», True) & vbCrLf
           ElseIf Not keloTypedNumber(«bound», "«form»") Then
                keloRefused = keloRefused & "«refusal:vb»" & vbCrLf
           End If
      End If)");
  }
  void writeAspKindCondition(Printer& out, const SearchRules&) const override {
    writeAspEqualOrBetween(out, names(), facts().isRange(), "", "keloSqlNumber");
  }
};

}  // namespace

std::unique_ptr<const FieldKindRules> numericFieldRules(const FieldFacts& facts) {
  return std::make_unique<const NumericFieldRules>(facts);
}

std::unique_ptr<FieldKindWriter> numericFieldWriter(const FieldKindRules& rules, const FieldNames& names) {
  return std::make_unique<NumericFieldWriter>(rules, names);
}

}  // namespace kelo
