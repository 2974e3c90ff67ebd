#pragma once

#include <filesystem>
#include <set>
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

// The same with the names of the folder's files given: read once, they
// serve many projects of one folder.
std::vector<std::string> uploadListInFolder(ProjectModel& model, Dialogs& dialogs,
                                            const std::filesystem::path& folder,
                                            const std::set<std::string>& filesThere);

// The upload list of the folder, as above, for the language the project's
// line names now, with the pages that language's run always writes and the
// folder lacks (pagesMadeFor), and how many of the project's own pages
// (named after its table) the folder holds.
struct FolderPages {
  std::vector<std::string> list;
  std::vector<std::string> missing;
  std::size_t ownPages = 0;
  std::string pageBaseName;  // what the project's own pages' names begin with, before "_"
};
FolderPages folderPages(ProjectModel& model, Dialogs& dialogs, const std::filesystem::path& folder,
                        const std::set<std::string>& filesThere);

// The names of the plain files in a folder.
std::set<std::string> filesInFolder(const std::filesystem::path& folder);

}  // namespace kelo
