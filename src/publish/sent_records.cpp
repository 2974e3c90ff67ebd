#include "publish/sent_records.h"

#include <sys/stat.h>

#include <charconv>
#include <chrono>
#include <fstream>

#include "base/atomic_file.h"
#include "base/backslash_escapes.h"
#include "base/line_io.h"
#include "base/text.h"
#include "publish/file_digest.h"
#include "publish/ftp_paths.h"
#include "publish/remote_path.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;

// The record's first line; a file without it is not read.
constexpr const char* kHeader = "kelo sent record 1";

// A field of a line: its tab, line end and backslash escaped.
std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out(1);
  for (const char c : line) {
    if (c == '\t') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// A local file's size and time of its last change as its digest was taken,
// kept in the record for whoever reads it; "" for a file changed within the
// last seconds.
std::string localStamp(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  const auto changed = std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
  if (std::chrono::system_clock::now().time_since_epoch() - changed < std::chrono::seconds(2)) return {};
  return std::to_string(info.st_size) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
         std::to_string(info.st_mtim.tv_nsec);
}

std::string joinedPieces(std::string_view folder) {
  std::string out;
  for (const auto& piece : folderPieces(folder)) out += (out.empty() ? "" : "/") + piece;
  return out;
}

}  // namespace

std::string sitePath(std::string_view folder, std::string_view name) {
  const std::string base = joinedPieces(folder);
  return base.empty() ? std::string(name) : base + "/" + std::string(name);
}

std::string sentRecordSite(const SessionSettings& s) {
  return escaped(lowerAscii(hostPart(s.server))) + "\t" + escaped(s.userName) + "\t" +
         escaped(joinedPieces(s.serverFolder)) + "\t" + escaped(joinedPieces(s.subFolder));
}

fs::path sentRecordFile(const fs::path& project) {
  fs::path file = project;
  return file.replace_extension(".published");
}

SentRecord SentRecord::read(fs::path file) {
  SentRecord record;
  record.file_ = std::move(file);
  std::ifstream in(record.file_, std::ios::binary);
  std::string line;
  if (!in || !readLine(in, line) || line != kHeader) return record;
  Files* files = nullptr;
  while (readLine(in, line)) {
    if (line.rfind("site\t", 0) == 0) {
      files = &record.sites_[line.substr(5)];
      continue;
    }
    const auto f = fields(line);
    if (!files || f.size() != 6 || f[0] != "file") continue;
    SentFile sent{f[2], std::nullopt, unescapeBackslashes(f[4]), f[5] == "-" ? std::string() : f[5]};
    if (f[3] != "-") {
      std::uintmax_t size = 0;
      const char* end = f[3].data() + f[3].size();
      const auto [stop, error] = std::from_chars(f[3].data(), end, size);
      if (error != std::errc() || stop != end) continue;  // a line spoilt: the file is sent again
      sent.size = size;
    }
    (*files)[unescapeBackslashes(f[1])] = std::move(sent);
  }
  return record;
}

SentRecords::SentRecords(std::string site, bool sendAll) : site_(std::move(site)), sendAll_(sendAll) {}

void SentRecords::addProject(SentRecord record, const std::vector<std::string>& sitePaths) {
  record.owns_.insert(sitePaths.begin(), sitePaths.end());
  const std::size_t index = records_.size();
  records_.push_back(std::move(record));
  for (const auto& path : records_.back().owns_) owners_[path].push_back(index);
}

void SentRecords::setEntry(SentRecord& record, const std::string& sitePath, const SentFile& file) {
  SentFile& entry = record.sites_[site_][sitePath];
  if (entry.digest != file.digest || entry.size != file.size || entry.modified != file.modified)
    record.changed_ = true;
  entry = file;
  record.touched_[sitePath] = file;
}

void SentRecords::eraseEntry(SentRecord& record, const std::string& sitePath) {
  if (record.sites_[site_].erase(sitePath)) record.changed_ = true;
  record.touched_[sitePath] = std::nullopt;
}

bool SentRecords::vouches(const SentFile& file, const std::string& digest, const RemoteEntry& listed) {
  if (file.digest != digest || listed.folder) return false;
  // A server that tells neither size nor time cannot show that it still
  // holds what was sent.
  if (!listed.size && listed.modified.empty()) return false;
  // A file recorded as it arrived, before any listing, has no time yet: its
  // size stands for it.
  if (file.modified.empty()) return listed.size && file.size == listed.size;
  return (!listed.size || file.size == listed.size) && (listed.modified.empty() || file.modified == listed.modified);
}

