#pragma once

#include <string>

namespace kelo::testing {

// True when every byte is ASCII and every line ends in CR LF, the last one
// included.
inline bool isAsciiCrLfText(const std::string& text) {
  if (text.empty() || text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) return false;
    if (c == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    if (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
  }
  return true;
}

}  // namespace kelo::testing
