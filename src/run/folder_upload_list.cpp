#include "run/folder_upload_list.h"

#include "base/app_paths.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "run/driver.h"
#include "run/upload_list.h"

namespace kelo {

std::set<std::string> filesInFolder(const std::filesystem::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.insert(it->path().filename().string());
  }
  return names;
}

std::vector<std::string> uploadListInFolder(ProjectModel& model, Dialogs& dialogs,
                                            const std::filesystem::path& folder,
                                            const std::set<std::string>& filesThere) {
  setScriptDelimiters(model.shared, chosenScript(model));
  RunContext run(model, dialogs, folder, installedDataDir());
  for (const auto& name : uploadCandidates(run))
    if (filesThere.count(name)) run.keep(name);
  return uploadListFor(run);
}

FolderPages folderPages(ProjectModel& model, Dialogs& dialogs, const std::filesystem::path& folder,
                        const std::set<std::string>& filesThere) {
  setScriptDelimiters(model.shared, chosenScript(model));
  RunContext run(model, dialogs, folder, installedDataDir());
  for (const auto& name : uploadCandidates(run))
    if (filesThere.count(name)) run.keep(name);
  FolderPages pages;
  pages.list = uploadListFor(run);
  pages.pageBaseName = run.options().pageBaseName;
  const std::string own = run.options().pageBaseName + "_";
  for (auto& name : pagesMadeFor(run)) {
    if (!filesThere.count(name)) {
      pages.missing.push_back(std::move(name));
    } else if (name.starts_with(own)) {
      ++pages.ownPages;
    }
  }
  return pages;
}

std::vector<std::string> uploadListInFolder(ProjectModel& model, Dialogs& dialogs,
                                            const std::filesystem::path& folder) {
  return uploadListInFolder(model, dialogs, folder, filesInFolder(folder));
}

}  // namespace kelo
