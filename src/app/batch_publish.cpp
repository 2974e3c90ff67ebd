#include "app/batch_publish.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/batch_project.h"
#include "app/console_dialogs.h"
#include "base/app_paths.h"
#include "run/driver.h"
#include "generate/run_context.h"
#include "run/upload_list.h"
#include "model/project_model.h"
#include "pages/ftp/upload_plan.h"
#include "publish/curl_transfer.h"
#include "publish/ftp_session.h"
#include "publish/remote_path.h"
#include "services/input_boxes.h"
#include "writers/scripts/html_area_file_set.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;

// The first line of a file ("-": standard input), without its line end.
std::optional<std::string> readPassword(const std::string& file) {
  std::string line;
  if (file == "-") {
    if (!std::getline(std::cin, line)) return std::nullopt;
  } else {
    std::ifstream in(file);
    if (!in || !std::getline(in, line)) return std::nullopt;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// No input box is opened by an upload run.
class NoInputs : public InputBoxes {
 public:
  std::string inputBox(const InputBoxRequest&) override { return {}; }
  std::optional<std::string> multiLineBox(const InputBoxRequest&) override { return std::nullopt; }
};

// The files a generation run of this project leaves in the folder for the
// upload, in upload order: the project's choices decide which of the
// site's files belong to it, and only those present are listed. A list kept
// in the project file may name pages written by another version or run.
std::vector<std::string> uploadListInFolder(ProjectModel& model, Dialogs& dialogs, const fs::path& folder) {
  setScriptDelimiters(model.shared, chosenScript(model));
  RunContext run(model, dialogs, folder, installedDataDir());
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) run.keep(it->path().filename().string());
  }
  return uploadListFor(run);
}

}  // namespace

int runBatchPublish(int argc, char** argv) {
  const auto args = parseBatchArgs(argc, argv, "--publish", true);
  if (!args) {
    std::cerr << "usage: kelogen --publish PROJECT.sss [--out DIR] [--password-file FILE]\n";
    return 2;
  }
  ProjectModel model;
  ConsoleDialogs dialogs(std::cerr);
  if (!loadBatchProject(model, dialogs, args->project)) return 1;
  if (args->passwordFile) {
    const auto password = readPassword(*args->passwordFile);
    if (!password) return batchFailure("cannot read the password file " + *args->passwordFile);
    model.frmFTP.ftpPassword.setText(*password);
  }

  const auto outFolder = batchOutputFolder(model, args->out);
  if (!outFolder) return 1;
  const fs::path& folder = *outFolder;
  if (!fs::is_directory(folder)) return batchFailure("no output folder " + folder.string() + "; generate the project first");
  model.frmFTP.ftpUploadList.setItems(uploadListInFolder(model, dialogs, folder));

  const UploadPlan plan = ftpUploadPlan(model, folder.string(), htmlAreaManifest());

  CurlTransfer transfer;
  NoInputs inputs;
  const fs::path logFile = userDataDir() / "ftp.log";
  FtpSession session(transfer, SessionServices{dialogs, inputs, logFile},
                     [&model] { return ftpSessionSettings(model, "30"); });
  session.setOnCompleted([&](const FtpCommand& command) {
    // The files of the site, where they went; the marker file is the
    // program's own.
    if (command.verb != FtpVerb::Put || command.first == logFile.string()) return;
    std::cout << session.dirNow() << command.second << '\n' << std::flush;
  });
  // The command line's own event loop: each state the transfer posts is
  // handed to the session, whose answers send the next command.
  std::optional<bool> complete;
  session.uploadSite(plan, [&](bool ok) {
    complete = ok;
    if (session.loggedOn()) session.logOff();
  });
  for (;;) {
    transfer.deliverEvents();
    if (!session.busy() && !transfer.stillExecuting() && !transfer.eventsWaiting()) break;
    transfer.waitForEvents(std::chrono::seconds(1));
  }
  if (!complete.value_or(false)) return batchFailure("the upload did not complete");
  return 0;
}

}  // namespace kelo
