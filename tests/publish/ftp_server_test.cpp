// The session over libcurl against a real FTP server on loopback.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "publish/curl_transfer.h"
#include "publish/ftp_session.h"
#include "support/ftp_server.h"
#include "support/session_events.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::FtpServerEnv;
using testing::TempDir;
using testing::finished;
using testing::settle;
using Names = std::vector<std::string>;

class RecordingDialogs : public Dialogs {
 public:
  MessageAnswer msgBox(const MessageBoxRequest& request) override {
    prompts.push_back(request.prompt);
    return buttonSetOf(request.style) == MessageStyle::YesNo ? MessageButton::Yes : MessageButton::Ok;
  }
  Names prompts;
};

std::string readAll(const fs::path& path) { return testing::readFile(path); }

std::string binaryBytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  return bytes;
}

// A unique folder name per test, as tests share the server.
std::string uniqueFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->name()) + "-" + std::to_string(::getpid());
}

// A server of a test's own (scripts/ftp-start in a folder of its own, with
// `environment` before it), stopped when it goes: its log holds that test's
// commands only.
class OwnFtpServer {
 public:
  explicit OwnFtpServer(const std::string& environment = {}) {
    const std::string scripts = KELO_SCRIPTS_DIR;
    prefix_ = "KELO_TEST_RUNDIR='" + rundir_.path().string() + "' ";
    started_ = std::system((environment + " " + prefix_ + scripts + "/ftp-start >/dev/null").c_str()) == 0;
    if (started_) env = testing::ftpServerEnv(rundir_.path().string());
  }
  ~OwnFtpServer() {
    if (started_) std::system((prefix_ + KELO_SCRIPTS_DIR + "/ftp-stop >/dev/null").c_str());
  }
  OwnFtpServer(const OwnFtpServer&) = delete;
  OwnFtpServer& operator=(const OwnFtpServer&) = delete;
  std::optional<FtpServerEnv> env;

 private:
  TempDir rundir_;
  std::string prefix_;
  bool started_ = false;
};

// The server's log lines holding `text`.
Names logLines(const std::string& log, const std::string& text) {
  Names found;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.find(text) != std::string::npos) found.push_back(line);
  return found;
}

class FtpServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env = testing::ftpServerEnv();
    KELO_REQUIRE_FTP(env);
    settings.server = env->address();
    settings.userName = env->user;
    settings.password = env->password;
    settings.subFolder = uniqueFolder();
    settings.timeout = "10";
    fs::create_directories(dir / "out");
  }

  std::unique_ptr<FtpSession> makeSession(InternetTransfer& transfer) {
    return std::make_unique<FtpSession>(
        transfer,
        SessionServices{dialogs, inputs, dir / "state/ftp.log"},
        [this] { return settings; });
  }
  static bool logOn(FtpSession& session) {
    return finished(session.transfer(), [&](SessionDone done) { session.logOn(done); });
  }
  fs::path remote(const std::string& name = {}) const { return fs::path(env->root) / settings.subFolder / name; }
  void local(const std::string& name, const std::string& bytes) {
    fs::create_directories((dir / "out" / name).parent_path());
    testing::writeFile(dir / "out" / name, bytes);
  }

  std::optional<FtpServerEnv> env;
  TempDir dir;
  RecordingDialogs dialogs;
  testing::ScriptedInputs inputs;
  SessionSettings settings;
};

