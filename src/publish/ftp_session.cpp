#include "publish/ftp_session.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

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

// The request timeout box as a whole number of seconds.
int timeoutSeconds(const std::string& text) {
  int value = 0;
  const auto* begin = text.data();
  const auto* end = text.data() + text.size();
  while (begin < end && *begin == ' ') ++begin;
  while (end > begin && end[-1] == ' ') --end;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || begin == end || value < 0)
    throw std::runtime_error("the timeout is not a whole number");
  return value;
}

}  // namespace

FtpSession::Operation::Operation(FtpSession& session) : session_(session) {
  if (session_.busy_++ == 0) {
    session_.failures_.clear();
    session_.lastRefusal_.clear();
  }
  session_.counting_ = true;
}

FtpSession::Operation::~Operation() {
  if (--session_.busy_ == 0) {
    session_.counting_ = false;
    session_.connectionLost_ = false;
  }
}

FtpSession::FtpSession(InternetTransfer& transfer, SessionServices services,
                       std::function<SessionSettings()> settings)
    : transfer_(transfer), services_(std::move(services)), settings_(std::move(settings)) {
  transfer_.setStateHandler([this](int state) { onState(state); });
}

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

void FtpSession::startCounter() {
  display_.seconds = 0;
  display_.counting = true;
  changed();
}

void FtpSession::counterTick() {
  if (!display_.counting) return;
  ++display_.seconds;
  changed();
}

void FtpSession::startAnimation() {
  display_.animation = true;
  changed();
}

void FtpSession::stopFtpAnimation() {
  display_.animation = false;
  display_.counting = false;
  changed();
}

void FtpSession::message(const std::string& prompt, int style, const std::string& title, bool noPointer,
                         int shadow) {
  auto box = messageBox(prompt, style, title, shadow);
  box.noPointer = noPointer;
  services_.dialogs.msgBox(box);
}

bool FtpSession::ask(const std::string& prompt, const std::string& title, int shadow) {
  auto box = messageBox(prompt, kStyleYesNo | kStyleQuestion, title, shadow);
  box.noPointer = true;
  return services_.dialogs.msgBox(box) == kButtonYes;
}

bool FtpSession::ftpIdle(bool showMessage) {
  if (transfer_.stillExecuting() || busy_ > 0) {
    if (showMessage) message(kStillExecuting, kStyleInformation, "FTP Info", true, 53);
    return false;
  }
  return true;
}

void FtpSession::waitForFtp() {
  for (;;) {
    transfer_.deliverEvents();
    if (!transfer_.stillExecuting() && !transfer_.eventsWaiting()) return;
    if (services_.yield) services_.yield();
  }
}

void FtpSession::run(const FtpCommand& command) {
  // The last command's states are handled first, so each is read as the
  // reply of the command that caused it.
  waitForFtp();
  // Once the connection is lost, the rest of an operation is not sent: a
  // new connection would need a new log-on.
  if (connectionLost_ && busy_ > 0) return;
  statusHeld_ = false;
  lastDropped_ = false;
  current_ = command;
  transfer_.execute(command);
}

void FtpSession::clearListing() {
  entries_.clear();
  changed();
}

void FtpSession::requestListing() {
  clearListing();
  run(dirCommand());
}

void FtpSession::putFtpLog() {
  run(putCommand(services_.logFile.string(), "ftp.log"));
  waitForFtp();
}

void FtpSession::writeLogFile() {
  std::error_code ec;
  std::filesystem::create_directories(services_.logFile.parent_path(), ec);
  std::ofstream out(services_.logFile, std::ios::binary | std::ios::trunc);
  out << "Generated: \r\n";
  out.close();
  if (!out) throw std::runtime_error("cannot write " + services_.logFile.string());
}

void FtpSession::pushStack(const std::string& piece) {
  dirNow_ += piece + "/";
  dirNowList_.push_back(piece);
  display_.dirNowLabel = dirNow_;
  changed();
}

