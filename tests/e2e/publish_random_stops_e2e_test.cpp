// kelogen --publish stopped (SIGINT, SIGTERM) at moments drawn at random
// across the log-on, the entry of the project's folder and the transfers,
// against the loopback server, the same answering as IIS does, and Debian's
// vsftpd over TLS: each stop is said as a stop (never as a refused log-on or
// folder), leaves no side copy, and the rerun sends only what changed and
// the file the stop cut: no file is sent twice, none that did not change.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include "publish_example.h"

extern char** environ;

namespace kelo::e2e {
namespace {

using namespace publishing;

// A server to stop runs against: where it is, its log, and how its log
// names a command ("STOR" as ": STOR " in the loopback server's, as
// "\", \"STOR " in vsftpd's).
struct StopTarget {
  std::string label;
  std::string address, user, password, root, log;
  std::string commandMark;  // put before the command's name
  std::string extra;        // more options for the run (a certificate to trust)
};

class PublishRandomStops : public PublishProject {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    KELO_REQUIRE_FTP(testing::ftpServerEnv());
    makeProject();
  }
  std::string command(const StopTarget& target) const {
    return "env -u CURL_CA_BUNDLE -u SSL_CERT_FILE -u SSL_CERT_DIR " + kelogen() + " --publish " +
           shellQuoted(project) + " --out " + shellQuoted((dir / "site").string()) + " --password-file " +
           shellQuoted((dir / "ftp-password").string()) + " " + target.extra;
  }
  static std::vector<std::string> sentLines(const std::string& out) {
    std::vector<std::string> sent;
    for (const auto& line : lines(out))
      if (line.rfind("/", 0) == 0) sent.push_back(line);
    return sent;
  }
  // The lines of the server's log from `from` on that name the command.
  static std::size_t commandsSince(const StopTarget& target, std::size_t from, const std::string& verb) {
    const auto all = lines(bytes(target.log));
    std::size_t count = 0;
    for (std::size_t i = from; i < all.size(); ++i) count += all[i].find(target.commandMark + verb) != std::string::npos;
    return count;
  }
  // The generated files of the site (not the notes for the user).
  std::set<std::string> siteFiles() const {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir / "site"))
      if (entry.is_regular_file() && !entry.path().filename().string().starts_with(".kelo_page_owners") &&
          !entry.path().string().ends_with("_readme.txt"))
        files.insert(fs::relative(entry.path(), dir / "site").string());
    return files;
  }

  // A first whole publish, then rounds: pages changed, a run stopped at a
  // moment drawn at random, and a rerun.
  void stopAtRandomMoments(const StopTarget& target) {
    SCOPED_TRACE(target.label);
    pointAt(target.address, target.user, target.password, "", "dogs");
    const fs::path remote = fs::path(target.root) / "dogs";
    const auto [first, firstOut] = run(command(target) + " 2>&1");
    ASSERT_EQ(first, 0) << firstOut;

    // The pages a round changes: enough that a run is still sending when
    // the stop comes after one of its first uploads.
    std::vector<std::string> pages;
    for (const auto& file : siteFiles())
      if (file.ends_with(".php") && file.find('/') == std::string::npos && !file.ends_with("_connect.php"))
        pages.push_back(file);
    ASSERT_GE(pages.size(), 16u);
    pages.resize(16);

    const unsigned seed = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // The moments: in the log-on (after USER), in the folder's entry (after
    // its CWD), and after one of the first uploads of changed pages.
    const struct {
      const char* verb;
      std::size_t most;  // the moment is after the n-th such command, n drawn from 1..most
    } moments[] = {{"USER", 1}, {"CWD", 1}, {"STOR", 4}, {"STOR", 10}, {"RNTO", 6}};
    int round = 0;
    for (const auto& moment : moments) {
      const std::size_t nth = std::uniform_int_distribution<std::size_t>(1, moment.most)(random);
      const int signal = round % 2 == 0 ? SIGINT : SIGTERM;
      SCOPED_TRACE(std::string(moment.verb) + " #" + std::to_string(nth) +
                   (signal == SIGINT ? " SIGINT" : " SIGTERM"));
      std::set<std::string> changed;
      for (const auto& page : pages) {
        testing::writeFile(dir / "site" / page, bytes(dir / "site" / page) + "<?php /* round " +
                                                      std::to_string(round) + " " + std::string(60000, 'r') +
                                                      " */ ?>\n");
        changed.insert("/dogs/" + page);
      }
      ++round;

      const fs::path record = fs::path(project).replace_extension(".published");
      const std::string recordBefore = bytes(record);
      const std::size_t from = lines(bytes(target.log)).size();
      const std::string started = "exec " + command(target) + " >" + shellQuoted((dir / "out").string()) + " 2>" +
                                  shellQuoted((dir / "err").string());
      const char* argv[] = {"/bin/sh", "-c", started.c_str(), nullptr};
      pid_t pid = 0;
      ASSERT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
      const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
      while (commandsSince(target, from, moment.verb) < nth && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      ::kill(pid, signal);
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      ASSERT_GE(commandsSince(target, from, moment.verb), nth) << "the run never reached the moment\n"
                                                                << bytes(dir / "err");
      ASSERT_TRUE(WIFEXITED(status));
      const std::string err = bytes(dir / "err");
      // A run that ended before the signal came is no stop; the rerun
      // checks hold all the same.
      if (WEXITSTATUS(status) != 0) {
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal) << err;
        EXPECT_NE(err.find(std::string("kelogen: stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM")),
                  std::string::npos)
            << err;
        for (const char* refusal : {"Logon attempt failed", "Login Failure", "No Directory", "No server folder",
                                    "could not be made or entered", "cannot log on", "cannot reach"})
          EXPECT_EQ(err.find(refusal), std::string::npos) << refusal << "\n" << err;
      }
      for (const auto& entry : fs::recursive_directory_iterator(remote))
        EXPECT_EQ(entry.path().filename().string().rfind("kelo_part_", 0), std::string::npos) << entry.path();
      const auto stopped = sentLines(bytes(dir / "out"));
      const std::string recordStopped = bytes(record);

      const auto [rerun, rerunOut] = run(command(target) + " 2>" + shellQuoted((dir / "rerun.err").string()));
      ASSERT_EQ(rerun, 0) << bytes(dir / "rerun.err");
      std::set<std::string> sent(stopped.begin(), stopped.end());
      for (const auto& line : sentLines(rerunOut)) EXPECT_TRUE(sent.insert(line).second) << "sent again: " << line;
      // The record as each run left it says which entry went astray.
      EXPECT_EQ(sent, changed) << err << bytes(dir / "rerun.err") << "the record before:\n" << recordBefore
                               << "after the stopped run:\n" << recordStopped << "after the rerun:\n"
                               << bytes(record);
      for (const auto& file : siteFiles())
        EXPECT_TRUE(bytes(remote / file) == bytes(dir / "site" / file)) << file;
    }
  }
};

