#pragma once

// The look of the program's message and input boxes: which buttons a box
// shows, its icon and the button that has the focus (combined with |), and
// how dark the balloon's shadow is.

#include <iosfwd>

namespace kelo {

// Three parts in one value: the button set in the low three bits, the icon
// in 0x70, the focused button in 0x300.
enum class MessageStyle : int {
  // Button sets.
  OkOnly = 0,
  OkCancel = 1,
  AbortRetryIgnore = 2,
  YesNoCancel = 3,
  YesNo = 4,
  RetryCancel = 5,
  OwnCaptions = 6,  // up to three buttons named by the request's captions
  // Icons.
  Critical = 16,
  Question = 32,
  Exclamation = 48,
  Information = 64,
  People = 80,
  Keys = 96,
  Magnifier = 112,
  // The focused button; the first when none is named.
  FocusSecond = 0x100,
  FocusThird = 0x200,
  FocusKept = 0x300,  // the button the previous box focused
};

constexpr MessageStyle operator|(MessageStyle a, MessageStyle b) {
  return static_cast<MessageStyle>(static_cast<int>(a) | static_cast<int>(b));
}

// Each part of a style on its own (OkOnly when the part is unset).
constexpr MessageStyle buttonSetOf(MessageStyle s) { return static_cast<MessageStyle>(static_cast<int>(s) & 7); }
constexpr MessageStyle iconOf(MessageStyle s) { return static_cast<MessageStyle>(static_cast<int>(s) & 0x70); }
constexpr MessageStyle focusOf(MessageStyle s) { return static_cast<MessageStyle>(static_cast<int>(s) & 0x300); }

// How much of the page behind shows through the balloon's shadow, added to
// each shadow ring's weight: the names run from the darkest shadow to the
// palest. Each box keeps the shade it is known by.
enum class ShadowLevel : int {
  Darkest = 46,
  Darker = 47,
  Dark = 48,
  Dim = 49,
  Standard = 50,
  Soft = 51,
  Softer = 52,
  Light = 53,
  Lighter = 54,
  Pale = 55,
  Paler = 56,
  Faint = 57,
  Fainter = 58,
  Faintest = 60,
};

constexpr int shadowWeight(ShadowLevel level) { return static_cast<int>(level); }

// Write the names ("YesNo|Question|FocusSecond", "Softer"); a value without
// a name shows as its number.
std::ostream& operator<<(std::ostream& out, MessageStyle style);
std::ostream& operator<<(std::ostream& out, ShadowLevel level);

}  // namespace kelo
