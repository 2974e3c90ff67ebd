#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "publish/job_session.h"
#include "publish/send_filter.h"
#include "publish/upload_file.h"

namespace kelo {

// What an upload job sends, taken from the project when the job starts.
struct UploadPlan {
  std::string localFolder;                 // the local browser's folder
  std::vector<std::string> uploadList;     // the last run's files, in order
  std::vector<UploadFile> htmlAreaFiles;   // the editor's files with their folders
  bool htmlAreaWanted = false;             // some memo is edited as rich text
  bool accessProject = false;
  std::string databasePath;    // remote folder of the database, relative
  std::string databaseFile;    // its file name
  std::string databaseFolder;  // its local folder
  std::string pictureField;
  std::string picturesFolder;
  std::string thumbnailField;
  std::string thumbnailsFolder;
  // The page's boxes that tell how to pick the pictures on the page; a run
  // without a window says its own once.
  bool pictureInstructions = true;
  // Which files go (none: every file): the pages, the editor's files and
  // the database are each asked about once their folder is listed.
  std::shared_ptr<SendFilter> filter;
};

// The upload jobs of an FTP session: back to the remote project folder, a
// walk to the job's folder creating what is missing, and the job's files one
// after the other. Each job queues its steps on its session and returns; the
// session runs them, one command at a time, and ends the job with its
// closing step whatever happened before it. A job changes its session only
// through the session's job interface (job_session.h).
class UploadJobs {
 public:
  using Done = std::function<void(bool ok)>;

  explicit UploadJobs(JobSession& session) : s_(session) {}
  UploadJobs(const UploadJobs&) = delete;
  UploadJobs& operator=(const UploadJobs&) = delete;

  void uploadPages(const UploadPlan& plan, Done done);
  void uploadHtmlArea(const UploadPlan& plan, Done done);
  void uploadDatabase(const UploadPlan& plan, Done done);
  void prepareImageUpload(const UploadPlan& plan, Done done);
  void prepareThumbnailUpload(const UploadPlan& plan, Done done);
  // Logs on when needed, then every job that applies.
  void uploadSite(const UploadPlan& plan, Done done);
  // The last upload run's picture job made the pictures folder ready (and
  // the session stands in it).
  bool picturesFolderReady() const { return picturesReady_; }

 private:
  // One file of a folder, as a job sends it.
  struct FileSend {
    std::string localPath;
    std::string remoteName;
    std::string sitePath;  // below the remote project folder, for the filter
    bool ownerOnly = false;
    std::string status;  // shown once it is sent; none: the status stays
  };
  using FileSends = std::shared_ptr<const std::vector<FileSend>>;
  // Queues the sends of one folder's files and a listing after them: every
  // file, or with the plan's filter those it wants (asked on a listing
  // taken first), and it is told what the server lists of each that went.
  void sendFiles(const std::shared_ptr<const UploadPlan>& plan, std::vector<FileSend> files);
  // The files the plan's filter wants, asked on the session's last listing;
  // each other one steps the progress.
  std::vector<std::size_t> wantedOf(const UploadPlan& plan, const std::vector<FileSend>& files);
  // Queues the sends of the chosen files, then the sizes and times of those
  // that went, which the filter is told.
  void putAndRecord(const std::shared_ptr<const UploadPlan>& plan, FileSends files, std::vector<std::size_t> chosen);
  // One absolute change of folder back to the project folder, when the
  // session stands elsewhere.
  void moveToRoot();
  // Walks a relative path, creating each folder; `reached` is told false
  // when a folder could not be entered.
  void goToDir(const std::string& path, std::function<void(bool reached)> reached = {});
  void walkPieces(std::shared_ptr<std::vector<std::string>> pieces, std::size_t index,
                  std::function<void(bool)> reached);
  // The editor's files from the manifest entry `first` on, folder by folder.
  void sendHtmlAreaFolders(std::shared_ptr<const UploadPlan> plan, std::size_t first, std::vector<std::string> at);
  // Shows the local files and the remote folder the user uploads into by hand.
  void openFolderForUpload(const std::string& folder, const std::string& readyText, Done done);
  // Queues a job's closing step (finish, list usable, operation ended,
  // `done` told) and starts the queue.
  void endUploadJob(const std::string& success, const std::string& failure, Done done);

  JobSession& s_;
  bool picturesReady_ = false;
};

}  // namespace kelo
