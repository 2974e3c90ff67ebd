#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// One entry of a remote folder as the server listed it: its name, whether
// it is a folder, and the size and the time of its last change where the
// listing gives them (the time as the server wrote it: MLSD's digits, or
// LIST's month, day and time or year).
struct RemoteEntry {
  std::string name;
  bool folder = false;
  std::optional<std::uintmax_t> size;
  std::string modified;
  bool operator==(const RemoteEntry&) const = default;
};

// The entries of a remote folder from the server's MLSD or LIST reply,
// without "." and ".."; names keep their blanks.
std::vector<RemoteEntry> parseMlsdEntries(std::string_view reply);
std::vector<RemoteEntry> parseListEntries(std::string_view reply);

// The same entries by name, a folder's name followed by "/".
std::vector<std::string> parseMlsd(std::string_view reply);
std::vector<std::string> parseList(std::string_view reply);
std::vector<std::string> entryNames(const std::vector<RemoteEntry>& entries);

// The entry of a file of that name (not a folder's); nullptr when there is
// none.
const RemoteEntry* listedFile(const std::vector<RemoteEntry>& entries, std::string_view name);

// The DIR reply the FTP page reads: every entry followed by CR LF.
std::string listingReply(const std::vector<std::string>& entries);

// The entries of a DIR reply as the page takes them: a CR ends a line, LF is
// skipped, a blank line adds nothing and text after the last CR is dropped.
std::vector<std::string> splitListingReply(std::string_view reply);

}  // namespace kelo
