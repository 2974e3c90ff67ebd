#pragma once

// Every name of the database a project gives, held against the database as
// it is: the table's key and sort field, the Fields page's lists, the memo,
// check box, currency, range, totals and rich-text fields, the picture,
// thumbnail and hyperlink fields, the drop-downs (field, table, value and
// display columns), the relations (both tables and columns), the table line
// and the log-in pages' table, in the letter case the database reads. A project
// file may name one the database has lost since it was saved, or one typed
// by hand; a page would fail where it stands. Each is named with the wizard
// page that holds it and the project file's line, so the run's refusal and
// the wizard's messages point at both.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/page_id.h"

namespace kelo {

class ProjectModel;

// What the check asks of the database besides the project's own table,
// whose columns the Fields page holds once the table has been read.
struct DatabaseNames {
  // The database's tables.
  std::vector<std::string> tables;
  // The columns of another table the database holds, as it spells them;
  // nullopt when they could not be read (its names are then not checked).
  std::function<std::optional<std::vector<std::string>>(const std::string& table)> columnsOf;
  // When a relation's second name, no table of the database, is a related
  // project's whose pages are there to link to: the table its pages show
  // ("" when no run recorded it); nullopt when it is no such project.
  std::function<std::optional<std::string>(const std::string& name)> relatedProject;
  // Whether the database reads a table under this spelling: a server that
  // tells the letter case of table names apart (MySQL on Linux) answers to
  // its own spelling only. Absent when it cannot be asked: taken as yes.
  std::function<bool(const std::string& name)> answersTo;
};

// One name the database does not have.
struct MissingName {
  PageId page = PageId::Tables;  // the wizard page that holds it
  int record = 0;                // the project file's record that holds it
  std::string holder;            // "The Report Fields list", "A drop-down"
  std::string fileLine;          // the project file's line as it is written
  std::string place;             // where the line stands, for lines without a label of their own
  std::string role;              // "the column", "its display column"
  std::string name;              // as the project spells it
  std::string table;             // the table it is not a column of; empty when it is a table
  std::string spelled;           // a table's own spelling, when the name differs from it in letter case only
  std::vector<std::string> present;  // that table's columns, or the database's tables
  std::string entry;             // the list entry it stands in, or the box's value

  // "The Report Fields list (Fields page; project file line "x, Results
  // Column Field 4") names the column "x", which the table "t" does not
  // have (its columns: a, b)."
  std::string text() const;
};

// The wizard's name of a page that holds names ("Fields", "Drop-down").
std::string namesPageTitle(PageId page);

// Every name of the project the database lacks, in project file order. The
// project's own table is looked up in the Fields page's columns (not
// checked while they are not read); a table whose columns are unknown is
// not looked into.
std::vector<MissingName> missingNames(const ProjectModel& model, const DatabaseNames& database);

// Those of one page.
std::vector<MissingName> missingNamesOn(const std::vector<MissingName>& names, PageId page);

// The project's tables as the database spells them, where it names one in
// another letter case that the database answers to (the table line and the
// drop-downs' tables): the pages then use the database's own spelling.
void useDatabaseSpellings(ProjectModel& model, const DatabaseNames& database);

// The run's refusal naming every one of them at once; nothing for none.
std::optional<std::string> missingNamesRefusal(const std::vector<MissingName>& names);

// Whether `folder` holds the results page of a project of that name (PHP or
// ASP), which a relation to that project links to, and then the table the
// folder's record says that page shows ("" when it names none).
std::function<std::optional<std::string>(const std::string& name)> relatedProjectPagesIn(std::filesystem::path folder);

// A list of names as a message writes it: "a, b, c" ("none" for none).
std::string nameList(const std::vector<std::string>& names);

}  // namespace kelo
