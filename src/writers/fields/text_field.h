#pragma once

// The text kind's rules and printing: typed words match anywhere in the field, a drop-down's
// choice the whole value. A memo is searched,
// checked and stored the same way (memo_field.cpp).

#include "writers/fields/field_kind_writer.h"
#include "writers/fields/field_scripts.h"
#include "writers/common/value_patterns.h"

namespace kelo {

class TextFieldRules : public FieldKindRules {
 public:
  explicit TextFieldRules(const FieldFacts& facts) : FieldKindRules(facts) {}

 protected:
  FieldInput kindEntryInput(bool) const override { return FieldInput::TextInput; }
  // An empty text is refused, not filled with a blank that the database
  // would take as a value.
  bool kindChecksEntry() const override { return true; }
  void writeKindEntryCheck(Printer& out, bool) const override {
    out.print({{"blank", textPattern(TextPattern::JsBlankBox)}}, R"(if («blank».test(«input»)) errors += 'Field «name:js» is required.  Please fill in this field and try again.\n')");
  }
};

class TextFieldWriter : public FieldKindWriter {
 public:
  TextFieldWriter(const FieldKindRules& rules, const FieldNames& names) : FieldKindWriter(rules, names) {}

 protected:
  void writePhpKindEntry(Printer& out, const EntryRules& rules, const PhpEntryTarget& target) const override {
    field_scripts::writePhpTextEntry(out, names(), rules, target);
  }
  void writeAspKindEntry(Printer& out, const EntryRules& rules, const AspEntryTarget& target) const override {
    field_scripts::writeAspTextEntry(out, names(), rules, target);
  }
  // A criterion that can find nothing is named (keloUnsearchable) and
  // searched for by no condition, as PHP's is.
  void writeAspKindRead(Printer& out, const SearchRules&) const override {
    field_scripts::writeAspTextReadCheck(out, field_scripts::searchLabel(facts()));
    field_scripts::writeAspNewSearchTest(out, names().variable);
  }
  void writePhpKindRead(Printer& out, const SearchRules&, const PhpSource& from) const override {
    field_scripts::writePhpTextReadBlock(out, from, field_scripts::searchLabel(facts()));
  }
  // The form's typed criterion is found anywhere, "|" escaping the
  // visitor's wildcards; a drop-down's choice and the address's (a
  // related-table frame's link) are the value.
  void writePhpKindCondition(Printer& out, const PhpSource& from) const override {
    if (from.post && facts().hasLookup()) {
      out.lines(R"(     if («var» <> "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» = '" . «var» . "' AND ";)");
      return;
    }
    if (!from.post) {
      out.lines(R"(     if (isset(«var»))
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» = '" . «var» . "' AND ";)");
      return;
    }
    out.lines(R"(     if («var» <> "")
         $whereclause = $whereclause . "«table».«col:sqlid,phpq» LIKE '%" . strtr(«var», array('|' => '||', '%' => '|%', '_' => '|_')) . "%' ESCAPE '|' AND ";)");
  }
  // A drop-down's choice and the related-table frame (keloIfr) ask for the
  // value itself.
  void writeAspKindCondition(Printer& out, const SearchRules& rules) const override {
    if (facts().hasLookup()) {
      out.print(R"(
        If «var» <> "" Then
             whereclause = whereclause & "«table».«col:sqlid,vb» = '" & sqlText(«var») & "' AND "
        End If
      )");
      return;
    }
    out.print({{"escapeClause", *rules.database == Database::MySql ? " ESCAPE '|'" : ""}}, R"(
      If «var» <> "" And keloIfr = "1" Then
           whereclause = whereclause & "«table».«col:sqlid,vb» = '" & sqlText(«var») & "' AND "
      ElseIf «var» <> "" Then
           whereclause = whereclause & "«table».«col:sqlid,vb» LIKE '%" & sqlLike(«var») & "%'«escapeClause» AND "
      End If
    )");
  }
};

}  // namespace kelo
