#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "services/settings_store.h"

namespace kelo {

// The settings store as an INI file: "[section]" lines followed by
// "key=value" lines. Every change rewrites the whole file through a temporary
// file, so it is never left half written. A missing or unreadable file reads
// as empty.
class IniSettingsStore : public SettingsStore {
 public:
  explicit IniSettingsStore(std::filesystem::path path);

  // $XDG_CONFIG_HOME/kelo/asp_kelo.ini (default ~/.config/kelo/asp_kelo.ini).
  static std::filesystem::path defaultPath();

  const std::filesystem::path& path() const { return path_; }
  std::optional<std::string> get(std::string_view section, std::string_view key) const override;
  bool set(std::string_view section, std::string_view key, const std::string& value) override;

 private:
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
  };
  void read();
  bool write() const;

  std::filesystem::path path_;
  std::vector<Section> sections_;
};

}  // namespace kelo
