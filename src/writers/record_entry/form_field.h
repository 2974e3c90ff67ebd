// What the add and edit forms know of each of their fields, worked out by
// one rule for both: the auto-numbered key, the rich-text memo, the input
// and the optional key that the form's check treats as required.
#pragma once

#include <string>
#include <string_view>

#include "generate/run_options.h"
#include "writers/common/field_facts.h"
#include "writers/record_entry/field_input.h"

namespace kelo {

struct FormField {
  FieldFacts facts;
  // "Required", "Nullable", "Defaulted" or "unknown" (entryNullability).
  std::string nullability;
  // The auto-numbered key: no row, no check, no input.
  bool autoKey = false;
  // A memo edited with the rich-text editor.
  bool htmlArea = false;
  FieldInput input = FieldInput::None;
  // The key, optional and not auto-numbered: checked as required.
  bool openKey = false;
  // The form gives the field a row (FieldKindRules::formRow).
  bool row = true;

  const DbName& name() const { return facts.name; }
  // The name the form posts the field's value under (PageNames::posted).
  std::string posted() const;
};

// The table's auto-numbered key: the forms give it no input, and the pages
// that store a record never write it.
bool isAutoKey(const RunOptions& options, const DbName& field);

// ASP on MySQL: the forms put "\" before every "#" as they post (stripIt),
// and the pages that store the record take it out again.
bool stripsHashes(const RunOptions& options);

// The column's nullability word as the entry pages take it. "Defaulted" (NOT
// NULL with a declared default: an empty field gives the database's
// default) stays so where the statement can say DEFAULT; Access's SQL
// cannot, so there such a column is "Required" as before.
std::string entryNullability(const RunOptions& options, const FieldFacts& field);

// An insert leaves out a box left empty whose column has a default (a
// literal, an expression, a number the database gives, or NOT NULL with a
// default of which the project recorded no more), so the database gives
// it, as a plain INSERT that does not name the column would. Only a value
// typed in a box (not a check box, not bytes); the project's key stays
// required. The add form then does not ask for it either.
bool emptyBoxLeftOut(const FieldFacts& field, const DbName& uniqueKey);

// The nullability word a form and its page go by: on the add form a box
// the insert leaves out when empty is "Defaulted" (not asked for); on the
// edit form and the update a NOT NULL column is "Required" whatever its
// default, so emptying its box is refused, naming the field: a visitor who
// empties a box never gets a value they did not type.
std::string formNullability(const RunOptions& options, const FieldFacts& field, EntryForm form);

// The field as the form shows it, with its column's nullability. The edit
// form takes no look-up entries for "loginID" (it has no input there).
FormField formField(FieldFacts field, std::string nullability, const RunOptions& options, EntryForm form);

}  // namespace kelo
