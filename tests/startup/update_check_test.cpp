#include "startup/update_check.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "startup/http_fetch.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::TempDir;

TEST(CompareVersions, PartsCompareAsNumbersThenTheirTails) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  const Case cases[] = {
      {"3.2.6", "3.2.6", 0},    {"3.2.6", "3.2.10", -1}, {"3.2.10", "3.2.6", 1}, {"3.2.6", "3.3", -1},
      {"3.2.6", "4", -1},       {"3.2.6", "3.2.6a", -1}, {"3.2.6", "3.2", 1},    {"3.2", "3.2.0", 0},
      {"3.02.6", "3.2.6", 0},   {"3.2.6", "", 1},        {" 3.2.6 ", "3.2.6", 0}, {"10.0", "9.9", 1},
      {"3.2.6", "3.2.6.1", -1}, {"3.2.6b", "3.2.6a", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(compareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(IniValue, ReadLikeTheProfileFunctions) {
  const std::string text =
      "\xEF\xBB\xBF; the published version\r\n"
      "[Other]\r\nVersion=9.9\r\n"
      "[ version ]\r\n"
      "  VERSION = 3.3 \r\n"
      "DOR=\"12 December 2026\"\n"
      "Filesize=2 MB\r"
      "Whatsnew=" +
      std::string(1500, 'n') + "\r\n";
  EXPECT_EQ(iniValue(text, "Version", "Version"), "3.3");
  EXPECT_EQ(iniValue(text, "Version", "dor"), "12 December 2026");
  EXPECT_EQ(iniValue(text, "Version", "Filesize"), "2 MB");
  EXPECT_EQ(iniValue(text, "Version", "Whatsnew"), std::string(1023, 'n'));
  EXPECT_EQ(iniValue(text, "Version", "Missing"), "");
  EXPECT_EQ(iniValue(text, "Other", "Version"), "9.9");
  EXPECT_EQ(iniValue("<html><body>Not Found</body></html>", "Version", "Version"), "");
}

TEST(UpdateSite, TheSettingNamesTheSiteWithItsSlash) {
  testing::FakeSettings settings;
  EXPECT_EQ(updateSite(settings), "https://kelo.example.org/");
  settings.set("update", "site", "http://127.0.0.1:8080/kelo");
  EXPECT_EQ(updateSite(settings), "http://127.0.0.1:8080/kelo/");
}

// A small HTTP server on the loopback: each path answers with its status and
// body; "/silent/..." accepts and never answers.
class LoopbackHttp {
 public:
  LoopbackHttp() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackHttp() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
    for (int fd : held_) ::close(fd);
  }

  void answer(const std::string& path, int status, std::string body) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = {status, std::move(body)};
  }
  std::string root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int requests() const { return requests_; }

 private:
  void serve() {
    while (!stopping_) {
      const int fd = ::accept(listener_, nullptr, nullptr);
      if (fd < 0) return;
      ++requests_;
      std::string request;
      char buf[2048];
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<std::size_t>(n));
      }
      const auto start = request.find(' ') + 1;
      const std::string path = request.substr(start, request.find(' ', start) - start);
      if (path.rfind("/silent/", 0) == 0) {
        held_.push_back(fd);  // answered never; closed when the server goes
        continue;
      }
      std::pair<int, std::string> route{404, "<html><body><h1>404 Not Found</h1></body></html>"};
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
      }
      const std::string reply = "HTTP/1.1 " + std::to_string(route.first) +
                                " X\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                                std::to_string(route.second.size()) + "\r\n\r\n" + route.second;
      ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(fd);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::map<std::string, std::pair<int, std::string>> routes_;
  std::vector<int> held_;
};

class UpdateCheck : public ::testing::Test {
 protected:
  UpdateOutcome check(const std::string& site) {
    const UpdateCheckEnv env{fake.dialogs, fake.urls, fetcher, site, cache.path() / "kelo", "3.2.6", {}};
    return checkForUpdate(env);
  }
  UpdateOutcome check() { return check(server.root()); }
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const auto& box : fake.dialogs.shown) out.push_back(box.prompt);
    return out;
  }
  void publish(const std::string& text) { server.answer("/Version.inf", 200, text); }

  LoopbackHttp server;
  TempDir cache;
  HttpFetcher fetcher{2, 4096};
  testing::FakeWizardServices fake;
};

constexpr const char* kUpToDate = "You have the most recent version.";
constexpr const char* kNotChecked =
    "The update check could not be made.  Please check your Internet connection and try again later.";

TEST_F(UpdateCheck, TheSameVersionIsTheMostRecent) {
  publish("[Version]\r\nVersion=3.2.6\r\nDOR=1 May 2026\r\n");
  EXPECT_EQ(check(), UpdateOutcome::UpToDate);
  EXPECT_EQ(prompts(), std::vector<std::string>{kUpToDate});
  const MessageBoxRequest& box = fake.dialogs.shown[0];
  EXPECT_EQ(box.title, "Version Warning");
  EXPECT_EQ(box.style, MessageStyle::Information);
  EXPECT_TRUE(box.noPointer);
  EXPECT_EQ(box.shadowLevel, ShadowLevel::Light);
  EXPECT_EQ(testing::readFile(cache.path() / "kelo" / "Version.inf"), "[Version]\r\nVersion=3.2.6\r\nDOR=1 May 2026\r\n");
}

