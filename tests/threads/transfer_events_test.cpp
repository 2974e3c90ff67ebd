// A transfer's states handed from its own thread to the window's: in order,
// on the window's thread; a wake-up detached waits for a call in flight, so
// the events object can go while the transfer's thread still runs.
#include "ui/transfer_events.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "publish/internet_transfer.h"

namespace kelo {
namespace {

using namespace std::chrono_literals;

// A transfer whose states come from a thread of its own, as libcurl's do.
class ThreadedTransfer : public InternetTransfer {
 public:
  ~ThreadedTransfer() override { join(); }
  // Each command passes `states` requesting states, then completes.
  void execute(const FtpCommand&) override {
    join();
    begin();
    worker_ = std::thread([this] {
      for (int i = 0; i < states; ++i) post(i % 2 ? kStateRequestSent : kStateRequesting);
      finishOk("done");
    });
  }
  void cancel() override {}
  std::string loginFolder() const override { return "/"; }
  void join() {
    if (worker_.joinable()) worker_.join();
  }
  int states = 4;

 private:
  std::thread worker_;
};

TEST(TransferEvents, TheStatesReachTheHandlerInOrderOnTheWindowsThread) {
  ThreadedTransfer transfer;
  std::vector<int> seen;
  std::atomic<bool> elsewhere = false;
  transfer.setStateHandler([&](int state) {
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) elsewhere = true;
    seen.push_back(state);
  });
  TransferEvents events(transfer);
  transfer.execute(dirCommand());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.empty() && seen.back() == kStateCompleted; }, 5000));
  EXPECT_EQ(seen, (std::vector<int>{kStateRequesting, kStateRequestSent, kStateRequesting, kStateRequestSent,
                                    kStateCompleted}));
  EXPECT_FALSE(elsewhere);
  EXPECT_FALSE(transfer.stillExecuting());
}

TEST(TransferEvents, DetachingTheWakeUpWaitsForACallInFlightAndNoCallFollows) {
  ThreadedTransfer transfer;
  transfer.states = 1;
  std::atomic<bool> inFlight = false;
  std::atomic<int> calls = 0;
  transfer.setWakeup([&] {
    inFlight = true;
    std::this_thread::sleep_for(30ms);
    ++calls;
    inFlight = false;
  });
  transfer.execute(dirCommand());
  while (!inFlight) std::this_thread::sleep_for(100us);
  transfer.setWakeup(nullptr);
  EXPECT_FALSE(inFlight) << "detached while the old wake-up still ran";
  const int before = calls;
  transfer.join();
  transfer.execute(dirCommand());
  transfer.join();
  EXPECT_EQ(calls, before) << "the detached wake-up was called again";
}

TEST(TransferEvents, TheEventsObjectGoesSafelyWhileTheTransfersThreadWakesIt) {
  ThreadedTransfer transfer;
  transfer.states = 2000;
  int delivered = 0;
  transfer.setStateHandler([&](int) { ++delivered; });
  for (int round = 0; round < 50; ++round) {
    auto events = std::make_unique<TransferEvents>(transfer);
    transfer.execute(dirCommand());
    QCoreApplication::processEvents();
    if (round % 2) std::this_thread::sleep_for(std::chrono::microseconds(50 * round));
    events.reset();  // the thread is still posting
    QCoreApplication::processEvents();
    transfer.join();
    transfer.deliverEvents();
  }
  EXPECT_EQ(delivered, 50 * 2001);
}

}  // namespace
}  // namespace kelo
