// How the upload jobs send one folder's files: every file, or with the
// plan's filter only those the server does not hold as last sent, the
// server's sizes and times of those that went told to the filter after.
#include <filesystem>
#include <unordered_map>

#include "publish/upload_jobs.h"

namespace kelo {
namespace {

// Up to this many files sent into a folder are asked for by name afterwards
// (on the control connection); more, by listing the folder again.
constexpr std::size_t kFactsByName = 32;

// A listing's files by name, for a folder of many.
std::unordered_map<std::string, const RemoteEntry*> listedFiles(const std::vector<RemoteEntry>& entries) {
  std::unordered_map<std::string, const RemoteEntry*> files;
  for (const auto& entry : entries)
    if (!entry.folder) files.emplace(entry.name, &entry);
  return files;
}

const RemoteEntry* entryOf(const std::unordered_map<std::string, const RemoteEntry*>& files, const std::string& name) {
  const auto it = files.find(name);
  return it == files.end() ? nullptr : it->second;
}

}  // namespace

void UploadJobs::sendFiles(const std::shared_ptr<const UploadPlan>& plan, std::vector<FileSend> files) {
  auto all = std::make_shared<const std::vector<FileSend>>(std::move(files));
  if (!plan->filter) {
    std::vector<std::size_t> every(all->size());
    for (std::size_t i = 0; i < every.size(); ++i) every[i] = i;
    return putAndRecord(plan, all, std::move(every));
  }
  // The folder as the server holds it now decides: the listing the walk
  // took, when it is of this folder, else one of its own.
  s_.action([this, plan, all] {
    if (!s_.listedHere()) s_.listFolder();
    s_.action([this, plan, all] { putAndRecord(plan, all, wantedOf(*plan, *all)); });
  });
}

std::vector<std::size_t> UploadJobs::wantedOf(const UploadPlan& plan, const std::vector<FileSend>& files) {
  const auto listed = listedFiles(s_.listedEntries());
  std::vector<std::size_t> chosen;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (plan.filter->wanted(files[i].sitePath, files[i].localPath, entryOf(listed, files[i].remoteName))) {
      chosen.push_back(i);
    } else {
      s_.stepProgress();
    }
  }
  return chosen;
}

void UploadJobs::putAndRecord(const std::shared_ptr<const UploadPlan>& plan, FileSends files,
                              std::vector<std::size_t> chosen) {
  auto went = std::make_shared<std::vector<std::size_t>>();
  for (const std::size_t i : chosen) {
    const FileSend& file = (*files)[i];
    s_.command(putCommand(file.localPath, file.remoteName, file.ownerOnly), [this, plan, files, went, i](bool ok) {
      if (ok) went->push_back(i);
      // Recorded now: a run stopped before the listing below keeps it.
      if (ok && plan->filter) {
        std::error_code ec;
        const auto size = std::filesystem::file_size((*files)[i].localPath, ec);
        if (!ec) plan->filter->arrived((*files)[i].sitePath, size);
      } else if (plan->filter && !s_.lastCommandCancelled()) {
        // A send the server refused or that lost its connection; one a
        // stop abandoned took its side file away and left the live file
        // as it was.
        plan->filter->cut((*files)[i].sitePath);
      }
      // A send a stop ended leaves the stop's word on the status line.
      if (!(*files)[i].status.empty() && !s_.stopped()) s_.setStatus((*files)[i].status);
      s_.stepProgress();
    });
  }
  if (!plan->filter) {
    // One listing after the files: a listing per file would open a data
    // connection of its own between every two files.
    s_.action([this] { s_.requestListing(); });
    return;
  }
  s_.action([this, plan, files, went] {
    if (went->empty()) return;
    if (went->size() <= kFactsByName) {
      std::vector<std::string> names;
      for (const std::size_t i : *went) names.push_back((*files)[i].remoteName);
      s_.listFiles(std::move(names));
    } else {
      s_.listFolder();
    }
    s_.action([this, plan, files, went] {
      const auto listed = listedFiles(s_.listedEntries());
      for (const std::size_t i : *went)
        plan->filter->sent((*files)[i].sitePath, entryOf(listed, (*files)[i].remoteName));
    });
  });
}

}  // namespace kelo
