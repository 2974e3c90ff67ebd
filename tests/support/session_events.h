#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "publish/ftp_session.h"
#include "publish/internet_transfer.h"

namespace kelo::testing {

// The tests' own event loop: hands the transfer's states to its session
// until no command runs and no state waits, the session's queue having sent
// whatever its answers called for.
inline void settle(InternetTransfer& transfer, std::chrono::seconds limit = std::chrono::seconds(120)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    transfer.deliverEvents();
    if (!transfer.stillExecuting() && !transfer.eventsWaiting()) return;
    if (std::chrono::steady_clock::now() > end) {
      ADD_FAILURE() << "the transfer did not settle";
      return;
    }
    transfer.waitForEvents(std::chrono::milliseconds(100));
  }
}

// Starts a call of a session, runs it to its end and gives what it told its
// `done`.
template <typename Start>
bool finished(InternetTransfer& transfer, Start&& start) {
  std::optional<bool> result;
  start([&result](bool ok) { result = ok; });
  settle(transfer);
  EXPECT_TRUE(result.has_value()) << "the call never ended";
  return result.value_or(false);
}

}  // namespace kelo::testing
