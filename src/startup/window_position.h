#pragma once

#include <optional>
#include <string_view>

namespace kelo {

// A rectangle of the desktop in pixels.
struct ScreenArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct WindowPlace {
  int left = 0;
  int top = 0;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// A stored position value (twips, decimal text with an optional sign), or
// nothing when it is not a whole number.
std::optional<int> parseStoredPosition(std::string_view text);

// The page's place from a stored position in twips. A left at or beyond the
// desktop's right edge, or a top at or beyond its bottom edge, becomes that
// edge's start; then the page is kept where at least `strip` pixels of it
// (in both directions) lie on the desktop, so it can still be dragged back.
WindowPlace restoredPlace(int leftTwips, int topTwips, const ScreenArea& desktop, int pageWidth, int pageHeight,
                          int strip = 100);

}  // namespace kelo
