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
#include "writers/fields/field_generator_table.h"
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
    "keloValue", "keloNamed", "keloLabel", "keloLevelLink", "keloLevelRow", "keloLevelRows", "KeloSiteKey",
    "KeloLoginTries", "KeloLoginWindow"};
inline constexpr std::string_view kAspRecordPieceNames[] = {
    "keloBadRequest", "keloParam", "keloUnfit", "keloLevel", "keloLevelRows", "keloLevelPass", "keloLevelName",
    "keloPrint", "keloAt", "keloBlank", "keloSiteKey", "keloLoginTries", "keloLoginWindow", "mysql_date"};

// The variables a record page uses itself, the PHP or the VBScript list as
// the page's language is.
PageNames pageVariables(const Dialect& dialect, std::initializer_list<std::string_view> php,
                                std::initializer_list<std::string_view> asp);

struct RecordField {
  DbName name;
  FieldFacts facts;
  // The name the forms post the value under (PageNames::posted).
  std::string posted;
  // The script variable that holds the posted value.
  std::string var;
  // ASP, MySQL date: the variable holding the value as posted.
  std::string postedVar;
  // The pages store a value for the field (FieldKindRules::entryStored);
  // a type the forms give no input is left NULL.
  bool stored = false;
  // Stored as 0 or 1 (FieldKindRules::entryCheckBox).
  bool checkBox = false;
  // The forms give the field a row (FieldKindRules::formRow).
  bool row = true;
  // Not "Required" (and not a check box, which is never NULL).
  bool nullable = false;
  // An insert leaves the column out when its value is posted empty, so the
  // database gives it its default (the add page sets it: emptyBoxLeftOut).
  bool emptyLeftOut = false;
  // The auto-numbered key: never read, never written.
  bool autoKey = false;
  // Must not be empty: a NOT NULL column whatever its default, or the key,
  // given a value by the visitor (not a check box, not a type without an
  // input).
  bool required = false;
  // A memo edited with the rich-text editor: its posted markup is stored
  // through the site's allow-list cleaner.
  bool richText = false;
  // The field's name in the visitor's words: its label, else its name.
  OutsideText label;
};

struct RecordFacts : RecordTable {
  // Every field of the Fields page's detail list, in list order.
  std::vector<RecordField> fields;
  std::string dateFormat;
  // ASP on an Access file: its Date/Time columns are checked and written
  // as dates (EntryRules::accessDates).
  bool accessDates = false;
  // The fields' generators, named by the page's names.
  FieldGeneratorTable generators;
};

// names: the page's own variables; each field gets its own.
RecordFacts recordFacts(const RunContext& run, PageNames& names);

}  // namespace kelo
