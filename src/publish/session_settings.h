#pragma once

#include <functional>
#include <string>

namespace kelo {

// The five server boxes and the timeout box a session reads.
struct SessionSettings {
  std::string server;
  std::string serverFolder;
  std::string subFolder;
  std::string userName;
  std::string password;
  std::string timeout = "30";
};

// Told at the end of a log-on, an operation or a job whether it did all it
// set out to do.
using SessionDone = std::function<void(bool ok)>;

}  // namespace kelo
