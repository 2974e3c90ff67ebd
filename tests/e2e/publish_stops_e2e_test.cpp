// kelogen --publish where a run meets what hosts and users do to it: a
// certificate named in one variable while the environment names the system's
// store in another, a Ctrl-C or SIGTERM in the middle of a file, a server
// that refuses SITE CHMOD, and an edit that keeps the file's size and time.
// Also kelogen --generate run four times at once into four folders.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "publish_example.h"

extern char** environ;

namespace kelo::e2e {
namespace {

using namespace publishing;

const char* const kSystemStore = "/etc/ssl/certs/ca-certificates.crt";

class PublishStops : public PublishProject {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    KELO_REQUIRE_FTP(testing::ftpServerEnv());
    makeProject();
  }
  // kelogen --publish, or kelogen-publish (which takes the projects alone).
  std::string publishCommand(const std::string& environment, bool ownProgram = false) const {
    const std::string program =
        ownProgram ? "XDG_DATA_HOME=" + shellQuoted((dir / "data").string()) + " " +
                         shellQuoted((fs::path(KELO_KELOGEN).parent_path() / "kelogen-publish").string()) + " "
                   : kelogen() + " --publish ";
    return environment + " " + program + shellQuoted(project) + " --out " +
           shellQuoted((dir / "site").string()) + " --password-file " + shellQuoted((dir / "ftp-password").string());
  }
  // The run's standard output and error, joined.
  std::pair<int, std::string> publishJoined(const std::string& environment = {}) {
    return run(publishCommand(environment) + " 2>&1");
  }
  static std::string untrusting() { return "env -u CURL_CA_BUNDLE -u SSL_CERT_FILE -u SSL_CERT_DIR"; }
  static std::vector<std::string> sentLines(const std::string& out) {
    std::vector<std::string> sent;
    for (const auto& line : lines(out))
      if (line.rfind("/", 0) == 0) sent.push_back(line);
    return sent;
  }
  static void expectNoSideCopy(const fs::path& remote) {
    for (const auto& entry : fs::recursive_directory_iterator(remote))
      EXPECT_EQ(entry.path().filename().string().rfind("kelo_part_", 0), std::string::npos) << entry.path();
  }
  // How many uploads each file of the site got, by its name on the server
  // (a side name counts for its file; the marker file is left out): the
  // server's own log.
  static std::map<std::string, int> storesByFile(const std::string& log) {
    std::map<std::string, int> stores;
    for (const auto& line : linesWith(log, ": STOR ")) {
      std::string name = line.substr(line.rfind('/') + 1);
      if (name.rfind("kelo_part_", 0) == 0) name.erase(0, 10);
      if (name != "ftp.log") ++stores[name];
    }
    return stores;
  }
  // Starts a publish whose output goes to the files out and err; its pid.
  pid_t startPublish(bool ownProgram = false) {
    const std::string command = "exec " + publishCommand(untrusting(), ownProgram) + " >" + shellQuoted((dir / "out").string()) +
                                " 2>" + shellQuoted((dir / "err").string());
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    return pid;
  }
  // Waits, with a long ceiling, for a line of the server's log that holds `part`.
  static bool waitForLog(const OwnServer& own, const std::string& part) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (linesWith(own.log(), part).empty() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return !linesWith(own.log(), part).empty();
  }
  // The exit status of a run ended by a signal it handles.
  static int statusOf(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }
  // The generated files a site holds (not the notes for the user).
  std::set<std::string> siteFiles(const fs::path& site) const {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(site))
      if (entry.is_regular_file() && !entry.path().filename().string().starts_with(".kelo_page_owners") &&
          !entry.path().string().ends_with("_readme.txt"))
        files.insert(fs::relative(entry.path(), site).string());
    return files;
  }
};

