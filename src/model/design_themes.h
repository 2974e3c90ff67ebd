#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/design_colours.h"

namespace kelo {

struct DesignPage;

// The ready-made colour themes of the Design page's theme list, by position.
inline constexpr int kThemeCount = 12;
inline constexpr int kClearTheme = 7;
inline constexpr int kCustomColoursTheme = 8;

const std::array<std::string_view, kThemeCount>& themeNames();

// What a theme gives each design element, in designRgb order: the colours the
// sample shows and the triples it stores (they differ only for "Green with
// Envy"). Nothing for "Custom Colors", no selection or an unknown position.
struct ThemeColours {
  std::array<RgbTriple, kDesignElementCount> shown;
  std::array<RgbTriple, kDesignElementCount> stored;
};
std::optional<ThemeColours> themeColours(int position);

// The theme list's choice: paints the sample (ghosts included, the table
// border only as a triple) and sets all twenty triples. "Custom Colors" and
// no selection change nothing.
void applyColorTheme(DesignPage& page, DesignColours& colours, int position);

}  // namespace kelo