TEST_F(FtpServerTest, LogsOnOnlyWithTheRightPassword) {
  {
    CurlTransfer transfer;
    auto session = makeSession(transfer);
    ASSERT_TRUE(logOn(*session)) << (dialogs.prompts.empty() ? "" : dialogs.prompts[0]);
    settle(session->transfer());
    EXPECT_TRUE(session->loggedOn());
    EXPECT_EQ(session->display().status, "Changed to sub folder");
    EXPECT_EQ(readAll(remote("ftp.log")), "Generated: \r\n");
    EXPECT_EQ(session->remoteEntries(), (Names{"ftp.log"}));
    session->logOff();
    settle(session->transfer());
    EXPECT_FALSE(session->loggedOn());
    EXPECT_TRUE(dialogs.prompts.empty());
  }
  for (const auto& [user, password] : {std::pair<std::string, std::string>{env->user, "wrong"}, {"", "x"}}) {
    CurlTransfer transfer;
    settings.userName = user;  // empty: anonymous, which the server refuses
    settings.password = password;
    dialogs.prompts.clear();
    auto session = makeSession(transfer);
    EXPECT_FALSE(logOn(*session));
    // One box: what failed, then the server's own words.
    ASSERT_EQ(dialogs.prompts.size(), 1u);
    EXPECT_EQ(dialogs.prompts[0].rfind("Logon attempt failed.\r\n\r\nThe reason given: 530 ", 0), 0u)
        << dialogs.prompts[0];
    EXPECT_EQ(session->display().status, "Logon Failed");
    EXPECT_FALSE(session->display().sessionControls);
  }
}

TEST_F(FtpServerTest, RemoteFilesRoundTripByteForByte) {
  CurlTransfer transfer;
  auto session = makeSession(transfer);
  ASSERT_TRUE(logOn(*session));
  settle(session->transfer());
  const std::string binary = binaryBytes(300000);
  const std::string page = "<%\r\nResponse.Write \"x\"\r\n%>\r\n";
  local("data file.mdb", binary);
  local("p\xC3\xA4ge \xC3\xBC.asp", page);
  session->send((dir / "out").string(), {"data file.mdb", "p\xC3\xA4ge \xC3\xBC.asp"});
  settle(session->transfer());
  settle(session->transfer());
  EXPECT_EQ(session->display().status, "Files Uploaded");
  EXPECT_TRUE(readAll(remote("data file.mdb")) == binary);
  EXPECT_EQ(readAll(remote("p\xC3\xA4ge \xC3\xBC.asp")), page);

  inputs.answers = {std::string("new folder")};
  session->newFolder();
  settle(session->transfer());
  settle(session->transfer());
  EXPECT_TRUE(fs::is_directory(remote("new folder")));
  const Names expected = {"data file.mdb", "ftp.log", "new folder/", "p\xC3\xA4ge \xC3\xBC.asp"};
  Names listed = session->remoteEntries();
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, expected);

  auto indexOf = [&](const std::string& entry) {
    const auto& e = session->remoteEntries();
    return static_cast<int>(std::find(e.begin(), e.end(), entry) - e.begin());
  };
  session->sizeOf(indexOf("data file.mdb"));
  settle(session->transfer());
  settle(session->transfer());
  EXPECT_EQ(dialogs.prompts.back(), "The size of file data file.mdb is 300000 bytes");

  inputs.answers = {std::string("renamed \"x\".mdb")};
  session->renameEntry(indexOf("data file.mdb"));
  settle(session->transfer());
  settle(session->transfer());
  EXPECT_TRUE(fs::exists(remote("renamed \"x\".mdb")));

  fs::create_directories(dir / "back");
  session->receive(indexOf("renamed \"x\".mdb"), (dir / "back").string());
  settle(session->transfer());
  settle(session->transfer());
  EXPECT_EQ(session->display().status, "File Downloaded");
  EXPECT_TRUE(readAll(dir / "back" / "renamed \"x\".mdb") == binary);
  session->receive(indexOf("p\xC3\xA4ge \xC3\xBC.asp"), (dir / "back").string());
  settle(session->transfer());
  settle(session->transfer());
  EXPECT_EQ(readAll(dir / "back" / "p\xC3\xA4ge \xC3\xBC.asp"), page);
  settle(session->transfer());

  session->deleteEntry(indexOf("renamed \"x\".mdb"));

  settle(session->transfer());
  settle(session->transfer());
  EXPECT_FALSE(fs::exists(remote("renamed \"x\".mdb")));
  session->deleteEntry(indexOf("new folder/"));
  settle(session->transfer());
  settle(session->transfer());
  EXPECT_FALSE(fs::exists(remote("new folder")));
  EXPECT_EQ(session->display().status, "File Deleted");

  // A refusal counts: a file gone since the listing fails by name.
  fs::remove(remote("p\xC3\xA4ge \xC3\xBC.asp"));
  session->deleteEntry(indexOf("p\xC3\xA4ge \xC3\xBC.asp"));
  settle(session->transfer());
  settle(session->transfer());
  EXPECT_EQ(session->display().status, "File Not Deleted");
  EXPECT_NE(dialogs.prompts.back().find("p\xC3\xA4ge \xC3\xBC.asp"), std::string::npos);

  // Into a folder and back up: the marker goes into each folder reached.
  inputs.answers = {std::string("inner")};
  session->newFolder();
  settle(session->transfer());
  settle(session->transfer());
  session->enterFolder(indexOf("inner/"));
  settle(session->transfer());
  settle(session->transfer());
  EXPECT_TRUE(fs::exists(remote("inner/ftp.log")));
  EXPECT_EQ(session->dirNow(), "/" + settings.subFolder + "/inner/");
  session->upFolder();
  settle(session->transfer());
  settle(session->transfer());
  EXPECT_EQ(session->dirNow(), "/" + settings.subFolder + "/");
  EXPECT_NE(std::find(session->remoteEntries().begin(), session->remoteEntries().end(), "inner/"),
            session->remoteEntries().end());
  session->logOff();
  settle(session->transfer());
}

