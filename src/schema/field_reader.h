// The table field reader: reads the chosen table's columns and refills every
// field list of the later pages, with a type word and a nullability word per
// field, the detected key, and the user's saved choices put back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "schema/wizard_connection.h"

namespace kelo::schema {

struct FieldReadResult {
  bool ok = true;
  // Help topic to open after a failure; 0 for none.
  int helpTopic = 0;
};

// The Table page's choice of a table (tableChosen true, the selected item of
// frmTables.tables), or a re-read of frmTables.tableName after the table list
// (false). A different table resets the table's own choices first. The
// Fields page's frames are shown afterwards, after a failed read too.
FieldReadResult loadTableFields(const SchemaReaderContext& context, bool tableChosen);

// Lets go of the chosen table: its name, its key and sort choices, the
// choices made for its fields and the field lists, as when the database
// no longer holds it.
void forgetChosenTable(ProjectModel& model);

// Reads the columns of frmTables.tableName and fills the lists. Everything is
// read before any list is filled, so a failure leaves the field lists empty
// and in step with each other; the failure is shown and never thrown.
// A new project's staged labels and tooltips are dropped unless
// `keepStagedLabels` (the user's own edits of this table, put there to come back).
FieldReadResult readTableFields(const SchemaReaderContext& context, bool keepStagedLabels = false);

// One entry per check the field name fails: a blank, a dash, each reserved
// word equal to it ignoring case (whole texts), a leading digit, and each
// character among #~!$%^&*()+`={}[]|\<>,.?/;':.
int fieldNameProblems(std::string_view name, const std::vector<std::string>& reservedWords);

// The field's line in the warning: the name and what is wrong with it
// ("price (a reserved word)"), or empty when nothing is.
std::string fieldNameWarning(std::string_view name, const std::vector<std::string>& reservedWords);

// The warning that lists the troublesome field names of the table, one line
// each, naming the table and the project file's line that names it.
std::string reservedWordsMessage(const std::string& table, const std::vector<std::string>& reminders);

// Shown when a new project's table has a primary key of several fields.
std::string compositeKeyNotice(const std::string& table);

}  // namespace kelo::schema
