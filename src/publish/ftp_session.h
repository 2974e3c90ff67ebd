#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "publish/failure_tally.h"
#include "publish/ftp_command.h"
#include "publish/internet_transfer.h"
#include "publish/remote_folder_stack.h"
#include "publish/session_connection.h"
#include "publish/session_failure.h"
#include "publish/session_settings.h"
#include "publish/step_queue.h"
#include "publish/upload_jobs.h"
#include "services/message_style.h"

namespace kelo {

class Dialogs;
class InputBoxes;

// What a session needs from outside: the boxes and the local marker file it
// writes at every log-on and puts as "ftp.log" into each folder it reaches.
struct SessionServices {
  Dialogs& dialogs;
  InputBoxes& inputs;
  std::filesystem::path logFile;
};

// What the page shows of a session; the view repaints from it whenever the
// session calls its change callback.
struct SessionDisplay {
  std::string status = "Not Connected";
  bool statusConnected = false;  // green when connected, dark red otherwise
  bool sessionControls = false;  // the remote and upload buttons, Log Off
  bool logOnEnabled = true;
  bool remoteListEnabled = false;
  bool dirNowVisible = false;
  std::string dirNowLabel;
  bool animation = false;  // the busy animation runs
  bool counting = false;   // the elapsed-seconds counter runs
  int seconds = -1;        // -1: empty
  int progress = 0;
  int progressMax = 0;
  bool badge = false;             // the "uploaded" badge of the Upload picture
  bool localFilesPanel = false;   // a job asks for the local files panel
  int localFilesRevision = 0;     // grows when a file was received
  bool plainFtp = false;          // the server offers no TLS: plainFtpNotice() is shown
  bool windowsServer = false;     // a Windows server: no file modes (kStateWindowsServer)
};

// What the page and kelogen --publish say of a log-on in plain FTP, before
// any file is sent.
std::string plainFtpNotice();

// The FTP session of the FTP page (or of the host test): log-on to the
// project's remote folder and log-off, the state handler, and the operations
// on single remote files; the upload jobs (upload_jobs.h), the order of the
// steps (step_queue.h), the remote folder stack (remote_folder_stack.h) and
// the connection's state (session_connection.h) are apart. Nothing here
// waits: each of these queues its commands, each with what to do with the
// server's answer, and returns. The transfer's final state of one command
// (delivered by its owner's event loop) sends the next. One command runs at
// a time; a running operation or job keeps any other from starting.
//
// The session is the transfer's state handler while it lives: it lets go
// of the transfer as it goes, so a command still running then ends unheard.
class FtpSession : private JobSession {
 public:
  FtpSession(InternetTransfer& transfer, SessionServices services,
             std::function<SessionSettings()> settings);
  ~FtpSession() override;
  FtpSession(const FtpSession&) = delete;
  FtpSession& operator=(const FtpSession&) = delete;

  void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }
  // Told of every command the server carried out.
  void setOnCompleted(std::function<void(const FtpCommand&)> completed) { completed_ = std::move(completed); }
  // The host test keeps no remote list: listings are read and dropped.
  void setKeepsListing(bool keeps) { keepsListing_ = keeps; }
  // A run without a window shows no remote list: the folders are listed
  // only where an upload job's filter reads the listing.
  void setListsForThePage(bool lists) { listsForThePage_ = lists; }

  const SessionDisplay& display() const { return display_; }
  const std::vector<std::string>& remoteEntries() const { return entries_; }
  // The entries of the last listing, with their sizes and times; empty
  // while a listing is under way or when it failed.
  const std::vector<RemoteEntry>& listedEntries() const override { return listed_; }
  bool listedHere() const override { return listedIn_ && *listedIn_ == stack_.path(); }
  const std::string& dirNow() const { return stack_.path(); }
  const std::string& startDir() const { return stack_.start(); }
  const std::vector<std::string>& dirNowList() const { return stack_.pieces(); }
  bool loggedOn() const override { return connection_.loggedOn(); }
  Connection connection() const { return connection_.state(); }
  bool remoteFolderError() const { return remoteFolderError_; }
  bool busy() const { return busy_ > 0 || queue_.waiting() || !queue_.empty(); }
  // The command the transfer carries out now, if any.
  const FtpCommand* runningCommand() const { return queue_.waiting() ? &queue_.current().command : nullptr; }
  InternetTransfer& transfer() { return transfer_; }

