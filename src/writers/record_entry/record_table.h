// What every record page (add form, add, edit form, edit-update) knows of
// the run's table, taken from the run's options in one place.
#pragma once

#include <string>

#include "generate/name_escapes.h"
#include "generate/run_options.h"
#include "writers/common/stored_key.h"

namespace kelo {

struct RecordTable {
  DbName table;
  DbName uniqueKey;
  bool keyNumeric = false;
  // The key field's form as the links carry it.
  KeyForm keyForm = KeyForm::Text;
  bool autoNumber = false;
  // The server the SQL is for (RunOptions::sqlDialect): MySQL quoting,
  // escaping and dates; on an Access file, dates in SQL stand between "#".
  Database database = Database::SqlServer;
  // ASP on MySQL: the forms put "\" before every "#" (stripIt), and the
  // pages that store a posted value take it out again.
  bool stripIt = false;
};

RecordTable recordTable(const RunOptions& options);

}  // namespace kelo
