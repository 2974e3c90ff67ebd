/*
 * Helpers for the curl FTP transfer that turn paths and server replies into what it sends and
 * reads. They strip a URL to its host, fold a name into an absolute path, read the folder of a 257
 * reply, spell a path for a request URL, name the side file of an upload and find the last reply
 * code. They share no state. resolvePath always returns a path starting with "/", which is the
 * form urlPath reads from its second character on.
 */
#include "publish/ftp_paths.h"

#include <cctype>
#include <cstdlib>

namespace kelo {

std::string hostPart(std::string url) {
  if (const auto scheme = url.find("://"); scheme != std::string::npos) url.erase(0, scheme + 3);
  if (const auto slash = url.find('/'); slash != std::string::npos) url.erase(slash);
  if (const auto at = url.rfind('@'); at != std::string::npos) url.erase(0, at + 1);
  return url;
}

std::string resolvePath(const std::string& cwd, const std::string& name) {
  std::string joined = !name.empty() && name[0] == '/' ? name : cwd + "/" + name;
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The `<=` reads the piece after the last slash. A ".." at the root is dropped, so cwd "/a/b"
  // with "../c" gives "/a/c".
  while (start <= joined.size()) {
    auto end = joined.find('/', start);
    if (end == std::string::npos) end = joined.size();
    const std::string piece = joined.substr(start, end - start);
    if (piece == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!piece.empty() && piece != ".") {
      parts.push_back(piece);
    }
    start = end + 1;
  }
  std::string out;
  for (const auto& piece : parts) out += "/" + piece;
  return out.empty() ? "/" : out;
}

std::optional<std::string> pwdReply(const std::string& line) {
  if (line.rfind("257", 0) != 0) return std::nullopt;
  const auto open = line.find('"');
  if (open == std::string::npos) return std::nullopt;
  std::string folder;
  for (auto i = open + 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      if (i + 1 < line.size() && line[i + 1] == '"') {  // "" stands for one quote
        folder += '"';
        ++i;
        continue;
      }
      return folder;
    }
    folder += line[i];
  }
  return std::nullopt;
}

std::string urlPath(CURL* curl, const std::string& absolute, bool folder) {
  // "/x y" gives "%2Fx%20y".
  std::string out = "%2F";
  std::size_t start = 1;
  bool first = true;
  while (start < absolute.size()) {
    auto end = absolute.find('/', start);
    if (end == std::string::npos) end = absolute.size();
    const std::string piece = absolute.substr(start, end - start);
    char* escaped = curl_easy_escape(curl, piece.c_str(), static_cast<int>(piece.size()));
    out += (first ? "" : "/") + std::string(escaped ? escaped : "");
    curl_free(escaped);
    first = false;
    start = end + 1;
  }
  if (folder) out += "/";
  return out;
}

std::string sideName(const std::string& target) {
  const auto slash = target.rfind('/');
  // With no slash, npos+1 wraps to 0, so "a.html" becomes "kelo_part_a.html".
  return target.substr(0, slash + 1) + "kelo_part_" + target.substr(slash + 1);
}

int lastReplyCode(const std::vector<std::string>& replies) {
  for (auto it = replies.rbegin(); it != replies.rend(); ++it)
    if (it->size() >= 4 && std::isdigit(static_cast<unsigned char>((*it)[0])) && (*it)[3] == ' ')
      return std::atoi(it->substr(0, 3).c_str());
  return 0;
}

}  // namespace kelo
