// What the add and edit forms know of each of their fields, worked out by
// one rule for both: the auto-numbered key, the input and the optional key
// that the form's check treats as required.
#pragma once

#include <string>
#include <string_view>

#include "generate/run_options.h"
#include "writers/common/field_facts.h"
#include "writers/fields/field_ref.h"
#include "writers/record_entry/field_input.h"

namespace kelo {

// One field of the add or the edit form. Its facts and its kind's answers
// are its field generator's, asked of it (the edit form's generator for
// "loginID" has no look-up entries: it has no input there); the field
// keeps only what the form adds. It points into its page's
// FieldGeneratorTable, which holds each generator at one address for the
// table's life, moves of the table included.
class FormField : public FieldRef {
 public:
  // The field as the form shows it, with its column's nullability.
  FormField(const FieldGenerator& field, Nullability nullability, const RunOptions& options, EntryForm form);

  // The name the form posts the field's value under (PageNames::posted).
  const std::string& posted() const { return generator().names().posted; }
  // The form gives the field a row (FieldKindRules::formRow).
  bool row() const { return generator().formRow(); }
  // The field's input (formInput).
  FieldInput input() const;

  // As the form takes it (formNullability).
  Nullability nullability;
  // The auto-numbered key: no row, no check, no input.
  bool autoKey = false;
  // The key, optional and not auto-numbered: checked as required.
  bool openKey = false;

 private:
  EntryForm form_;
};

// The input a form gives a field: none for the auto-numbered key, else
// the form's choice (chooseFieldInput).
FieldInput formInput(const FieldKindRules& field, bool autoKey, EntryForm form);

// The table's auto-numbered key: the forms give it no input, and the pages
// that store a record never write it.
bool isAutoKey(const RunOptions& options, const DbName& field);

// ASP on MySQL: the forms put "\" before every "#" as they post (stripIt),
// and the pages that store the record take it out again.
bool stripsHashes(const RunOptions& options);

// The column's nullability as the entry pages take it. Defaulted (NOT
// NULL with a declared default: an empty field gives the database's
// default) stays so where the statement can say DEFAULT; Access's SQL
// cannot, so there such a column is Required as before.
Nullability entryNullability(const RunOptions& options, const FieldFacts& field);

// An insert leaves out a box left empty whose column has a default (a
// literal, an expression, a number the database gives, or NOT NULL with a
// default of which the project recorded no more), so the database gives
// it, as a plain INSERT that does not name the column would. Only a value
// typed in a box (not a check box, not bytes); the project's key stays
// required. The add form then does not ask for it either.
bool emptyBoxLeftOut(const FieldKindRules& field, const DbName& uniqueKey);

// The nullability a form and its page go by: on the add form a box the
// insert leaves out when empty is Defaulted (not asked for); on the
// edit form and the update a NOT NULL column is Required whatever its
// default, so emptying its box is refused, naming the field: a visitor who
// empties a box never gets a value they did not type.
Nullability formNullability(const RunOptions& options, const FieldKindRules& field, EntryForm form);

}  // namespace kelo
