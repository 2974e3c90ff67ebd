#include "publish/ftp_session.h"

#include <algorithm>

#include <charconv>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

#include <unistd.h>

#include "publish/listing.h"
#include "publish/remote_path.h"
#include "services/dialogs.h"

namespace kelo {
namespace {

const char* const kStillExecuting = "Please wait.  FTP is still executing.";

const char* stateText(int state) {
  switch (state) {
    case kStateResolving: return "Finding Host IP Address";
    case kStateResolved: return "IP Address Found";
    case kStateConnecting: return "Connecting To Host";
    case kStateConnected: return "Connected";
    case kStateRequesting: return "Sending Request";
    case kStateRequestSent: return "Request Sent";
    case kStateReceiving: return "Receiving Response";
    case kStateResponseReceived: return "Response Received";
    case kStateDisconnecting: return "Disconnecting";
    case kStateDisconnected: return "Not Connected";
    default: return nullptr;
  }
}

// The request timeout box as a whole number of seconds; nullopt for anything
// else, which the log-on refuses naming the box.
std::optional<int> timeoutSeconds(const std::string& text) {
  int value = 0;
  const auto* begin = text.data();
  const auto* end = text.data() + text.size();
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || begin == end || value < 0) return std::nullopt;
  return value;
}

// How a failed command is named in the box that lists what failed.
std::string failedName(const FtpCommand& command) {
  switch (command.verb) {
    case FtpVerb::Put: return command.second;
    case FtpVerb::Cd: return "folder " + command.first;
    case FtpVerb::CdUp: return "folder ..";
    case FtpVerb::MkDir:
    case FtpVerb::RmDir: return "folder " + command.first;
    default: return command.first;
  }
}

}  // namespace

std::string plainFtpNotice() {
  return "Plain FTP: the server offers no TLS, so the password and the files go unencrypted.";
}

void FtpSession::beginOperation() {
  if (busy_++ == 0) {
    failures_.clear();
    // A listing from before may be out of date: each job lists afresh.
    listedIn_.reset();
    folderLost_ = false;
    // An upload or a remote operation is timed as a log-on is; the page
    // shows it with the operation's next change.
    if (!display_.counting) {
      counterStart_ = now_();
      display_.seconds = 0;
      display_.counting = true;
    }
  }
  counting_ = true;
}

void FtpSession::endOperation() {
  if (--busy_ == 0) {
    counting_ = false;
    connectionLost_ = false;
    if (display_.counting) {
      display_.seconds = secondsCounted();
      display_.counting = false;
    }
    // The page shows what depends on the session being idle (Stop, its
    // "Stopping") from this change.
    changed();
  }
}

FtpSession::FtpSession(InternetTransfer& transfer, SessionServices services,
                       std::function<SessionSettings()> settings)
    : transfer_(transfer),
      services_(std::move(services)),
      settings_(std::move(settings)),
      queue_([this](const QueuedCommand& next) { return admit(next); },
             [this](const QueuedCommand& next) { send(next); }) {
  transfer_.setStateHandler([this](int state) { onState(state); });
}

// The transfer may outlive the session (the wizard lets go of them in
// either order, and a command may still run): its states then go nowhere.
FtpSession::~FtpSession() { transfer_.setStateHandler(nullptr); }

void FtpSession::changed() {
  if (onChange_) onChange_();
}

void FtpSession::setStatus(std::string text) {
  if (connectionLost_ && busy_ > 0) return;  // "Not Connected" stays
  display_.status = std::move(text);
  statusHeld_ = true;
  changed();
}

void FtpSession::setSessionControls(bool enabled) {
  display_.sessionControls = enabled;
  display_.logOnEnabled = !enabled;
  changed();
}

void FtpSession::message(const std::string& prompt, MessageStyle style, const std::string& title, bool noPointer,
                         ShadowLevel shadow) {
  auto box = messageBox(prompt, style, title, shadow);
  box.noPointer = noPointer;
  services_.dialogs.msgBox(box);
}

bool FtpSession::ask(const std::string& prompt, const std::string& title, ShadowLevel shadow) {
  auto box = messageBox(prompt, MessageStyle::YesNo | MessageStyle::Question, title, shadow);
  box.noPointer = true;
  return services_.dialogs.msgBox(box) == MessageButton::Yes;
}

bool FtpSession::ftpIdle(bool showMessage) {
  if (transfer_.stillExecuting() || busy()) {
    if (showMessage) message(kStillExecuting, MessageStyle::Information, "FTP Info", true, ShadowLevel::Light);
    return false;
  }
  return true;
}

void FtpSession::command(FtpCommand command, std::function<void(bool)> then) {
  queue_.command(QueuedCommand{std::move(command), false, false}, std::move(then));
}

void FtpSession::quietCommand(FtpCommand command, std::function<void(bool)> then) {
  queue_.command(QueuedCommand{std::move(command), true, false}, std::move(then));
}

