#pragma once

namespace kelo {

// Where an FTP session's connection stands, in one value: the transfer's
// states move it (the server took the log-on, the connection closed), and so
// do the session's own log-on and log-off.
enum class Connection {
  Unopened,   // nothing held: the next command connects and logs on first
  LoggingOn,  // a log-on is under way; the server has not taken it yet
  Accepted,   // a log-on is under way and the server took it
  Open,       // logged on
  Closing,    // logged off or dropped; the transfer still holds the connection
  Closed,     // logged off or dropped, and the transfer let go
};

// The session's connection and the moves between its values.
class SessionConnection {
 public:
  Connection state() const { return state_; }
  // The server took a log-on and the connection has not closed since.
  bool loggedOn() const;
  // Logged off or dropped: no command but CLOSE and a log-on's goes out
  // (the transfer would otherwise log on again by itself).
  bool barred() const { return state_ == Connection::Closing || state_ == Connection::Closed; }

  // The session starts a log-on; its commands go out whatever came before.
  void startLogOn();
  // The log-on's first answer is in: it held or it did not.
  void endLogOn();
  // The transfer says the server took the log-on (true) or the connection
  // closed (false).
  void transferConnected(bool connected);
  // The user logged off, or the connection was lost.
  void bar();

 private:
  Connection state_ = Connection::Unopened;
};

}  // namespace kelo