// Whatever the other variable names, SSL_CERT_FILE naming a certificate of
// its own asks for TLS (a server without it gets neither the user name nor
// the password) and has that certificate trusted; so does CURL_CA_BUNDLE
// with SSL_CERT_FILE naming the system's store.
TEST_F(PublishStops, EachCertificateVariableMeansWhatItSaysWhateverElseIsSet) {
  if (!fs::exists(kSystemStore)) GTEST_SKIP() << "no system store " << kSystemStore;
  generate();
  OwnServer own;
  ASSERT_TRUE(own.env);
  const std::string crt = shellQuoted(own.env->caFile);
  struct Case {
    std::string label, environment, named;
  };
  const Case cases[] = {
      {"SSL_CERT_FILE", std::string("CURL_CA_BUNDLE=") + kSystemStore + " SSL_CERT_FILE=" + crt, "SSL_CERT_FILE"},
      {"CURL_CA_BUNDLE", "CURL_CA_BUNDLE=" + crt + " SSL_CERT_FILE=" + kSystemStore, "CURL_CA_BUNDLE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string environment = "env -u SSL_CERT_DIR " + c.environment;
    pointAt(own.env->address(), own.env->user, own.env->password, "", "plain");
    const std::size_t logged = own.log().size();
    const auto [refused, said] = publishJoined(environment);
    EXPECT_NE(refused, 0);
    EXPECT_NE(said.find(c.named + " names certificates to trust"), std::string::npos) << said;
    const std::string commands = own.log().substr(logged);
    EXPECT_TRUE(linesWith(commands, ": USER").empty()) << commands;
    EXPECT_TRUE(linesWith(commands, ": PASS").empty()) << commands;
    EXPECT_FALSE(fs::exists(fs::path(own.env->root) / "plain"));

    const std::string folder = "tls-" + c.label;
    pointAt(own.env->tlsAddress(), own.env->user, own.env->password, "", folder);
    const auto [status, out] = publishJoined(environment);
    ASSERT_EQ(status, 0) << out;
    EXPECT_GT(sentLines(out).size(), 10u) << out;
    EXPECT_EQ(bytes(fs::path(own.env->root) / folder / "dogs_menu.php"), bytes(dir / "site" / "dogs_menu.php"));
  }
}

// SIGINT or SIGTERM while a file is on its way (the server stalls in it):
// the run takes the side copy away, records what arrived and says so; the
// next run sends the rest alone.
// On vsftpd-like and on IIS-like servers alike.
TEST_F(PublishStops, AStoppedPublishLeavesNoSideCopyAndTheRerunSendsOnlyTheRest) {
  const std::string written = generate();
  const fs::path site = dir / "site";
  for (const auto& [server, signal] : {std::pair{"", SIGINT}, {"", SIGTERM}, {"KELO_FTP_IIS=1", SIGINT},
                                       {"KELO_FTP_IIS=1", SIGTERM}}) {
    SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
    SCOPED_TRACE(server);
    // The first upload of kelo_compat.php that carries data stalls.
    OwnServer own(std::string(server) + " KELO_FTP_STALL_IN=kelo_compat.php:1");
    ASSERT_TRUE(own.env);
    pointAt(own.env->address(), own.env->user, own.env->password, "", "dogs");
    const fs::path remote = fs::path(own.env->root) / "dogs";
    fs::remove(fs::path(project).replace_extension(".published"));

    const pid_t pid = startPublish();
    ASSERT_GT(pid, 0);
    // Waits for the server to stall in the file.
    ASSERT_TRUE(waitForLog(own, "stalled in")) << own.log();
    ::kill(pid, signal);
    EXPECT_EQ(statusOf(pid), 128 + signal);
    const std::string err = bytes(dir / "err");
    EXPECT_NE(err.find("kelogen: stopped by " + std::string(signal == SIGINT ? "SIGINT" : "SIGTERM") +
                       "; what arrived is recorded"),
              std::string::npos)
        << err;
    expectNoSideCopy(remote);
    const auto first = sentLines(bytes(dir / "out"));
    EXPECT_FALSE(first.empty());

    const auto [rerun, out] = publishJoined(untrusting());
    ASSERT_EQ(rerun, 0) << out;
    std::set<std::string> sent(first.begin(), first.end());
    for (const auto& line : sentLines(out)) EXPECT_TRUE(sent.insert(line).second) << "sent again: " << line;
    EXPECT_EQ(sent.size(), siteFiles(site).size()) << out;
    for (const auto& file : siteFiles(site)) EXPECT_TRUE(bytes(remote / file) == bytes(site / file)) << file;
    expectNoSideCopy(remote);
    // The server's word: over both runs each file was uploaded once, but
    // the one the stop cut off, which went again.
    for (const auto& [name, stores] : storesByFile(own.log()))
      EXPECT_EQ(stores, name == "kelo_compat.php" ? 2 : 1) << name;
  }
}

// A stop that falls after the server renamed a file into place but before
// its answer came (the server holds it back): the file is recorded as sent,
// though the side copy could no longer be taken away, and the rerun does
// not send it again; no file went twice. kelogen-publish, run by its own
// name, names itself in every line it says.
TEST_F(PublishStops, AFileRenamedIntoPlaceBeforeTheStopIsNotSentAgain) {
  generate();
  const fs::path site = dir / "site";
  for (const char* server : {"", "KELO_FTP_IIS=1"}) {
    SCOPED_TRACE(server);
    fs::remove(fs::path(project).replace_extension(".published"));
    OwnServer own(std::string(server) + " KELO_FTP_HOLD_RNTO=dogs_add_form.php:1");
    ASSERT_TRUE(own.env);
    pointAt(own.env->address(), own.env->user, own.env->password, "", "dogs");
    const fs::path remote = fs::path(own.env->root) / "dogs";
    const pid_t pid = startPublish(true);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitForLog(own, "holding the answer to RNTO")) << own.log();
    ::kill(pid, SIGINT);
    EXPECT_EQ(statusOf(pid), 130);
    const std::string err = bytes(dir / "err");
    EXPECT_NE(err.find("kelogen-publish: stopped by SIGINT; what arrived is recorded"), std::string::npos) << err;
    for (const auto& line : lines(err))
      EXPECT_TRUE(line.rfind("kelogen-publish: ", 0) == 0 || line.rfind("  ", 0) == 0) << line;
    const auto first = sentLines(bytes(dir / "out"));
    EXPECT_NE(std::find(first.begin(), first.end(), "/dogs/dogs_add_form.php"), first.end()) << bytes(dir / "err");
    EXPECT_EQ(bytes(dir / "err").find("\n  dogs_add_form.php\n"), std::string::npos) << bytes(dir / "err");
    expectNoSideCopy(remote);

    const auto [rerun, out] = publishJoined(untrusting());
    ASSERT_EQ(rerun, 0) << out;
    std::set<std::string> sent(first.begin(), first.end());
    for (const auto& line : sentLines(out)) EXPECT_TRUE(sent.insert(line).second) << "sent again: " << line;
    EXPECT_EQ(sent.size(), siteFiles(site).size()) << out;
    for (const auto& file : siteFiles(site)) EXPECT_TRUE(bytes(remote / file) == bytes(site / file)) << file;
    for (const auto& [name, stores] : storesByFile(own.log())) EXPECT_EQ(stores, 1) << name;
  }
}