bool FtpSession::admit(const QueuedCommand& next) {
  // Once the connection is lost the rest of an operation is not sent (a new
  // connection would need a new log-on), and after a log-off nothing goes
  // out but a log-on.
  // Every file so held back is named: the box after the operation lists
  // what the server does not have.
  const bool put = next.command.verb == FtpVerb::Put;
  if (stopFlag_ && stopFlag_->load() && !stopTaken_) {
    stopOnce();
    return false;
  }
  if (connectionLost_ && busy_ > 0) {
    if (counting_ && put) failures_.count(failedName(next.command), "Not sent: the connection was lost.");
    return false;
  }
  // Nor is a file sent anywhere but into the project's folder.
  if (folderLost_ && busy_ > 0 && put) {
    if (counting_) failures_.count(failedName(next.command), "Not sent: the project folder could not be entered.");
    return false;
  }
  if (connection_.barred() && next.command.verb != FtpVerb::Close) {
    if (counting_ && next.command.verb != FtpVerb::Dir && next.command.verb != FtpVerb::Facts)
      failures_.count(failedName(next.command), "Not connected; log on first.");
    return false;
  }
  return true;
}

void FtpSession::send(const QueuedCommand& next) {
  if (!next.listing) statusHeld_ = false;
  // Until its answer, no listing is known for the folder; after any other
  // command, the last one may be out of date.
  if (next.command.verb == FtpVerb::Dir || next.command.verb == FtpVerb::Facts) listed_.clear();
  listedIn_.reset();
  lastDropped_ = false;
  lastCancelled_ = false;
  transfer_.execute(next.command);
}

void FtpSession::stop() { queue_.stop(); }

void FtpSession::stopOnce() {
  if (stopTaken_) return;
  stopTaken_ = true;
  queue_.stop();
}

void FtpSession::pump() {
  try {
    queue_.pump();
  } catch (...) {
    abandon();
    throw;
  }
}

void FtpSession::abandon() noexcept {
  queue_.clear();
  busy_ = 0;
  counting_ = false;
  connectionLost_ = false;
  sizeRequested_ = false;
  failures_.clear();
  // A log-on cut short counts as failed unless the server took it; a
  // log-off cut short leaves the page ready for a new log-on.
  connection_.endLogOn();
  const bool on = connection_.loggedOn() && !connection_.barred();
  display_.animation = false;
  display_.counting = false;
  display_.status = on ? "Connected" : "Not Connected";
  display_.statusConnected = on;
  display_.sessionControls = on;
  display_.logOnEnabled = !on;
  display_.remoteListEnabled = on;
  display_.dirNowVisible = on;
  statusHeld_ = false;
  try {
    changed();
  } catch (...) {
    // The failure being handled is the one reported.
  }
}

// The marker goes as every file does, under a side name renamed into
// place: no upload goes to a live name.
void FtpSession::putFtpLog() { command(putCommand(services_.logFile.string(), "ftp.log")); }

// Written beside and renamed into place: every run of the user's shares the
// file, and one run's rewrite must never show another, which may be sending
// it just then, an empty or shorter file.
void FtpSession::writeLogFile() {
  std::error_code ec;
  std::filesystem::create_directories(services_.logFile.parent_path(), ec);
  std::filesystem::path fresh = services_.logFile;
  fresh += ".new" + std::to_string(::getpid());
  std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
  out << "Generated: \r\n";
  out.close();
  if (out) std::filesystem::rename(fresh, services_.logFile, ec);
  if (!out || ec) {
    std::filesystem::remove(fresh, ec);
    throw std::runtime_error("cannot write " + services_.logFile.string());
  }
}

void FtpSession::pushStack(const std::string& piece) {
  stack_.push(piece);
  display_.dirNowLabel = stack_.path();
  changed();
}

void FtpSession::popStack() {
  if (stack_.pieces().empty()) return;
  stack_.pop();
  display_.dirNowLabel = stack_.path();
  changed();
}

// The stack and the current path as at log-on: "root", then the pieces of
// the server folder and of the sub folder (no empty pieces).
void FtpSession::resetStack() {
  const auto s = settings_();
  stack_.reset(s.serverFolder, s.subFolder);
  display_.dirNowLabel = stack_.path();
  changed();
}

void FtpSession::logOnClicked(SessionDone done) {
  const auto s = settings_();
  if (s.server.empty() || s.userName.empty() || s.password.empty()) {
    message(
        "You have not specified all of the necessary information to login to your remote server.   "
        "Please fill in the required fields and try to logon again.",
        MessageStyle::Critical, "FTP Setup", false, ShadowLevel::Light);
    if (done) done(false);
    return;
  }
  logOn(std::move(done));
}

