#include "app/batch_publish.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/batch_project.h"
#include "app/console_dialogs.h"
#include "app/publish_projects.h"
#include "app/usage.h"
#include "base/app_paths.h"
#include "publish/curl_transfer.h"
#include "publish/ftp_session.h"
#include "publish/sent_records.h"
#include "publish/stop_signals.h"
#include "services/input_boxes.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;

// No input box is opened by an upload run.
class NoInputs : public InputBoxes {
 public:
  std::string inputBox(const InputBoxRequest&) override { return {}; }
  std::optional<std::string> multiLineBox(const InputBoxRequest&) override { return std::nullopt; }
};

// The files of the run in the order it sends them: each as the messages
// name it, and its local path.
std::vector<std::pair<std::string, fs::path>> plannedFiles(const PublishRun& run) {
  std::vector<std::pair<std::string, fs::path>> files;
  const UploadPlan& plan = run.plan;
  const fs::path folder(plan.localFolder);
  for (const auto& name : plan.uploadList) files.emplace_back(name, folder / name);
  if (plan.htmlAreaWanted)
    for (const auto& file : plan.htmlAreaFiles) {
      const std::string shown = (fs::path(file.folder) / file.name).string();
      files.emplace_back(shown, folder / shown);
    }
  std::vector<const UploadPlan*> databases;
  if (plan.accessProject) databases.push_back(&plan);
  for (const auto& more : run.moreDatabases) databases.push_back(&more);
  for (const UploadPlan* db : databases)
    if (!db->databaseFile.empty())
      files.emplace_back(db->databaseFile, fs::path(db->databaseFolder) / db->databaseFile);
  return files;
}

// What the run does after the upload run: the databases and the picture
// and thumbnail folders beyond the first project's, each a job of its own.
// Each step is told when it ends whether it did all; a folder made ready is
// noted.
std::vector<std::function<void(SessionDone)>> laterJobs(FtpSession& session, const PublishRun& run,
                                                        std::vector<std::string>& readyFolders) {
  std::vector<std::function<void(SessionDone)>> steps;
  for (const auto& more : run.moreDatabases)
    steps.push_back([&session, &more](SessionDone done) { session.uploadDatabase(more, std::move(done)); });
  auto folderJob = [&](const std::string& folder, bool thumbnails) {
    steps.push_back([&session, &run, &readyFolders, folder, thumbnails](SessionDone done) {
      UploadPlan plan = run.plan;
      plan.picturesFolder = plan.thumbnailsFolder = folder;
      auto noted = [&readyFolders, &session, folder, done = std::move(done)](bool ok) {
        if (ok) readyFolders.push_back(session.startDir() + folder);
        done(ok);
      };
      if (thumbnails) return session.prepareThumbnailUpload(plan, noted);
      session.prepareImageUpload(plan, noted);
    });
  };
  for (std::size_t i = 1; i < run.picturesFolders.size(); ++i) folderJob(run.picturesFolders[i], false);
  for (const auto& folder : run.thumbnailsFolders) folderJob(folder, true);
  return steps;
}

// Runs the upload run, then the later jobs one after the other (after a
// failed upload run, none), then logs off; the command line's own event
// loop hands each state the transfer posts to the session, whose answers
// send the next command. True when every step did all.
bool runJobs(CurlTransfer& transfer, FtpSession& session, const PublishRun& run,
             std::vector<std::string>& readyFolders, const StopSignals& stops) {
  std::vector<std::function<void(SessionDone)>> steps = laterJobs(session, run, readyFolders);
  std::optional<bool> complete;
  bool allDone = true;
  std::function<void(std::size_t)> next = [&](std::size_t i) {
    if (i == steps.size() || !complete.value_or(true)) {
      if (!complete) complete = allDone;
      if (session.loggedOn()) session.logOff();
      return;
    }
    steps[i]([&, i](bool ok) {
      allDone = allDone && ok;
      next(i + 1);
    });
  };
  session.uploadSite(run.plan, [&](bool ok) {
    if (session.picturesFolderReady()) readyFolders.push_back(session.startDir() + run.plan.picturesFolder);
    if (!ok) complete = false;
    next(0);
  });
  bool stopping = false;
  for (;;) {
    transfer.deliverEvents();
    // A Ctrl-C or SIGTERM: the transfer has cancelled the running command
    // (and takes its side file away); nothing queued after it goes.
    if (stops.flag() && !stopping) {
      stopping = true;
      session.stopOnce();
    }
    if (!session.busy() && !transfer.stillExecuting() && !transfer.eventsWaiting()) break;
    transfer.waitForEvents(std::chrono::seconds(1));
  }
  return complete.value_or(false);
}

