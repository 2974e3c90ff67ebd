#pragma once

// Column and table names the project file cannot hold. The file keeps the
// chosen columns in comma lists, and the relations' and look-ups' tables in
// comma-joined entries, one a line, with no quoting: a comma or a line break
// in a name would split it, and the pages would read a column or a table
// the database does not have.

#include <optional>
#include <string>
#include <string_view>

namespace kelo {

class ProjectModel;

// The first character of the name the project file cannot hold (",", CR or
// LF); nothing when it holds every one.
std::optional<char> unstorableColumnCharacter(std::string_view column);

// The refusal of one column chosen for a place the project file keeps in a
// comma list (its wording names the place: "a relation"), or nothing when
// the file can hold the name.
std::optional<std::string> unstorableColumnRefusal(std::string_view column, std::string_view place);

// The refusal of a table chosen for a place the project file keeps in a
// comma-joined line (`place` names it as the column refusal does; empty for
// the project's own table, whose line is not a list), or nothing when the
// file can hold the name.
std::optional<std::string> unstorableTableRefusal(std::string_view table, std::string_view place);

// The refusal that names the first chosen column (search, results or detail)
// the project file cannot hold. A project read back from its file carries
// such a column as its line gives it back, so that name counts too when the
// table has no column of that name. Nothing when every chosen column can be
// stored.
std::optional<std::string> unstorableColumnRefusal(const ProjectModel& model);

}  // namespace kelo