TEST_F(UpdateCheck, ANewerVersionIsOfferedAndTwoYesesOpenTheDownload) {
  publish("[Version]\nVersion=3.2.10\nDOR=12 December 2026\nFilesize=4 MB\nWhatsnew=Faster pages.\n");
  fake.dialogs.answer(MessageButton::Yes);
  fake.dialogs.answer(MessageButton::Yes);
  EXPECT_EQ(check(), UpdateOutcome::DownloadOpened);
  EXPECT_EQ(prompts(),
            (std::vector<std::string>{
                "A new version was released on 12 December 2026 and is 4 MB, would you like to see the new features?",
                "Faster pages.    Do you wish to download this update?",
                "Downloading update to Kelo! directory.\r\nBe sure to close Kelo before installing this update"}));
  EXPECT_EQ(fake.dialogs.shown[0].title, "New Version!");
  EXPECT_EQ(fake.dialogs.shown[0].style, MessageStyle::YesNo | MessageStyle::Information);
  EXPECT_EQ(fake.dialogs.shown[1].style, MessageStyle::YesNo | MessageStyle::Information);
  EXPECT_EQ(fake.dialogs.shown[2].title, "Downloading Update");
  EXPECT_EQ(fake.urls.opened, std::vector<std::string>{server.root() + "downloads/Kelo_update.zip"});
}

TEST_F(UpdateCheck, NoToEitherQuestionOpensNothing) {
  publish("[Version]\nVersion=4\nWhatsnew=All new.\n");
  fake.dialogs.answer(MessageButton::No);
  EXPECT_EQ(check(), UpdateOutcome::Declined);
  EXPECT_EQ(fake.dialogs.shown.size(), 1u);
  fake.dialogs.shown.clear();
  fake.dialogs.answer(MessageButton::Yes);
  fake.dialogs.answer(MessageButton::No);
  EXPECT_EQ(check(), UpdateOutcome::Declined);
  EXPECT_EQ(fake.dialogs.shown.size(), 2u);
  EXPECT_TRUE(fake.urls.opened.empty());
}

TEST_F(UpdateCheck, MissingKeysLeaveTheirPlacesEmpty) {
  publish("[Version]\nVersion=3.3\n");
  fake.dialogs.answer(MessageButton::Yes);
  fake.dialogs.answer(MessageButton::No);
  check();
  EXPECT_EQ(prompts(), (std::vector<std::string>{
                           "A new version was released on  and is , would you like to see the new features?",
                           "    Do you wish to download this update?"}));
}

TEST_F(UpdateCheck, AnythingButAVersionFileIsNoAnswer) {
  struct Case {
    const char* what;
    int status;
    std::string body;
  };
  const Case cases[] = {
      {"an HTML error page served as a success", 200, "<html><body>Service unavailable</body></html>"},
      {"a 404", 404, "[Version]\nVersion=3.2.6\n"},
      {"a server error", 500, "[Version]\nVersion=3.2.6\n"},
      {"a file larger than the cap", 200, "[Version]\nVersion=3.2.6\n" + std::string(8192, ';')},
      {"a file without the Version key", 200, "[Version]\nDOR=today\n"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(cache.path() / "kelo");
    fake.dialogs.shown.clear();
    server.answer("/Version.inf", c.status, c.body);
    EXPECT_EQ(check(), UpdateOutcome::Unknown) << c.what;
    EXPECT_EQ(prompts(), std::vector<std::string>{kNotChecked}) << c.what;
  }
}

TEST_F(UpdateCheck, AFailedFetchKeepsTheEarlierFileWhole) {
  publish("[Version]\nVersion=3.2.6\nWhatsnew=" + std::string(500, 'x') + "\n");
  EXPECT_EQ(check(), UpdateOutcome::UpToDate);
  server.answer("/Version.inf", 404, "gone");
  EXPECT_EQ(check(), UpdateOutcome::UpToDate) << "the earlier file answers";
  // A shorter new file replaces the longer one completely.
  publish("[Version]\nVersion=3.3\n");
  fake.dialogs.answer(MessageButton::No);
  EXPECT_EQ(check(), UpdateOutcome::Declined);
  EXPECT_EQ(testing::readFile(cache.path() / "kelo" / "Version.inf"), "[Version]\nVersion=3.3\n");
}

TEST_F(UpdateCheck, ASilentServerIsGivenUpWithinTheTimeout) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(check(server.root() + "silent/"), UpdateOutcome::Unknown);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_LT(waited, std::chrono::seconds(6));
  EXPECT_EQ(prompts(), std::vector<std::string>{kNotChecked});
}

TEST_F(UpdateCheck, OnlyHttpAndHttpsSitesAreAsked) {
  for (const std::string& site : {std::string("file:///etc/"), std::string("ftp://127.0.0.1/")}) {
    fake.dialogs.shown.clear();
    EXPECT_EQ(check(site), UpdateOutcome::Unknown) << site;
  }
  EXPECT_FALSE(fetcher.fetch("file:///etc/hostname").has_value());
  EXPECT_EQ(server.requests(), 0);
}

TEST_F(UpdateCheck, WithAPauseTheWindowKeepsRunningWhileTheFetchWaits) {
  HttpFetcher slow{1, 4096};
  int pauses = 0;
  const UpdateCheckEnv env{fake.dialogs, fake.urls, slow, server.root() + "silent/", cache.path(), "3.2.6",
                           [&pauses](double) { ++pauses; }};
  EXPECT_EQ(checkForUpdate(env), UpdateOutcome::Unknown);
  EXPECT_GE(pauses, 10) << "a second's wait delivers window events all along";
}

}  // namespace
}  // namespace kelo
