#pragma once

// One generator per field kind (text, memo, numeric, date, yes/no, bytes
// and the types the pages know no rule for). A date's column may hold a
// time of day too, or be a time alone (FieldFacts::store): the date kind
// shows, reads and searches those by its own rules. Each kind's rules live in its own
// class; what every kind shares lives here once: the range modifier (the
// field's upper bound), the check-box modifier (FieldFacts::checkBox), the
// currency modifier and the look-up lists. Choose the generator with
// fieldKindWriter(facts); it refers to the facts, which must outlive it.
//
//   declare      declareAsp: the ASP variables of a search criterion
//   read         writeAspRead / writePhpRead: the criterion from the request
//   condition    writeAspCondition / writePhpCondition: its part of the
//                WHERE clause
//   form input   writeSearchInput: the controls of the search form, and
//                inputHint: the hint under the field's label
//   result cell  writePhpResultSelect: what the PHP results query selects
//                for it; writeResultCell: the value in a results row
//   entry check  writeEntryCheck: the add and edit forms' check before
//                posting
//   entry input  entryInput: the add and edit forms' input for the field;
//                writeAspLookupBranch: the edit form's look-up of the
//                record's value (ASP)
//   entry value  entryStored, entryCheckBox, keepsPostedValue and
//                writePhpEntryValue / writeAspEntryValue: how the add and
//                update pages take the posted value to SQL
//
// Each writer prints through the page's printer and sets «field» (and
// «var», the ASP variable) itself, with «col», the column's name as SQL
// takes it (quoted when it holds a blank or is a reserved word) inside the
// page's string literals, and on PHP «p», the field's variable, and «key»,
// the key PHP hands its request value under; «table» (quoted the same way)
// comes from the page. A writer for one language is named after it; the
// others ask the Dialect.
//
// A yes/no field (a check box of the MySQL page on PHP, any check box on
// ASP, and every yes/no column) is searched as Any, Yes or No: no value or
// an empty one finds every row, "1" the rows whose value is not 0, "0"
// those whose value is 0, any other value none, so TINYINT(1), BOOLEAN, BIT(1) and Access yes/no
// columns filter alike. A number with one value matches equal values; the
// address's criteria (the detail page's related-table frame) match their
// field exactly; the form's text and memo criteria match anywhere, the
// visitor's % and _ taken literally. A range's bound given alone is that
// bound: the lower one finds values at least as great, the upper one
// values at most as great.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generate/dialect.h"
#include "generate/printer.h"
#include "generate/run_options.h"
#include "writers/common/field_facts.h"
#include "writers/fields/entry_input.h"

namespace kelo {

class VbDeclarations;

// What the search scripts' rules read besides the field.
struct SearchRules {
  // The Database page's MySQL box: MySQL writes dates year-month-day, and
  // the PHP page reads a kind's criteria only then.
  bool mysqlServer = false;
  // The Load page's database (Access marks its dates with # and stores Yes
  // as -1).
  std::optional<Database> database;
  // PHP: the statement that splits a visitor's date in the chosen order;
  // empty for a format the pages do not know (the date is read as typed).
  std::string dateSplit;
  // The Formatting page's date format, named when a date is refused.
  std::string dateFormat;
};

// Where the PHP page reads criteria: the URL ($HTTP_GET_VARS, flag $get)
// or the posted search form ($HTTP_POST_VARS, flag $post).
struct PhpSource {
  const char* vars;
  const char* flag;
  bool post;
};
inline constexpr PhpSource kPhpUrl{"HTTP_GET_VARS", "get", false};
inline constexpr PhpSource kPhpForm{"HTTP_POST_VARS", "post", true};

// What the add and update pages' value rules read besides the field.
struct EntryRules {
  // The Database page's MySQL box: a date is stored year-month-day.
  bool mysql = false;
  // The Formatting page's date format, the order a posted date is read in.
  std::string dateFormat;
  // ASP on MySQL: the forms put "\" before every "#", which the stored text
  // drops again.
  bool stripIt = false;
  // A rich-text memo: the posted markup goes through the site's allow-list
  // cleaner before it is tested and stored.
  bool richText = false;
  // Writes the lines that refuse the value for a reason in the visitor's
  // words.
  std::function<void(const std::string& reason)> refuse;
  // The same for a reason the page works out: expression is the script's
  // text of it.
  std::function<void(const std::string& expression)> refuseWith;
  // The field must be given a value: one of blanks only counts as empty.
  bool required = false;
  // Writes what a value posted empty becomes (a refusal, NULL or DEFAULT).
  // ASP leaves it unset for a field that is neither required nor nullable:
  // its value is not tested for empty.
  Printer::Callback empty;
};

// The two row forms of a results page: a cell per column, or one cell of
// "label: value" lines per record.
enum class ResultLayout { Columns, Rows };

class FieldKindWriter {
 public:
  explicit FieldKindWriter(const FieldFacts& facts);
  virtual ~FieldKindWriter() = default;
  FieldKindWriter(const FieldKindWriter&) = delete;
  FieldKindWriter& operator=(const FieldKindWriter&) = delete;