// Names each file of the run the server did not get whole, or that was
// left alone as unchanged, with the server's words where it refused one: a
// rerun sends what is missing.
int reportIncomplete(const PublishRun& run, const std::set<std::string>& sent, const std::set<std::string>& unchanged,
                     const std::map<std::string, std::string>& refused) {
  if (sent.empty() && unchanged.empty()) return batchFailure("the upload did not complete; no file was sent");
  std::string missing;
  for (const auto& [shown, local] : plannedFiles(run)) {
    const std::string path = local.lexically_normal().string();
    if (sent.count(path) || unchanged.count(path)) continue;
    missing += "\n  " + shown;
    if (const auto why = refused.find(path); why != refused.end()) missing += "\n    " + why->second;
  }
  if (!missing.empty()) std::cerr << programName() << ": not sent or not completed:" << missing << '\n';
  return batchFailure("the upload did not complete");
}

// What earlier runs sent to this server folder, beside each project: a
// file sent as it is now is left alone (unless all), so the filter reads
// every planned file's record before the run.
std::shared_ptr<SentRecords> filterBySentRecords(PublishRun& run, bool all) {
  auto records = std::make_shared<SentRecords>(sentRecordSite(run.settings), all);
  for (auto& project : run.projects) records->addProject(std::move(project.record), project.sitePaths);
  std::vector<std::string> local;
  for (const auto& [shown, path] : plannedFiles(run)) local.push_back(path.string());
  records->readAhead(std::move(local));
  run.plan.filter = records;
  for (auto& more : run.moreDatabases) more.filter = records;
  return records;
}

// Writes what this run sent for the next one, saying where it could not,
// and names how many files went unsent as unchanged; the local paths of
// those files.
std::set<std::string> saveSentRecords(SentRecords& records) {
  for (const auto& failed : records.save())
    std::cerr << programName() << ": the record of what was sent could not be written to " << failed.string()
              << "; the next publish sends every file again\n";
  std::set<std::string> unchanged;
  for (const auto& path : records.unchanged()) unchanged.insert(fs::path(path).lexically_normal().string());
  if (!unchanged.empty())
    std::cerr << programName() << ": " << unchanged.size() << " file" << (unchanged.size() == 1 ? " is" : "s are")
              << " on the server as last sent and went unsent (--all sends every file)\n";
  return unchanged;
}

// A log-on or a folder that failed: what to change in the project, as a
// database that cannot be reached is said; a stop says nothing here.
void tellWhatToChange(const FtpSession& session, const PublishRun& run, const PublishArgs& args) {
  const SessionFailure& failure = session.logOnFailure();
  const std::string password =
      args.passwordFile ? "the password file " + (*args.passwordFile == "-" ? std::string("(standard input)")
                                                                            : *args.passwordFile)
                        : std::string();
  const std::string lines = projectLinesToChange(failure.kind, password);
  if (lines.empty()) return;
  const std::string server = run.settings.server;
  const std::string said = failure.serverWords.empty() ? std::string() : ": " + failure.serverWords;
  std::string what;
  switch (failure.kind) {
    case SessionFailureKind::Reach: what = "cannot reach the FTP server " + server + said; break;
    case SessionFailureKind::LogOn:
      what = "cannot log on to the FTP server " + server + " as user \"" + run.settings.userName + "\"" + said;
      break;
    case SessionFailureKind::Folder:
      what = "cannot make or enter the folder " + failure.folder + " on the FTP server " + server + said;
      break;
    default: return;  // TLS and certificates: their own message names what to do
  }
  std::cerr << programName() << ": " << what << " (" << lines << " in " << run.projects.front().file.string()
            << ")\n";
}

