#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "publish/listing.h"

namespace kelo {

// Which of a site's files an upload job sends. Each file is named by its
// path below the remote project folder ("dogs_menu.php",
// "htmlarea/images/ed_copy.gif", "../data/dogs.mdb"); the job asks once the
// server has listed the file's folder, and tells after the listing that
// follows the sends what the server holds of each file that went.
class SendFilter {
 public:
  virtual ~SendFilter() = default;
  // False when the server holds the file as it was last sent and the local
  // file is the same still. `listed`: the server's entry for it, nullptr
  // when the listing has none.
  virtual bool wanted(const std::string& sitePath, const std::string& localPath, const RemoteEntry* listed) = 0;
  // The server took the whole file (`size` bytes), before any listing: what
  // a run stopped after it keeps, so the next one does not send it again.
  virtual void arrived(const std::string& sitePath, std::uintmax_t size) = 0;
  // The file went whole; `listed`: its entry in the listing after it.
  virtual void sent(const std::string& sitePath, const RemoteEntry* listed) = 0;
  // Its send failed or was cut short: the server may hold none of it, or
  // part (where a file goes straight to its name).
  virtual void cut(const std::string& sitePath) = 0;
};

// A file's path below the remote project folder: the folder's pieces (".."
// kept) and the name, joined by "/".
std::string sitePath(std::string_view folder, std::string_view name);

}  // namespace kelo
