#include "app/batch_publish.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "app/batch_project.h"
#include "app/console_dialogs.h"
#include "base/app_paths.h"
#include "run/driver.h"
#include "run/folder_upload_list.h"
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

// The files of the plan in the order the run sends them: each as the
// messages name it, and its local path.
std::vector<std::pair<std::string, fs::path>> plannedFiles(const UploadPlan& plan) {
  std::vector<std::pair<std::string, fs::path>> files;
  const fs::path folder(plan.localFolder);
  for (const auto& name : plan.uploadList) files.emplace_back(name, folder / name);
  if (plan.htmlAreaWanted)
    for (const auto& file : plan.htmlAreaFiles) {
      const std::string shown = (fs::path(file.folder) / file.name).string();
      files.emplace_back(shown, folder / shown);
    }
  if (plan.accessProject && !plan.databaseFile.empty())
    files.emplace_back(plan.databaseFile, fs::path(plan.databaseFolder) / plan.databaseFile);
  return files;
}

}  // namespace

int runBatchPublish(int argc, char** argv) {
  const auto args = parseBatchArgs(argc, argv, "--publish", true);
  if (!args) {
    std::cerr << "usage: kelogen --publish PROJECT.sss [--out DIR] [--password-file FILE] [--ca-file FILE]\n";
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

  UploadPlan plan = ftpUploadPlan(model, folder.string(), htmlAreaManifest());
  plan.pictureInstructions = false;

  CurlTransfer transfer;
  if (args->caFile) {
    std::error_code ec;
    if (!fs::is_regular_file(*args->caFile, ec)) return batchFailure("no certificate file " + *args->caFile);
    transfer.setCaFile(fs::absolute(*args->caFile).string());
  }
  NoInputs inputs;
  const fs::path logFile = userDataDir() / "ftp.log";
  FtpSession session(transfer, SessionServices{dialogs, inputs, logFile},
                     [&model] { return ftpSessionSettings(model, "30"); });
  std::set<std::string> sent;  // local paths
  session.setOnCompleted([&](const FtpCommand& command) {
    // The files of the site, where they went; the marker file is the
    // program's own.
    if (command.verb != FtpVerb::Put || command.first == logFile.string()) return;
    sent.insert(fs::path(command.first).lexically_normal().string());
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
  if (!plan.pictureField.empty())
    std::cerr << "kelogen: the pictures are not sent; send them into " << session.startDir() << plan.picturesFolder
              << (plan.thumbnailField.empty() ? std::string()
                                              : " (the thumbnails into " + session.startDir() + plan.thumbnailsFolder + ")")
              << " with the wizard's FTP page or any FTP client\n";
  if (!complete.value_or(false)) {
    // Whatever stopped the run, each file the server did not get whole is
    // named: a rerun sends them.
    if (sent.empty()) return batchFailure("the upload did not complete; no file was sent");
    std::string missing;
    for (const auto& [shown, local] : plannedFiles(plan))
      if (!sent.count(local.lexically_normal().string())) missing += "\n  " + shown;
    if (!missing.empty()) std::cerr << "kelogen: not sent or not completed:" << missing << '\n';
    return batchFailure("the upload did not complete");
  }
  return 0;
}

}  // namespace kelo
