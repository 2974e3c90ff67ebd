#pragma once

// A field kind's rules: what a page asks of a field before, or without,
// printing any of its names. The input the record forms give it, whether
// it has a form row, the add form's first value, whether a related table
// may ask for it, the hint under its label, the date-time form ASP shows it
// in, and whether the browser checks it before the form posts. Built from
// the field's facts alone (fieldKindRules), so the record forms can ask
// while they list their fields and the results page before it names them.
// The printing half of a kind, built with the field's names, is
// FieldKindWriter (field_kind_writer.h).
//
// The check box is a rule of every kind: a field of the MySQL page's
// check-box list, or a yes/no column, is ticked or not on the forms
// (entryCheckBox), starts as 0 or 1, posts only 0 or 1 and so needs no
// check in the browser.

#include <memory>
#include <optional>
#include <string>

#include "generate/dialect.h"
#include "generate/printer.h"
#include "writers/common/field_facts.h"
#include "writers/fields/entry_input.h"
#include "writers/fields/field_kind_inputs.h"
#include "writers/fields/field_rules.h"

namespace kelo {

class FieldKindRules {
 public:
  virtual ~FieldKindRules() = default;
  FieldKindRules(const FieldKindRules&) = delete;
  FieldKindRules& operator=(const FieldKindRules&) = delete;

  const FieldFacts& facts() const { return field_; }

  // --- The search form and the results page's criteria.

  // Searched as Any / Yes / No on the dialect's pages. PHP pages take their
  // check boxes from the MySQL page's list, ASP pages from the rule of the
  // project's database.
  bool yesNoSearch(const Dialect& dialect) const { return searchesYesNo(field_, dialect.script()); }
  static bool searchesYesNo(const FieldFacts& field, Script pages) {
    return field.isBoolean() ||
           (pages == Script::Php ? field.checkBoxIn(true) == CheckBoxRule::Listed : field.isCheckBox());
  }
  // The criterion is a number checked against its column's facts, which
  // the page reads (keloColumns, keloUnfit) before its criteria.
  bool searchChecksNumber(const Dialect& dialect, const SearchRules& rules) const;
  // The criterion is a text checked against its column's facts
  // (keloColumns, and the page's keloUnsearchable) before it is searched
  // for: a control character, or longer than any value of its column.
  bool searchChecksText(const Dialect& dialect, const SearchRules& rules) const;
  // The criterion is a MySQL date and time or TIME whose fraction of a
  // second is checked against the decimals its column keeps (keloColumns,
  // keloUnfit) before it is searched for.
  bool searchChecksFraction(const Dialect& dialect, const SearchRules& rules) const;
  // ASP: the SQL value of the related table's asked-for value keloValue,
  // matched exactly (AspRelatedValue): a number or a yes/no bare, a
  // moment read in the project's date format, any other value as text.
  virtual AspRelatedValue aspRelatedValue(const SearchRules& /*rules*/) const {
    return {.sql = R"("'" & sqlText(keloValue) & "'")", .number = false, .moment = false};
  }
  // PHP: the same question (RelatedValue); datePattern is the project's
  // date format as MySQL writes it.
  virtual RelatedValue phpRelatedValue(const std::string& /*datePattern*/) const { return {}; }
  // ASP: the criterion's check calls the page's keloMomentForm (a date and
  // time's box takes a time after the date), which the page then defines.
  virtual bool aspChecksMoment() const { return false; }
  // ASP keeps a range's criteria as typed beside the ones it rewrites
  // (declared with the range's names).
  virtual bool aspKeepsTypedCriterion(const SearchRules& /*rules*/) const { return false; }
  // A related table's frame or link may ask for the field's value; bytes
  // match nothing.
  virtual bool relatable() const { return true; }

  // --- Labels, results and detail cells.

  // The hint under the field's label for the date format; empty but for a
  // date.
  virtual std::string inputHint(const std::string& /*dateFormat*/) const { return {}; }
  // PHP: the query selects more than the stored value (a date in the
  // visitor's order; a note in place of bytes): the detail and edit pages
  // then list their query's columns after "*".
  virtual bool selectsBeyondStored() const { return false; }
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
  // A results row shows a PHP check box's yes/no word (a field of the
  // MySQL page's check-box list).
  bool mysqlPageCheckBox() const { return field_.checkBoxIn(true) == CheckBoxRule::Listed; }

  // --- The add and edit forms.

  // The input: a look-up list, a MySQL memo list's text area (the
  // rich-text editor's for rich text), a check box, else the kind's own
  // (none for a type nobody types).
  FieldInput entryInput() const;
  // The add and edit forms give the field a row, with or without an input;
  // bytes get none: nobody types them, and no form could show them.
  virtual bool formRow() const { return true; }
  // The add form's box starts with the column's default, `value` as the
  // database gives it: as it is, a check box ticked for any value but 0,
  // or a date in the date format's order; nullopt for a field with no
  // input, or a value the box cannot start with (the zero date).
  std::optional<std::string> shownDefault(const std::string& value, const std::string& dateFormat) const;
  // The browser checks the value before the form posts: texts, numbers and
  // dates are, a check box (which posts only 0 or 1) and the rest are not.
  bool checksEntry() const { return !entryCheckBox() && kindChecksEntry(); }
  // The browser's check (nothing when checksEntry is false), with what the
  // form gives it.
  void writeEntryCheck(Printer& out, const EntryCheck& check) const;

  // --- The add and update pages' SQL values.

  // Stored as 0 or 1 (a check box of the forms).
  bool entryCheckBox() const;
  // Stored at all (a type the forms give no input stays NULL).
  bool entryStored() const;
  // ASP keeps the posted value apart in «varOld» (a MySQL date).
  bool keepsPostedValue(Database database) const;
  // How the update and the edit form's check tell the posted value from
  // the one the form showed: a check box's and a memo list's as text.
  SameValue sameValue() const {
    return entryCheckBox() || field_.inMysqlMemoList() ? SameValue::Text : kindSameValue();
  }

 protected:
  explicit FieldKindRules(const FieldFacts& facts) : field_(facts) {}

  // The kind's own rules, under the shared modifiers: its input (none by
  // default: stored NULL), whether ASP keeps the posted value apart, how a
  // changed value is told, whether the detail page shows its line breaks,
  // the add form's first value, and its browser check.
  virtual FieldInput kindEntryInput(bool /*htmlArea*/) const { return FieldInput::None; }
  virtual bool kindKeepsPosted(Database /*database*/) const { return false; }
  virtual SameValue kindSameValue() const { return SameValue::Text; }
  virtual bool keepsLineBreaks() const { return false; }
  virtual std::optional<std::string> kindShownDefault(const std::string& value, const std::string& /*dateFormat*/) const {
    return value;
  }
  virtual bool kindChecksEntry() const { return false; }
  virtual void writeKindEntryCheck(Printer& /*out*/, bool /*required*/) const {}  // «input», «name» set

 private:
  const FieldFacts field_;
};

// The rules of the field's kind, from its facts alone.
std::unique_ptr<const FieldKindRules> fieldKindRules(const FieldFacts& facts);

}  // namespace kelo
