// What the add page does with each field, decided once for both languages:
// the PHP and the ASP script each print this plan and decide nothing of
// their own.
#pragma once

#include <optional>
#include <vector>

#include "generate/name_escapes.h"
#include "writers/record_entry/record_facts.h"

namespace kelo {

class RunContext;

enum class AddStep {
  // The record is refused before any SQL, for the reason given: a key
  // column the form has no box for, or a required column of bytes.
  Refused,
  // The insert names the column and takes its value.
  Written,
  // The insert names the column only when a value was posted; an empty box
  // leaves it to the column's default (emptyBoxLeftOut).
  WrittenIfGiven,
};

struct AddPlanEntry {
  AddStep step = AddStep::Written;
  // Refused: why, naming the column or the field.
  OutsideText reason;
  // Written, WrittenIfGiven: the field as the insert takes it (a field
  // written only if given is neither required nor left NULL when empty).
  std::optional<RecordField> field;
};

// The insert of a form that gives no column, every box left to the
// column's default.
enum class EmptyInsert {
  // Refused: no column may be left out, or the database has no insert
  // that names none (an Access file).
  Refused,
  // MySQL's "INSERT INTO t () VALUES ()".
  EmptyLists,
  // SQL Server's "INSERT INTO t DEFAULT VALUES".
  DefaultValues,
};

struct AddPlan {
  // In the order the page checks them; a field the insert never names
  // (the auto-numbered key, a column no form can give) has none.
  std::vector<AddPlanEntry> entries;
  // Some column is named only when given, so the insert may name none.
  bool anyWrittenIfGiven = false;
  // The insert when it names none.
  EmptyInsert emptyInsert = EmptyInsert::Refused;
};

AddPlan addPlan(const RunContext& run, const RecordFacts& r);

}  // namespace kelo
