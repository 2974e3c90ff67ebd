#pragma once

// What the wizard says about the names of a project that its database does
// not have (project_names_check.h): once, when the project's table is first
// read after the project was loaded, and again on the page that holds each
// until it is chosen anew.

#include <string>
#include <vector>

#include "model/page_id.h"
#include "schema/wizard_connection.h"

namespace kelo {

class Dialogs;
class ProjectModel;

// The other tables a loaded project names (its drop-downs' linked tables
// and its relations' related tables) while its names are unchecked: the
// Database page reads their columns with the project's table.
std::vector<std::string> tablesNamedBesides(const ProjectModel& m);

// After the first read of a loaded project's table, through `read`: names
// every name the database lacks in one box, leaves those of the lists the
// pages show as check lists out of the project (the check lists no longer
// hold them) and counts the project as changed, so Close asks to save.
// Those the pages keep in boxes and lists of their own (the key, the sort,
// picture, thumbnail and hyperlink fields, the drop-downs and relations)
// stay for their pages to show.
void checkNamesOfLoadedProject(ProjectModel& m, Dialogs& dialogs, const schema::BackendOpener& read);

// The names `page` holds that the database lacks, as the wizard last read
// the database; one box names them with `advice` after them. True when
// there were any.
bool tellMissingNamesOn(const ProjectModel& m, Dialogs& dialogs, PageId page, const std::string& advice,
                        const std::string& title);

}  // namespace kelo
