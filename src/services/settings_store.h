#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelo {

// The per-user settings store: named values in sections.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored value, or nothing when the key is not stored.
  virtual std::optional<std::string> get(std::string_view section, std::string_view key) const = 0;
  // Stores a value; false when it could not be written.
  virtual bool set(std::string_view section, std::string_view key, const std::string& value) = 0;
};

// The stored value, or `fallback` when there is none.
std::string getSetting(const SettingsStore& store, std::string_view section, std::string_view key,
                       std::string_view fallback = {});

// The program's name in the settings store.
inline constexpr std::string_view kSettingsApplication = "asp_kelo";

}  // namespace kelo