TEST_F(FtpServerTest, TlsIsUsedWhenOfferedAndItsCertificateChecked) {
  settings.server = env->tlsAddress();
  {
    CurlTransfer transfer;
    transfer.addCaFile(env->caFile);
    auto session = makeSession(transfer);
    ASSERT_TRUE(logOn(*session)) << (dialogs.prompts.empty() ? "" : dialogs.prompts[0]);
    settle(session->transfer());
    local("a.txt", "secret page");
    session->send((dir / "out").string(), {"a.txt"});
    settle(session->transfer());
    EXPECT_EQ(readAll(remote("a.txt")), "secret page");
    session->logOff();
    settle(session->transfer());
  }
  // The server logs each command with whether the control connection was
  // inside TLS: the password only ever crossed inside it.
  const std::string log = readAll(env->log);
  EXPECT_NE(log.find("tls 127.0.0.1 tls=True: PASS"), std::string::npos);
  EXPECT_EQ(log.find("tls 127.0.0.1 tls=False: PASS"), std::string::npos);
  EXPECT_EQ(log.find(env->password), std::string::npos);

  // A certificate nobody vouches for: a clear error, no log-on.
  CurlTransfer untrusted;
  auto session = makeSession(untrusted);
  dialogs.prompts.clear();
  EXPECT_FALSE(logOn(*session));
  // Its own box says what to do; no "Logon attempt failed." follows it.
  ASSERT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_EQ(dialogs.prompts[0].rfind("12045 The server's TLS certificate could not be verified.", 0), 0u)
      << dialogs.prompts[0];
  EXPECT_FALSE(session->loggedOn());
}

TEST_F(FtpServerTest, ASilentServerTimesOutWithItsMessage) {
  // A listener that accepts connections and never says a word.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 4), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  settings.server = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  settings.timeout = "2";

  CurlTransfer transfer;
  auto session = makeSession(transfer);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(logOn(*session));
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ::close(listener);
  EXPECT_LT(seconds, 6.0);
  ASSERT_FALSE(dialogs.prompts.empty());
  // The server took the connection and never answered: the log-on failed.
  ASSERT_EQ(dialogs.prompts.size(), 1u);
  EXPECT_EQ(dialogs.prompts[0].rfind("Logon attempt failed.\r\n\r\nThe reason given: The operation timed out.", 0),
            0u)
      << dialogs.prompts[0];
}

