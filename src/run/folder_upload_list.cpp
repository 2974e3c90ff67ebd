#include "run/folder_upload_list.h"

#include "base/app_paths.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "run/driver.h"
#include "run/upload_list.h"

namespace kelo {

std::vector<std::string> uploadListInFolder(ProjectModel& model, Dialogs& dialogs,
                                            const std::filesystem::path& folder) {
  setScriptDelimiters(model.shared, chosenScript(model));
  RunContext run(model, dialogs, folder, installedDataDir());
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) run.keep(it->path().filename().string());
  }
  return uploadListFor(run);
}

}  // namespace kelo
