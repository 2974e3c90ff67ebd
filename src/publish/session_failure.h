#pragma once

#include <string>

namespace kelo {

// Why an FTP session could not log on or reach the project's folder, told
// apart so that each is said as what it is: a stop is no refusal, and a
// server that cannot be reached has refused no log-on.
enum class SessionFailureKind {
  None,
  Stop,         // the user (a Ctrl-C, SIGTERM, Stop) ended it; the server refused nothing
  Reach,        // no connection: a closed port, a host not found
  LogOn,        // the server refused the log-on, or failed it
  Tls,          // TLS was required and the server refused it
  Certificate,  // the server's certificate was not trusted
  Folder,       // the server folder or the sub folder could not be made or entered
};

struct SessionFailure {
  SessionFailureKind kind = SessionFailureKind::None;
  int code = 0;             // the transfer's code (transfer_code.h), 0 for none
  std::string serverWords;  // the server's own words (or the system's), as the transfer gave them
  std::string folder;       // Folder: the folder, as the project names it
};

// A failed log-on's kind by the transfer's code; `cancelled`: the log-on
// was abandoned (a stop), whatever else it says.
SessionFailureKind logOnFailureKind(int code, bool cancelled);

// The project file's lines to change for a failure of this kind ("" where
// no line would help: a stop, or none), as the messages name them:
// `passwordSource` says where the FTP password came from when not from the
// project ("the password file ..."), "" for the project's own line.
std::string projectLinesToChange(SessionFailureKind kind, const std::string& passwordSource);

}  // namespace kelo
