#pragma once

#include <optional>
#include <string>

#include "services/dialogs.h"

namespace kelo {

// Put before the typed text when the input box's check box was ticked.
inline constexpr std::string_view kTickedPrefix = "\xC2\xAC";  // "¬"

struct InputBoxRequest {
  std::string prompt;
  MessageStyle style = MessageStyle::OkOnly;  // only the icon counts: the box has Cancel and OK
  std::string title;
  std::string defaultText;
  bool noPointer = false;
  std::string checkCaption;
  ColorValue backColor = kDefaultBoxColour;
  int pointerX = 0;  // 0, 0: the pointer aims at the mouse
  int pointerY = 0;
  ShadowLevel shadowLevel = ShadowLevel::Standard;
};

// The program's input boxes, beside its message box; the views supply them,
// tests script them.
class InputBoxes {
 public:
  virtual ~InputBoxes() = default;
  // One line of text. OK does not close while the text is empty; Cancel or
  // closing the box gives "". A ticked check box puts kTickedPrefix first.
  virtual std::string inputBox(const InputBoxRequest& request) = 0;
  // Several lines, starting from request.defaultText. OK gives the text,
  // empty or not; Cancel or closing the box gives nothing.
  virtual std::optional<std::string> multiLineBox(const InputBoxRequest& request) = 0;
};

}  // namespace kelo
