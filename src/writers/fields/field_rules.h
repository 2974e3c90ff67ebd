#pragma once

// What a page hands a field's generator besides the field: the rules of
// its search scripts, the source PHP reads criteria from, the rules of the
// add and update pages' values, and the results page's row form.

#include <functional>
#include <optional>
#include <string>

#include "generate/printer.h"
#include "generate/run_options.h"
#include "writers/fields/given.h"

namespace kelo {

// What the search scripts' rules read besides the field; every rule is
// Given, so a page states each.
struct SearchRules {
  // The server the SQL is for (RunOptions::sqlDialect): on MySQL (the
  // Database page's box) dates are written year-month-day and the PHP page
  // reads a kind's criteria only then; Access marks its dates with #.
  Given<Database> database;
  // PHP: the order the site's keloDate reads a visitor's date in ("mdy");
  // empty for a format the pages do not know (the date is read as typed).
  Given<std::string> dateOrder;
  // The Formatting page's date format, named when a date is refused.
  Given<std::string> dateFormat;
};

// PHP: how the results page matches a related table's asked-for value
// (keloValue): a number only when it reads as one; a date, or a date and
// time, read in the form the pages show it (MySQL's STR_TO_DATE with
// datePattern); a time as HH:MM[:SS]; anything else as text.
struct RelatedValue {
  bool number = false;
  std::string datePattern;
  // A time of day or a duration, as MySQL's TIME takes it.
  bool time = false;
};

// ASP: the same question. sql is the VBScript expression of the value's SQL
// text: "NULL", which matches no row, for a value the kind cannot read.
// A number that is not one is refused naming the field; a moment is read
// by the page's keloRelatedMoment (the kind's word in its call), which
// writes the day and time again from their parts, so no character of the
// request reaches the SQL.
struct AspRelatedValue {
  std::string sql;
  bool number = false;
  bool moment = false;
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

// What the add and update pages' value rules read besides the field; every
// rule is Given, the callbacks too, so a page states each.
struct EntryRules {
  // The server the SQL is for (RunOptions::sqlDialect): on MySQL (the
  // Database page's box) a date is stored year-month-day.
  Given<Database> database;
  // ASP on an Access file: a Date/Time is read in the project's form and
  // written as #year-month-day hours:minutes:seconds#.
  Given<bool> accessDates;
  // The Formatting page's date format, the order a posted date is read in.
  Given<std::string> dateFormat;
  // ASP on MySQL: the forms put "\" before every "#", which the stored text
  // drops again.
  Given<bool> stripIt;
  // Rich text (FieldFacts::richText), whatever the form's input: a posted
  // text goes through the site's allow-list cleaner before it is tested
  // and stored, within the most the cleaner reads.
  Given<bool> richText;
  // Writes the lines that refuse the value for a reason in the visitor's
  // words.
  Given<std::function<void(const std::string& reason)>> refuse;
  // The same for a reason the page works out: expression is the script's
  // text of it.
  Given<std::function<void(const std::string& expression)>> refuseWith;
  // The field must be given a value: one of blanks only counts as empty.
  Given<bool> required;
  // Writes what a value posted empty becomes (a refusal, NULL or DEFAULT).
  // ASP gives an empty callback for a field that is neither required nor
  // nullable: its value is not tested for empty.
  Given<Printer::Callback> empty;
};

// The two row forms of a results page: a cell per column, or one cell of
// "label: value" lines per record.
enum class ResultLayout { Columns, Rows };

}  // namespace kelo
