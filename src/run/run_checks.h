#pragma once

// What a run says before it writes, the same for the Generate page and for
// `kelogen --generate`: a refusal stops the run before anything changes, a
// warning is told and the run goes on.

#include <filesystem>
#include <optional>
#include <string>

namespace kelo {

class ProjectModel;

// The output folder a run would write into that does not exist: the
// project's Generate Path that was missing when the project was read (a run
// never writes somewhere else unasked), or the folder the run was given.
std::optional<std::string> missingOutputFolder(const ProjectModel& model, const std::filesystem::path& outputDir);

// A date format the pages cannot show or read (the project file names
// another than the three the Field Display/Notes page offers), named with
// the three; an empty format is no formatting and passes.
std::optional<std::string> dateFormatRefusal(const ProjectModel& model);

// Log-in pages on a database whose table list has no `login` table: every
// log-in would fail until it is made. The warning names the database and
// how the table is made.
std::optional<std::string> missingLoginTableWarning(const ProjectModel& model);

}  // namespace kelo
