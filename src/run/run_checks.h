#pragma once

// What a run says before it writes, the same for the Generate page and for
// `kelogen --generate`: a refusal stops the run before anything changes, a
// warning is told and the run goes on.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/field_lists_check.h"  // fieldListsRefusal: the Fields page's lists, checked by every run too
#include "model/key_lines_check.h"
#include "model/project_names_check.h"
#include "model/related_pages.h"  // relatedPagesCheck: a relation's frame, checked by the Relations page too
#include "schema/wizard_connection.h"

namespace kelo {

class ProjectModel;

// The output folder a run would write into that does not exist: the
// project's Generate Path that was missing when the project was read (a run
// never writes somewhere else unasked), or the folder the run was given.
std::optional<std::string> missingOutputFolder(const ProjectModel& model, const std::filesystem::path& outputDir);

// A date format the pages cannot show or read (the project file names
// another than the three the Field Display/Notes page offers), named with
// the three; an empty format is named by its project file line.
std::optional<std::string> dateFormatRefusal(const ProjectModel& model);

// A relation's frame width or height that is no number (a width may end in
// "%"), named with its line: the browser would drop it and the frame get
// no size. Read only when the project shows relations in frames.
std::optional<std::string> frameSizeRefusal(const ProjectModel& model);

// Log-in pages on a database whose table list has no `login` table: every
// log-in would fail until it is made. The warning names the database and
// how the table is made. `tablesNow` asks the database for its tables as
// they are at the run (the window's list may be older); without it the
// project's list is read, as the command line has just read it.
// `commandLine`: the user is on the command line, where no wizard page is.
std::optional<std::string> missingLoginTableWarning(
    const ProjectModel& model, const std::function<std::vector<std::string>()>& tablesNow = {},
    bool commandLine = false);

// The database's tables as they are now, through `open`; the project's
// list when the database cannot be read.
std::vector<std::string> tableNamesNow(const schema::BackendOpener& open, const ProjectModel& model);

// The database's names as the check of a project's names reads them now,
// through `open`: its tables, and the columns of another table when asked
// (one connection for every table); a relation's related project is one
// whose pages `outputDir` holds. The project's list of tables when the
// database cannot be read.
DatabaseNames databaseNamesNow(const schema::BackendOpener& open, const ProjectModel& model,
                               const std::filesystem::path& outputDir);

// What a run refuses before it writes about the project's names: the
// required field lists left empty, every name the database lacks and the
// key lines the table contradicts, all in one message.
std::optional<std::string> projectNamesRefusal(const ProjectModel& model, const DatabaseNames& database);

// A key field the pages cannot carry to its record (bytes on ASP pages,
// which read them back as no text), named with the column: every record
// link would name nothing. The run goes on.
std::optional<std::string> uncarriedKeyWarning(const ProjectModel& model);

// The drop-downs of columns the record forms leave out (bytes), each named
// with why: the form neither shows nor writes the column, so the list of
// the linked table is not offered.
std::optional<std::string> leftOffLookUpNote(const ProjectModel& model);

}  // namespace kelo
