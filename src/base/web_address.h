#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelo {

// An address typed by the user or read from a project file, made safe to hand
// to the browser: "http://" is put before an address without a scheme; only
// http and https addresses with a host are accepted. Nothing for anything
// else (file:, javascript:, a local path, an empty host).
std::optional<std::string> webAddress(std::string_view typed);

// Opens web addresses in the user's browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool openUrl(const std::string& address) = 0;
};

}  // namespace kelo
