#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "publish/ftp_command.h"
#include "publish/internet_transfer.h"
#include "publish/upload_file.h"

namespace kelo {

class Dialogs;
class InputBoxes;

// The five server boxes and the timeout box a session reads.
struct SessionSettings {
  std::string server;
  std::string serverFolder;
  std::string subFolder;
  std::string userName;
  std::string password;
  std::string timeout = "30";
};

// What a session needs from outside: the boxes, a way to let window events
// run while a command is awaited, and the local marker file it writes at
// every log-on and puts as "ftp.log" into each folder it reaches.
struct SessionServices {
  Dialogs& dialogs;
  InputBoxes& inputs;
  std::function<void()> yield;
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
};

// What an upload job sends, taken from the project when the job starts.
struct UploadPlan {
  std::string localFolder;                 // the local browser's folder
  std::vector<std::string> uploadList;     // the last run's files, in order
  std::vector<UploadFile> htmlAreaFiles;   // the editor's files with their folders
  bool htmlAreaWanted = false;             // some memo is edited as rich text
  bool accessProject = false;
  std::string databasePath;    // remote folder of the database, relative
  std::string databaseFile;    // its file name
  std::string databaseFolder;  // its local folder
  std::string pictureField;
  std::string picturesFolder;
  std::string thumbnailField;
  std::string thumbnailsFolder;
};

// The FTP session of the FTP page (or of the host test): log-on to the
// project's remote folder and log-off, the state handler, the remote
// directory stack, the operations on single remote files and the upload
// jobs. One command runs at a time; a running operation or job keeps any
// other from starting.
class FtpSession {
 public:
  FtpSession(InternetTransfer& transfer, SessionServices services,
             std::function<SessionSettings()> settings);

  void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }
  // Told of every command the server carried out.
  void setOnCompleted(std::function<void(const FtpCommand&)> completed) { completed_ = std::move(completed); }
  // The host test keeps no remote list: listings are read and dropped.
  void setKeepsListing(bool keeps) { keepsListing_ = keeps; }

  const SessionDisplay& display() const { return display_; }
  const std::vector<std::string>& remoteEntries() const { return entries_; }
  const std::string& dirNow() const { return dirNow_; }
  const std::string& startDir() const { return startDir_; }
  const std::vector<std::string>& dirNowList() const { return dirNowList_; }
  bool loggedOn() const { return loggedOn_; }
  bool remoteFolderError() const { return remoteFolderError_; }
  bool busy() const { return busy_ > 0; }
  InternetTransfer& transfer() { return transfer_; }

  // True when no command runs and no job or operation is under way; with
  // `showMessage`, says so when it is not.
  bool ftpIdle(bool showMessage);
  // Lets events run until the running command has ended and its states are
  // handled.
  void waitForFtp();
  // One tick of the seconds counter.
  void counterTick();

  // The Log On button: needs server, user and password.
  bool logOnClicked();
  // Logs on, enters the server folder and the sub folder; true when the
  // session is logged on at the end. An empty user name logs on as
  // "anonymous".
  bool logOn();
  void logOff();

  // Operations on the selected remote entry (index into remoteEntries, -1
  // for none) and on the local folder.
  void enterFolder(int index);
  void deleteEntry(int index);
  void newFolder();
  void renameEntry(int index);
  void sizeOf(int index);
  void upFolder();
  void receive(int index, const std::string& localFolder);
  // True when every file was sent.
  bool send(const std::string& localFolder, const std::vector<std::string>& selectedFiles);

  // Upload jobs and the whole upload run.
  void moveToRoot();
  // Walks a relative path, creating each folder; false when a folder could
  // not be entered.
  bool goToDir(const std::string& path);
  void uploadPages(const UploadPlan& plan);
  void uploadHtmlArea(const UploadPlan& plan);
  void uploadDatabase(const UploadPlan& plan);
  void prepareImageUpload(const UploadPlan& plan);
  void prepareThumbnailUpload(const UploadPlan& plan);
  // The Upload picture: logs on when needed, then every job that applies.
  // True when every file was sent.
  bool uploadSite(const UploadPlan& plan);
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
  const std::vector<std::string>& failures() const { return failures_; }

 private:
  // Shows the local files and the remote folder the user uploads into by hand.
  void openFolderForUpload(const std::string& folder, const std::string& readyText);
  // Marks an operation or job as running: nothing else starts meanwhile,
  // and what the server refuses is counted from its start.
  class Operation {
   public:
    explicit Operation(FtpSession& session);
    ~Operation();
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

   private:
    FtpSession& session_;
  };

  void onState(int state);
  void run(const FtpCommand& command);
  void changed();
  void setStatus(std::string text);
  void setSessionControls(bool enabled);
  void startCounter();
  void startAnimation();
  void stopFtpAnimation();
  void requestListing();
  void putFtpLog();
  void writeLogFile();
  void goToServerFolder();
  void enterSubFolder();
  void logOnFailed();
  void clearListing();
  void popStack();
  void pushStack(const std::string& piece);
  void resetStack();
  bool ask(const std::string& prompt, const std::string& title, int shadow);
  void message(const std::string& prompt, int style, const std::string& title, bool noPointer, int shadow);
  // Ends an operation: the success status (none: the status stays) when
  // nothing failed, else the failure status and one box naming what failed.
  bool finish(const std::string& success, const std::string& failure);

  InternetTransfer& transfer_;
  SessionServices services_;
  std::function<SessionSettings()> settings_;
  std::function<void()> onChange_;
  std::function<void(const FtpCommand&)> completed_;
  bool keepsListing_ = true;

  SessionDisplay display_;
  std::vector<std::string> entries_;
  std::string dirNow_;
  std::string startDir_;
  std::vector<std::string> dirNowList_;
  std::string loginFolder_;

  bool loggedOn_ = false;
  bool remoteFolderError_ = false;
  bool sizeRequested_ = false;
  std::string sizeEntry_;
  bool errorShown_ = false;
  int busy_ = 0;
  bool counting_ = false;
  bool suppressCdRefusal_ = false;
  bool connectionLost_ = false;  // during the running operation
  bool statusHeld_ = false;      // an operation's own status stays until the next command
  bool lastDropped_ = false;     // the last command ended with the connection lost
  FtpCommand current_;
  std::vector<std::string> failures_;
  std::string lastRefusal_;
  std::size_t reportedFailures_ = 0;
};

}  // namespace kelo
