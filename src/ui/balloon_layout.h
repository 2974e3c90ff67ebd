#pragma once

// The geometry of the balloon message and input boxes: which buttons a style
// gives, where they stand, how tall the box is, where the box opens and its
// pointer, and the shadow's colours. Plain functions, no windows.

#include <array>
#include <string>

#include "services/dialogs.h"
#include "services/message_style.h"

namespace kelo::balloon {

inline constexpr int kTwipsPerPixel = 15;
constexpr int toPixels(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }
// Window width and the content frame's place in the window, in pixels.
inline constexpr int kWindowWidth = 359;  // 5385 twips
inline constexpr int kFrameTop = 30;
inline constexpr int kFrameLeft = 8;
inline constexpr int kFrameWidth = kWindowWidth - 30;
inline constexpr int kFrameWidthTwips = kFrameWidth * kTwipsPerPixel;  // 4935

// Message box controls, twips within the frame.
inline constexpr int kTitleLeft = 375;
inline constexpr int kTitleLeftWithoutIcon = 75;
inline constexpr int kTitleTop = 45;
inline constexpr int kIconLeft = 45;
inline constexpr int kIconTop = 30;
inline constexpr int kMessageLeft = 75;
inline constexpr int kMessageTop = 450;
inline constexpr int kMessageWidth = kFrameWidthTwips - 130;
inline constexpr int kButtonWidth = 1200;
inline constexpr int kButtonHeight = 375;

struct Button {
  std::string caption;
  MessageButton code = MessageButton::None;
  bool shown = false;
  double left = 0;  // twips within the frame
};

struct ButtonRow {
  std::array<Button, 3> buttons;
  int laidOut = 0;  // how many places the row is laid out for
};

// The buttons of the style's button set (captions only count for
// OwnCaptions), placed from the left as the row of one, two or three buttons.
ButtonRow buttonRow(MessageStyle style, const std::string& caption1 = {}, const std::string& caption2 = {},
                    const std::string& caption3 = {}, int frameWidthTwips = kFrameWidthTwips);

// The button (1 to 3) that gets the focus: the first unless the style names
// the second or third; FocusKept keeps `previous`.
int defaultButton(MessageStyle style, int previous);

// The answer of a box closed without a button: Cancel when the box shows it,
// else No, else OK, else its last button.
MessageButton dismissCode(const ButtonRow& row);

// The icon of the style: 0 none, else 1 critical, 2 exclamation,
// 3 information, 4 question, 5 people, 6 keys, 7 magnifying glass.
int iconNumber(MessageStyle style);

// Message box heights in pixels, from the message label's height in twips.
struct MessageHeights {
  int frame = 0;      // pixels
  int window = 0;     // pixels
  int buttonTop = 0;  // twips within the frame
  int checkTop = 0;   // twips within the frame
};
MessageHeights messageHeights(int messageHeightTwips, int messageTopTwips = kMessageTop);

// Input box layout in twips within the frame (pixels for the heights).
struct InputLayout {
  int textTop = 0;
  int textLeft = 0;
  int textWidth = 0;
  int buttonTop = 0;
  int okLeft = 0;
  int cancelLeft = 0;
  int checkWidth = 0;
  int frame = 0;   // pixels
  int window = 0;  // pixels
};
inline constexpr int kInputMessageTop = 465;
inline constexpr int kInputButtonWidth = 915;
inline constexpr int kInputButtonHeight = 360;
inline constexpr int kInputLineHeight = 315;
inline constexpr int kInputAreaHeight = 1155;
InputLayout inputLayout(int messageHeightTwips, int textHeightTwips);

// Where the box opens so that its pointer aims at the target: the corner
// toward the screen's centre (a target on a centre line counts as left or
// top). Pixels; the box is not kept on the screen.
struct Placement {
  int pointerStyle = 0;  // 1 bottom right, 2 top right, 3 bottom left, 4 top left
  int left = 0;
  int top = 0;
};
Placement placeForTarget(int targetX, int targetY, int screenLeft, int screenTop, int screenWidth, int screenHeight,
                         int windowWidth, int windowHeight);

struct Point {
  int x = 0;
  int y = 0;
};
using Triangle = std::array<Point, 3>;
// The pointer's outer (black) and inner (box colour) triangles.
Triangle outerPointer(int style, int windowWidth, int windowHeight);
Triangle innerPointer(int style, int windowWidth, int windowHeight);

// One colour channel of the shadow: the colour behind it darkened by the
// ring's weight plus the box's shadow level, over 256.
int blendShadowChannel(int channel, int ringWeight, int shadowLevel);
// The weight of ring n (0 to 17): 180 for rings 0 and 1 down to 20 for 16 and 17.
int ringWeight(int ring);

}  // namespace kelo::balloon