// A host that never takes the connection (its queue is full, as a host
// that drops what is sent to it): the time runs out before any log-on, so
// the server was not reached; no log-on failed.
TEST_F(FtpServerTest, AConnectionThatNeverOpensIsAServerNotReached) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  // Connections nobody accepts fill the queue; the next is never taken.
  std::vector<int> fillers;
  for (int i = 0; i < 3; ++i) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    (void)::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    fillers.push_back(s);
  }
  settings.server = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  settings.timeout = "2";

  CurlTransfer transfer;
  auto session = makeSession(transfer);
  EXPECT_FALSE(logOn(*session));
  for (const int s : fillers) ::close(s);
  ::close(listener);
  ASSERT_EQ(dialogs.prompts.size(), 1u) << ::testing::PrintToString(dialogs.prompts);
  EXPECT_EQ(dialogs.prompts[0].rfind("The server could not be reached, so no log-on was tried.\r\n\r\nThe reason "
                                     "given: The attempt to connect to the server failed. (",
                                     0),
            0u)
      << dialogs.prompts[0];
  EXPECT_EQ(session->logOnFailure().kind, SessionFailureKind::Reach);
  EXPECT_EQ(session->display().status, "Server Not Reached");
}

TEST_F(FtpServerTest, CancelInTheMiddleOfALargeSendLeavesTheSessionUsable) {
  CurlTransfer transfer;
  auto session = makeSession(transfer);
  ASSERT_TRUE(logOn(*session));
  settle(session->transfer());
  {
    std::ofstream big(dir / "out/big.bin", std::ios::binary);
    big.seekp(1LL << 31);  // 2 GiB of (sparse) zeros: far longer than the wait below
    big.put('\0');
  }
  transfer.execute(putCommand((dir / "out/big.bin").string(), "big.bin"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(transfer.stillExecuting());
  transfer.cancel();
  settle(session->transfer());
  // Stopped, not sent to its end: the page's name was never touched, and
  // the side file the part went to is taken away again.
  EXPECT_FALSE(fs::exists(remote("big.bin")));
  EXPECT_FALSE(fs::exists(remote("kelo_part_big.bin")));
  EXPECT_TRUE(dialogs.prompts.empty());

  local("after.txt", "still here");
  settle(session->transfer());
  session->send((dir / "out").string(), {"after.txt"});
  settle(session->transfer());
  EXPECT_EQ(session->display().status, "Files Uploaded");
  EXPECT_EQ(readAll(remote("after.txt")), "still here");
  EXPECT_TRUE(session->loggedOn());
  fs::remove(remote("big.bin"));
}

// The page's session may go while its transfer still sends: the transfer's
// states after that reach no session (AddressSanitizer and ThreadSanitizer
// run this), and the next session on the transfer works as a first one.
TEST_F(FtpServerTest, ATransferThatOutlivesItsSessionEndsItsCommandUnheard) {
  CurlTransfer transfer;
  auto session = makeSession(transfer);
  ASSERT_TRUE(logOn(*session));
  settle(session->transfer());
  {
    std::ofstream big(dir / "out/big.bin", std::ios::binary);
    big.seekp(1LL << 31);  // 2 GiB of (sparse) zeros: far longer than the wait below
    big.put('\0');
  }
  int changes = 0;
  session->setOnChange([&changes] { ++changes; });
  session->send((dir / "out").string(), {"big.bin"});
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(transfer.stillExecuting());
  session.reset();
  const int heard = changes;
  transfer.cancel();
  settle(transfer);
  EXPECT_EQ(changes, heard);
  EXPECT_TRUE(dialogs.prompts.empty());

  // The connection the old session left open is closed, as its log-off
  // would; a new session then logs on afresh.
  transfer.execute(closeCommand());
  settle(transfer);
  auto next = makeSession(transfer);
  ASSERT_TRUE(logOn(*next));
  settle(transfer);
  local("after.txt", "still here");
  next->send((dir / "out").string(), {"after.txt"});
  settle(transfer);
  EXPECT_EQ(next->display().status, "Files Uploaded");
  EXPECT_EQ(readAll(remote("after.txt")), "still here");
  fs::remove(remote("big.bin"));
}

TEST_F(FtpServerTest, AStoppedServerResetsThePageWithinTheTimeout) {
  // A server of this test's own, so stopping it harms no other test.
  TempDir rundir;
  const std::string scripts = KELO_SCRIPTS_DIR;
  const std::string prefix = "KELO_TEST_RUNDIR='" + rundir.path().string() + "' ";
  ASSERT_EQ(std::system((prefix + scripts + "/ftp-start >/dev/null").c_str()), 0);
  const auto own = testing::ftpServerEnv(rundir.path().string());
  ASSERT_TRUE(own);
  settings.server = own->address();
  settings.timeout = "3";
  CurlTransfer transfer;
  auto session = makeSession(transfer);
  const bool loggedOn = logOn(*session);
  settle(session->transfer());
  ASSERT_EQ(std::system((prefix + scripts + "/ftp-stop >/dev/null").c_str()), 0);
  ASSERT_TRUE(loggedOn);

  const auto start = std::chrono::steady_clock::now();
  local("a.txt", "x");
  settle(session->transfer());
  session->send((dir / "out").string(), {"a.txt"});
  settle(session->transfer());
  settle(session->transfer());
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
  // The loss is said, then the file it kept from the server named.
  ASSERT_GE(dialogs.prompts.size(), 2u);
  const std::string lost = dialogs.prompts[dialogs.prompts.size() - 2];
  EXPECT_EQ(lost.rfind("12030 ", 0), 0u) << lost;
  EXPECT_EQ(dialogs.prompts.back(),
            "These could not be completed on the server:\r\na.txt\r\n\r\nThe server said: Not completed: the "
            "connection was lost.");
  EXPECT_FALSE(session->loggedOn());
  EXPECT_EQ(session->display().status, "Not Connected");
  EXPECT_FALSE(session->display().sessionControls);
  EXPECT_TRUE(session->display().logOnEnabled);
}

TEST_F(FtpServerTest, TheUploadRunFillsTheRemoteProjectFolders) {
  settings.serverFolder = "www-" + uniqueFolder();
  fs::create_directories(fs::path(env->root) / settings.serverFolder);
  UploadPlan plan;
  plan.localFolder = (dir / "out").string();
  plan.uploadList = {"dogs_search_form.php", "dogs_styles.css", "main.js"};
  for (const auto& name : plan.uploadList) local(name, "<?php // " + name + " ?>\r\n");
  plan.htmlAreaWanted = true;
  plan.htmlAreaFiles = {{"htmlarea", "editor.js"}};
  for (int i = 1; i <= 32; ++i) plan.htmlAreaFiles.push_back({"htmlarea/images", "ed_" + std::to_string(i) + ".gif"});
  for (int i = 1; i <= 8; ++i) plan.htmlAreaFiles.push_back({"htmlarea/popups", "pop_" + std::to_string(i) + ".html"});
  local("htmlarea/editor.js", "var editor;\n");
  for (int i = 1; i <= 32; ++i) local("htmlarea/images/" + plan.htmlAreaFiles[i].name, binaryBytes(100 + i));
  for (int i = 33; i <= 40; ++i) local("htmlarea/popups/" + plan.htmlAreaFiles[i].name, "<html></html>\r\n");
  plan.accessProject = true;
  plan.databaseFile = "dogs.mdb";
  plan.databaseFolder = (dir / "db").string();
  plan.databasePath = "../data";
  fs::create_directories(dir / "db");
  testing::writeFile(dir / "db/dogs.mdb", binaryBytes(5000));

  CurlTransfer transfer;
  auto session = makeSession(transfer);
  EXPECT_TRUE(finished(transfer, [&](SessionDone done) { session->uploadSite(plan, done); })) << (dialogs.prompts.empty() ? "" : dialogs.prompts.back());
  EXPECT_TRUE(session->display().badge);
  const fs::path project = fs::path(env->root) / settings.serverFolder / settings.subFolder;
  for (const auto& name : plan.uploadList) EXPECT_EQ(readAll(project / name), readAll(dir / "out" / name));
  EXPECT_EQ(readAll(project / "htmlarea/editor.js"), "var editor;\n");
  for (int i = 1; i <= 32; ++i)
    EXPECT_TRUE(readAll(project / "htmlarea/images" / plan.htmlAreaFiles[i].name) == binaryBytes(100 + i));
  for (int i = 33; i <= 40; ++i) EXPECT_TRUE(fs::exists(project / "htmlarea/popups" / plan.htmlAreaFiles[i].name));
  for (const auto& folder : {project, project / "htmlarea", project / "htmlarea/images", project / "htmlarea/popups",
                             project.parent_path() / "data"})
    EXPECT_TRUE(fs::exists(folder / "ftp.log")) << folder;
  EXPECT_TRUE(readAll(project.parent_path() / "data/dogs.mdb") == binaryBytes(5000));
  session->logOff();
  settle(session->transfer());
}

// A server that answers AUTH TLS with an error (the plain port refuses the
// command it does not know): with TLS required the log-on stops before the
// user name, naming the refusal and what required TLS; without, the page
// says plain FTP before any file is sent.
TEST_F(FtpServerTest, ARefusalOfTlsIsNeverPassedOverInSilence) {
  struct Case {
    std::string label;
    std::string address;          // of the plain port, with a scheme or not
    std::string requiredBecause;  // requireTls()'s reason
    std::string caVariable;       // CURL_CA_BUNDLE for the transfer's start
    std::string named;            // the refusal names it; "": the log-on goes on in plain FTP
  };
  OwnFtpServer own;
  ASSERT_TRUE(own.env);
  const std::string plain = own.env->address();
  std::vector<Case> cases = {
      {"--ca-file", plain, "--ca-file names certificates to trust", "", "--ca-file names certificates to trust"},
      {"a variable", plain, "", own.env->caFile, "CURL_CA_BUNDLE names certificates to trust"},
      {"ftpes://", "ftpes://" + plain, "", "", "the server address begins with ftpes://"},
      {"ftps://", "FTPS://" + plain, "", "", "the server address begins with ftps://"},
      {"nothing", plain, "", "", ""},
  };
  // Many systems name their own store in the variables: that asks for no
  // more than the system trusts anyway.
  if (fs::exists("/etc/ssl/certs/ca-certificates.crt"))
    cases.push_back({"the system's store", plain, "", "/etc/ssl/certs/ca-certificates.crt", ""});
  const char* saved = std::getenv("CURL_CA_BUNDLE");
  const std::string before = saved ? saved : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::size_t logged = readAll(own.env->log).size();
    if (c.caVariable.empty()) {
      ::unsetenv("CURL_CA_BUNDLE");
    } else {
      ::setenv("CURL_CA_BUNDLE", c.caVariable.c_str(), 1);
    }
    CurlTransfer transfer;
    if (saved) {
      ::setenv("CURL_CA_BUNDLE", before.c_str(), 1);
    } else {
      ::unsetenv("CURL_CA_BUNDLE");
    }
    if (!c.requiredBecause.empty()) transfer.requireTls(c.requiredBecause);
    settings.server = c.address;
    settings.userName = own.env->user;
    settings.password = own.env->password;
    dialogs.prompts.clear();
    auto session = makeSession(transfer);
    // Whether the page said plain FTP when the server carried out its first
    // command (the log-on's listing): before anything was sent.
    std::optional<bool> saidFirst;
    session->setOnCompleted([&](const FtpCommand&) {
      if (!saidFirst) saidFirst = session->display().plainFtp;
    });
    const bool on = logOn(*session);
    settle(transfer);
    const std::string log = readAll(own.env->log).substr(logged);
    EXPECT_FALSE(logLines(log, ": AUTH TLS").empty()) << log;
    if (!c.named.empty()) {
      EXPECT_FALSE(on);
      ASSERT_FALSE(dialogs.prompts.empty());
      const std::string& refusal = dialogs.prompts.front();
      EXPECT_EQ(refusal.rfind("12157 The server refused TLS (it answered \"500 ", 0), 0u) << refusal;
      EXPECT_NE(refusal.find(c.named + ", so neither the user name nor the password was sent."), std::string::npos)
          << refusal;
      EXPECT_TRUE(logLines(log, ": USER").empty()) << log;
      EXPECT_TRUE(logLines(log, ": PASS").empty()) << log;
      EXPECT_FALSE(session->display().plainFtp);
      // The refusal is the one box, and the page says the session is over.
      EXPECT_EQ(dialogs.prompts.size(), 1u) << ::testing::PrintToString(dialogs.prompts);
      EXPECT_EQ(session->display().status, "Not Connected");
      EXPECT_FALSE(session->display().statusConnected);
    } else {
      ASSERT_TRUE(on) << (dialogs.prompts.empty() ? "" : dialogs.prompts[0]);
      EXPECT_TRUE(saidFirst.value_or(false));
      EXPECT_TRUE(session->display().plainFtp);
      EXPECT_EQ(plainFtpNotice().rfind("Plain FTP: ", 0), 0u);
      EXPECT_FALSE(logLines(log, ": USER").empty()) << log;
      session->logOff();
      settle(transfer);
    }
  }
}

// The connection include holds the database password: on the server its
// bytes are never readable by anyone but their owner, under any name, and a
// send cut off in the middle leaves no copy behind.
TEST_F(FtpServerTest, AConnectionIncludeIsNeverReadableByOthersNorLeftHalfSent) {
  // The second send of a connection include that carries its bytes is cut
  // off half-way.
  OwnFtpServer own("KELO_FTP_DROP_IN=_connect.php:2");
  ASSERT_TRUE(own.env);
  settings.server = own.env->address();
  settings.userName = own.env->user;
  settings.password = own.env->password;
  UploadPlan plan;
  plan.localFolder = (dir / "out").string();
  plan.uploadList = {"dogs_connect.php", "dogs_menu.php"};
  const std::string include = "<?php $password = 'db secret'; /*" + std::string(200000, 'x') + "*/ ?>\r\n";
  local("dogs_connect.php", include);
  local("dogs_menu.php", "<?php ?>\r\n");
  const fs::path project = fs::path(own.env->root) / settings.subFolder;
  for (const bool cutOff : {false, true}) {
    SCOPED_TRACE(cutOff ? "cut off" : "whole");
    CurlTransfer transfer;
    auto session = makeSession(transfer);
    EXPECT_EQ(finished(transfer, [&](SessionDone done) { session->uploadSite(plan, done); }), !cutOff);
    EXPECT_EQ(readAll(project / "dogs_connect.php"), include);
    EXPECT_EQ(fs::status(project / "dogs_connect.php").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    for (const auto& entry : fs::directory_iterator(project))
      EXPECT_EQ(entry.path().filename().string().rfind("kelo_part_", 0), std::string::npos) << entry.path();
    if (session->loggedOn()) session->logOff();
    settle(transfer);
  }
  // The server's log says, as each upload into a file ended, its mode and
  // size: no connection include held a byte while others could read it.
  const std::string log = readAll(own.env->log);
  const Names uploads = logLines(log, "_connect.php mode=");
  EXPECT_GE(uploads.size(), 3u) << log;
  bool sawBytes = false;
  for (const auto& line : uploads) {
    const auto mode = std::stoi(line.substr(line.find("mode=") + 5), nullptr, 8);
    const auto size = std::stoull(line.substr(line.find("size=") + 5));
    sawBytes = sawBytes || size > 0;
    if (size > 0) {
      EXPECT_EQ(mode & 077, 0) << line;
    }
  }
  EXPECT_TRUE(sawBytes) << log;
  EXPECT_FALSE(logLines(log, "dropped in").empty()) << log;
}

}  // namespace
}  // namespace kelo
