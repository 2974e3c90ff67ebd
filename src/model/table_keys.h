// The table's own keys as the Table page keeps them beside the key the user
// chose, and what to tell the user when that one field does not identify a
// record of the table.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelo {

class ProjectModel;

// The keys the field reader found: the primary key first, then the other
// unique indexes, each its columns in order. Empty when unknown or none.
std::vector<std::vector<std::string>> tableKeysOf(const ProjectModel& m);

// Keeps them on the Table page; nullopt: the database could not tell.
void setTableKeys(ProjectModel& m, const std::optional<std::vector<std::vector<std::string>>>& keys);

// The warning for a chosen key field that is neither a one-column primary
// key nor a one-column unique index of a table whose keys are known; it
// names the table's key (all its columns). nullopt when the field is
// unique, no key is chosen or the keys are unknown.
std::optional<std::string> keyNotUniqueNotice(const ProjectModel& m);

// The columns of the table's key (the primary key's, or the key field alone
// where the table has none) that an insert must give a value (NOT NULL,
// without a default, not numbered by the database) and that the add form
// has no box for: every add would fail. Empty when the add form is not
// generated.
std::vector<std::string> keyColumnsOffTheAddForm(const ProjectModel& m);

// What the Fields page's Next and the run say about them, naming each;
// nullopt when there are none.
std::optional<std::string> keyColumnsOffTheAddFormNotice(const ProjectModel& m);

}  // namespace kelo