  const FieldFacts& facts() const { return field_; }

  // ASP: declares `var`, the criterion's variable, and the names the kind
  // derives from it for a range.
  void declareAsp(VbDeclarations& dims, const std::string& var, const SearchRules& rules) const;

  // ASP: the criterion into `var` (and its upper bound), setting newID
  // when the visitor gave one; a check box reads "0" unless ticked.
  void writeAspRead(Printer& out, const SearchRules& rules, const std::string& var) const;
  // PHP: the criterion from one source, escaped for the SQL text it joins.
  void writePhpRead(Printer& out, const SearchRules& rules, const PhpSource& from) const;

  // ASP: the criterion's condition added to whereclause when given.
  void writeAspCondition(Printer& out, const SearchRules& rules, const std::string& var) const;
  // PHP: the same for the criteria of one source.
  void writePhpCondition(Printer& out, const PhpSource& from) const;

  // The search form's controls, one under each posted name: the Any/Yes/No
  // list of a yes/no field, else the first look-up list, else a lower and
  // upper box for a range, else a plain text box.
  // mysqlNames: the ASP pages' server is MySQL (PHP pages always run on
  // MySQL), which quotes names with backticks, not brackets.
  void writeSearchInput(Printer& out, const Dialect& dialect, bool mysqlNames) const;
  // The hint under the field's label on a form, for the Formatting page's
  // date format: the order of a date's parts; empty for the other kinds.
  virtual std::string inputHint(const std::string& dateFormat) const;

  // PHP: what the results query selects for the field beyond the stored
  // value, with the MySQL pattern of the date format (empty: none known):
  // a date in the visitor's order.
  virtual void writePhpResultSelect(Printer& out, const std::string& datePattern) const;

  // The entry forms' check of the field in the browser before the form
  // posts, with «input» (the input's value in the form's script) and «name»
  // set: a number, a date, or a text left empty (a number: or not a number)
  // adds its line to the alert; the other kinds are not checked. required:
  // the column is "Required" (else the field is the key the visitor gives).
  virtual void writeEntryCheck(Printer& out, bool required) const;

  // A column of bytes: the note that stands for its value on the pages,
  // "(BLOB, 12 bytes)" or "(BLOB, empty)". PHP: what the query selects in
  // the column's place (writePhpResultSelect does); ASP: the statement that
  // sets `target` (a variable, or Response.Write) from the recordset's
  // field expression `source`.
  std::string bytesKind() const;
  std::string aspBytesNote(const std::string& source, const std::string& target) const;

  // The field's value in a results row, with «value» (the encoded value
  // expression) and «rowClass» set by the page: a currency amount, the
  // yes/no word of a PHP check box, or the value as it is.
  void writeResultCell(Printer& out, const Dialect& dialect, ResultLayout layout) const;

  // The add and edit forms' input, in the forms' order: a list for a
  // look-up entry, a text area for a field of the MySQL memo list, a check
  // box (formCheckBox), else the kind's: a text area for a memo (with the
  // rich-text editor when htmlArea), a text box for a text, a number or a
  // date, none for the other types.
  FieldInput entryInput(bool htmlArea) const;

  // ASP: the edit form's look-up of the record's value «v», with «select»
  // (the query up to the value) and «text» (the value made safe inside SQL
  // quotes) set: the test that opens the look-up and the query2 it runs,
  // then `found` (which runs query2), else `missing`. A number is looked up
  // only when it is one.
  virtual void writeAspLookupBranch(Printer& out, const Printer::Callback& found,
                                    const Printer::Callback& missing) const;