void FtpSession::popStack() {
  if (dirNowList_.empty()) return;
  dirNow_ = removeStrRight(dirNow_, static_cast<int>(dirNowList_.back().size()) + 1);
  dirNowList_.pop_back();
  display_.dirNowLabel = dirNow_;
  changed();
}

// The stack and the current path as at log-on: "root", then the pieces of
// the server folder and of the sub folder (no empty pieces).
void FtpSession::resetStack() {
  const auto s = settings_();
  dirNow_ = s.serverFolder + "/" + s.subFolder + "/";
  dirNowList_.clear();
  for (const auto& piece : strSplit("root/" + s.serverFolder + "/" + s.subFolder, '/'))
    if (!piece.empty()) dirNowList_.push_back(piece);
  display_.dirNowLabel = dirNow_;
  changed();
}

bool FtpSession::logOnClicked() {
  const auto s = settings_();
  if (s.server.empty() || s.userName.empty() || s.password.empty()) {
    message("You have not specified all of the necessary information to login to your remote server.   "
            "Please fill in the required fields and try to logon again.",
            kStyleCritical, "FTP Setup", false, 53);
    return false;
  }
  return logOn();
}

bool FtpSession::logOn() {
  const auto s = settings_();
  // Checked before anything changes, so a refused log-on leaves the stack,
  // the marker file and the counter as they were.
  if (s.password.empty() || s.server.empty()) {
    message("You must specify a server and password.", kStyleExclamation, "Login Failure", true, 46);
    return false;
  }
  try {
    const int timeout = timeoutSeconds(s.timeout);
    startDir_ = s.serverFolder + "/" + s.subFolder + "/";
    resetStack();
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

    clearListing();
    errorShown_ = false;
    run(dirCommand());
    waitForFtp();
    // Only a log-on the server accepted counts: state 4 and no error.
    if (!loggedOn_ || errorShown_) throw std::runtime_error("log-on failed");
    loginFolder_ = transfer_.loginFolder();

    stopFtpAnimation();
    setStatus("Successfully Logged In");
    setSessionControls(true);
    waitForFtp();
    if (!s.serverFolder.empty()) goToServerFolder();
    waitForFtp();
    if (!s.subFolder.empty()) enterSubFolder();
    display_.dirNowVisible = true;
    display_.remoteListEnabled = true;
    changed();
    return true;
  } catch (const std::exception&) {
    logOnFailed();
    return false;
  }
}

void FtpSession::logOnFailed() {
  stopFtpAnimation();
  message("Logon attempt failed.", kStyleExclamation, "Login Failure", true, 46);
  transfer_.cancel();
  setStatus("Not Connected");
  display_.statusConnected = false;
  setSessionControls(false);
}

void FtpSession::goToServerFolder() {
  const auto s = settings_();
  const int climbs = countChar(s.serverFolder);
  for (int i = 0; i < climbs; ++i) {
    waitForFtp();
    run(cdUpCommand());
    waitForFtp();
    clearListing();
    setStatus("Connected");
  }
  // The folder's own message tells of a refused CD; it is not counted.
  suppressCdRefusal_ = true;
  run(cdCommand(s.serverFolder.substr(std::min(s.serverFolder.size(), std::size_t(3 * climbs)))));
  waitForFtp();
  suppressCdRefusal_ = false;
  requestListing();
  setStatus("Changed to root directory");
  if (remoteFolderError_)
    message("No server folder " + s.serverFolder + " exists", kStyleCritical, "No Directory", false, 53);
}

void FtpSession::enterSubFolder() {
  const auto s = settings_();
  waitForFtp();
  run(mkDirCommand(s.subFolder));
  waitForFtp();
  run(cdCommand(s.subFolder));
  waitForFtp();
  putFtpLog();
  requestListing();
  setStatus("Changed to sub folder");
}