// The picture folders made ready on the server: a run from the command line
// sends no pictures, so it names where they go.
void tellPictureFolders(const std::vector<std::string>& readyFolders) {
  if (readyFolders.empty()) return;
  std::string folders;
  for (const auto& folder : readyFolders) folders += (folders.empty() ? "" : ", ") + folder;
  std::cerr << programName() << ": the pictures are not sent; send them into " << folders
            << " with the wizard's FTP page or any FTP client\n";
}

}  // namespace

int runBatchPublish(int argc, char** argv, std::string_view command) {
  const PublishArgsRead read = parsePublishArgs(argc, argv, command);
  const auto& args = read.args;
  if (!args) {
    if (!read.refusal.empty()) std::cerr << programName() << ": " << read.refusal << '\n';
    else std::cerr << programName() << ": no project to publish\n";
    std::cerr << publishUsageLine() << '\n';
    return 2;
  }
  if (args->language && *args->language != "php" && *args->language != "asp") {
    std::cerr << programName() << ": --language takes php or asp, not " << *args->language << '\n'
              << publishUsageLine() << '\n';
    return 2;
  }
  auto run = loadPublishRun(*args);
  if (!run) return 1;
  // Every question is answered Yes, unasked: none is printed.
  ConsoleDialogs dialogs(std::cerr, false);

  StopSignals stops;
  CurlTransfer transfer;
  transfer.cancelOn(stops.flag());
  // No progress is shown: the run is woken once each command ends.
  transfer.setQuietProgress(true);
  if (args->caFile) {
    std::error_code ec;
    if (!fs::is_regular_file(*args->caFile, ec)) return batchFailure("no certificate file " + *args->caFile);
    transfer.addCaFile(fs::absolute(*args->caFile).string());
    transfer.requireTls("--ca-file names certificates to trust");
  }
  const std::shared_ptr<SentRecords> records = filterBySentRecords(*run, args->all);

  NoInputs inputs;
  const fs::path logFile = userDataDir() / "ftp.log";
  FtpSession session(transfer, SessionServices{dialogs, inputs, logFile}, [&run] { return run->settings; });
  session.setListsForThePage(false);
  session.stopOn(stops.flag());
  std::set<std::string> sent;  // local paths
  std::map<std::string, std::string> refused;  // local path: the server's words
  session.setOnFailed([&](const FtpCommand& command, int code, const std::string& info) {
    if (command.verb == FtpVerb::Put && code == kCodeRefused && !info.empty())
      refused[fs::path(command.first).lexically_normal().string()] = info;
  });
  session.setOnCompleted([&](const FtpCommand& command) {
    // The files of the site, where they went; the marker file is the
    // program's own.
    if (command.verb != FtpVerb::Put || command.first == logFile.string()) return;
    sent.insert(fs::path(command.first).lexically_normal().string());
    std::cout << session.dirNow() << command.second << '\n' << std::flush;
    // A Windows server has no mode to make the include its owner's alone.
    if (command.ownerOnly && session.display().windowsServer)
      std::cerr << programName() << ": " << session.dirNow() << command.second
                << " holds the database password; the server is Windows (it answered SYST \"215 Windows_NT\"), "
                   "where a file has no mode of its own, so there the site folder's permissions guard it\n"
                << std::flush;
  });
  // Said once the server has refused TLS, before any file goes.
  bool saidPlain = false;
  session.setOnChange([&] {
    if (saidPlain || !session.display().plainFtp) return;
    saidPlain = true;
    std::cerr << programName() << ": " << plainFtpNotice() << '\n' << std::flush;
  });
  std::vector<std::string> readyFolders;
  const bool complete = runJobs(transfer, session, *run, readyFolders, stops);

  const std::set<std::string> unchanged = saveSentRecords(*records);
  tellPictureFolders(readyFolders);
  if (const int signal = stops.received()) {
    reportIncomplete(*run, sent, unchanged, refused);
    std::cerr << programName() << ": stopped by " << (signal == SIGINT ? "SIGINT" : "SIGTERM")
              << "; what arrived is recorded, and the next publish sends the rest\n";
    return 128 + signal;
  }
  if (!complete) {
    tellWhatToChange(session, *run, *args);
    return reportIncomplete(*run, sent, unchanged, refused);
  }
  return 0;
}

}  // namespace kelo
