#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "publish/ftp_command.h"
#include "publish/listing.h"

namespace kelo {

// The states a transfer reports, in the order a command passes them.
enum TransferState : int {
  kStateResolving = 1,
  kStateResolved = 2,
  kStateConnecting = 3,
  kStateConnected = 4,  // logged on
  kStateRequesting = 5,
  kStateRequestSent = 6,
  kStateReceiving = 7,
  kStateResponseReceived = 8,
  kStateDisconnecting = 9,
  kStateDisconnected = 10,
  kStateError = 11,
  kStateCompleted = 12,
  kStateCancelled = 13,  // the command was abandoned by cancel(); nothing to report
  // The server offers no TLS: the log-on goes on in plain FTP. Posted
  // before the user name is sent.
  kStatePlainFtp = 14,
  // The server is a Windows one (SYST answers "215 Windows_NT"): it has no
  // Unix file modes, and a file for its owner only is guarded there by the
  // site folder's permissions. Posted at the log-on.
  kStateWindowsServer = 15,
};

// Codes of a failed command (responseCode after state 11).
enum TransferCode : int {
  kCodeEmptyArgument = 87,      // ignored by the pages
  kCodeTimeout = 12002,
  kCodeRefused = 12003,         // the server refused the command; responseInfo has its reply
  kCodeBadName = 12005,         // a name holding CR, LF or NUL; nothing was sent
  kCodeHostNotFound = 12007,
  kCodeUserRefused = 12013,
  kCodeLoginRefused = 12014,
  kCodeCannotConnect = 12029,
  kCodeConnectionAborted = 12030,
  kCodeCertificate = 12045,     // the server's TLS certificate did not verify
  kCodeTlsRefused = 12157,      // TLS was required and the server refused it; nothing was sent
  kCodeLocalFile = 12901,       // a local file could not be read or written
  kCodeTransferFailed = 12902,  // any other failure of the transfer
};

// Text for a code, for the messages and the error box.
std::string transferCodeText(int code);

// Drops "user:password@" from a text before it is shown, so a server quoting
// the address it was reached by shows no password.
std::string withoutCredentials(std::string text);

// The FTP transfer the pages talk to: one session that persists from the
// first command (which connects and logs on) until CLOSE; a CD holds for the
// commands after it. execute() returns at once; the transfer works in the
// background and queues its states, which deliverEvents() hands to the state
// handler on the caller's thread. stillExecuting() is false before the final
// state (11, 12 or 13) of a command is delivered.
class InternetTransfer {
 public:
  virtual ~InternetTransfer() = default;

  void setUrl(std::string url) { url_ = std::move(url); }
  void setUserName(std::string user) { userName_ = std::move(user); }
  void setPassword(std::string password) { password_ = std::move(password); }
  void setRequestTimeout(int seconds) { timeoutSeconds_ = seconds; }
  const std::string& url() const { return url_; }
  const std::string& userName() const { return userName_; }
  int requestTimeout() const { return timeoutSeconds_; }

  // Starts a command. Refused (state 11, kCodeBadName) when an argument
  // holds CR, LF or NUL.
  virtual void execute(const FtpCommand& command) = 0;
  // Abandons the running command; the session stays usable.
  virtual void cancel() = 0;
  // The absolute remote folder the log-on landed in ("" before it).
  virtual std::string loginFolder() const = 0;

  bool stillExecuting() const;
  // The next piece of the reply, at most `max` bytes; "" once it is read.
  std::string getChunk(std::size_t max);
  int responseCode() const;
  std::string responseInfo() const;
  // The entries of the last listing that completed, with the size and the
  // time the server gave for each (the DIR reply names them only).
  std::vector<RemoteEntry> listedEntries() const;

  // Who hears the states deliverEvents() hands out; none: they are dropped.
  // On the caller's thread, as deliverEvents() is.
  void setStateHandler(std::function<void(int)> handler) { handler_ = std::move(handler); }
  // Called from the transfer's own thread whenever a state waits to be
  // delivered; a window lets its event loop call deliverEvents() then.
  // Replacing it (or setting none) waits for a call in flight: once this
  // returns, the old wake-up is never called again.
  void setWakeup(std::function<void()> wakeup);
  // Hands every waiting state to the handler; true when there was one. A
  // call from inside the handler (a message box's own event loop) leaves
  // the states to the call that is handing them out, so they keep their
  // order.
  bool deliverEvents();
  bool eventsWaiting() const;
  // Blocks until a state waits to be delivered or `limit` has passed; for
  // an owner without an event loop of its own (the command line, tests).
  void waitForEvents(std::chrono::milliseconds limit);
  // With `quiet`, the states on a command's way are queued without waking
  // the owner: it is woken once the command ends, and then hands them out
  // with its end, in order. For an owner that shows no progress (the
  // command line), whose every wake-up would cost a switch of threads.
  void setQuietProgress(bool quiet) { quietProgress_ = quiet; }

 protected:
  std::string password() const { return password_; }
  // For the implementations: a command started, a state reached, the end of
  // a command with its reply or its failure. finish() clears the executing
  // flag together with queueing the final state.
  void begin();
  void post(int state);
  void finishOk(std::string reply);
  // A DIR's end: its entries, which make its reply too.
  void finishListing(std::vector<RemoteEntry> entries);
  void finishError(int code, std::string info, bool dropped = false);
  void finishQuietly();

 private:
  void wake();

  std::string url_;
  std::string userName_;
  std::string password_;
  int timeoutSeconds_ = 30;

  mutable std::mutex mutex_;
  bool executing_ = false;
  std::deque<int> events_;
  std::condition_variable eventPosted_;
  bool delivering_ = false;
  std::string reply_;
  std::size_t replyRead_ = 0;
  int responseCode_ = 0;
  std::string responseInfo_;
  std::vector<RemoteEntry> listed_;
  std::atomic<bool> quietProgress_{false};
  std::function<void(int)> handler_;
  // Held through each call of the wake-up, so that setWakeup waits for it.
  std::mutex wakeMutex_;
  std::function<void()> wakeup_;
};

}  // namespace kelo
