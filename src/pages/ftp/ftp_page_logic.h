#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/page_id.h"
#include "pages/ftp/local_browser.h"
#include "publish/ftp_session.h"
#include "pages/wizard/page_logic.h"

namespace kelo {

class ProjectModel;
class ExitWizard;
class InternetTransfer;
struct WizardServices;

enum class FtpHelpIcon { Server, ServerFolder, SubFolder, Remote, Upload };
enum class FtpUploadButton { Pages, HtmlArea, Database, Pictures, Thumbnails };

struct FtpPageOptions {
  // The marker file every log-on writes (in the user's data folder).
  std::filesystem::path logFile;
  // The rich-text editor's files in upload order, each with its folder.
  std::vector<UploadFile> htmlAreaManifest;
  // The site's files that a run of the project leaves in a folder, in upload
  // order (as kelogen --publish sends them); none: the project's own list.
  std::function<std::vector<std::string>(const std::string& folder)> siteFiles = nullptr;
};

// The FTP page without its window: the server boxes and the session they
// configure, the local browser that follows the output folder, the panel
// toggle, the help boxes, the upload buttons and the picture buttons. The
// session owns its own logged-on flag; a host test's session does not touch
// it.
class FtpPageLogic : public PageLogic {
 public:
  FtpPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit, InternetTransfer& transfer,
               FtpPageOptions options);

  FtpSession& session() { return session_; }
  const FtpSession& session() const { return session_; }
  const LocalBrowser& local() const { return local_; }
  const std::vector<UploadFile>& htmlAreaManifest() const { return options_.htmlAreaManifest; }

  // The timeout box ("30" at start); read at each log-on.
  const std::string& timeout() const { return timeout_; }
  void setTimeout(std::string text) { timeout_ = std::move(text); }
  // The left column shows the local files (else the server setup).
  bool localFilesPanel() const { return localFilesPanel_; }
  // The remote list takes clicks only while the session is logged on.
  bool remoteListEnabled() const;

  // Runs whenever something the page shows has changed.
  void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

  // Each time the page is shown: the badge goes, the local browser shows
  // the output folder.
  void activate();

  void changeDrive(const std::string& drive);
  void changeFolder(const std::string& folder);
  void upOneDir();
  void showLocalFiles();
  void showServerSetup();
  void showHelp(FtpHelpIcon icon);

  void logOn();
  void logOff();
  void uploadButton(FtpUploadButton button);
  void send(const std::vector<std::string>& selectedFiles);
  void receive(int index);
  // The Upload picture: every job that applies; `done` is told whether all
  // was sent.
  void upload(SessionDone done = {});
  // The Stop picture: what is under way ends at once. The file being sent
  // is cancelled (its partial copy taken away, a copy the server held left
  // whole) and nothing queued after it goes; the session stays logged on.
  void stopUpload();
  // Stop is offered while a job or a command runs.
  bool canStop() const { return session_.busy(); }
  // Stop was pressed and what it ended has not finished yet.
  bool stopping() const { return stopping_ && session_.busy(); }
  // What the jobs send, from the project and the local folder.
  UploadPlan plan() const;

  void back();
  void next();

 private:
  bool settleBeforeClose() override;
  void leave(PageId to, bool clearErrors);
  void exitWizard();
  void sessionChanged();
  void changed();

  FtpPageOptions options_;
  FtpSession session_;
  LocalBrowser local_;
  std::string timeout_ = "30";
  bool localFilesPanel_ = false;
  bool closing_ = false;  // Close has started the log-off; a second Close waits for it
  bool stopping_ = false;
  int localFilesRevision_ = 0;
  std::function<void()> onChange_;
};

}  // namespace kelo
