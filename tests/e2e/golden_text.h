// The golden copies of generated sites (tests/fixtures/golden): what varies
// between machines and runs in a generated file put back to the fixed
// placeholders the copies hold, and how a site is compared with them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace kelo::testing {

// What one run's files hold in place of the placeholders.
struct GoldenRun {
  std::string root;      // the folder holding the project and the site
  std::string server;    // "host:port" of the database server
  std::string database;
  std::string password;
  std::string user;
  std::string runToken;  // the table name and eight hex digits of the application's identity
};

inline std::string goldenFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void goldenReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The site's files, as paths relative to it, sorted.
inline std::vector<std::string> goldenFilesUnder(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  if (!std::filesystem::is_directory(dir)) return names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) names.push_back(std::filesystem::relative(entry.path(), dir).generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

// The site's secret, made anew for every new folder.
inline std::string goldenSiteKeyMasked(const std::string& text) {
  static const std::regex siteKey("([Kk]eloSiteKey = ['\"])[0-9a-f]{64}");
  return std::regex_replace(text, siteKey, "$1@SITEKEY@");
}

// The generated text with what differs between machines and runs fixed.
inline std::string goldenNormalized(std::string text, const GoldenRun& run) {
  goldenReplaceAll(text, run.root, "@ROOT@");
  goldenReplaceAll(text, run.server, "@SERVER@");
  // The ASP pages' ODBC line names the host and the port apart.
  if (const auto colon = run.server.rfind(':'); colon != std::string::npos)
    goldenReplaceAll(text, "Server=" + run.server.substr(0, colon) + ";Port=" + run.server.substr(colon + 1) + ";",
                     "Server=@HOST@;Port=@PORT@;");
  goldenReplaceAll(text, run.database, "@DATABASE@");
  // The password as an ODBC value in braces ("}" doubled), then as it is.
  std::string braced = "{";
  for (char c : run.password) braced += c == '}' ? std::string("}}") : std::string(1, c);
  goldenReplaceAll(text, braced + "}", "@PASSWORD@");
  goldenReplaceAll(text, run.password, "@PASSWORD@");
  goldenReplaceAll(text, "'" + run.user + "'", "'@USER@'");
  goldenReplaceAll(text, "\"" + run.user + "\"", "\"@USER@\"");
  goldenReplaceAll(text, "=" + run.user + ";", "=@USER@;");
  // The login side's session keys end in digits made from the server and
  // the database.
  static const std::regex loginKey("((keloLogin|SSS|whereclause|total_results|allRecords)_[a-z_]*?)_[0-9a-f]{16}(?![0-9a-f])");
  text = std::regex_replace(text, loginKey, "$1_@LOGINKEY@");
  // The session cookie's name: the login keys' digits, or without a login
  // digits made from the run token.
  static const std::regex sessionName("keloSessionName\\('kelo_[0-9a-f]{16}'\\)");
  text = std::regex_replace(text, sessionName, "keloSessionName('kelo_@SESSION@')");
  if (!run.runToken.empty()) text = std::regex_replace(text, std::regex(run.runToken + "(?![A-Za-z0-9_])"), "@RUNTOKEN@");
  return goldenSiteKeyMasked(std::move(text));
}

// The run token is the table name and eight hex digits of the application's
// identity (its folder among them): the most frequent such name in the
// site's pages.
inline std::string goldenRunToken(const std::filesystem::path& site, const std::string& table) {
  std::map<std::string, int> tokens;
  const std::regex tokenPattern(std::string("\\b") + table + "_[0-9a-f]{8}\\b");
  for (const auto& name : goldenFilesUnder(site)) {
    const std::string text = goldenFileText(site / name);
    for (std::sregex_iterator it(text.begin(), text.end(), tokenPattern), end; it != end; ++it) ++tokens[it->str()];
  }
  std::string runToken;
  int uses = 0;
  for (const auto& [token, count] : tokens)
    if (count > uses) std::tie(runToken, uses) = std::tie(token, count);
  return runToken;
}

// Where two texts part: the first differing line of each, to find a change
// quickly; empty when they are equal.
inline std::string goldenFirstDifference(const std::string& got, const std::string& want) {
  if (got == want) return "";
  std::istringstream a(got), b(want);
  std::string la, lb;
  int line = 0;
  while (true) {
    ++line;
    const bool moreA = static_cast<bool>(std::getline(a, la));
    const bool moreB = static_cast<bool>(std::getline(b, lb));
    if (la != lb || moreA != moreB) break;
    if (!moreA) break;
  }
  return "line " + std::to_string(line) + ":\n  generated: " + la + "\n  kept:      " + lb;
}

}  // namespace kelo::testing
