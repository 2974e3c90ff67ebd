#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelo {

class Dialogs;
class ProjectModel;

// The files a generation run of this project leaves in `folder` for the
// upload, in upload order: the project's choices decide which of the site's
// files belong to it (its pages, the shared log-in and administration pages
// and the includes they use), and only those present are listed. The wizard's
// Upload and kelogen --publish both send this list: the one kept in the
// project file may name pages written by another version or run.
std::vector<std::string> uploadListInFolder(ProjectModel& model, Dialogs& dialogs,
                                            const std::filesystem::path& folder);

}  // namespace kelo
