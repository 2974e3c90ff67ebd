#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kelo {

// What failed during an FTP session's running operation or job, and how many
// failures the session has reported since it began: an upload run compares
// that count before and after its jobs to tell whether every file went.
class FailureTally {
 public:
  // A name that could not be completed and why; the box quotes the last
  // reason only.
  void count(std::string name, std::string reason);
  // Forgets what failed so far, reporting nothing: an operation starts, or
  // ended on purpose, or was abandoned.
  void clear();
  bool empty() const { return names_.empty(); }
  // The names counted since the running operation began.
  const std::vector<std::string>& names() const { return names_; }

  // The operation ended with the connection lost: one failure, which the
  // state handler has said already.
  void connectionLost();
  // The operation ended with failures: the box's text naming each, counted
  // as reported; they are forgotten.
  std::string report();
  std::size_t reported() const { return reported_; }

 private:
  std::vector<std::string> names_;
  std::string lastReason_;
  std::size_t reported_ = 0;
};

}  // namespace kelo