// IIS renames onto no existing name, so a changed file's live copy is
// deleted just before its side file is renamed into place. A SIGINT or
// SIGTERM while a changed file is on its way (the server stalls in it)
// leaves the old file live and whole, no side copy, and no upload under a
// live name; the rerun puts the new file in its place.
TEST_F(PublishStops, AStopInAChangedFileOnAnIisHostLeavesTheOldFileWhole) {
  generate();
  const fs::path site = dir / "site";
  const fs::path page = site / "kelo_compat.php";
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
    // The second upload of kelo_compat.php that carries data (the changed
    // file's) stalls.
    OwnServer own("KELO_FTP_IIS=1 KELO_FTP_STALL_IN=kelo_compat.php:2");
    ASSERT_TRUE(own.env);
    pointAt(own.env->address(), own.env->user, own.env->password, "", "dogs");
    const fs::path remote = fs::path(own.env->root) / "dogs";
    fs::remove(fs::path(project).replace_extension(".published"));
    const auto [first, out] = publishJoined(untrusting());
    ASSERT_EQ(first, 0) << out;
    const std::string old = bytes(page);
    testing::writeFile(page, old + "<?php /* " + std::string(200000, 'z') + " */ ?>\n");

    const pid_t pid = startPublish();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitForLog(own, "stalled in")) << own.log();
    ::kill(pid, signal);
    EXPECT_EQ(statusOf(pid), 128 + signal);
    EXPECT_TRUE(bytes(remote / "kelo_compat.php") == old);
    expectNoSideCopy(remote);

    const auto [rerun, again] = publishJoined(untrusting());
    ASSERT_EQ(rerun, 0) << again;
    EXPECT_EQ(sentLines(again), std::vector<std::string>{"/dogs/kelo_compat.php"}) << again;
    for (const auto& file : siteFiles(site)) EXPECT_TRUE(bytes(remote / file) == bytes(site / file)) << file;
    expectNoSideCopy(remote);
    for (const auto& line : linesWith(own.log(), ": STOR "))
      EXPECT_NE(line.find("/kelo_part_"), std::string::npos) << line;
  }
}

