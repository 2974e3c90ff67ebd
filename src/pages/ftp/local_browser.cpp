#include "pages/ftp/local_browser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/text.h"

namespace kelo {

namespace fs = std::filesystem;

std::string parentFolder(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  // The root keeps its "/"; any other folder loses it.
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::vector<std::string> localFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // Stepped with an error code: a folder that turns unreadable midway
  // lists what was read.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    names.push_back(std::move(name));
  }
  auto folded = [](const std::string& text) { return lowerAscii(text); };
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    const auto fa = folded(a), fb = folded(b);
    return fa != fb ? fa < fb : a < b;
  });
  return names;
}

namespace {

bool readableFolder(const std::string& folder) {
  std::error_code ec;
  if (folder.empty() || !fs::is_directory(folder, ec)) return false;
  fs::directory_iterator it(folder, ec);
  return !ec;
}

}  // namespace

bool LocalBrowser::setDrive(const std::string& drive) {
  drive_ = drive;
  return setFolder(drive);
}

bool LocalBrowser::setFolder(const std::string& folder) {
  if (!readableFolder(folder)) return false;
  folder_ = folder;
  refresh();
  return true;
}

void LocalBrowser::upOneDir() {
  if (folder_ == drive_) return;
  const std::string up = parentFolder(folder_);
  if (!up.empty()) setFolder(up);
}

void LocalBrowser::refresh() { files_ = localFileNames(folder_); }

}  // namespace kelo
