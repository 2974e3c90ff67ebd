/*
 * Turns stored window positions back into a place on the desktop. parseStoredPosition reads the
 * stored text, and restoredPlace converts twips to pixels and keeps part of the page reachable.
 */
#include "startup/window_position.h"

#include <algorithm>
#include <charconv>

#include "pages/wizard/page_windows.h"

namespace kelo {

std::optional<int> parseStoredPosition(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars accepts a minus sign but not a plus, so a plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

WindowPlace restoredPlace(int leftTwips, int topTwips, const ScreenArea& desktop, int pageWidth, int pageHeight,
                          int strip) {
  int left = leftTwips / kTwipsPerPixel;
  int top = topTwips / kTwipsPerPixel;
  const int right = desktop.left + desktop.width;
  const int bottom = desktop.top + desktop.height;
  if (left >= right) left = desktop.left;
  if (top >= bottom) top = desktop.top;
  const int stripX = std::min(strip, pageWidth);
  const int stripY = std::min(strip, pageHeight);
  // The lower bound never exceeds the upper, since stripX is at most the page width. Example:
  // desktop at 0, 1920 wide, page 790, strip 100; left is held between -690 and 1820.
  left = std::clamp(left, desktop.left - pageWidth + stripX, std::max(desktop.left, right - stripX));
  top = std::clamp(top, desktop.top - pageHeight + stripY, std::max(desktop.top, bottom - stripY));
  return {left, top};
}

}  // namespace kelo