void FtpSession::logOn(SessionDone done) {
  const auto s = settings_();
  const std::optional<int> timeout = logOnTimeout(s);
  if (!timeout || !prepareLogOn(s, *timeout)) {
    if (done) done(false);
    return;
  }
  clearListing();
  errorShown_ = false;
  logOnFailure_ = {};
  connection_.startLogOn();
  // The log-on lists where it lands for the page; without the page, a
  // listing nobody reads would cost a data connection (and its TLS): the
  // log-on asks for the facts of no file, which logs on and sends nothing.
  command(listsForThePage_ ? dirCommand() : factsCommand({}), [this, s, done](bool) {
    connection_.endLogOn();
    // Only a log-on the server accepted counts: state 4 and no error.
    if (!connection_.loggedOn() || errorShown_) {
      // Said as what it is: a stop says nothing here, and a server not
      // reached (no log-on was tried) or that refused TLS has said so in
      // its own box.
      const int code = lastCancelled_ ? 0 : transfer_.responseCode();
      logOnFailure_ = {logOnFailureKind(code, lastCancelled_), code,
                       lastCancelled_ ? std::string() : withoutCredentials(transfer_.responseInfo()), {}};
      logOnFailed(true);
      tellLogOnFailure();
      if (done) done(false);
      return;
    }
    loggedOn(s, done);
  });
  pump();
}

// The refusals, checked before anything changes, so a refused log-on leaves
// the stack, the marker file and the counter as they were; none when refused.
std::optional<int> FtpSession::logOnTimeout(const SessionSettings& s) {
  if (s.password.empty() || s.server.empty()) {
    message("You must specify a server and password.", MessageStyle::Exclamation, "Login Failure", true,
            ShadowLevel::Darkest);
    return std::nullopt;
  }
  const std::optional<int> timeout = timeoutSeconds(s.timeout);
  if (!timeout) {
    message("Please enter a number in the Timeout (sec) field and try again.", MessageStyle::Exclamation,
            "Login Failure", true, ShadowLevel::Darkest);
  }
  return timeout;
}

// The folder stack, the log file, the status and the transfer's settings;
// false (after the failure's message) when one of them can't be set.
bool FtpSession::prepareLogOn(const SessionSettings& s, int timeout) {
  try {
    stack_.logOn(s.serverFolder, s.subFolder);
    display_.dirNowLabel = stack_.path();
    display_.plainFtp = false;
    display_.windowsServer = false;
    changed();
    remoteFolderError_ = false;
    startCounter();
    writeLogFile();
    setStatus("Connecting");
    startAnimation();

    transfer_.setUrl(s.server);
    transfer_.setUserName(s.userName.empty() ? "anonymous" : s.userName);
    transfer_.cancel();
    display_.logOnEnabled = false;
    transfer_.setPassword(s.password);
    transfer_.setRequestTimeout(timeout);
  } catch (const std::exception&) {
    logOnFailed();
    return false;
  }
  return true;
}

// The server accepted the log-on: the session's controls open and the
// saved folders are entered before the listing shows. `done` is told true
// only when the session stands in the project's folder: nothing is made or
// sent anywhere else.
void FtpSession::loggedOn(const SessionSettings& s, const SessionDone& done) {
  loginFolder_ = transfer_.loginFolder();
  stopFtpAnimation();
  setStatus("Successfully Logged In");
  setSessionControls(true);
  auto reached = std::make_shared<bool>(true);
  if (!s.serverFolder.empty()) goToServerFolder(reached);
  if (!s.subFolder.empty())
    action([this, reached] {
      if (*reached) enterSubFolder(reached);
    });
  action([this, done, reached] {
    display_.dirNowVisible = true;
    display_.remoteListEnabled = true;
    changed();
    if (done) done(*reached);
  });
}

void FtpSession::logOnFailed(bool told) {
  stopFtpAnimation();
  if (!told) message("Logon attempt failed.", MessageStyle::Exclamation, "Login Failure", true, ShadowLevel::Darkest);
  transfer_.cancel();
  setStatus("Not Connected");
  display_.statusConnected = false;
  setSessionControls(false);
}

void FtpSession::logOff(SessionDone done) {
  action([this] {
    clearListing();
    display_.dirNowLabel.clear();
    startCounter();
    setStatus("Closing Connection");
    startAnimation();
    connection_.bar();
  });
  // The transfer's own timeout bounds the QUIT.
  command(closeCommand());
  action([this, done] {
    stopFtpAnimation();
    setStatus("Not Connected");
    display_.statusConnected = false;
    setSessionControls(false);
    stack_.clearPieces();
    changed();
    if (done) done(true);
  });
  pump();
}

void FtpSession::onState(int state) {
  try {
    handleState(state);
  } catch (...) {
    abandon();
    throw;
  }
}

