/*
 * Checks for a newer release. checkForUpdate fetches the version file into the cache folder, on a
 * worker thread when window events must keep running, then always reads it back from disk, so a
 * failed fetch falls back to the last stored copy. iniValue pulls four keys out of that text, and
 * compareVersions decides which sequence of message boxes the user sees.
 */
#include "startup/update_check.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <system_error>

#include "base/atomic_file.h"
#include "base/text.h"
#include "base/web_address.h"
#include "services/dialogs.h"
#include "services/settings_store.h"
#include "base/enum_names.h"

namespace kelo {

namespace {

namespace fs = std::filesystem;

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

struct VersionPart {
  std::string_view digits;
  std::string_view tail;
};

// Splits a part into its leading digits and the text after them. Leading zeros are removed and a
// lone zero becomes empty, so "0", "00" and a missing part all compare equal; "007b" gives digits
// "7" and tail "b".
VersionPart partOf(std::string_view part) {
  std::size_t n = 0;
  while (n < part.size() && std::isdigit(static_cast<unsigned char>(part[n]))) ++n;
  std::string_view digits = part.substr(0, n);
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits == "0") digits = {};
  return {digits, part.substr(n)};
}

// The n-th dot-separated part, empty past the end.
std::string_view nthPart(std::string_view v, std::size_t n) {
  // For "1.2.3" and n = 1 the first dot is skipped and "2" is returned; n = 3 finds no third dot
  // and gives empty.
  for (std::size_t i = 0; i < n; ++i) {
    const auto dot = v.find('.');
    if (dot == std::string_view::npos) return {};
    v.remove_prefix(dot + 1);
  }
  return v.substr(0, v.find('.'));
}

std::size_t partCount(std::string_view v) { return static_cast<std::size_t>(std::count(v.begin(), v.end(), '.')) + 1; }

int sign(int x) { return (x > 0) - (x < 0); }

// A file that cannot be opened reads as empty text, which checkForUpdate treats as nothing
// published.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The document, fetched beside the window when the caller lets events run.
std::optional<std::string> fetchDocument(const UpdateCheckEnv& env, const std::string& address) {
  if (!env.pause) return env.fetcher.fetch(address);
  // The lambda copies the address but holds env by reference, which stays valid because this
  // function waits for the result. Every 20 ms, pause lets window events run.
  auto pending = std::async(std::launch::async, [&env, address] { return env.fetcher.fetch(address); });
  while (pending.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) env.pause(0.02);
  return pending.get();
}

MessageAnswer ask(const UpdateCheckEnv& env, const std::string& prompt, MessageStyle style, const char* title) {
  MessageBoxRequest box = messageBox(prompt, style, title, ShadowLevel::Light);
  box.noPointer = true;
  return env.dialogs.msgBox(box);
}

}  // namespace

std::string updateSite(const SettingsStore& settings) {
  std::string site = getSetting(settings, "update", "site", kDefaultUpdateSite);
  if (site.empty()) site = std::string(kDefaultUpdateSite);
  if (site.back() != '/') site += '/';
  return site;
}

int compareVersions(std::string_view a, std::string_view b) {
  a = trimmed(a);
  b = trimmed(b);
  // Example: "1.10" against "1.9". Part 0 is equal; part 1 has digits "10" against "9", two digits
  // beat one, so the result is 1. "1.0" against "1" compares the missing part as empty digits and
  // gives 0.
  const std::size_t parts = std::max(partCount(a), partCount(b));
  for (std::size_t i = 0; i < parts; ++i) {
    const VersionPart x = partOf(nthPart(a, i));
    const VersionPart y = partOf(nthPart(b, i));
    // Numbers of any length: the longer digit string is the larger number.
    if (x.digits.size() != y.digits.size()) return x.digits.size() < y.digits.size() ? -1 : 1;
    if (const int c = x.digits.compare(y.digits); c != 0) return sign(c);
    // Equal numbers fall back to a byte-wise comparison of the tails, so "2a" is older than "2b"
    // and "2" older than "2a".
    if (const int c = x.tail.compare(y.tail); c != 0) return sign(c);
  }
  return 0;
}

std::string iniValue(std::string_view text, std::string_view section, std::string_view key) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  bool inSection = false;
  while (!text.empty()) {
    // Splits on either CR or LF, so a CR LF pair yields an empty line, which is skipped.
    const auto end = text.find_first_of("\r\n");
    std::string_view line = trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const auto close = line.find(']');
      // A header without a closing bracket, or one naming another section, ends the current
      // section.
      inSection = close != std::string_view::npos && equalIgnoringCase(trimmed(line.substr(1, close - 1)), section);
      continue;
    }
    const auto eq = line.find('=');
    if (!inSection || eq == std::string_view::npos || !equalIgnoringCase(trimmed(line.substr(0, eq)), key)) continue;
    std::string_view value = trimmed(line.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    // The first matching key in the section wins.
    return std::string(value.substr(0, 1023));
  }
  return {};
}

UpdateOutcome checkForUpdate(const UpdateCheckEnv& env) {
  const fs::path stored = env.cacheDir / std::string(kVersionFileName);
  // A failed fetch or write is silent: the earlier file, if any, answers.
  if (webAddress(env.site)) {
    if (const auto document = fetchDocument(env, env.site + std::string(kVersionFileName))) {
      std::error_code ec;
      fs::create_directories(env.cacheDir, ec);
      writeFileAtomically(stored.string(), *document);
    }
  }
  const std::string text = readFile(stored);
  const std::string published = iniValue(text, "Version", "Version");
  const std::string date = iniValue(text, "Version", "DOR");
  const std::string size = iniValue(text, "Version", "Filesize");
  const std::string news = iniValue(text, "Version", "Whatsnew");

  if (published.empty()) {
    // Nothing usable was ever fetched: that is no proof of being up to date.
    ask(env, "The update check could not be made.  Please check your Internet connection and try again later.",
        MessageStyle::Exclamation, "Version Warning");
    return UpdateOutcome::Unknown;
  }
  // A running version equal to or newer than the published one counts as up to date.
  if (compareVersions(env.currentVersion, published) >= 0) {
    ask(env, "You have the most recent version.", MessageStyle::Information, "Version Warning");
    return UpdateOutcome::UpToDate;
  }
  // Two Yes answers are needed before the browser opens; any other answer to either box declines.
  const MessageStyle yesNo = MessageStyle::Information | MessageStyle::YesNo;
  if (ask(env,
          "A new version was released on " + date + " and is " + size + ", would you like to see the new features?",
          yesNo, "New Version!") != MessageButton::Yes)
    return UpdateOutcome::Declined;
  if (ask(env, news + "    Do you wish to download this update?", yesNo, "New Version!") != MessageButton::Yes)
    return UpdateOutcome::Declined;
  env.urls.openUrl(env.site + std::string(kUpdateArchivePath));
  ask(env, "Downloading update to Kelo! directory.\r\nBe sure to close Kelo before installing this update",
      MessageStyle::Information, "Downloading Update");
  return UpdateOutcome::DownloadOpened;
}

std::ostream& operator<<(std::ostream& out, UpdateOutcome outcome) {
  return writeEnumName(out, outcome,
                       std::array<std::string_view, 4>{"Unknown", "UpToDate", "Declined", "DownloadOpened"});
}

}  // namespace kelo