TEST_F(PublishRandomStops, OnTheLoopbackServerAndOneAnsweringAsIis) {
  generate();
  for (const char* environment : {"", "KELO_FTP_IIS=1"}) {
    OwnServer own(environment);
    ASSERT_TRUE(own.env);
    stopAtRandomMoments({environment[0] ? "IIS-like" : "loopback", own.env->address(), own.env->user,
                         own.env->password, own.env->root, own.env->log, ": ", ""});
  }
}

TEST_F(PublishRandomStops, OnVsftpdOverTls) {
  if (::geteuid() != 0 || !fs::exists("/usr/sbin/vsftpd")) {
    if (testing::ftpServiceRequired()) FAIL() << "vsftpd needs root and the vsftpd package";
    GTEST_SKIP() << "vsftpd needs root and the vsftpd package";
  }
  testing::TempDir rundir;
  const std::string prefix = "KELO_TEST_RUNDIR=" + shellQuoted(rundir.path().string()) + " " + KELO_SCRIPTS_DIR;
  ASSERT_EQ(std::system((prefix + "/vsftpd-start >/dev/null").c_str()), 0);
  struct Stop {
    std::string prefix;
    ~Stop() { std::system((prefix + "/vsftpd-stop >/dev/null").c_str()); }
  } stop{prefix};
  const auto server = testing::readEnvFile((rundir.path() / "vsftpd.env").string());
  ASSERT_FALSE(server.empty());
  generate();
  stopAtRandomMoments({"vsftpd", server.at("KELO_TEST_FTP_HOST") + ":" + server.at("KELO_TEST_FTP_PORT"),
                       server.at("KELO_TEST_FTP_USER"), server.at("KELO_TEST_FTP_PASSWORD"),
                       server.at("KELO_TEST_FTP_ROOT"), server.at("KELO_TEST_FTP_LOG"), "\", \"",
                       "--ca-file " + shellQuoted(server.at("KELO_TEST_FTP_CA"))});
}

}  // namespace
}  // namespace kelo::e2e
