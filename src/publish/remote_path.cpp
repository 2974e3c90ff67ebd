#include "publish/remote_path.h"

#include "publish/ftp_command.h"

namespace kelo {

int countChar(std::string_view initString) {
  if (initString.find("../") == std::string_view::npos) return 0;
  int count = 1;
  std::string rest(initString);
  for (;;) {
    rest = removeStrLeft(rest, 3);
    if (rest.find("../") == std::string::npos) return count;
    ++count;
  }
}

std::string removeStrLeft(std::string_view text, int length) {
  if (length == 0 || text.empty()) return {};
  if (length < 0 || text.size() < static_cast<std::size_t>(length)) return std::string(text);
  return std::string(text.substr(static_cast<std::size_t>(length)));
}

std::string removeStrRight(std::string_view text, int length) {
  if (length == 0 || text.empty()) return {};
  if (length < 0 || text.size() < static_cast<std::size_t>(length)) return std::string(text);
  return std::string(text.substr(0, text.size() - static_cast<std::size_t>(length)));
}

std::vector<std::string> strSplit(std::string_view text, char delimiter) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  std::string buffer(text);
  if (buffer.back() != delimiter) buffer += delimiter;
  if (buffer.front() == delimiter) buffer.erase(0, 1);
  std::string piece;
  for (const char c : buffer) {
    if (c == delimiter) {
      pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  return pieces;
}

bool isBareName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos && !breaksCommandLine(name);
}

std::vector<std::string> folderPieces(std::string_view folder) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start <= folder.size()) {
    auto end = folder.find('/', start);
    if (end == std::string_view::npos) end = folder.size();
    if (end > start) pieces.emplace_back(folder.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::string walkBetween(const std::vector<std::string>& from, const std::vector<std::string>& to) {
  std::size_t common = 0;
  while (common < from.size() && common < to.size() && from[common] == to[common]) ++common;
  std::string path;
  for (std::size_t i = common; i < from.size(); ++i) path += "../";
  for (std::size_t i = common; i < to.size(); ++i) path += to[i] + "/";
  return path;
}

}  // namespace kelo
