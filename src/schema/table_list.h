// The table list: the user tables of the wizard's database, offered on the
// Table, Relations and Drop-down pages.
#pragma once

#include "schema/wizard_connection.h"

namespace kelo::schema {

// Shown when the database opens but holds no table to offer.
inline constexpr const char* kNoTablesText =
    "The database opened, but it holds no table.  Please check that the data source or database name points at "
    "the database that holds your tables.";

struct TableListResult {
  // The tables were listed: the view shows the Table page in place of the
  // Database page, then calls rereadChosenTable.
  bool listed = false;
  // Help topic to open after a failure; 0 for none.
  int helpTopic = 0;
};

// Empties the three table lists, connects and lists every user table (type
// "TABLE", no "MSys" in its name) into frmTables.tables,
// frmRelations.relatedTablesList and frmDropDown.linkedTablesList, warning
// about names with a blank or a dash. A failed connection or read shows the
// connection message and lists nothing; a database without a table says so
// and is not listed either.
TableListResult loadTableList(const SchemaReaderContext& context);

// After the table list: reads the fields of the table already chosen (a
// loaded project, or the Database page's Next pressed again) without
// resetting the table's choices. Nothing happens when no table is chosen.
// A chosen table the database does not hold is let go (forgetChosenTable)
// and the box says so.
// Returns the help topic to open (0 for none).
int rereadChosenTable(const SchemaReaderContext& context);

}  // namespace kelo::schema
