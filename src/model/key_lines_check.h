#pragma once

// The Table page's key lines held against the table as the database
// describes it, as the project's names are (project_names_check.h). A line
// typed by hand, or kept from the example the project started from, may
// say what the table contradicts, and a page would fail where it stands:
// "1, autoNumberKey" on a key the database does not number leaves the key
// out of every insert, and "1, keyNumeric" on a text key refuses every
// link to a record. Each is named with its line and the line to write.
// A key marked text that holds numbers is left alone: the pages quote its
// value and the database compares it all the same.

#include <optional>
#include <string>
#include <vector>

namespace kelo {

class ProjectModel;

struct KeyLineContradiction {
  std::string line;     // the project file's line as it is written ("1, keyNumeric")
  std::string box;      // the Table page's box that holds it ("Numeric")
  std::string fix;      // the line to write instead ("0, keyNumeric")
  std::string why;      // what the table says and what the pages would do

  // "The project file's line "1, keyNumeric" (Table page, its Numeric box)
  // ...; write "0, keyNumeric"."
  std::string text() const;
};

// Those of the project, in project file order; none while the table's
// columns are not read or the key is no column of it (the names check
// says that), and none of numbering where the database cannot tell which
// columns it numbers.
std::vector<KeyLineContradiction> keyLineContradictions(const ProjectModel& model);

// The run's refusal naming each of them; nothing for none.
std::optional<std::string> keyLinesRefusal(const std::vector<KeyLineContradiction>& found);

}  // namespace kelo
