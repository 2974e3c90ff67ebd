#include "pages/design/user_palette.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include "base/app_paths.h"
#include "base/atomic_file.h"
#include "base/line_io.h"

namespace kelo {

namespace {

constexpr char kFileName[] = "usercolors.cps";
constexpr double kPlainColourMax = 0xFFFFFF;

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::optional<std::string> readWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace

double leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool digits = false;
  while (i < text.size() && digit(text[i])) number += text[i++], digits = true;
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && digit(text[i])) number += text[i++], digits = true;
  }
  if (!digits) return 0;
  // An exponent counts only when digits follow it.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    if (j < text.size() && digit(text[j])) {
      while (j < text.size() && digit(text[j])) exponent += text[j++];
      number += exponent;
    }
  }
  std::istringstream in(number);
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  if (!std::isfinite(value)) return 0;
  return value;
}

UserColours parseUserPalette(std::string_view text) {
  UserColours colours{};
  std::istringstream in{std::string(text)};
  std::string line;
  for (int i = 0; i < kUserPaletteEntries && readLine(in, line); ++i) {
    const double value = std::nearbyint(leadingNumber(line));
    // Anything but a plain colour would reach the sample with bits that no
    // colour has; it reads as black, as an unreadable line does.
    colours[i] = value >= 0 && value <= kPlainColourMax ? static_cast<ColorValue>(value) : 0;
  }
  return colours;
}

std::string formatUserPalette(const UserColours& colours) {
  std::string text;
  for (ColorValue c : colours) {
    text += c < 0 ? "" : " ";
    text += std::to_string(c);
    text += " \r\n";
  }
  return text;
}

UserPaletteFiles UserPaletteFiles::standard() {
  return {userDataDir() / kFileName, installedDataDir() / kFileName};
}

UserColours UserPaletteFiles::read() const {
  for (const auto* path : {&own, &installed}) {
    std::error_code ec;
    if (path->empty() || !std::filesystem::is_regular_file(*path, ec)) continue;
    if (auto text = readWhole(*path)) return parseUserPalette(*text);
  }
  return UserColours{};
}

int UserPaletteFiles::write(const UserColours& colours) const {
  std::error_code ec;
  std::filesystem::create_directories(own.parent_path(), ec);
  if (ec) return ec.value();
  return writeFileAtomically(own.string(), formatUserPalette(colours));
}

}  // namespace kelo
