/*
 * Finds the secret key for a generated site. siteKeyFor first looks through the folder's
 * connection includes, using siteKeyIn, and then through the per-scope list in the user's data
 * folder. Only if both hold no key does it call newSiteKey, and it appends the new key to that
 * list so the next run for the same scope finds it.
 */
#include "generate/site_key.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <vector>

#include "base/app_paths.h"
#include "base/atomic_file.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A file that cannot be opened gives empty text, in which siteKeyIn
// finds nothing.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool isConnectInclude(const fs::path& path) {
  const std::string name = path.filename().string();
  // The name must be longer than the ending, so a file named only "_connect.php" is not taken.
  for (const std::string_view ending : {"_connect.php", "_connect.asp"}) {
    if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
      return true;
  }
  return false;
}

}  // namespace

std::optional<SiteKey> siteKeyIn(std::string_view includeText) {
  // PHP: $KeloSiteKey = '...'; ASP: keloSiteKey = "..."
  static const std::regex line(R"~([Kk]eloSiteKey = ['"]([0-9a-f]{64})['"])~");
  std::match_results<std::string_view::const_iterator> found;
  if (!std::regex_search(includeText.begin(), includeText.end(), found, line)) return std::nullopt;
  return found[1].str();
}

SiteKey siteKeyFor(const fs::path& outputDir, const std::string& ownInclude, const std::string& loginScope) {
  std::vector<fs::path> includes{outputDir / ownInclude};
  const std::string extension = fs::path(ownInclude).extension().string();
  includes.push_back(outputDir / ("admin_connect" + extension));
  std::vector<fs::path> others;
  std::error_code ec;
  for (fs::directory_iterator it(outputDir, ec), end; !ec && it != end; it.increment(ec))
    if (isConnectInclude(it->path())) others.push_back(it->path());
  // Sorting makes the order in which other projects' includes are tried the same on every run,
  // whatever order the directory lists them in.
  std::sort(others.begin(), others.end());
  includes.insert(includes.end(), others.begin(), others.end());
  for (const fs::path& include : includes) {
    if (const auto key = siteKeyIn(fileText(include))) return *key;
  }
  // One line a scope: the scope, a blank and its key.
  const fs::path kept = userDataDir() / "site_keys";
  const std::string keptText = fileText(kept);
  std::istringstream lines(keptText);
  for (std::string line; std::getline(lines, line);) {
    // A line matches when it is the scope, one blank and 64 characters. For the scope "db1", that
    // is 3 + 1 + 64 = 68 characters, which is 3 + 65.
    if (line.size() == loginScope.size() + 65 && line.compare(0, loginScope.size(), loginScope) == 0 &&
        line[loginScope.size()] == ' ')
      return line.substr(loginScope.size() + 1);
  }
  SiteKey key = newSiteKey();
  // A key that cannot be kept (owner-only, as it is a secret) still serves
  // this run's folder.
  fs::create_directories(kept.parent_path(), ec);
  // The earlier text is written again with the new line appended, so other scopes' keys stay.
  writeFileAtomically(kept.string(), keptText + loginScope + " " + key + "\n");
  return key;
}

SiteKey newSiteKey() {
  unsigned char bytes[32] = {};
  std::ifstream random("/dev/urandom", std::ios::binary);
  if (!random.read(reinterpret_cast<char*>(bytes), sizeof bytes)) {
    // No such device: the library's random source, which is the system's
    // own where it has one.
    std::random_device device;
    for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
  }
  static const char* hex = "0123456789abcdef";
  SiteKey key;
  for (const unsigned char byte : bytes) {
    // The high nibble comes first, so the byte 0xa7 gives "a7" and 32 bytes make 64 digits.
    key += hex[byte >> 4];
    key += hex[byte & 15];
  }
  return key;
}

}  // namespace kelo
