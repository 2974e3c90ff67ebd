#include "publish/session_connection.h"

namespace kelo {

bool SessionConnection::loggedOn() const {
  return state_ == Connection::Accepted || state_ == Connection::Open || state_ == Connection::Closing;
}

void SessionConnection::startLogOn() { state_ = loggedOn() ? Connection::Accepted : Connection::LoggingOn; }

void SessionConnection::endLogOn() {
  if (state_ == Connection::LoggingOn) state_ = Connection::Unopened;
  if (state_ == Connection::Accepted) state_ = Connection::Open;
}

void SessionConnection::transferConnected(bool connected) {
  switch (state_) {
    case Connection::Unopened:
    case Connection::Open: state_ = connected ? Connection::Open : Connection::Unopened; break;
    case Connection::LoggingOn:
    case Connection::Accepted: state_ = connected ? Connection::Accepted : Connection::LoggingOn; break;
    case Connection::Closing:
    case Connection::Closed: state_ = connected ? Connection::Closing : Connection::Closed; break;
  }
}

void SessionConnection::bar() { state_ = loggedOn() ? Connection::Closing : Connection::Closed; }

}  // namespace kelo
