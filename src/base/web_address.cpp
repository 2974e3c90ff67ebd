#include "base/web_address.h"

#include <cctype>

#include "base/text.h"

namespace kelo {

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The scheme of "scheme:rest" (letters, digits, "+", "-", "." after a letter),
// or "" when the text has none.
std::string schemeOf(std::string_view s) {
  const auto colon = s.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  // A scheme must start with a letter and needs at least one character before the colon.
  if (!std::isalpha(static_cast<unsigned char>(s[0]))) return {};
  for (std::size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
  }
  // "myserver:8080/dogs" is a host and a port, not a scheme.
  const std::string_view after = s.substr(colon + 1);
  if (!after.empty() && std::isdigit(static_cast<unsigned char>(after[0]))) return {};
  // A Windows path such as "C:\pets" yields the one-letter scheme "c", which webAddress then
  // refuses; "localhost:abc" is likewise read as a scheme.
  return lowerAscii(s.substr(0, colon));
}

}  // namespace

std::optional<std::string> webAddress(std::string_view typed) {
  const std::string_view s = trimmed(typed);
  // CR, LF and other control bytes anywhere in the trimmed text refuse the address.
  for (const char c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return std::nullopt;
  std::string address;
  const std::string scheme = schemeOf(s);
  if (scheme.empty())
    address = "http://" + std::string(s);
  else if (scheme == "http" || scheme == "https")
    address = std::string(s);
  else
    return std::nullopt;

  const auto hostStart = address.find("://");
  // A scheme without "//", as in "http:pets", is refused here.
  if (hostStart == std::string::npos) return std::nullopt;
  const std::string_view rest = std::string_view(address).substr(hostStart + 3);
  const auto hostEnd = rest.find_first_of("/?#");
  const std::string_view host = rest.substr(0, hostEnd);
  // The host part still holds any user info and port, so a bare ":80" or "@x" is refused, and so
  // is a blank inside it.
  if (host.empty() || host.front() == ':' || host.front() == '@' || host.find(' ') != std::string_view::npos)
    return std::nullopt;
  return address;
}

}  // namespace kelo