std::optional<SentRecords::Digest> SentRecords::readDigest(const std::string& localPath) {
  // The bytes are read every run: an edit can keep the file's size and
  // time (a copy tool, "touch -r"), and a digest costs little beside a send.
  Digest digest{{}, localStamp(localPath)};
  const auto read = fileDigest(localPath);
  if (!read) return std::nullopt;
  digest.digest = *read;
  return digest;
}

void SentRecords::readAhead(std::vector<std::string> localPaths) {
  ahead_ = std::async(std::launch::async, [paths = std::move(localPaths)] {
    Digests digests;
    for (const auto& path : paths)
      digests.emplace(std::filesystem::path(path).lexically_normal().string(), readDigest(path));
    return digests;
  });
}

std::optional<SentRecords::Digest> SentRecords::digestOf(const std::string& localPath) {
  if (ahead_.valid()) readAhead_ = ahead_.get();
  // Each taken once: a file asked for again is read again.
  const auto it = readAhead_.find(std::filesystem::path(localPath).lexically_normal().string());
  if (it == readAhead_.end()) return readDigest(localPath);
  auto digest = std::move(it->second);
  readAhead_.erase(it);
  return digest;
}

bool SentRecords::wanted(const std::string& sitePath, const std::string& localPath, const RemoteEntry* listed) {
  const auto owners = owners_.find(sitePath);
  if (owners == owners_.end()) return true;
  const auto digest = digestOf(localPath);
  // A file that cannot be read is sent: the send says why it fails.
  if (!digest) return true;
  digests_[sitePath] = *digest;
  if (!sendAll_ && listed) {
    for (const std::size_t index : owners->second) {
      const auto site = records_[index].sites_.find(site_);
      if (site == records_[index].sites_.end()) continue;
      const auto it = site->second.find(sitePath);
      if (it == site->second.end() || !vouches(it->second, digest->digest, *listed)) continue;
      SentFile same = it->second;
      same.local = digest->local;
      if (same.modified.empty()) same.modified = listed->modified;
      for (const std::size_t other : owners->second) setEntry(records_[other], sitePath, same);
      unchanged_.insert(localPath);
      return false;
    }
  }
  // The entry stays until the send is cut or done: a run that stops or
  // drops before the file's turn leaves the record as it was, and the
  // listing decides again next time.
  return true;
}

void SentRecords::cut(const std::string& sitePath) {
  // The server may hold part of it (where a file goes straight to its
  // name) or none: no record vouches for it any more.
  if (const auto owners = owners_.find(sitePath); owners != owners_.end())
    for (const std::size_t index : owners->second) eraseEntry(records_[index], sitePath);
}

void SentRecords::arrived(const std::string& sitePath, std::uintmax_t size) {
  const auto digest = digests_.find(sitePath);
  const auto owners = owners_.find(sitePath);
  if (digest == digests_.end() || owners == owners_.end()) return;
  for (const std::size_t index : owners->second)
    setEntry(records_[index], sitePath, SentFile{digest->second.digest, size, {}, digest->second.local});
}

void SentRecords::sent(const std::string& sitePath, const RemoteEntry* listed) {
  const auto digest = digests_.find(sitePath);
  const auto owners = owners_.find(sitePath);
  if (!listed || listed->folder || digest == digests_.end() || owners == owners_.end()) return;
  for (const std::size_t index : owners->second)
    setEntry(records_[index], sitePath,
             SentFile{digest->second.digest, listed->size, listed->modified, digest->second.local});
}

std::vector<fs::path> SentRecords::save() const {
  std::vector<fs::path> failed;
  for (const SentRecord& record : records_) {
    // A record that differs in its stamps alone is left: its files are
    // read once more next time.
    if (!record.changed_) continue;
    // The file as it is now, with this run's entries put in: an entry this
    // run did not touch (another site's, another language's, a file not
    // reached before a stop) stays as written, whoever wrote it meanwhile.
    SentRecord now = SentRecord::read(record.file_);
    auto& files = now.sites_[site_];
    for (const auto& [path, entry] : record.touched_) {
      if (entry) {
        files[path] = *entry;
      } else {
        files.erase(path);
      }
    }
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [site, siteFiles] : now.sites_) {
      if (siteFiles.empty()) continue;
      text += "site\t" + site + "\n";
      for (const auto& [path, file] : siteFiles)
        text += "file\t" + escaped(path) + "\t" + file.digest + "\t" +
                (file.size ? std::to_string(*file.size) : std::string("-")) + "\t" + escaped(file.modified) + "\t" +
                (file.local.empty() ? std::string("-") : file.local) + "\n";
    }
    // Written whole under another name and renamed over the record, so a
    // stop at any moment leaves the old record or the new one. Not synced:
    // a record lost only makes the next run send its files.
    if (writeFileAtomically(record.file_.string(), text, false) != 0) failed.push_back(record.file_);
  }
  return failed;
}

}  // namespace kelo
