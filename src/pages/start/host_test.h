#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "publish/ftp_session.h"

namespace kelo {

class ProjectModel;
class Dialogs;
class InputBoxes;
class UrlOpener;
class InternetTransfer;

struct HostTestOptions {
  std::filesystem::path logFile;      // the marker file, in the user's data folder
  std::filesystem::path filesFolder;  // the installed test pages
};

// The five test files, in upload order; the first is the page opened.
const std::vector<std::string>& hostTestFiles();

// The web address of the uploaded test page: the server box's text (less an
// "ftp://" in front), the sub folder percent-encoded, "/host_test.htm",
// "http://" put in front when it names no scheme. Nothing when no web address
// can be made of it.
std::optional<std::string> hostTestAddress(const std::string& server, const std::string& subFolder);

// The welcome page's Host Test tab without its window: a session of its own
// (own transfer, own logged-on flag, no remote list) that logs on, puts the
// five test files into the sub folder, opens the test page in the browser
// and logs off. Each of its five server boxes is copied into the FTP page's
// box of the same name as it changes.
class HostTest {
 public:
  HostTest(ProjectModel& model, Dialogs& dialogs, InputBoxes& inputs, UrlOpener& urls, InternetTransfer& transfer,
           HostTestOptions options);
  HostTest(const HostTest&) = delete;
  HostTest& operator=(const HostTest&) = delete;

  FtpSession& session() { return session_; }
  const FtpSession& session() const { return session_; }
  void setOnChange(std::function<void()> onChange) { session_.setOnChange(std::move(onChange)); }

  // GO. `done` is told whether the files were sent and the page opened.
  void go(std::function<void(bool)> done = {});
  void logOff();

 private:
  ProjectModel& m_;
  Dialogs& dialogs_;
  UrlOpener& urls_;
  void sendFiles(const SessionSettings& s, const std::function<void(bool)>& done);
  void openPage(const SessionSettings& s, const std::function<void(bool)>& done);

  HostTestOptions options_;
  FtpSession session_;
};

}  // namespace kelo