  // True when no command runs and no job or operation is under way; with
  // `showMessage`, says so when it is not.
  bool ftpIdle(bool showMessage) override;
  // Ends what is under way after the command the server is carrying out:
  // the commands queued behind it are dropped and the jobs end quietly.
  void stop();
  // A flag a signal handler sets (a Ctrl-C): once it is set, the first
  // command that would go out ends what is under way instead, as stop()
  // does, so nothing a job decides after the stop (on a listing the stop
  // cut short) is sent; what is queued afterwards goes. stopOnce() takes
  // that stop where no command comes.
  void stopOn(const std::atomic<bool>& flag) { stopFlag_ = &flag; }
  void stopOnce();
  // One tick of the seconds counter: it shows the whole seconds since it
  // started, measured by the clock, however late or few the ticks came.
  void counterTick();
  // The clock the counter reads (the steady clock unless a test sets one).
  using Clock = std::chrono::steady_clock;
  void setClock(std::function<Clock::time_point()> now) { now_ = std::move(now); }

  // The Log On button: needs server, user and password.
  void logOnClicked(SessionDone done = {});
  // Logs on, enters the server folder and the sub folder; `done` is told
  // whether the session is logged on at the end. An empty user name logs
  // on as "anonymous".
  void logOn(SessionDone done = {}) override;
  // Closes the connection. No command but a new log-on's is sent after it.
  void logOff(SessionDone done = {});

  // Operations on the selected remote entry (index into remoteEntries, -1
  // for none) and on the local folder.
  void enterFolder(int index);
  void deleteEntry(int index);
  void newFolder();
  void renameEntry(int index);
  void sizeOf(int index);
  void upFolder();
  void receive(int index, const std::string& localFolder);
  // `done` is told whether every file was sent.
  void send(const std::string& localFolder, const std::vector<std::string>& selectedFiles, SessionDone done = {});

  // Upload jobs and the whole upload run.
  void uploadPages(const UploadPlan& plan, SessionDone done = {}) { jobs_.uploadPages(plan, std::move(done)); }
  void uploadHtmlArea(const UploadPlan& plan, SessionDone done = {}) { jobs_.uploadHtmlArea(plan, std::move(done)); }
  void uploadDatabase(const UploadPlan& plan, SessionDone done = {}) { jobs_.uploadDatabase(plan, std::move(done)); }
  void prepareImageUpload(const UploadPlan& plan, SessionDone done = {}) {
    jobs_.prepareImageUpload(plan, std::move(done));
  }
  void prepareThumbnailUpload(const UploadPlan& plan, SessionDone done = {}) {
    jobs_.prepareThumbnailUpload(plan, std::move(done));
  }
  // The Upload picture: logs on when needed, then every job that applies.
  // `done` is told whether every file was sent.
  void uploadSite(const UploadPlan& plan, SessionDone done = {}) { jobs_.uploadSite(plan, std::move(done)); }
  // The last upload run made the pictures folder ready.
  bool picturesFolderReady() const { return jobs_.picturesFolderReady(); }
  // Sets the progress to 0 (an upload button, after its job).
  void resetProgress();
  // An edit of the settings: the last run's badge no longer holds.
  void hideBadge();
  // The page has shown the local files panel a job asked for.
  void localFilesPanelShown();
  // True when the last command ended with the connection lost.
  bool connectionLost() const { return lastDropped_; }

  // What failed during the last operation or job: the names the server
  // refused or that were refused before sending.
  const std::vector<std::string>& failures() const { return failures_.names(); }
  // Why the last log-on failed or its folders were not reached (kind None
  // when they were): a stop, a server not reached, a refused log-on, a
  // folder, with the server's own words.
  const SessionFailure& logOnFailure() const { return logOnFailure_; }
  // Told of each command the server refused or that failed (not of one a
  // stop abandoned), with the transfer's code and words.
  void setOnFailed(std::function<void(const FtpCommand&, int code, const std::string& info)> failed) {
    failed_ = std::move(failed);
  }

 private:

  // A command as the queue holds it, with how the session treats its answer.
  struct QueuedCommand {
    FtpCommand command;
    bool quietRefusal = false;  // a refused CD that the caller reports itself
    bool listing = false;       // a listing keeps the status its operation set
  };

  // Queues a command, and what to do with its answer.
  void command(FtpCommand command, std::function<void(bool ok)> then = {}) override;
  // The same for a CD whose refusal the caller reports itself.
  void quietCommand(FtpCommand command, std::function<void(bool ok)> then);
  // Queues a step without a command; what stop() ended skips it.
  void action(std::function<void()> step) override { queue_.action(std::move(step)); }
  // Queues the end of an operation, taken whatever happened before it.
  void cleanup(std::function<void()> step) override { queue_.cleanup(std::move(step)); }
  // Sends the next command, taking the steps before it, unless one is out.
  // A step that throws ends the operation (see abandon) and the exception
  // goes on to the caller.
  void pump() override;
  // Code of a step failed: what is queued is dropped, the operation ends and
  // the page shows the session idle, so the next button works. The command
  // out, if any, ends on its own; its answer is ignored.
  void abandon() noexcept;
  // Whether the queue's next command goes out; what the session does as it
  // goes.
  bool admit(const QueuedCommand& next);
  void send(const QueuedCommand& next);
  // True inside the steps of what stop() ended.
  bool stopped() const override { return queue_.stopped(); }
  bool lastCommandCancelled() const override { return lastCancelled_; }

