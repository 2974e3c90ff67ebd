// The table list: the user tables of the wizard's database, offered on the
// Table, Relations and Drop-down pages.
#pragma once

#include "schema/wizard_connection.h"

namespace kelo::schema {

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
// connection message and lists nothing.
TableListResult loadTableList(const SchemaReaderContext& context);

// After the table list: reads the fields of the table already chosen (a
// loaded project, or the Database page's Next pressed again) without
// resetting the table's choices. Nothing happens when no table is chosen.
// Returns the help topic to open (0 for none).
int rereadChosenTable(const SchemaReaderContext& context);

}  // namespace kelo::schema
