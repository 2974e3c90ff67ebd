#pragma once

#include <atomic>
#include <csignal>

namespace kelo {

// While it lives, SIGINT and SIGTERM set a flag instead of ending the
// program, so a publish stopped by Ctrl-C or a kill can take its side file
// away and keep its record; the handler only stores the signal's number.
// The actions before are restored as it goes. One at a time.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Set once a signal came; the transfer's cancel flag (CurlTransfer::cancelOn).
  const std::atomic<bool>& flag() const;
  // The signal that came; 0: none.
  int received() const;

 private:
  struct sigaction oldInt_ {};
  struct sigaction oldTerm_ {};
};

}  // namespace kelo
