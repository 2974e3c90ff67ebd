#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/colour.h"

namespace kelo {

// The user's own colour palette: entry 0 is kept but never shown, entries 1
// to 224 are the palette cells in order.
inline constexpr int kUserPaletteEntries = 225;
using UserColours = std::array<ColorValue, kUserPaletteEntries>;

// The leading number of a text, read as a typed value is: blanks skipped,
// an optional sign, digits with an optional decimal point and exponent;
// reading stops at the first character that cannot continue it. 0 when the
// text begins with no number.
double leadingNumber(std::string_view text);

// usercolors.cps: one decimal value a line (" N " and CR LF). Lines that are
// missing, hold no number, or hold anything but a plain colour (0 to
// 0xFFFFFF) read as black; lines after the 225th are ignored.
UserColours parseUserPalette(std::string_view text);
std::string formatUserPalette(const UserColours& colours);

// Where the palette is kept: the user's own copy in the user's data folder,
// and the copy installed with the program, read when the user has none.
struct UserPaletteFiles {
  std::filesystem::path own;
  std::filesystem::path installed;
  static UserPaletteFiles standard();

  // The user's copy, else the installed one, else all black.
  UserColours read() const;
  // Writes the user's copy whole, through a temporary file, so that an
  // interrupted write leaves the old palette. Returns 0 or the errno.
  int write(const UserColours& colours) const;
};

}  // namespace kelo
