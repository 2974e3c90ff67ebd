#pragma once

#include <QLabel>
#include <QPixmap>
#include <functional>

namespace kelo {

// A picture that acts as a button: it sinks 2 pixels right and down while a
// mouse button holds it and acts when released (or, for the buttons that act
// on click, only when released over it). A double click counts as a second
// press only for the buttons made so; for the others its second press is
// ignored, so they act once and never drift. Tab reaches it like any
// control: Space or Enter presses it, and a dotted frame shows the focus.
class PictureButton : public QLabel {
 public:
  enum class Acts { OnRelease, OnClick };

  PictureButton(QWidget* parent, const QString& name, const QPixmap& picture, Acts acts = Acts::OnRelease,
                bool doubleClickPresses = false);

  void onActivated(std::function<void()> action) { action_ = std::move(action); }
  // Acts as a click does (a key that presses it).
  void press() { act(); }
  // Small marks (minimize, question marks, pictures that pick an option)
  // act on a click without sinking.
  void setSinks(bool sinks) { sinks_ = sinks; }
  bool sunk() const { return sunk_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void sink();
  void rise();
  void act();

  Acts acts_;
  bool doubleClickPresses_;
  bool sinks_ = true;
  bool sunk_ = false;
  bool secondPress_ = false;
  // Space holds the picture down until its release, as a mouse button does.
  bool spaceHeld_ = false;
  std::function<void()> action_;
};

}  // namespace kelo