  // Marks an operation or job as running: nothing else starts meanwhile,
  // and what the server refuses is counted from its start. The end is a
  // step queued after the operation's own.
  void beginOperation() override;
  void endOperation();

  // The transfer's states; a failure in what they run abandons the operation.
  void onState(int state);
  void handleState(int state);
  // A state on the way: the status line and whether the server took the
  // log-on.
  void showProgress(int state, const char* text);
  // A command's failure: the connection lost, the error box, the failure
  // counted for the operation.
  void commandFailed();
  // A command's success: the size box or the listing.
  void commandCompleted();
  void changed();
  void setStatus(std::string text) override;
  void setSessionControls(bool enabled);
  void startCounter();
  void stopCounter();
  int secondsCounted() const;
  void startAnimation();
  void stopFtpAnimation();
  void requestListing() override;
  void listFolder() override;
  void listFolderAt(std::string folder) override;
  void listFiles(std::vector<std::string> names) override;
  void putFtpLog();
  void writeLogFile();
  // Each tells `reached` false when its folder could not be entered.
  void goToServerFolder(const std::shared_ptr<bool>& reached);
  void enterSubFolder(const std::shared_ptr<bool>& reached);
  std::optional<int> logOnTimeout(const SessionSettings& s);
  bool prepareLogOn(const SessionSettings& s, int timeout);
  void loggedOn(const SessionSettings& s, const SessionDone& done);
  // `told`: the failure's own box was shown already (a refusal of TLS, a
  // server not reached) or there is none to show (a stop), and no second
  // box follows it.
  void logOnFailed(bool told = false);
  // The one box of a failed log-on, naming what failed (the server not
  // reached, the log-on refused) with the server's or the system's reason,
  // the status line saying it first; a stop and TLS's failures (said by
  // their own box) add none.
  void tellLogOnFailure();
  // A folder of the log-on was not reached: `message` said, unless a stop
  // abandoned its command.
  void folderFailed(const std::string& folder, const std::string& message);
  void clearListing() override;
  void popStack();
  void pushStack(const std::string& piece);
  void resetStack();
  bool ask(const std::string& prompt, const std::string& title, ShadowLevel shadow) override;
  void message(const std::string& prompt, MessageStyle style, const std::string& title, bool noPointer,
               ShadowLevel shadow) override;
  // Ends an operation: the success status (none: the status stays) when
  // nothing failed, else the failure status and one box naming what failed.
  bool finish(const std::string& success, const std::string& failure);

  // The rest of what the upload jobs may do (job_session.h).
  bool endJob(const std::string& success, const std::string& failure) override;
  void countFailure(std::string name, std::string reason) override { failures_.count(std::move(name), std::move(reason)); }
  std::size_t reportedFailures() const override { return failures_.reported(); }
  bool atProjectFolder() const override { return stack_.atStart(); }
  void returnToProjectFolder() override;
  void enteredFolder(const std::string& piece) override;
  void leftFolder() override;
  void setRemoteListEnabled(bool enabled) override;
  void setProgress(int value) override;
  void startProgress(int max) override;
  void stepProgress() override;
  void setBadge(bool shown) override;
  void askForLocalFiles() override;
  SessionSettings settings() const override { return settings_(); }

  InternetTransfer& transfer_;
  SessionServices services_;
  std::function<SessionSettings()> settings_;
  std::function<void()> onChange_;
  std::function<void(const FtpCommand&)> completed_;
  std::function<void(const FtpCommand&, int, const std::string&)> failed_;
  bool keepsListing_ = true;
  bool listsForThePage_ = true;

  SessionDisplay display_;
  std::vector<std::string> entries_;
  std::vector<RemoteEntry> listed_;
  std::optional<std::string> listedIn_;  // the folder of the last listing, while no command went since
  RemoteFolderStack stack_;
  std::string loginFolder_;

  SessionConnection connection_;
  bool remoteFolderError_ = false;
  bool sizeRequested_ = false;
  std::string sizeEntry_;
  bool errorShown_ = false;
  // The last command was abandoned (a stop), not refused.
  bool lastCancelled_ = false;
  const std::atomic<bool>* stopFlag_ = nullptr;
  bool stopTaken_ = false;
  SessionFailure logOnFailure_;
  int busy_ = 0;
  bool counting_ = false;
  std::function<Clock::time_point()> now_ = [] { return Clock::now(); };
  Clock::time_point counterStart_;

  StepQueue<QueuedCommand> queue_;
  UploadJobs jobs_{*this};
  bool connectionLost_ = false;  // during the running operation
  bool statusHeld_ = false;      // an operation's own status stays until the next command
  bool lastDropped_ = false;     // the last command ended with the connection lost
  bool folderLost_ = false;      // the running operation could not go back to the project folder
  FailureTally failures_;
};

}  // namespace kelo
