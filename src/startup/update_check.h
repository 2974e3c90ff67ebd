// The Load page's update button: the version the maker publishes, compared
// with the program's own, and the download of a newer one offered.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace kelo {

class Dialogs;
class SettingsStore;
class UrlOpener;

// Where the version file and the update archive are published unless the
// settings store names another site (section "update", key "site").
inline constexpr std::string_view kDefaultUpdateSite = "https://kelo.example.org/";
inline constexpr std::string_view kVersionFileName = "Version.inf";
inline constexpr std::string_view kUpdateArchivePath = "downloads/Kelo_update.zip";

// Fetches one document; nothing when it cannot (no connection, an HTTP
// error, too slow, too large, not http or https).
class DocumentFetcher {
 public:
  virtual ~DocumentFetcher() = default;
  virtual std::optional<std::string> fetch(const std::string& address) = 0;
};

// The site root from the settings store, ending with "/".
std::string updateSite(const SettingsStore& settings);

// Compares two version texts part by part between the dots: the leading
// digits of each part as a number, what follows them as text; a missing part
// counts as 0. Negative, 0 or positive as a is older, the same or newer.
int compareVersions(std::string_view a, std::string_view b);

// The value of key in [section] of an INI text, read as the platform's
// profile functions do: section and key ignore case, the value is trimmed,
// one pair of outer quotes is removed, and at most 1023 characters are kept.
// Empty when the section or key is missing.
std::string iniValue(std::string_view text, std::string_view section, std::string_view key);

struct UpdateCheckEnv {
  Dialogs& dialogs;
  UrlOpener& urls;
  DocumentFetcher& fetcher;
  std::string site;                    // ending with "/"
  std::filesystem::path cacheDir;      // receives Version.inf
  std::string currentVersion;
  // Waits while window events are delivered; when set, the fetch runs
  // beside the window instead of freezing it.
  std::function<void(double seconds)> pause;
};

enum class UpdateOutcome { Unknown, UpToDate, Declined, DownloadOpened };
std::ostream& operator<<(std::ostream& out, UpdateOutcome outcome);  // by name

// Fetches the version file into the cache folder (silently keeping the
// earlier one when the fetch fails), compares and tells the user; on two
// Yes answers opens the update archive in the browser.
UpdateOutcome checkForUpdate(const UpdateCheckEnv& env);

}  // namespace kelo