void FtpSession::logOff() {
  clearListing();
  display_.dirNowLabel.clear();
  if (transfer_.stillExecuting()) transfer_.cancel();
  startCounter();
  waitForFtp();
  setStatus("Closing Connection");
  startAnimation();
  if (!transfer_.stillExecuting()) {
    run(closeCommand());
    // Waited for, so the page can be left at once; the transfer's own
    // timeout bounds the QUIT.
    waitForFtp();
  } else {
    transfer_.cancel();
  }
  stopFtpAnimation();
  setStatus("Not Connected");
  display_.statusConnected = false;
  setSessionControls(false);
  dirNowList_.clear();
  changed();
}

void FtpSession::onState(int state) {
  if (const char* text = stateText(state)) {
    // The progress of a listing sent after an operation's last step does
    // not hide how the operation ended.
    const bool always = state == kStateConnected || state == kStateDisconnected;
    if (always || !statusHeld_) display_.status = text;
    if (state == kStateConnected) {
      display_.statusConnected = true;
      loggedOn_ = true;
    } else if (state == kStateDisconnected) {
      display_.statusConnected = false;
      loggedOn_ = false;
    }
    changed();
    return;
  }
  if (state == kStateError) {
    const int code = transfer_.responseCode();
    const std::string info = withoutCredentials(transfer_.responseInfo());
    if (code == kCodeConnectionAborted) {
      lastDropped_ = true;
      connectionLost_ = busy_ > 0;
      display_.status = "Not Connected";
      display_.statusConnected = false;
      setSessionControls(false);
      transfer_.cancel();
    }
    if (code != kCodeEmptyArgument && code != kCodeRefused) {
      errorShown_ = true;
      MessageBoxRequest box;
      box.prompt = std::to_string(code) + " " + info;
      box.title = "Kelo!";
      box.plainBox = true;
      services_.dialogs.msgBox(box);
    }
    if (code == kCodeRefused) remoteFolderError_ = true;
    if (counting_ && code != kCodeEmptyArgument && code != kCodeConnectionAborted) {
      // A folder that exists already is expected; everything else the
      // server refuses (or that was never sent) is what failed.
      const bool silent = current_.verb == FtpVerb::MkDir || current_.verb == FtpVerb::Dir ||
                          current_.verb == FtpVerb::Size ||
                          (current_.verb == FtpVerb::Cd && suppressCdRefusal_);
      if (!silent) {
        const std::string name = current_.verb == FtpVerb::Put ? current_.second
                                 : current_.verb == FtpVerb::Cd ? "folder " + current_.first
                                 : current_.verb == FtpVerb::CdUp ? std::string("folder ..")
                                                                  : current_.first;
        failures_.push_back(name);
        lastRefusal_ = info;
      }
    }
    return;
  }
  if (state == kStateCompleted) {
    if (completed_) completed_(current_);
    std::string reply;
    for (std::string piece = transfer_.getChunk(4096); !piece.empty(); piece = transfer_.getChunk(4096)) {
      reply += piece;
      if (services_.yield) services_.yield();
    }
    if (sizeRequested_ && current_.verb == FtpVerb::Size) {
      message("The size of file " + sizeEntry_ + " is " + reply + " bytes", kStyleInformation, "FTP Info", false, 53);
      return;
    }
    if (!keepsListing_ || current_.verb != FtpVerb::Dir) return;
    for (auto& entry : splitListingReply(reply)) entries_.push_back(std::move(entry));
    changed();
  }
}

bool FtpSession::finish(const std::string& success, const std::string& failure) {
  if (connectionLost_) {
    // Said already by the state handler; the page shows "Not Connected".
    ++reportedFailures_;
    failures_.clear();
    return false;
  }
  if (failures_.empty()) {
    if (!success.empty()) setStatus(success);
    return true;
  }
  reportedFailures_ += failures_.size();
  setStatus(failure);
  std::string prompt = "These could not be completed on the server:";
  for (const auto& name : failures_) prompt += "\r\n" + name;
  if (!lastRefusal_.empty()) prompt += "\r\n\r\nThe server said: " + lastRefusal_;
  message(prompt, kStyleExclamation, "FTP Info", true, 53);
  failures_.clear();
  lastRefusal_.clear();
  return false;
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
