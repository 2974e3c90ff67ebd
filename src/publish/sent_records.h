#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "publish/send_filter.h"
#include "publish/session_settings.h"

namespace kelo {

// What earlier publishes sent, kept beside each project in a record file
// (sentRecordFile): for each site (server, user and folders) the project's
// files with the digest of what was sent and the size and time the server
// listed for each afterwards. A file is left alone only when its digest is
// the one recorded and the server lists it with the recorded size and time
// (one of them at least being listed); anything else sends it, so a changed
// local file, a file gone from the server or changed there is never missed.
// A run of several projects keeps each project's files in its own record;
// a file they share is judged by any record that vouches for it, and
// recorded in all. An entry changes only when its file is sent, cut short
// or found unchanged: the files of the other language's pages, and those a
// stopped run did not reach, keep theirs.
// One project's record file as read: for each site, each file's entry.
class SentRecord {
 public:
  // What the file holds; a file that is missing or not a record counts as
  // empty, a line spoilt as missing. Safe on any thread.
  static SentRecord read(std::filesystem::path file);

 private:
  friend class SentRecords;
  struct SentFile {
    std::string digest;
    std::optional<std::uintmax_t> size;
    std::string modified;
    std::string local;  // the local file's size and time as hashed (localStamp); "": none
  };
  using Files = std::map<std::string, SentFile>;
  std::filesystem::path file_;
  std::map<std::string, Files> sites_;
  std::set<std::string> owns_;
  // The entries of the run's site this run set (or took away: none), which
  // are all it changes in the file.
  std::map<std::string, std::optional<SentFile>> touched_;
  // What it says of the server differs from the file: it is written again.
  bool changed_ = false;
};

class SentRecords final : public SendFilter {
 public:
  // `site`: sentRecordSite of the run's connection. With `sendAll` every
  // file is wanted, and what goes is recorded all the same.
  SentRecords(std::string site, bool sendAll);

  // A project of the run: its record (read with SentRecord::read) and the
  // site paths of its files.
  void addProject(SentRecord record, const std::vector<std::string>& sitePaths);
  void addProject(std::filesystem::path recordFile, const std::vector<std::string>& sitePaths) {
    addProject(SentRecord::read(std::move(recordFile)), sitePaths);
  }

  // Starts taking the digests of these local files on a thread of its own,
  // while the run logs on and lists the server's folders; wanted() takes
  // each from there (read again when it was not among them).
  void readAhead(std::vector<std::string> localPaths);

  bool wanted(const std::string& sitePath, const std::string& localPath, const RemoteEntry* listed) override;
  void arrived(const std::string& sitePath, std::uintmax_t size) override;
  void sent(const std::string& sitePath, const RemoteEntry* listed) override;
  void cut(const std::string& sitePath) override;

  // The local paths of the files left alone, as the job named them.
  const std::set<std::string>& unchanged() const { return unchanged_; }
  // Writes each project's record whose word on the server changed: the
  // file as it stands then, with the entries this run set or took away
  // (every other entry, of any site, as it was); the record files that
  // could not be written.
  std::vector<std::filesystem::path> save() const;

 private:
  using SentFile = SentRecord::SentFile;
  // A digest and the local stamp it was taken under.
  struct Digest {
    std::string digest;
    std::string local;
  };
  using Digests = std::map<std::string, std::optional<Digest>>;  // by local path, made normal
  // The digest of a file's bytes; nothing when it can't be read.
  static std::optional<Digest> readDigest(const std::string& localPath);
  std::optional<Digest> digestOf(const std::string& localPath);
  static bool vouches(const SentFile& file, const std::string& digest, const RemoteEntry& listed);
  // A record's entry for the run's site set or taken away, the record
  // marked changed when what it says of the server differs.
  void setEntry(SentRecord& record, const std::string& sitePath, const SentFile& file);
  void eraseEntry(SentRecord& record, const std::string& sitePath);

  std::string site_;
  bool sendAll_;
  std::vector<SentRecord> records_;
  std::map<std::string, std::vector<std::size_t>> owners_;  // site path: the records that own it
  std::map<std::string, Digest> digests_;                   // site path: the digest of what is sent
  std::set<std::string> unchanged_;
  std::future<Digests> ahead_;  // readAhead's, until the first wanted()
  Digests readAhead_;
};

// The site a record keeps its files under: the server's host (and port),
// the user and the server and sub folders of the connection.
std::string sentRecordSite(const SessionSettings& settings);

// The record file beside a project file: its name with ".published".
std::filesystem::path sentRecordFile(const std::filesystem::path& project);

}  // namespace kelo
