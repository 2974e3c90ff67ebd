#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "publish/ftp_command.h"
#include "publish/listing.h"
#include "publish/session_settings.h"
#include "services/message_style.h"

namespace kelo {

// What an upload job may do to its FTP session: queue its steps, move the
// remote folder, show its status and progress, and count what failed. The
// session hands this to its own jobs only; a job reaches the session's
// display, its folder stack and its failures through nothing else.
class JobSession {
 public:
  // The order of things (step_queue.h): a step, an operation's closing step
  // (taken whatever happened before it), a command with what to do with its
  // answer, and the start of the queue. stopped() is true inside the steps
  // of what stop() ended.
  virtual void action(std::function<void()> step) = 0;
  virtual void cleanup(std::function<void()> step) = 0;
  virtual void command(FtpCommand command, std::function<void(bool ok)> then = {}) = 0;
  virtual void pump() = 0;
  virtual bool stopped() const = 0;
  // The last command was abandoned by a stop or a cancel, not refused.
  virtual bool lastCommandCancelled() const = 0;

  // A job's run: nothing else starts meanwhile and what fails is counted
  // from its start. Its end shows the success status (none: the status
  // stays) or the failure status and one box naming what failed, makes the
  // remote list usable and ends the run; true when nothing failed.
  virtual void beginOperation() = 0;
  virtual bool endJob(const std::string& success, const std::string& failure) = 0;
  // A name refused before anything was sent, and why.
  virtual void countFailure(std::string name, std::string reason) = 0;
  // How many failures the session has reported since it began.
  virtual std::size_t reportedFailures() const = 0;

  // The remote folder. True where the log-on left the session; the way back
  // there is queued as a step.
  virtual bool atProjectFolder() const = 0;
  virtual void returnToProjectFolder() = 0;
  // A folder was entered, or left for its parent: the folder shown moves and
  // the marker file is put into the folder reached.
  virtual void enteredFolder(const std::string& piece) = 0;
  virtual void leftFolder() = 0;
  // The remote list emptied, and a listing queued to fill it again.
  virtual void clearListing() = 0;
  virtual void requestListing() = 0;
  // A listing queued for what a job reads of it, even where the remote
  // list is not shown.
  virtual void listFolder() = 0;
  // The same of a folder named relative to the current one, which is not
  // entered (nor shown in the remote list).
  virtual void listFolderAt(std::string folder) = 0;
  // The sizes and times of some files of the current folder, read by the
  // step after it from listedEntries (which holds those files, or the
  // whole folder's).
  virtual void listFiles(std::vector<std::string> names) = 0;
  // The entries of the last listing, with their sizes and times; empty when
  // it failed.
  virtual const std::vector<RemoteEntry>& listedEntries() const = 0;
  // That listing is of the folder the session stands in, taken in this
  // job, and no command has gone since.
  virtual bool listedHere() const = 0;

  // What the page shows.
  virtual void setStatus(std::string text) = 0;
  virtual void setRemoteListEnabled(bool enabled) = 0;
  // The progress bar: a value, a new maximum with the value at 0, one step.
  virtual void setProgress(int value) = 0;
  virtual void startProgress(int max) = 0;
  virtual void stepProgress() = 0;
  // The "uploaded" badge of the Upload picture.
  virtual void setBadge(bool shown) = 0;
  // Asks the page for the local files panel.
  virtual void askForLocalFiles() = 0;

  // The boxes, the settings and the log-on.
  virtual bool ask(const std::string& prompt, const std::string& title, ShadowLevel shadow) = 0;
  virtual void message(const std::string& prompt, MessageStyle style, const std::string& title, bool noPointer,
                       ShadowLevel shadow) = 0;
  virtual SessionSettings settings() const = 0;
  virtual bool loggedOn() const = 0;
  virtual bool ftpIdle(bool showMessage) = 0;
  virtual void logOn(SessionDone done = {}) = 0;

 protected:
  virtual ~JobSession() = default;
};

}  // namespace kelo
