#pragma once

#include <string>

#include "base/colour.h"
#include "services/message_style.h"

namespace kelo {

// Button codes a message box returns; a ticked check box adds 100.
inline constexpr int kButtonOk = 1;
inline constexpr int kButtonCancel = 2;
inline constexpr int kButtonAbort = 3;
inline constexpr int kButtonRetry = 4;
inline constexpr int kButtonIgnore = 5;
inline constexpr int kButtonYes = 6;
inline constexpr int kButtonNo = 7;
inline constexpr int kCheckBoxTicked = 100;

inline constexpr ColorValue kDefaultBoxColour = 255 + 256 * 255 + 65536 * 204;  // RGB(255, 255, 204)

struct MessageBoxRequest {
  std::string prompt;
  MessageStyle style = MessageStyle::OkOnly;
  std::string title;
  bool noPointer = false;
  std::string checkCaption;
  std::string caption1;
  std::string caption2;
  std::string caption3;
  ColorValue backColor = kDefaultBoxColour;
  int pointerX = 0;  // 0, 0: the pointer aims at the mouse
  int pointerY = 0;
  ShadowLevel shadowLevel = ShadowLevel::Standard;
  // The plain system box instead of the program's own balloon.
  bool plainBox = false;
  // The answer when the box is closed without a button (Escape, window
  // close); 0 takes the box's own: Cancel when shown, else No, else OK.
  int dismissAnswer = 0;
};

// The usual box: the balloon with its pointer, in the default colour.
inline MessageBoxRequest messageBox(std::string prompt, MessageStyle style, std::string title, ShadowLevel shadow) {
  MessageBoxRequest box;
  box.prompt = std::move(prompt);
  box.style = style;
  box.title = std::move(title);
  box.shadowLevel = shadow;
  return box;
}

// The program's modal message box; the views supply it, tests script it.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual int msgBox(const MessageBoxRequest& request) = 0;
};

}  // namespace kelo
