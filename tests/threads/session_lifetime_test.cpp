// A transfer that outlives its FTP session: the session lets go of the
// transfer as it goes, so the states of a command it left running reach no
// destroyed session, whether they were waiting or still to come from the
// transfer's thread; a new session on the same transfer hears its own.
#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "publish/ftp_session.h"
#include "publish/internet_transfer.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"
#include "ui/transfer_events.h"

namespace kelo {
namespace {

using namespace std::chrono_literals;

// A transfer whose commands run on a thread of their own, as libcurl's do:
// each connects, then waits for open() before the server takes the log-on
// and the command completes.
class GatedTransfer : public InternetTransfer {
 public:
  ~GatedTransfer() override {
    open();
    join();
  }
  void execute(const FtpCommand&) override {
    join();
    begin();
    worker_ = std::thread([this] {
      post(kStateConnecting);
      {
        std::unique_lock lock(gate_);
        opened_.wait(lock, [this] { return isOpen_; });
      }
      post(kStateConnected);
      post(kStateResponseReceived);
      finishOk("index.php\r\n");
    });
  }
  void cancel() override {}
  std::string loginFolder() const override { return "/"; }
  void open() {
    {
      std::lock_guard lock(gate_);
      isOpen_ = true;
    }
    opened_.notify_all();
  }
  void join() {
    if (worker_.joinable()) worker_.join();
  }

 private:
  std::mutex gate_;
  std::condition_variable opened_;
  bool isOpen_ = false;
  std::thread worker_;
};

TEST(SessionLifetime, ATransferThatOutlivesItsSessionEndsItsCommandUnheard) {
  testing::TempDir dir;
  testing::ScriptedDialogs dialogs;
  testing::ScriptedInputs inputs;
  SessionSettings settings;
  settings.server = "ftp.example.com";
  settings.userName = "kelo";
  settings.password = "secret";
  GatedTransfer transfer;
  TransferEvents events(transfer);
  auto makeSession = [&] {
    return std::make_unique<FtpSession>(transfer, SessionServices{dialogs, inputs, dir.path() / "state/ftp.log"},
                                        [&settings] { return settings; });
  };

  // The log-on's command is out and one of its states has been heard when
  // the session goes; the rest come from the transfer's thread afterwards.
  auto session = makeSession();
  int changes = 0;
  session->setOnChange([&changes] { ++changes; });
  session->logOn();
  ASSERT_TRUE(QTest::qWaitFor([&] { return session->display().status == "Connecting To Host"; }, 5000));
  session.reset();
  const int heard = changes;
  transfer.open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer.stillExecuting() && !transfer.eventsWaiting(); }, 5000));
  transfer.join();
  EXPECT_EQ(changes, heard);
  EXPECT_TRUE(dialogs.shown.empty());

  // A new session on the same transfer hears its own commands.
  auto next = makeSession();
  std::optional<bool> loggedOn;
  next->logOn([&loggedOn](bool ok) { loggedOn = ok; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return loggedOn.has_value(); }, 5000));
  EXPECT_TRUE(*loggedOn);
  EXPECT_TRUE(next->loggedOn());
  EXPECT_EQ(next->remoteEntries(), (std::vector<std::string>{"index.php"}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !transfer.stillExecuting() && !transfer.eventsWaiting(); }, 5000));
  transfer.join();
}

}  // namespace
}  // namespace kelo
