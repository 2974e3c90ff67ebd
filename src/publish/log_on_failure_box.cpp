// The box a failed log-on shows: what failed, in the page's own words, and
// the reason the server or the system gave, with the status line saying it
// while the box is up.
#include "base/reason_given.h"
#include "publish/ftp_session.h"

namespace kelo {

void FtpSession::tellLogOnFailure() {
  const SessionFailure& failure = logOnFailure_;
  switch (failure.kind) {
    case SessionFailureKind::Reach:
      setStatus("Server Not Reached");
      message(withReasonGiven("The server could not be reached, so no log-on was tried.", failure.serverWords),
              MessageStyle::Exclamation, "Connection Failure", true, ShadowLevel::Darkest);
      break;
    case SessionFailureKind::LogOn:
      setStatus("Logon Failed");
      message(withReasonGiven("Logon attempt failed.", failure.serverWords), MessageStyle::Exclamation, "Login Failure",
              true, ShadowLevel::Darkest);
      break;
    case SessionFailureKind::Tls:
    case SessionFailureKind::Certificate:  // its own box, at the failure, said what TLS needed
    case SessionFailureKind::Stop:
    case SessionFailureKind::Folder:
    case SessionFailureKind::None: break;
  }
}

}  // namespace kelo
