#pragma once

// What a page asks of one field: one generator per field kind (text, memo,
// numeric, date, bytes, and the yes/no and unknown types, which have no
// rules of their own), chosen once per field by the page's FieldGeneratorTable.
// Each kind's rules live in its own file; the modifiers every kind shares
// (a yes/no field searched as Any/Yes/No, the range's upper bound, the
// check box, the currency cell, the look-up lists) are applied here before
// the kind's own rules. The scripts the kinds share sit in
// field_scripts.h, which no page includes.
//
// A kind is called only through its FieldGenerator
// (field_generator_table.h), which installs the field's whole set of names
// before every call: «col» (the column's name as outside text), «var» and
// «var2» (the variable and the range's upper bound's, as script
// expressions), «varOld» and «var2Old» (ASP's copies as typed), «key» and
// «key2» (the names the form posts them under). The kind reads no other
// name of the field; «table», and where the add and update pages put a
// value («list», «prefix», «label», «text»), are the page's.
//
// Search rules: a yes/no field finds every row for no value, the rows
// whose value is not 0 for "1", those whose value is 0 for "0", none for
// any other value. A number matches equal values; the form's typed text
// and memo criteria match anywhere, the visitor's % and _ taken literally;
// a drop-down's choice and the address's (a related-table frame's link)
// match exactly. A range's bound given alone is that bound.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generate/dialect.h"
#include "generate/page_names.h"
#include "generate/printer.h"
#include "writers/common/field_facts.h"
#include "writers/fields/entry_input.h"
#include "writers/fields/field_rules.h"

namespace kelo {

class VbDeclarations;

class FieldKindWriter {
 public:
  virtual ~FieldKindWriter() = default;
  FieldKindWriter(const FieldKindWriter&) = delete;
  FieldKindWriter& operator=(const FieldKindWriter&) = delete;

  // --- The search form and the results page's criteria.

  // ASP: the Dim of the criterion's variable and of the names a range
  // derives from it.
  void declareAsp(VbDeclarations& dims, const SearchRules& rules) const;
  // The criterion read from the request (ASP into «var»; PHP from one
  // source, escaped for SQL), refusing what the field cannot hold.
  void writeAspRead(Printer& out, const SearchRules& rules) const;
  void writePhpRead(Printer& out, const SearchRules& rules, const PhpSource& from) const;
  // The criterion's part of the WHERE clause, when one was given.
  void writeAspCondition(Printer& out, const SearchRules& rules) const;
  void writePhpCondition(Printer& out, const PhpSource& from) const;
  // The search form's control: an Any/Yes/No list, the first look-up list,
  // a lower and upper box for a range, else a text box; SQL names quoted
  // as the page's printer says.
  void writeSearchInput(Printer& out, const Dialect& dialect) const;
  // The request keys the search form sends: the posted name, and the upper
  // box's for a range.
  std::vector<std::string> searchKeys(const Dialect& dialect) const;
  // ASP: the SQL value of the related table's asked-for value keloValue,
  // matched exactly (AspRelatedValue): a number or a yes/no bare, a
  // moment read in the project's date format, any other value as text.
  virtual AspRelatedValue aspRelatedValue(const SearchRules& /*rules*/) const {
    return {.sql = R"("'" & sqlText(keloValue) & "'")", .number = false, .moment = false};
  }
  // PHP: the same question (RelatedValue); datePattern is the project's
  // date format as MySQL writes it.
  virtual RelatedValue phpRelatedValue(const std::string& /*datePattern*/) const { return {}; }
  // Searched as Any / Yes / No on the dialect's pages: a fact of the
  // field alone, asked too before a page has names (searchFieldFacts).
  // PHP pages take their check boxes from the MySQL page's list, ASP pages
  // from the rule of the project's database.
  bool yesNoSearch(const Dialect& dialect) const { return searchesYesNo(field_, dialect.script()); }
  static bool searchesYesNo(const FieldFacts& field, Script pages) {
    return field.isBoolean() ||
           (pages == Script::Php ? field.checkBoxIn(true) == CheckBoxRule::Listed : field.isCheckBox());
  }
  // The criterion is a number checked against its column's facts, which
  // the page reads (keloColumns, keloUnfit) before its criteria.
  bool searchChecksNumber(const Dialect& dialect, const SearchRules& rules) const;
  // PHP: the criterion is a text checked against its column's facts
  // (keloColumns, and the page's keloUnsearchable) before it is searched for.
  bool searchChecksText(const Dialect& dialect, const SearchRules& rules) const;
  // ASP: the criterion's check calls the page's keloMomentForm (a date and
  // time's box takes a time after the date), which the page then defines.
  virtual bool aspChecksMoment() const { return false; }
  // A related table's frame or link may ask for the field's value; bytes
  // match nothing.
  virtual bool relatable() const { return true; }

  // --- Labels, results and detail cells.

