#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// Entries of a remote folder from the server's MLSD or LIST reply: one per
// file or folder, a folder's name followed by "/", without "." and "..";
// names keep their blanks.
std::vector<std::string> parseMlsd(std::string_view reply);
std::vector<std::string> parseList(std::string_view reply);

// The DIR reply the FTP page reads: every entry followed by CR LF.
std::string listingReply(const std::vector<std::string>& entries);

// The entries of a DIR reply as the page takes them: a CR ends a line, LF is
// skipped, a blank line adds nothing and text after the last CR is dropped.
std::vector<std::string> splitListingReply(std::string_view reply);

}  // namespace kelo
