#pragma once

#include <QLabel>
#include <QPixmap>
#include <functional>

namespace kelo {

// A picture that acts as a button: it sinks 2 pixels right and down while a
// mouse button holds it and acts when released (or, for the buttons that act
// on click, only when released over it). A double click counts as a second
// press only for the buttons made so; for the others its second press is
// ignored, so they act once and never drift.
class PictureButton : public QLabel {
 public:
  enum class Acts { OnRelease, OnClick };

  PictureButton(QWidget* parent, const QString& name, const QPixmap& picture, Acts acts = Acts::OnRelease,
                bool doubleClickPresses = false);

  void onActivated(std::function<void()> action) { action_ = std::move(action); }
  // Small marks (minimize, question marks, pictures that pick an option)
  // act on a click without sinking.
  void setSinks(bool sinks) { sinks_ = sinks; }
  bool sunk() const { return sunk_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void sink();

  Acts acts_;
  bool doubleClickPresses_;
  bool sinks_ = true;
  bool sunk_ = false;
  bool secondPress_ = false;
  std::function<void()> action_;
};

}  // namespace kelo