  // The hint under the field's label for the date format; empty but for a
  // date.
  virtual std::string inputHint(const std::string& /*dateFormat*/) const { return {}; }
  // PHP: what the query selects beyond the stored value (a date in the
  // visitor's order, datePattern; a note in place of bytes), and whether
  // the kind selects anything so (the detail and edit pages then list
  // their query's columns after "*").
  virtual void writePhpResultSelect(Printer& /*out*/, const std::string& /*datePattern*/) const {}
  virtual bool selectsBeyondStored() const { return false; }
  // The value in a results row, «value» and «rowClass» set by the page: a
  // currency amount, a PHP check box's yes/no word, or the value as it is.
  void writeResultCell(Printer& out, const Dialect& dialect, ResultLayout layout) const;
  // Bytes: the kind named in their note ("(BLOB, 12 bytes)").
  std::string bytesKind() const;
  // ASP: a value no page shows (bytes) has a note in its place: the
  // statement that sets `target` (a variable, or Response.Write) to the
  // note of the recordset's field `source`; empty for a value shown as it
  // is.
  virtual std::string aspNoteInPlace(const std::string& /*source*/, const std::string& /*target*/) const {
    return {};
  }
  // ASP: the VBScript form a stored date and time is shown in
  // (mysql_date's, in the date format's order with its time); empty for
  // any other value, or a format the pages do not know.
  virtual std::string aspDateTimeForm(const std::string& /*dateFormat*/) const { return {}; }
  // The detail page shows the value with its line breaks: a memo, or a
  // MySQL memo list's field.
  bool showsLineBreaks() const { return field_.inMysqlMemoList() || keepsLineBreaks(); }
  // The detail page's look-up of the linked row's text, «value» (the
  // stored value; PHP reads it from $keloLookupKey), «display», «linked»
  // and «linkedKey» set: `found` once the statement has run, when the
  // stored value can name a row at all (a number for a number, else not
  // empty).
  virtual void writeAspDetailLookup(Printer& out, bool mysql, const Printer::Callback& found) const;
  virtual void writePhpDetailLookup(Printer& out, const Printer::Callback& found) const;

  // --- The add and edit forms.

  // The input: a look-up list, a MySQL memo list's text area, a check box,
  // else the kind's own (none for a type nobody types).
  FieldInput entryInput(bool htmlArea) const;
  // The add and edit forms give the field a row, with or without an input;
  // bytes get none: nobody types them, and no form could show them.
  virtual bool formRow() const { return true; }
  // The add form's box starts with the column's default, `value` as the
  // database gives it: as it is, or a date in the date format's order;
  // nullopt for a value the box cannot start with (the zero date).
  virtual std::optional<std::string> shownDefault(const std::string& value, const std::string& /*dateFormat*/) const {
    return value;
  }
  // The browser's check before the form posts, «input» and «name» set;
  // required: the column is "Required" (else it is the key the visitor
  // gives). Only texts, numbers and dates are checked.
  virtual void writeEntryCheck(Printer& /*out*/, bool /*required*/) const {}
  // ASP: the edit form's look-up of the record's value «var», «linkedTable», «valueColumn» and
  // «text» set: `found` after query2 is set, else `missing`.
  virtual void writeAspLookupBranch(Printer& out, const Printer::Callback& found,
                                    const Printer::Callback& missing) const;

  // --- The add and update pages' SQL values.

  // Stored as 0 or 1 (a check box of the forms).
  bool entryCheckBox() const;
  // Stored at all (a type the forms give no input stays NULL).
  bool entryStored() const;
  // ASP keeps the posted value apart in «varOld» (a MySQL date).
  bool keepsPostedValue(bool mysql) const;
  // How the update and the edit form's check tell the posted value from
  // the one the form showed: a check box's and a memo list's as text.
  SameValue sameValue() const {
    return entryCheckBox() || field_.inMysqlMemoList() ? SameValue::Text : kindSameValue();
  }
  // The posted value read into «var» and its SQL value appended, with ",",
  // to «list» after «prefix»; what is refused goes through rules.refuse,
  // an empty value through rules.empty («label» set; on ASP «text» too).
  void writePhpEntryValue(Printer& out, const EntryRules& rules) const;
  void writeAspEntryValue(Printer& out, const EntryRules& rules) const;

 protected:
  FieldKindWriter(const FieldFacts& facts, const FieldNames& names) : field_(facts), names_(names) {}

  const FieldFacts& facts() const { return field_; }
  // The field's names, the same the generator installed.
  const FieldNames& names() const { return names_; }

  // The kind's own rules, under the shared modifiers: its input and stored
  // value (none by default: NULL), whether ASP keeps the posted value
  // apart, whether the detail page shows its line breaks, whether ASP
  // keeps a criterion as typed beside the one it rewrites (declared with
  // the range's names), the criterion's read and its condition.
  virtual FieldInput kindEntryInput(bool htmlArea) const;
  virtual void writePhpKindEntry(Printer& out, const EntryRules& rules) const;
  virtual void writeAspKindEntry(Printer& out, const EntryRules& rules) const;
  virtual bool kindKeepsPosted(bool /*mysql*/) const { return false; }
  virtual SameValue kindSameValue() const { return SameValue::Text; }
  virtual bool keepsLineBreaks() const { return false; }
  virtual bool aspKeepsTypedCriterion(const SearchRules& /*rules*/) const { return false; }
  virtual void writeAspKindRead(Printer& /*out*/, const SearchRules& /*rules*/) const {}
  virtual void writePhpKindRead(Printer& /*out*/, const SearchRules& /*rules*/, const PhpSource& /*from*/) const {}
  virtual void writeAspKindCondition(Printer& /*out*/, const SearchRules& /*rules*/) const {}
  virtual void writePhpKindCondition(Printer& /*out*/, const PhpSource& /*from*/) const {}

  // The range's upper bound read as the lower one is: «var» and «key» are
  // the upper bound's until the scope ends.
  Printer::Scope upperFrame(Printer& out) const {
    return out.withVars({{"var", names_.upper}, {"key", names_.postedUpper}});
  }

 private:
  // yesNoSearch on each language's pages; PHP pages speak to MySQL.
  bool phpYesNoSearch() const { return searchesYesNo(field_, Script::Php); }
  bool aspYesNoSearch() const { return searchesYesNo(field_, Script::Asp); }
  bool mysqlPageCheckBox() const { return field_.checkBoxIn(true) == CheckBoxRule::Listed; }

  const FieldFacts& field_;
  const FieldNames& names_;
};

}  // namespace kelo
