#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <string>

#include "base/colour.h"
#include "services/message_style.h"

namespace kelo {

// The program's balloon window: a rounded body in the box colour with a
// shadow to the right and below and, until it is dragged, a pointer at one
// corner aimed at the mouse or a given point. The message and input boxes
// put their controls into its content frame. Modal; closing it without a
// button (Escape, window close) runs dismiss().
class BalloonBox : public QDialog {
 public:
  BalloonBox(QColor boxColour, ShadowLevel shadowLevel);

  // Sizes the window to `height` pixels and places it: centred on the screen
  // without a pointer, or opening toward the screen's centre from the target
  // (pointerX, pointerY; the mouse position when either is 0).
  void placeAndShape(int height, bool noPointer, int pointerX, int pointerY);

  // 0 when the box has no pointer (centred, or dragged), else 1 to 4.
  int pointerStyle() const { return pointerStyle_; }
  QColor boxColour() const { return box_; }

  QLabel& titleLabel() { return title_; }
  QLabel& iconLabel() { return icon_; }
  QLabel& messageLabel() { return message_; }

  // The box colour of a request; 0 gives the pale yellow.
  static QColor colourOf(ColorValue colour);

 protected:
  QWidget& frame() { return frame_; }
  // The bold title with the icon of `style` before it (or at the margin when
  // there is none), and the word-wrapped message below, as plain text.
  // Returns the message's height in pixels.
  int setHeading(const std::string& title, MessageStyle style, const std::string& prompt, int messageTopTwips);
  virtual void dismiss() = 0;

  void reject() override { dismiss(); }
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyMask();
  // A drag starts on a left press and moves the box only once the pointer
  // has gone the drag distance with the button held.
  void pressAt(QPoint globalPos);
  void dragTo(QPoint globalPos);
  void releaseDrag();
  void paintShadow();

  QColor box_;
  int shadowLevel_;
  int pointerStyle_ = 0;
  QWidget frame_;
  QLabel title_;
  QLabel icon_;
  QLabel message_;
  QImage shadow_;
  bool pressed_ = false;
  bool dragging_ = false;
  QPoint pressAt_;
  QPoint dragOffset_;
};

}  // namespace kelo
