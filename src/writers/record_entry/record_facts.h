// What the add, update and delete pages know of the record's fields,
// worked out once per page: whether the pages store a value for each (and
// whether a check box's), whether it may be NULL, the auto-numbered key, and
// the script variable each gets. How a value is stored is the field kind's
// (writers/fields).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "writers/common/field_facts.h"
#include "generate/page_names.h"
#include "writers/fields/field_ref.h"
#include "writers/record_entry/field_input.h"
#include "writers/record_entry/record_table.h"

namespace kelo {

class Dialect;
class RunContext;

// The names of the pieces the record pages share: the request check, the
// guard's re-read of the visitor's level, the refusals and their view, the
// columns' facts, the connection include's secret and log-in limits;
// VBScript's date function too.
inline constexpr std::string_view kPhpRecordPieceNames[] = {
    "keloBadRequest", "keloRefused", "keloTexts", "keloText", "keloErrno", "keloReason", "keloName",
    "keloValue", "keloNamed", "keloNamedColumn", "keloLabel", "keloLevelLink", "keloLevelRow", "keloLevelRows",
    "KeloSiteKey", "KeloLoginTries", "KeloLoginWindow", "keloCut", "keloCutTyped", "keloKept", "keloLong", "keloKeep"};
inline constexpr std::string_view kAspRecordPieceNames[] = {
    "keloBadRequest", "keloParam", "keloUnfit", "keloTypedNumber", "keloSqlNumber", "keloLevel", "keloLevelRows", "keloLevelPass",
    "keloLevelName", "keloBrowser", "keloPrint", "keloAt", "keloBlank", "keloSiteKey", "keloLoginTries", "keloLoginWindow", "mysql_date",
    "keloOwnKey", "keloStranger", "keloOwnCookie", "keloOwnName"};

// The variables a record page uses itself, the PHP or the VBScript list as
// the page's language is.
PageNames pageVariables(const Dialect& dialect, std::initializer_list<std::string_view> php,
                                std::initializer_list<std::string_view> asp);

// One field of the add, update and delete pages. Its facts and its kind's
// answers are its field generator's, asked of it; the field keeps only
// what the page adds: the rules of NULL and of an empty box, the
// auto-numbered key, whether ASP keeps the posted value apart. It points into its page's
// FieldGeneratorTable, which holds each generator at one address for the
// table's life, moves of the table included: a field lives no longer than
// the RecordFacts it came from.
class RecordField : public FieldRef {
 public:
  explicit RecordField(const FieldGenerator& field) : FieldRef(field) {}

  // The name the forms post the value under (PageNames::posted).
  const std::string& posted() const { return generator().names().posted; }
  // The pages store a value for the field (FieldKindRules::entryStored);
  // a type the forms give no input is left NULL.
  bool stored() const { return generator().entryStored(); }
  // Stored as 0 or 1 (FieldKindRules::entryCheckBox).
  bool checkBox() const { return generator().entryCheckBox(); }
  // The forms give the field a row (FieldKindRules::formRow).
  bool row() const { return generator().formRow(); }
  // The field's name in the visitor's words: its label as text, else its
  // name (refusals name the field so; the form keeps the label as typed).
  OutsideText label() const;

  // ASP, a MySQL date: the variable holding the value as posted, the copy
  // the field's generator names (keepsPosted); empty otherwise.
  std::string postedVar() const { return keepsPosted ? generator().names().typedCopy : std::string(); }
  // ASP keeps the posted value apart (FieldKindRules::keepsPostedValue),
  // the auto-numbered key aside.
  bool keepsPosted = false;
  // Not Nullability::Required (and not a check box, which is never NULL).
  bool nullable = false;
  // An insert leaves the column out when its value is posted empty, so the
  // database gives it its default (the add page's facts: emptyBoxLeftOut).
  bool emptyLeftOut = false;
  // The auto-numbered key: never read, never written.
  bool autoKey = false;
  // Must not be empty: a NOT NULL column whatever its default, or the key,
  // given a value by the visitor (not a check box, not a type without an
  // input).
  bool required = false;
};

struct RecordFacts : RecordTable {
  // The fields' generators, named by the page's names. Filled before the
  // fields, which point into it; never replaced after.
  FieldGeneratorTable generators;
  // Every field of the Fields page's detail list, in list order.
  std::vector<RecordField> fields;
  std::string dateFormat;
  // ASP on an Access file: its Date/Time columns are checked and written
  // as dates (EntryRules::accessDates).
  bool accessDates = false;
};

// names: the page's own variables; each field gets its own. form: the form
// whose values the page stores: the add page's (an empty box left to the
// column's default, emptyBoxLeftOut) or the edit form's (the update's and
// the delete's).
RecordFacts recordFacts(const RunContext& run, PageNames& names, EntryForm form = EntryForm::Edit);

// The names the check boxes of the record's form post under (a ticked box
// posts its name twice: the hidden 0 before it, its own 1).
std::vector<std::string> postedCheckBoxes(const RecordFacts& r);

}  // namespace kelo
