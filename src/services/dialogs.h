#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/colour.h"
#include "services/message_style.h"

namespace kelo {

// The button that closed a message box; with own captions, the first,
// second or third button. YesToAll and NoToAll come from a box's second
// row (MessageBoxRequest::moreButtons); Closed is a box that went without a
// button when its request asks to hear that.
enum class MessageButton { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No, First, Second, Third, YesToAll, NoToAll, Closed };

// What a message box answers: the button, and whether its check box (shown
// when the request names one) was ticked. Compared with a button, only the
// button counts.
struct MessageAnswer {
  // Not explicit: a button alone is an answer with the check box clear.
  MessageAnswer(MessageButton pressed = MessageButton::None, bool ticked = false)
      : button(pressed), checkTicked(ticked) {}

  bool operator==(const MessageAnswer&) const = default;
  bool operator==(MessageButton other) const { return button == other; }

  MessageButton button;
  bool checkTicked;
};

inline constexpr ColorValue kDefaultBoxColour = 255 + 256 * 255 + 65536 * 204;  // RGB(255, 255, 204)

// Closes a box from the program's side: a question about something that has
// meanwhile settled itself (a wait that ended) goes away by itself, answered
// as Escape would answer it. Window thread only.
class BoxCloser {
 public:
  // Closes the box now when it is open; a box not yet shown is not shown.
  void close() {
    closed_ = true;
    if (closeOpenBox_) closeOpenBox_();
  }
  bool closed() const { return closed_; }
  // For the box while it is open: how to close it (null once it is gone).
  void whileOpen(std::function<void()> closeBox) { closeOpenBox_ = std::move(closeBox); }

 private:
  bool closed_ = false;
  std::function<void()> closeOpenBox_;
};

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
  // close); None takes the box's own: Cancel when shown, else No, else OK.
  MessageButton dismissAnswer = MessageButton::None;
  // Set when the program may close the box itself (see BoxCloser).
  std::shared_ptr<BoxCloser> closer;
  // A second row of buttons below the style's own, left to right (at most
  // two): a caption and the answer its button gives.
  std::vector<std::pair<std::string, MessageButton>> moreButtons;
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
  virtual MessageAnswer msgBox(const MessageBoxRequest& request) = 0;
};

}  // namespace kelo