  // The add and update pages store a check box of the forms
  // (formCheckBox) as 0 or 1, unless the MySQL memo list gives the field a
  // text area.
  bool entryCheckBox() const;
  // The pages store a value for the field: one the forms give an input of
  // their own (a type without one is left NULL).
  bool entryStored() const;
  // ASP: the posted value is kept in a variable of its own, «posted» (a
  // date on MySQL, whose stored form is turned into year-month-day).
  // mysql: the Database page's MySQL box.
  bool keepsPostedValue(bool mysql) const;
  // The lines that read the posted value into «v» and append its SQL value,
  // followed by ",", to «list», prefixed by «prefix», with «posted» (PHP:
  // the request's value; ASP: see keepsPostedValue), «label» and «name»
  // set, and on ASP «request» (the request's value) and «text» («v» made
  // safe inside SQL quotes):
  // - a check box is 0 or 1, as its form posts them (one not sent at all
  //   on the add page is 0); any other value is refused;
  // - an empty value (of a required field: blanks only) is what
  //   rules.empty writes;
  // - a number goes in bare only when its column takes it as typed
  //   (PHP: keloUnfit; ASP: a number without blanks or exponent), else it
  //   is refused;
  // - text is escaped for its server and quoted, once keloUnfit finds it
  //   fits its column (PHP: UTF-8, no control characters, not too long);
  //   PHP keeps each text in $keloTexts (column => label and value) for
  //   the database's length refusal;
  // - a MySQL date is turned into year-month-day first (PHP by the chosen
  //   date format, ASP through mysql_date), refused when it is not a day,
  //   then quoted like text;
  // - a type the forms give no input is NULL.
  void writePhpEntryValue(Printer& out, const EntryRules& rules) const;
  void writeAspEntryValue(Printer& out, const EntryRules& rules) const;

 protected:
  // The kind's own input on the record forms, its stored value (none by
  // default: NULL) and whether ASP keeps the posted value apart.
  virtual FieldInput kindEntryInput(bool htmlArea) const;
  virtual void writePhpKindEntry(Printer& out, const EntryRules& rules) const;
  virtual void writeAspKindEntry(Printer& out, const EntryRules& rules) const;
  virtual bool kindKeepsPosted(bool mysql) const;
  // Shared pieces of the entry values: a text; a value typed by the
  // visitor, read by read (ASP), tested for empty and written by given.
  static void writePhpTextEntry(Printer& out, const EntryRules& rules);
  static void writePhpRichTextClean(Printer& out, const EntryRules& rules);
  static void writeAspTextEntry(Printer& out, const EntryRules& rules);
  // A given value escaped and quoted (PHP).
  static void writePhpQuotedValue(Printer& out);
  static void writePhpTypedEntry(Printer& out, const EntryRules& rules, bool text, const Printer::Callback& given);
  static void writeAspTypedEntry(Printer& out, const EntryRules& rules, const Printer::Callback& read,
                                 const Printer::Callback& given);
  // The posted value read into «v» as it came (PHP: an array or a missing
  // value reads as empty).
  static void writePhpPlainRead(Printer& out);
  static void writeAspPlainRead(Printer& out);

  // The kind's own rules, «field» and «var» set; a yes/no field takes
  // writeAspCheckBoxCondition instead of its kind's condition.
  virtual std::vector<std::string_view> aspRangeNames(const SearchRules& rules) const;
  virtual void writeAspKindRead(Printer& out, const SearchRules& rules) const;
  virtual void writePhpKindRead(Printer& out, const SearchRules& rules, const PhpSource& from) const;
  virtual void writeAspKindCondition(Printer& out, const SearchRules& rules) const;
  virtual void writePhpKindCondition(Printer& out, const PhpSource& from) const;

