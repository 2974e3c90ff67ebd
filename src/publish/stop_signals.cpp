#include "publish/stop_signals.h"

namespace kelo {
namespace {

std::atomic<bool> stopped{false};
std::atomic<int> stopSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "a signal handler may store only to lock-free atomics");

extern "C" void onStopSignal(int signal) {
  stopSignal.store(signal);
  stopped.store(true);
}

}  // namespace

StopSignals::StopSignals() {
  stopped = false;
  stopSignal = 0;
  struct sigaction action {};
  action.sa_handler = &onStopSignal;
  // A second signal ends the program as before.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &oldInt_);
  sigaction(SIGTERM, &action, &oldTerm_);
  // A signal the program was started to ignore (SIGINT for a job started
  // in the background by a shell) stays ignored.
  if (oldInt_.sa_handler == SIG_IGN) sigaction(SIGINT, &oldInt_, nullptr);
  if (oldTerm_.sa_handler == SIG_IGN) sigaction(SIGTERM, &oldTerm_, nullptr);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &oldInt_, nullptr);
  sigaction(SIGTERM, &oldTerm_, nullptr);
}

const std::atomic<bool>& StopSignals::flag() const { return stopped; }

int StopSignals::received() const { return stopSignal.load(); }

}  // namespace kelo
