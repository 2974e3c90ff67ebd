// Fields of a second table of the same database: the related table of the
// Relations page and the linked tables of the Drop-down page. They are read
// from the database whose table list the pages show, reached as the table
// list reaches it.
#pragma once

#include <string>
#include <vector>

#include "schema/wizard_connection.h"

namespace kelo::schema {

// Appends the fields of frmRelations.relatedTable to fieldsToRelateTo and
// their type words to relatedType. All or nothing: a failure appends nothing
// and shows the related-table connection message. Returns true on success.
bool loadRelatedTableFields(const SchemaReaderContext& context);

// Appends the fields of frmDropDown.linkedTable to linkedFieldsList and
// LinkedDisplayList and their type words to chooseDDtype; all or nothing,
// with the drop-down connection message on failure.
bool loadLinkedTableFields(const SchemaReaderContext& context);

// The type word of the linked value field (item 3) in the linked table (item
// 2) of every entry of frmDropDown.selectedDropDownList, one word per entry
// in list order: "unknown" for an entry whose table or field cannot be read,
// so the words stay in step with the entries. One connection serves all
// entries; when some cannot be read, one notice names them.
std::vector<std::string> loadLinkedFieldTypes(const SchemaReaderContext& context);

}  // namespace kelo::schema