  // Shared pieces of the kinds' rules.
  void writeAspCheckBoxCondition(Printer& out, const SearchRules& rules) const;
  // ASP: newID = 1 when the variable holds a criterion.
  static void writeAspNewSearchTest(Printer& out, std::string_view var);
  // ASP: «field» equal to the criterion, or for a range at least its lower
  // bound, at most its upper or between both, quoted with `mark` and made
  // safe by the function `safe`. A lower bound that came without an upper
  // one under its name (a related table's link) is the value itself.
  // With nextDay (a date and time), a day is the span from its midnight up
  // to the next day's: nextDay's open and close stand around a day to give
  // the next one in the server's SQL.
  struct NextDay {
    std::string_view open;
    std::string_view close;
  };
  void writeAspEqualOrBetween(Printer& out, std::string_view mark, std::string_view safe,
                              const NextDay& nextDay = {}) const;
  // PHP: the read of one criterion `name`, plain or as a date, from the
  // request's value posted (postedFieldName) under `posted`; of its range's
  // upper bound with upperBound.
  static void writePhpReadBlock(Printer& out, const PhpSource& from, std::string_view name, std::string_view posted,
                                bool upperBound = false);
  // A date that is not a day in the chosen format adds its refusal, the
  // field named by label, to $keloRefused, and the search finds nothing.
  static void writePhpDateReadBlock(Printer& out, const SearchRules& rules, const PhpSource& from,
                                    std::string_view name, std::string_view posted, std::string_view label,
                                    bool upperBound = false);
  // A number that cannot be read, or does not fit its column (keloUnfit,
  // from the column's facts the page reads), adds its refusal, the field
  // named by label, to $keloRefused, and the search finds nothing.
  static void writePhpNumberReadBlock(Printer& out, const PhpSource& from, std::string_view name,
                                      std::string_view posted, std::string_view label, bool upperBound = false);
  // The name the search form posts the field's criterion under, and its
  // upper bound's.
  std::string postedName() const;
  std::string postedUpperName() const;
  // The field's name in a search refusal: its label, or the column's name
  // without one.
  std::string searchLabel() const;
  // PHP: the else of a read block, for a form that did not send the field.
  static void writePhpUnsentField(Printer& out, const PhpSource& from);
  // PHP: «field» like the criterion (a date, the visitor's % and _ taken
  // literally), equal to it (a number), or (ranged) at least the lower
  // bound, at most the upper or between both.
  static void writePhpLikeCondition(Printer& out, const PhpSource& from);
  static void writePhpNumberCondition(Printer& out, const PhpSource& from);
  void writePhpRangeCondition(Printer& out, const PhpSource& from) const;
  // PHP pages speak to MySQL: the MySQL page's check boxes.
  bool mysqlPageCheckBox() const { return field_.checkBoxIn(true) == CheckBoxRule::Listed; }
  // The PHP and ASP forms of yesNoSearch for the writers of one
  // language's text.
  bool phpYesNoSearch() const;
  bool aspYesNoSearch() const;

 public:
  // The field is searched as Any / Yes / No on the dialect's pages.
  bool yesNoSearch(const Dialect& dialect) const;
  // The search criterion is a number read against its column's facts: the
  // page reads them (keloColumns, keloUnfit) before its criteria.
  bool searchChecksNumber(const Dialect& dialect, const SearchRules& rules) const;
  // The request keys the search form sends for the field: its posted
  // name, and the upper bound's ("_range2" after it) for a range.
  std::vector<std::string> searchKeys(const Dialect& dialect) const;

 public:
  // The names of the field (and its upper bound) in the PHP printer: «col»
  // (the column's name as outside text: «col:sqlid,phpq»), «p», «p2» (the
  // upper bound's variable, both as PageNames names them) and «key»,
  // the request's key `posted`, beside «field». With upperBound «p» is the
  // upper bound's variable.
  static Printer::VarList phpNameVars(std::string_view name, std::string_view posted, bool upperBound = false);
  // ASP: «col», the column's name as outside text («col:sqlid,vb»: the
  // printer quotes it for the page's server).
  static Printer::VarList aspNameVars(std::string_view name);

 protected:
  // PHP: the field's own names («col», «p», «p2», «key»: phpNameVars),
  // made once with the generator and installed by each member that prints
  // the field's search or results query.
  Printer::Scope phpFieldFrame(Printer& out) const { return out.withVars(phpVars_); }

 private:
  const FieldFacts& field_;
  const Printer::VarList phpVars_;
};

// The generator of the field's kind. It keeps a reference to the facts:
// a temporary would be gone before the generator is used.
std::unique_ptr<FieldKindWriter> fieldKindWriter(const FieldFacts& facts);
std::unique_ptr<FieldKindWriter> fieldKindWriter(const FieldFacts&& facts) = delete;

}  // namespace kelo
