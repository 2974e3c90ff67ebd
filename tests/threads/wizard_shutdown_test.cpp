// The wizard going away while its threads work: a generation run, a wait
// for a database server that says nothing, an upload to the FTP server.
// Each worker is joined and each transfer's thread ended before what they
// can reach goes; the sanitizer builds run these to show it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/ftp_server.h"
#include "support/temp_dir.h"
#include "ui/pages/database_view.h"
#include "ui/pages/ftp_view.h"
#include "ui/pages/load_view.h"
#include "ui/wizard_app.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::TempDir;

void press(QWidget* button) {
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void type(QLineEdit& box, const QString& text) {
  box.setFocus();
  box.selectAll();
  QTest::keyClicks(&box, text);
}

// Presses Yes (else OK) on every box that opens.
class BoxAnswerer {
 public:
  BoxAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box || !box->isVisible()) return;
      QPushButton* press = nullptr;
      for (QPushButton* b : box->findChildren<QPushButton*>())
        if (b->isVisible() && (b->text() == "Yes" || (!press && b->text() == "OK"))) press = b;
      if (press) QTest::mouseClick(press, Qt::LeftButton);
    });
    timer_.start(5);
  }

 private:
  QTimer timer_;
};

// A server on loopback, on a thread of its own, that takes one connection,
// says nothing for `hold`, then closes it: a database driver waits for its
// greeting until then.
class SilentServer {
 public:
  explicit SilentServer(std::chrono::milliseconds hold) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("no loopback port to listen on");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, hold] {
      const int held = ::accept(listener_, nullptr, nullptr);
      if (held < 0) return;
      accepted_ = true;
      std::this_thread::sleep_for(hold);
      ::close(held);
    });
  }
  ~SilentServer() {
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
  }
  int port() const { return port_; }
  bool accepted() const { return accepted_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> accepted_ = false;
  std::thread thread_;
};

class WizardShutdown : public ::testing::Test {
 protected:
  WizardOptions options() {
    WizardOptions o;
    o.settingsFile = config.path() / "asp_kelo.ini";
    o.helpFolder = KELO_HELP_DIR;
    o.errorLog = config.path() / "Error.log";
    o.startFolder = home.path().string();
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    o.pause = [](double) {};
    o.quit = [] {};
    o.ftpLogFile = config.path() / "ftp.log";
    return o;
  }
  TempDir home, config, out;
};

TEST_F(WizardShutdown, DuringAGenerationRunTheWorkerFinishesBeforeTheWizardGoes) {
  auto wizard = [this] {
    auto w = std::make_unique<Wizard>(options());  // each run on a worker of its own
    ProjectModel& m = w->model();
    m.frmDatabase.dbName.setText("kennel");
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("id");
    m.frmFields.fieldNamesList.setItems({"id", "name", "born"});
    m.frmFields.searchColumnsList.setItems({"id", "name"});
    m.frmFields.reportColumnsList.setItems({"id", "name"});
    m.frmGenerate.generateDir.setPath(out.path().string());
    w->windows().show(PageId::Generate);
    return w;
  };
  BoxAnswerer boxes;  // "Overwrite?" once the folder holds a run's pages
  for (int round = 0; round < 6; ++round) {
    auto w = wizard();
    w->generate();
    ASSERT_TRUE(w->generating());
    if (round % 2) QTest::qWait(round);
    w.reset();  // the run is still writing
  }
  // Nothing writes into the folder any more: a run of a new wizard goes
  // through alone.
  auto w = wizard();
  w->generate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w->generating(); }, 20000));
  EXPECT_EQ(w->lastRun().outcome, RunOutcome::Completed) << w->lastRun().failure;
  EXPECT_FALSE(w->lastRun().written.empty());
}

TEST_F(WizardShutdown, DuringAWaitForASilentDatabaseServerTheWorkerIsJoined) {
  SilentServer server(1500ms);
  testing::writeFile(config.path() / "asp_kelo.ini", "[defaults]\nwelcome=1\n");
  auto w = std::make_unique<Wizard>(options());
  w->start();
  press(&w->loadView().newProjectButton());
  QTest::mouseClick(&w->loadView().option(3), Qt::LeftButton);
  press(w->loadView().rowButton(WizardPage::Row::Next));
  DatabaseView& d = w->databaseView();
  ASSERT_TRUE(d.isVisible());
  type(d.server(), QString("127.0.0.1:%1").arg(server.port()));
  type(d.databaseName(), "kennel");
  type(d.userId(), "me");
  type(d.password(), "secret");
  press(d.rowButton(WizardPage::Row::Next));
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.accepted(); }, 5000)) << "the driver never reached the server";
  EXPECT_EQ(d.cursor().shape(), Qt::WaitCursor);
  const auto before = std::chrono::steady_clock::now();
  w.reset();
  // The wizard went only once the driver's wait had ended.
  EXPECT_GE(std::chrono::steady_clock::now() - before, 200ms);
  QTest::qWait(50);
}

TEST_F(WizardShutdown, DuringAnUploadTheTransfersThreadEndsBeforeTheWizardGoes) {
  const auto ftp = testing::ftpServerEnv();
  if (!ftp) {
    if (testing::ftpServiceRequired()) FAIL() << "no FTP test server";
    GTEST_SKIP() << "no FTP test server";
  }
  std::vector<std::string> names;
  const std::string chunk(64 * 1024, 'k');
  for (int i = 0; i < 40; ++i) {
    names.push_back("page" + std::to_string(i) + ".asp");
    std::ofstream file(out / names.back(), std::ios::binary);
    for (int k = 0; k < 8; ++k) file << chunk;
  }
  // Upload refuses a folder that holds none of the site's own files.
  std::ofstream(out / "main.js") << "// the site's script\n";
  const std::string subFolder = "shutdown-" + std::to_string(::getpid());
  const fs::path remote = fs::path(ftp->root) / subFolder;

  auto w = std::make_unique<Wizard>(options());  // the real transfer
  w->model().frmGenerate.generateDir.setPath(out.path().string());
  w->model().frmFTP.ftpUploadList.setItems(names);
  w->windows().show(PageId::FTP);
  QApplication::processEvents();
  FtpView& view = w->ftpView();
  for (auto [edit, text] : {std::pair{&view.serverBox(), ftp->address()},
                            {&view.serverFolderBox(), std::string()},
                            {&view.subFolderBox(), subFolder},
                            {&view.userBox(), ftp->user},
                            {&view.passwordBox(), ftp->password}}) {
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  BoxAnswerer boxes;
  press(&view.uploadButton());
  auto landed = [&] {
    std::error_code error;
    return fs::exists(remote, error) && !fs::is_empty(remote, error);
  };
  ASSERT_TRUE(QTest::qWaitFor(landed, 20000)) << "the upload never began";
  w.reset();  // files are still on their way
  fs::remove_all(remote);
}

}  // namespace
}  // namespace kelo