// Each final state ends the command after what it tells is taken in; the
// queue then goes on.
void FtpSession::handleState(int state) {
  if (const char* text = stateText(state)) return showProgress(state, text);
  if (state == kStatePlainFtp) {
    display_.plainFtp = true;
    return changed();
  }
  if (state == kStateWindowsServer) {
    display_.windowsServer = true;
    return changed();
  }
  if (state == kStateError) {
    commandFailed();
    queue_.commandEnded(false);
  } else if (state == kStateCancelled) {
    lastCancelled_ = true;
    queue_.commandEnded(false);
  } else if (state == kStateCompleted) {
    commandCompleted();
    queue_.commandEnded(true);
  }
}

void FtpSession::showProgress(int state, const char* text) {
  // The progress of a listing sent after an operation's last step does not
  // hide how the operation ended.
  const bool always = state == kStateConnected || state == kStateDisconnected;
  if (always || !statusHeld_) display_.status = text;
  if (state == kStateConnected) {
    display_.statusConnected = true;
    connection_.transferConnected(true);
  } else if (state == kStateDisconnected) {
    display_.statusConnected = false;
    connection_.transferConnected(false);
  }
  changed();
}

void FtpSession::commandFailed() {
  const int code = transfer_.responseCode();
  const std::string info = withoutCredentials(transfer_.responseInfo());
  if (code == kCodeConnectionAborted) {
    // The transfer would log on again at the next command: nothing more goes
    // out until the user logs on.
    connection_.bar();
    lastDropped_ = true;
    connectionLost_ = busy_ > 0;
    display_.status = "Not Connected";
    display_.statusConnected = false;
    setSessionControls(false);
    transfer_.cancel();
  }
  if (code == kCodeTlsRefused) {
    // Nothing was sent and no log-on follows: said while its box is up.
    display_.status = "Not Connected";
    display_.statusConnected = false;
    changed();
  }
  // A log-on refused or a server not reached is said once, by what failed,
  // when the log-on ends; TLS's failures explain themselves here.
  const SessionFailureKind logOnKind = logOnFailureKind(code, false);
  const bool saidAtTheEnd = connection_.state() == Connection::LoggingOn &&
                            (logOnKind == SessionFailureKind::Reach || logOnKind == SessionFailureKind::LogOn);
  if (code != kCodeEmptyArgument && code != kCodeRefused && saidAtTheEnd) {
    errorShown_ = true;
  } else if (code != kCodeEmptyArgument && code != kCodeRefused) {
    errorShown_ = true;
    MessageBoxRequest box;
    box.prompt = std::to_string(code) + " " + info;
    box.title = "Kelo!";
    box.plainBox = true;
    services_.dialogs.msgBox(box);
  }
  if (code == kCodeRefused) remoteFolderError_ = true;
  if (failed_) failed_(queue_.current().command, code, info);
  if (counting_ && code == kCodeConnectionAborted && queue_.current().command.verb == FtpVerb::Put)
    failures_.count(failedName(queue_.current().command), "Not completed: the connection was lost.");
  if (counting_ && code != kCodeEmptyArgument && code != kCodeConnectionAborted) {
    // A folder that exists already is expected; everything else the server
    // refuses (or that was never sent) is what failed.
    const QueuedCommand& current = queue_.current();
    const FtpVerb verb = current.command.verb;
    const bool silent = verb == FtpVerb::MkDir || verb == FtpVerb::Dir || verb == FtpVerb::Facts ||
                        verb == FtpVerb::Size ||
                        (verb == FtpVerb::Cd && current.quietRefusal);
    if (!silent) failures_.count(failedName(current.command), info);
  }
}

void FtpSession::commandCompleted() {
  const FtpCommand& current = queue_.current().command;
  if (completed_) completed_(current);
  std::string reply;
  for (std::string piece = transfer_.getChunk(4096); !piece.empty(); piece = transfer_.getChunk(4096)) reply += piece;
  if (sizeRequested_ && current.verb == FtpVerb::Size) {
    message("The size of file " + sizeEntry_ + " is " + reply + " bytes", MessageStyle::Information, "FTP Info", false,
            ShadowLevel::Light);
  } else if (current.verb == FtpVerb::Facts) {
    listed_ = transfer_.listedEntries();
  } else if (current.verb == FtpVerb::Dir) {
    listed_ = transfer_.listedEntries();
    // A folder listed by name is no listing of where the session stands.
    if (!current.first.empty()) return;
    listedIn_ = stack_.path();
    if (!keepsListing_) return;
    for (auto& entry : splitListingReply(reply)) entries_.push_back(std::move(entry));
    changed();
  }
}

void FtpSession::resetProgress() {
  display_.progress = 0;
  changed();
}

void FtpSession::hideBadge() {
  if (!display_.badge) return;
  display_.badge = false;
  changed();
}

void FtpSession::localFilesPanelShown() { display_.localFilesPanel = false; }

}  // namespace kelo