// vsftpd with chmod_enable=NO answers SITE CHMOD "500 Unknown SITE command.":
// the connection include, which holds the database password, is not left
// on the server for others to read, and the run fails naming it and what to
// do; the other pages go.
TEST_F(PublishStops, AServerThatRefusesChmodGetsNoReadablePasswordFile) {
  generate();
  OwnServer own("KELO_FTP_NO_CHMOD=1");
  ASSERT_TRUE(own.env);
  pointAt(own.env->address(), own.env->user, own.env->password, "", "dogs");
  const fs::path remote = fs::path(own.env->root) / "dogs";
  const auto [status, out] = publishJoined(untrusting());
  EXPECT_NE(status, 0) << out;
  for (const char* says : {"SITE CHMOD", "dogs_connect.php", "database password", "chmod_enable=YES"})
    EXPECT_NE(out.find(says), std::string::npos) << says << "\n" << out;
  for (const auto& entry : fs::recursive_directory_iterator(remote))
    if (entry.path().filename().string().find("_connect.") != std::string::npos) {
      EXPECT_EQ(fs::status(entry.path()).permissions() & (fs::perms::group_all | fs::perms::others_all),
                fs::perms::none)
          << entry.path();
      EXPECT_EQ(fs::file_size(entry.path()), 0u) << entry.path();
    }
  EXPECT_EQ(bytes(remote / "dogs_menu.php"), bytes(dir / "site" / "dogs_menu.php"));
  expectNoSideCopy(remote);
}

// An edit that keeps the file's size, its time put back after it (as some
// editors and copy tools do), is sent all the same.
TEST_F(PublishStops, AChangeThatKeepsSizeAndTimeIsSent) {
  generate();
  const auto ftp = testing::ftpServerEnv();
  const std::string folder = "same-size-" + std::to_string(::getpid());
  pointAt(ftp->address(), ftp->user, ftp->password, "", folder);
  const fs::path page = dir / "site" / "dogs_menu.php";
  const auto then = fs::last_write_time(page) - std::chrono::hours(1);
  fs::last_write_time(page, then);
  const auto [first, out] = publishJoined(untrusting());
  ASSERT_EQ(first, 0) << out;

  std::string text = bytes(page);
  const auto at = text.find("<");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 1, " ");  // one byte for another: the same size
  testing::writeFile(page, text);
  fs::last_write_time(page, then);
  const auto [second, sent] = publishJoined(untrusting());
  ASSERT_EQ(second, 0) << sent;
  EXPECT_EQ(sentLines(sent), std::vector<std::string>{"/" + folder + "/dogs_menu.php"}) << sent;
  EXPECT_EQ(bytes(fs::path(ftp->root) / folder / "dogs_menu.php"), text);
  fs::remove_all(fs::path(ftp->root) / folder);
}

