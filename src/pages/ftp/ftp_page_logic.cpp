#include "pages/ftp/ftp_page_logic.h"

#include <algorithm>

#include "model/project_model.h"
#include "pages/ftp/upload_plan.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/page_windows.h"
#include "services/dialogs.h"
#include "services/help_viewer.h"
#include "pages/wizard/wizard_services.h"

namespace kelo {

namespace {

// The help icons' balloons.
constexpr HelpEntry<FtpHelpIcon> kHelpTexts[] = {
    {FtpHelpIcon::Server,
     {"This can be a domain name, IP Address, or FTP address.  This is required in order to make the connection.  "
      "You can get this information from your Internet Service Provider.",
      "FTP Server", MessageStyle::Information, ShadowLevel::Dark}},
    {FtpHelpIcon::ServerFolder,
     {"This is the default directory where pages are uploaded to your server referred to as the root folder.",
      "FTP Server Folder", MessageStyle::Information, ShadowLevel::Dark}},
    {FtpHelpIcon::SubFolder,
     {"This is the folder that you choose to upload your project into under the main root folder.",
      "FTP Subfolder", MessageStyle::Information, ShadowLevel::Dark}},
    {FtpHelpIcon::Remote,
     {"Working with your remote files you can rename, delete files & folders, make new directories, and move up "
      "directories.  Simply hover the buttons for a short description.",
      "Remote Files Help", MessageStyle::Information, ShadowLevel::Dark}},
    {FtpHelpIcon::Upload,
     {"The right arrow is for uploading selected files, left arrow for downloading files.  The icons below these "
      "arrows are for uploading specific tasks i.e. the generated pages, the database, your images files, etc.",
      "Uploading Help", MessageStyle::Information, ShadowLevel::Dark}},
};

}  // namespace

FtpPageLogic::FtpPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit,
                           InternetTransfer& transfer, FtpPageOptions options)
    : PageLogic(PageId::FTP, model, services, exit),
      options_(std::move(options)),
      session_(transfer, SessionServices{services.dialogs, services.inputs, options_.logFile},
               [this] { return ftpSessionSettings(m_, timeout_); }) {
  session_.setOnChange([this] { sessionChanged(); });
  // An edited setting (typed here or mirrored from the host test) makes the
  // last upload's badge stale.
  FtpPage& page = m_.frmFTP;
  for (TextBox* box : {&page.ftpServer, &page.ftpServerFolder, &page.ftpSubFolder, &page.ftpUserName,
                       &page.ftpPassword})
    box->onChange([this] { session_.hideBadge(); });
}

void FtpPageLogic::stopUpload() {
  if (!session_.busy()) return;
  stopping_ = true;
  changed();
  session_.stop();
  session_.transfer().cancel();
}

void FtpPageLogic::changed() {
  if (onChange_) onChange_();
}

void FtpPageLogic::sessionChanged() {
  const auto& display = session_.display();
  if (display.localFilesPanel) {
    localFilesPanel_ = true;
    session_.localFilesPanelShown();
  }
  if (display.localFilesRevision != localFilesRevision_) {
    localFilesRevision_ = display.localFilesRevision;
    local_.refresh();
  }
  if (!session_.busy()) stopping_ = false;
  changed();
}

bool FtpPageLogic::remoteListEnabled() const {
  return session_.loggedOn() && session_.display().remoteListEnabled;
}

void FtpPageLogic::activate() {
  session_.hideBadge();
  const GeneratePage& generate = m_.frmGenerate;
  local_.setDrive(generate.generateDrive.drive());
  if (!generate.generateDir.path().empty()) local_.setFolder(generate.generateDir.path());
  local_.refresh();
  changed();
}

void FtpPageLogic::changeDrive(const std::string& drive) {
  if (!local_.setDrive(drive))
    services_.dialogs.msgBox([] {
      auto box = messageBox("Error accessing selected drive.", MessageStyle::Critical, "FTP Info", ShadowLevel::Light);
      box.noPointer = true;
      return box;
    }());
  changed();
}

void FtpPageLogic::changeFolder(const std::string& folder) {
  // The folder list offers existing folders only; one gone meanwhile
  // leaves the browser where it was.
  local_.setFolder(folder);
  changed();
}

void FtpPageLogic::upOneDir() {
  local_.upOneDir();
  changed();
}

void FtpPageLogic::showLocalFiles() {
  localFilesPanel_ = true;
  changed();
}

void FtpPageLogic::showServerSetup() {
  localFilesPanel_ = false;
  changed();
}

void FtpPageLogic::showHelp(FtpHelpIcon icon) { showHelpText(services_.dialogs, kHelpTexts, icon); }

void FtpPageLogic::logOn() { session_.logOnClicked(); }

void FtpPageLogic::logOff() {
  if (!session_.ftpIdle(true)) return;
  session_.logOff();
}

