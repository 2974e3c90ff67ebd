/*
 * Turns a message style, captions and measured heights into the balloon boxes' geometry. buttonRow
 * takes the style's buttons from buttonsOf and then sets each laid-out place's left edge;
 * defaultButton, dismissCode and iconNumber read the focus, the close answer and the icon from the
 * same style. The other functions size the frame and window, place the window and its pointer, and
 * weight the shadow. None of them keeps state.
 */
#include "ui/balloon_layout.h"

#include "services/dialogs.h"

namespace kelo::balloon {

namespace {

// A button for each caption given; the row is laid out up to the last of them.
ButtonRow ownCaptionButtons(const std::string& caption1, const std::string& caption2, const std::string& caption3) {
  ButtonRow row;
  const std::string captions[3] = {caption1, caption2, caption3};
  const MessageButton codes[3] = {MessageButton::First, MessageButton::Second, MessageButton::Third};
  // Starts at 3, so a row with no caption keeps three places and no shown button. The loop cuts it
  // to the last non-empty caption: "A", "", "C" lays out three places with the middle one hidden,
  // and "A", "B", "" lays out two.
  row.laidOut = 3;
  for (int i = 0; i < 3; ++i) {
    row.buttons[static_cast<std::size_t>(i)] = {captions[i], codes[i], !captions[i].empty(), 0};
    if (!captions[i].empty()) row.laidOut = i + 1;
  }
  return row;
}

// The buttons a style shows, with their captions and answers, and how many
// of them are laid out.
ButtonRow buttonsOf(MessageStyle style, const std::string& caption1, const std::string& caption2,
                    const std::string& caption3) {
  ButtonRow row;
  auto set = [&row](int i, std::string caption, MessageButton code) {
    row.buttons[static_cast<std::size_t>(i)] = {std::move(caption), code, true, 0};
  };
  switch (buttonSetOf(style)) {
    case MessageStyle::OkCancel:
      set(0, "OK", MessageButton::Ok);
      set(1, "Cancel", MessageButton::Cancel);
      row.laidOut = 2;
      break;
    case MessageStyle::AbortRetryIgnore:
      set(0, "Abort", MessageButton::Abort);
      set(1, "Retry", MessageButton::Retry);
      set(2, "Ignore", MessageButton::Ignore);
      row.laidOut = 3;
      break;
    case MessageStyle::YesNoCancel:
      set(0, "Yes", MessageButton::Yes);
      set(1, "No", MessageButton::No);
      set(2, "Cancel", MessageButton::Cancel);
      row.laidOut = 3;
      break;
    case MessageStyle::YesNo:
      set(0, "Yes", MessageButton::Yes);
      set(1, "No", MessageButton::No);
      row.laidOut = 2;
      break;
    case MessageStyle::RetryCancel:
      set(0, "Retry", MessageButton::Retry);
      set(1, "Cancel", MessageButton::Cancel);
      row.laidOut = 2;
      break;
    case MessageStyle::OwnCaptions: return ownCaptionButtons(caption1, caption2, caption3);
    default:
      set(0, "OK", MessageButton::Ok);
      row.laidOut = 1;
      break;
  }
  return row;
}

// Each laid-out button's left edge: one button centred, two at a third
// from either side, three around the middle.
void placeButtons(ButtonRow& row, int frameWidthTwips) {
  const double f = frameWidthTwips;
  const double w = kButtonWidth;
  auto& b = row.buttons;
  // For a 4935-twip frame and 1200-wide buttons, one button sits at 1867.5, two sit at 1045 and
  // 2690, and three sit at 307.5, 1867.5 and 3427.5. With three, the outer pair is mirrored about
  // the frame at any width.
  if (row.laidOut == 1) {
    b[0].left = (f - w) / 2;
  } else if (row.laidOut == 2) {
    b[0].left = f / 3 - w / 2;
    b[1].left = f - b[0].left - w;
  } else {
    // The first button is placed from the middle one's design place.
    b[0].left = (1815 - w) / 2;
    b[1].left = (f - w) / 2;
    b[2].left = f - w - b[0].left;
  }
}

}  // namespace

ButtonRow buttonRow(MessageStyle style, const std::string& caption1, const std::string& caption2,
                    const std::string& caption3, int frameWidthTwips) {
  ButtonRow row = buttonsOf(style, caption1, caption2, caption3);
  placeButtons(row, frameWidthTwips);
  return row;
}

int defaultButton(MessageStyle style, int previous) {
  switch (focusOf(style)) {
    case MessageStyle::FocusSecond:
      return 2;
    case MessageStyle::FocusThird:
      return 3;
    case MessageStyle::FocusKept:
      return previous;
    default:
      return 1;
  }
}

MessageButton dismissCode(const ButtonRow& row) {
  // Captions are preferred in this order across the whole row, so Yes, No, Cancel answers Cancel.
  // Abort, Retry, Ignore matches none of them and falls to its last shown button, Ignore. With
  // nothing shown the answer is Cancel.
  for (const char* wanted : {"Cancel", "No", "OK"})
    for (const Button& b : row.buttons)
      if (b.shown && b.caption == wanted) return b.code;
  for (auto it = row.buttons.rbegin(); it != row.buttons.rend(); ++it)
    if (it->shown) return it->code;
  return MessageButton::Cancel;
}

int iconNumber(MessageStyle style) {
  switch (iconOf(style)) {
    case MessageStyle::Critical:
      return 1;
    case MessageStyle::Question:
      return 4;
    case MessageStyle::Exclamation:
      return 2;
    case MessageStyle::Information:
      return 3;
    case MessageStyle::People:
      return 5;
    case MessageStyle::Keys:
      return 6;
    case MessageStyle::Magnifier:
      return 7;
    default:
      return 0;
  }
}

// For a 600-twip message at top 450, the label ends at 1050 and the frame is 1950 / 15 = 130
// pixels (integer division drops any remainder). That gives a window of 195, the buttons at 1475
// twips and the check box at 1120.
MessageHeights messageHeights(int messageHeightTwips, int messageTopTwips) {
  MessageHeights h;
  const int labelEnd = messageHeightTwips + messageTopTwips;
  h.frame = (labelEnd + 900) / kTwipsPerPixel;
  h.window = h.frame + 65;
  h.buttonTop = kTwipsPerPixel * h.frame - kButtonHeight - 100;
  h.checkTop = labelEnd + 70;
  return h;
}

// For a 300-twip message and a 315-twip text, the text sits at 1065 and the buttons at 1450. OK is
// at 3965, Cancel at 2980 and the check box is 2895 wide. The frame is 1925 / 15 = 128 pixels
// after truncation, and the window 193.
InputLayout inputLayout(int messageHeightTwips, int textHeightTwips) {
  InputLayout l;
  l.textTop = messageHeightTwips + kInputMessageTop + 300;
  l.textLeft = kMessageLeft;
  l.textWidth = kMessageWidth;
  l.buttonTop = textHeightTwips + l.textTop + 70;
  l.okLeft = l.textLeft + l.textWidth - kInputButtonWidth;
  l.cancelLeft = l.okLeft - kInputButtonWidth - 70;
  l.checkWidth = l.cancelLeft - l.textLeft - 10;
  l.frame = (kInputButtonHeight + l.buttonTop + 115) / kTwipsPerPixel;
  l.window = l.frame + 65;
  return l;
}

Placement placeForTarget(int targetX, int targetY, int screenLeft, int screenTop, int screenWidth, int screenHeight,
                         int windowWidth, int windowHeight) {
  // Compared with the exact halves: twice the offset against the size.
  const bool left = 2 * (targetX - screenLeft) <= screenWidth;
  const bool top = 2 * (targetY - screenTop) <= screenHeight;
  Placement p;
  // The four tests cover every case, so exactly one assignment runs. The pointer's tip sits 42
  // pixels in from the box's near side, and a box above the target ends at the target's y. A
  // target at 682 on a 1365-wide screen counts as left, since 1364 ≤ 1365.
  if (left && top) p = {4, targetX - 42, targetY};
  if (!left && top) p = {2, targetX + 42 - windowWidth, targetY};
  if (!left && !top) p = {1, targetX + 42 - windowWidth, targetY - windowHeight};
  if (left && !top) p = {3, targetX - 42, targetY - windowHeight};
  return p;
}

Triangle outerPointer(int style, int sw, int sh) {
  // Any style other than 1 to 3, 0 and 4 included, gives the top-left pointer.
  switch (style) {
    case 1:
      return {{{sw - 61, sh - 34}, {sw - 36, sh - 34}, {sw - 36, sh - 9}}};
    case 2:
      return {{{sw - 58, 20}, {sw - 38, 20}, {sw - 38, 0}}};
    case 3:
      return {{{41, sh - 34}, {66, sh - 34}, {41, sh - 9}}};
    default:
      return {{{40, 20}, {60, 20}, {40, 0}}};
  }
}

Triangle innerPointer(int style, int sw, int sh) {
  switch (style) {
    case 1:
      return {{{sw - 62, sh - 35}, {sw - 37, sh - 35}, {sw - 37, sh - 11}}};
    case 2:
      return {{{sw - 59, 22}, {sw - 39, 22}, {sw - 39, 2}}};
    case 3:
      return {{{42, sh - 35}, {66, sh - 35}, {42, sh - 11}}};
    default:
      return {{{41, 21}, {59, 21}, {41, 3}}};
  }
}

// For ring weight 180 and level 40, a channel of 200 becomes 200 × 220 / 256 = 171, with the
// remainder dropped. The clamp keeps large weights or a negative level inside 0 to 255.
int blendShadowChannel(int channel, int ringWeight, int shadowLevel) {
  const int weight = ringWeight + shadowLevel;
  const int v = channel * weight / 256;
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// Ring 5, for example, weighs 20 × (12 / 2 + 1) = 140.
int ringWeight(int ring) {
  if (ring < 0 || ring > 17) return 0;
  // Rings 17 and 16 weigh 20, 15 and 14 weigh 40, ... 1 and 0 weigh 180.
  return 20 * ((17 - ring) / 2 + 1);
}

}  // namespace kelo::balloon