// A connection dropped in a changed page, before the run reached the
// editor's folders: the record keeps every file the run did not send, so
// the rerun sends the page the drop cut and the editor's one changed file,
// and nothing else.
TEST_F(PublishStops, AfterADropTheRerunSendsOnlyTheCutAndTheChangedFiles) {
  {
    ProjectModel model;
    testing::ScriptedDialogs quiet;
    loadProject(model, project, quiet, ErrorLog(dir / "Error.log"));
    ASSERT_TRUE(model.shared.loadOk);
    model.frmFormatting.chosenHTMLareaList.setItems({"description"});
    model.frmSave.saveDir.setPath(fs::path(project).parent_path().string());
    ASSERT_TRUE(saveProject(model, quiet));
  }
  generate();
  const fs::path site = dir / "site";
  ASSERT_TRUE(fs::exists(site / "htmlarea" / "popups" / "about.html"));
  // The second upload of dogs_menu.php that carries data is dropped halfway.
  OwnServer own("KELO_FTP_DROP_IN=dogs_menu.php:2");
  ASSERT_TRUE(own.env);
  pointAt(own.env->address(), own.env->user, own.env->password, "", "dogs");
  const fs::path remote = fs::path(own.env->root) / "dogs";
  const auto [first, firstOut] = publishJoined(untrusting());
  ASSERT_EQ(first, 0) << firstOut;

  testing::writeFile(site / "dogs_menu.php", bytes(site / "dogs_menu.php") + "<?php /* " + std::string(100000, 'd') +
                                                 " */ ?>\n");
  testing::writeFile(site / "htmlarea" / "popups" / "about.html", bytes(site / "htmlarea" / "popups" / "about.html") +
                                                                       "<!-- changed -->\n");
  const auto [dropped, droppedOut] = publishJoined(untrusting());
  EXPECT_NE(dropped, 0) << droppedOut;
  ASSERT_FALSE(linesWith(own.log(), "dropped in").empty()) << own.log();
  const auto cut = sentLines(droppedOut);
  const auto [rerun, rerunOut] = publishJoined(untrusting());
  ASSERT_EQ(rerun, 0) << rerunOut;
  std::set<std::string> sent(cut.begin(), cut.end());
  for (const auto& line : sentLines(rerunOut)) EXPECT_TRUE(sent.insert(line).second) << "sent again: " << line;
  EXPECT_EQ(sent, (std::set<std::string>{"/dogs/dogs_menu.php", "/dogs/htmlarea/popups/about.html"}))
      << droppedOut << rerunOut;
  for (const auto& file : siteFiles(site)) EXPECT_TRUE(bytes(remote / file) == bytes(site / file)) << file;
  expectNoSideCopy(remote);
}

// Four runs at once, each into a folder of its own, of a project with the
// rich-text editor: each either wrote every file of the editor as the
// others did or failed.
TEST_F(PublishStops, FourGenerationsAtOnceIntoFourFoldersEachCopyEveryFile) {
  {
    ProjectModel model;
    testing::ScriptedDialogs quiet;
    loadProject(model, project, quiet, ErrorLog(dir / "Error.log"));
    ASSERT_TRUE(model.shared.loadOk);
    model.frmFormatting.chosenHTMLareaList.setItems({"description"});
    model.frmSave.saveDir.setPath(fs::path(project).parent_path().string());
    ASSERT_TRUE(saveProject(model, quiet));
  }
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    std::string command;
    for (int i = 0; i < 4; ++i) {
      const std::string out = shellQuoted((dir / ("site" + std::to_string(i))).string());
      command += "( " + kelogen() + " --generate " + shellQuoted(project) + " --out " + out + " >/dev/null 2>" +
                 shellQuoted((dir / ("err" + std::to_string(i))).string()) + "; echo $? >" +
                 shellQuoted((dir / ("status" + std::to_string(i))).string()) + " ) & ";
    }
    ASSERT_EQ(std::system((command + "wait").c_str()), 0);
    const auto editor = siteFiles(dir / "site0");
    for (int i = 0; i < 4; ++i) {
      const fs::path site = dir / ("site" + std::to_string(i));
      const std::string status = bytes(dir / ("status" + std::to_string(i)));
      const std::string err = bytes(dir / ("err" + std::to_string(i)));
      if (status != "0\n") {
        EXPECT_NE(err.find("could not copy"), std::string::npos) << err;
        continue;
      }
      EXPECT_EQ(err.find("File Copy Error"), std::string::npos) << err;
      EXPECT_TRUE(fs::exists(site / "htmlarea" / "images" / "ed_about.gif"));
      for (const auto& file : siteFiles(site))
        if (file.rfind("htmlarea", 0) == 0) { EXPECT_GT(fs::file_size(site / file), 0u) << file; }
      EXPECT_EQ(siteFiles(site).size(), editor.size());
    }
  }
}

}  // namespace
}  // namespace kelo::e2e
