#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// Number of "../" groups a server folder climbs: 0 when it holds none, else
// one per group found while dropping three characters at a time.
int countChar(std::string_view initString);

// The text without its first / last `length` characters; "" for a length of
// 0 or an empty text, the text unchanged when shorter than `length` or for a
// negative length.
std::string removeStrLeft(std::string_view text, int length);
std::string removeStrRight(std::string_view text, int length);

// The pieces of a path cut at `delimiter`: one leading delimiter dropped, a
// missing final one added; two delimiters in a row give an empty piece. An
// empty text gives no pieces.
std::vector<std::string> strSplit(std::string_view text, char delimiter);

// The pieces of a "/"-separated folder, empty pieces dropped.
std::vector<std::string> folderPieces(std::string_view folder);

// The relative walk from one folder to another, both given by their pieces
// below a common base: a ".." for each piece left, then the pieces entered
// ("../popups" from htmlarea/images to htmlarea/popups); "" when they match.
std::string walkBetween(const std::vector<std::string>& from, const std::vector<std::string>& to);

// True for a bare file or folder name a remote listing or a project may
// hand us: not empty, no "/" or "\", not "." or "..", no CR, LF or NUL.
bool isBareName(std::string_view name);

}  // namespace kelo