void FtpPageLogic::uploadButton(FtpUploadButton button) {
  if (!session_.ftpIdle(true)) return;
  const UploadPlan p = plan();
  // The progress goes back to 0 when the job has ended (or at once when
  // none applies).
  auto reset = [this](bool) { session_.resetProgress(); };
  switch (button) {
    case FtpUploadButton::Pages:
      return session_.uploadPages(p, reset);
    case FtpUploadButton::HtmlArea:
      if (p.htmlAreaWanted) return session_.uploadHtmlArea(p, reset);
      break;
    case FtpUploadButton::Database:
      if (p.accessProject) return session_.uploadDatabase(p, reset);
      break;
    case FtpUploadButton::Pictures:
      if (!p.pictureField.empty()) return session_.prepareImageUpload(p, reset);
      break;
    case FtpUploadButton::Thumbnails:
      if (!p.thumbnailField.empty()) return session_.prepareThumbnailUpload(p, reset);
      break;
  }
  session_.resetProgress();
}

void FtpPageLogic::send(const std::vector<std::string>& selectedFiles) {
  session_.send(local_.folder(), selectedFiles);
}

void FtpPageLogic::receive(int index) { session_.receive(index, local_.folder()); }

void FtpPageLogic::upload(SessionDone done) {
  // A folder without the site would be "uploaded" with nothing of it sent,
  // or only what the project's own list names.
  if (options_.siteFiles && options_.siteFiles(local_.folder()).empty()) {
    services_.dialogs.msgBox(messageBox("The folder " + local_.folder() +
                                            " holds none of this project's pages: generate the site first.",
                                        MessageStyle::Exclamation, "FTP Upload", ShadowLevel::Darker));
    if (done) done(false);
    return;
  }
  stopping_ = false;
  session_.uploadSite(plan(), std::move(done));
}

// The whole site the folder holds, whether or not this session generated
// it, then what else the project's own list names.
UploadPlan FtpPageLogic::plan() const {
  UploadPlan p = ftpUploadPlan(m_, local_.folder(), options_.htmlAreaManifest);
  if (!options_.siteFiles) return p;
  std::vector<std::string> files = options_.siteFiles(p.localFolder);
  for (const auto& name : p.uploadList)
    if (std::find(files.begin(), files.end(), name) == files.end()) files.push_back(name);
  p.uploadList = std::move(files);
  return p;
}

void FtpPageLogic::leave(PageId to, bool clearErrors) {
  // A job between two of its commands: leaving would close the session
  // under it.
  if (session_.busy()) {
    session_.ftpIdle(true);
    return;
  }
  if (session_.loggedOn()) {
    auto question = messageBox(
        "This will close the current FTP session.  You will need to log in again if you wish to FTP.   If you want "
        "to close the connection and continue then click yes.",
        MessageStyle::YesNo | MessageStyle::Critical, "FTP Info", ShadowLevel::Soft);
    if (services_.dialogs.msgBox(question) != MessageButton::Yes) return;
    session_.logOff([this, to, clearErrors](bool) {
      if (clearErrors) m_.frmFTP.ftpErrors.setText("");
      showPage(to);
    });
    return;
  }
  showPage(to);
}

void FtpPageLogic::back() { leave(PageId::Generate, true); }

void FtpPageLogic::next() { leave(PageId::Save, false); }

bool FtpPageLogic::settleBeforeClose() {
  // A second Close waits for the log-off the first one started; a log-off
  // that failed (its code threw) left the session idle, and starts again.
  if (closing_ && session_.busy()) return false;
  closing_ = false;
  // A job under way: it stops after the command the server is carrying out
  // (the file being sent), then the session logs off once. Logging off at
  // once would close the session under the job, whose next command would
  // log on again.
  if (session_.busy()) {
    auto question = messageBox(
        "An upload is still running.   It will stop after the file being sent, and the FTP session will be closed.   "
        "Do you want to stop it and close Kelo?",
        MessageStyle::YesNo | MessageStyle::Question, "FTP Info", ShadowLevel::Soft);
    question.noPointer = true;
    if (services_.dialogs.msgBox(question) != MessageButton::Yes) return false;
    closing_ = true;
    session_.stop();
    session_.logOff([this](bool) { exitWizard(); });
    return false;
  }
  if (session_.loggedOn()) {
    services_.dialogs.msgBox(messageBox(
        "It appears that you are still logged on.   The log off procedure has been started and will take a few "
        "moments.",
        MessageStyle::Critical, "Logged On", ShadowLevel::Soft));
    closing_ = true;
    session_.logOff([this](bool) { exitWizard(); });
    return false;
  }
  return true;
}

void FtpPageLogic::exitWizard() {
  closing_ = false;
  leaveWizard();
}

}  // namespace kelo
