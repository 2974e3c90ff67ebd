#include "publish/internet_transfer.h"

#include <regex>

namespace kelo {

std::string transferCodeText(int code) {
  switch (code) {
    case kCodeEmptyArgument: return "The command has an empty argument.";
    case kCodeTimeout: return "The operation timed out.";
    case kCodeRefused: return "The server refused the request.";
    case kCodeBadName: return "The name holds a line break or a NUL character and cannot be sent.";
    case kCodeHostNotFound: return "The server name or address could not be resolved.";
    case kCodeUserRefused:
    case kCodeLoginRefused: return "The server refused the user name or the password.";
    case kCodeCannotConnect: return "The attempt to connect to the server failed.";
    case kCodeConnectionAborted: return "The connection with the server was terminated.";
    case kCodeCertificate: return "The server's TLS certificate could not be verified.";
    case kCodeTlsRefused: return "The server refused TLS.";
    case kCodeLocalFile: return "The local file could not be read or written.";
    default: return "The transfer failed.";
  }
}

std::string withoutCredentials(std::string text) {
  static const std::regex credentials(R"(([A-Za-z][A-Za-z0-9+.-]*://)?[^\s/@:]+:[^\s/@]*@)");
  return std::regex_replace(text, credentials, "$1");
}

std::vector<RemoteEntry> InternetTransfer::listedEntries() const {
  std::lock_guard lock(mutex_);
  return listed_;
}

bool InternetTransfer::stillExecuting() const {
  std::lock_guard lock(mutex_);
  return executing_;
}

std::string InternetTransfer::getChunk(std::size_t max) {
  std::lock_guard lock(mutex_);
  const auto piece = reply_.substr(std::min(replyRead_, reply_.size()), max);
  replyRead_ += piece.size();
  return piece;
}

int InternetTransfer::responseCode() const {
  std::lock_guard lock(mutex_);
  return responseCode_;
}

std::string InternetTransfer::responseInfo() const {
  std::lock_guard lock(mutex_);
  return responseInfo_;
}

void InternetTransfer::setWakeup(std::function<void()> wakeup) {
  std::lock_guard lock(wakeMutex_);
  wakeup_ = std::move(wakeup);
}

bool InternetTransfer::deliverEvents() {
  if (delivering_) return false;
  delivering_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{delivering_};
  bool delivered = false;
  for (;;) {
    int state = 0;
    {
      std::lock_guard lock(mutex_);
      if (events_.empty()) return delivered;
      state = events_.front();
      events_.pop_front();
    }
    delivered = true;
    // Called through a copy: the handler may be replaced or dropped while it
    // runs (its session goes), and the states after it then go to the new
    // one or nowhere.
    if (const auto handler = handler_) handler(state);
  }
}

bool InternetTransfer::eventsWaiting() const {
  std::lock_guard lock(mutex_);
  return !events_.empty();
}

void InternetTransfer::waitForEvents(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  eventPosted_.wait_for(lock, limit, [this] { return !events_.empty(); });
}

void InternetTransfer::begin() {
  std::lock_guard lock(mutex_);
  executing_ = true;
  reply_.clear();
  replyRead_ = 0;
}

void InternetTransfer::post(int state) {
  {
    std::lock_guard lock(mutex_);
    events_.push_back(state);
  }
  if (!quietProgress_) wake();
}

void InternetTransfer::finishOk(std::string reply) {
  {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
    replyRead_ = 0;
    events_.push_back(kStateCompleted);
    executing_ = false;
  }
  wake();
}

void InternetTransfer::finishListing(std::vector<RemoteEntry> entries) {
  std::string reply = listingReply(entryNames(entries));
  {
    std::lock_guard lock(mutex_);
    listed_ = std::move(entries);
  }
  finishOk(std::move(reply));
}

void InternetTransfer::finishError(int code, std::string info, bool dropped) {
  {
    std::lock_guard lock(mutex_);
    responseCode_ = code;
    responseInfo_ = withoutCredentials(std::move(info));
    events_.push_back(kStateError);
    if (dropped) events_.push_back(kStateDisconnected);
    executing_ = false;
  }
  wake();
}

void InternetTransfer::finishQuietly() {
  {
    std::lock_guard lock(mutex_);
    events_.push_back(kStateCancelled);
    executing_ = false;
  }
  wake();
}

void InternetTransfer::wake() {
  eventPosted_.notify_all();
  // Called under its own lock (not the states'): the wake-up only posts,
  // and whoever detaches it waits for the call to end.
  std::lock_guard lock(wakeMutex_);
  if (wakeup_) wakeup_();
}

}  // namespace kelo
