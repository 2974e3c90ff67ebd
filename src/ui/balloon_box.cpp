/*
 * Draws a message box as a frameless modal balloon: a rounded body in the box colour, a drop
 * shadow and, optionally, a pointer triangle aimed at a screen point. setHeading lays out the
 * title, icon and message and returns the message height. placeAndShape then takes the window
 * height, positions the box, renders the shadow image and sets the window mask, in that order.
 * Pressing on the margin, frame, title or message starts a drag, handed to the window manager when
 * it accepts one.
 */
#include "ui/balloon_box.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QScreen>
#include <QWindow>

#include "ui/balloon_layout.h"
#include "ui/page_art.h"

namespace kelo {

namespace {

// What the shadow darkens: the screen is not read (not every display
// server allows it), so the shadow falls on a light grey.
const QColor kBackdrop(224, 224, 224);

QRegion roundRectRegion(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH) {
  QPainterPath path;
  path.addRoundedRect(QRectF(x1, y1, x2 - x1, y2 - y1), ellipseW / 2.0, ellipseH / 2.0);
  return QRegion(path.toFillPolygon().toPolygon());
}

QPolygon polygonOf(const balloon::Triangle& t) {
  QPolygon p;
  for (const balloon::Point& pt : t) p << QPoint(pt.x, pt.y);
  return p;
}

}  // namespace

BalloonBox::BalloonBox(QColor boxColour, ShadowLevel shadowLevel)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      box_(boxColour),
      shadowLevel_(shadowWeight(shadowLevel)),
      frame_(this),
      title_(&frame_),
      icon_(&frame_),
      message_(&frame_) {
  setModal(true);
  // paintEvent covers the whole window itself and the mask hides the rest, so no system background
  // is painted first.
  setAttribute(Qt::WA_NoSystemBackground);
  frame_.setAutoFillBackground(true);
  QPalette pal = frame_.palette();
  pal.setColor(QPalette::Window, box_);
  pal.setColor(QPalette::Button, box_);
  frame_.setPalette(pal);
  frame_.move(balloon::kFrameLeft, balloon::kFrameTop);
  frame_.setFixedWidth(balloon::kFrameWidth);
  // The box is dragged by its margin, its frame, its title and its message.
  frame_.installEventFilter(this);
  title_.installEventFilter(this);
  message_.installEventFilter(this);
}

QColor BalloonBox::colourOf(ColorValue colour) {
  // A colour value of 0 stands for the default pale yellow.
  if (colour == 0) colour = makeColor(255, 255, 204);
  return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

int BalloonBox::setHeading(const std::string& title, MessageStyle style, const std::string& prompt,
                           int messageTopTwips) {
  using balloon::toPixels;
  setWindowTitle(QString::fromStdString(title));
  QFont bold = title_.font();
  bold.setBold(true);
  title_.setFont(bold);
  title_.setTextFormat(Qt::PlainText);
  title_.setText(QString::fromStdString(title));
  const int icon = balloon::iconNumber(style);
  icon_.setGeometry(toPixels(balloon::kIconLeft), toPixels(balloon::kIconTop), 16, 16);
  // Without an icon, the title moves left into the icon's space and widens to nearly the frame
  // width.
  if (icon == 0) {
    icon_.hide();
    title_.setGeometry(toPixels(balloon::kTitleLeftWithoutIcon), toPixels(balloon::kTitleTop),
                       balloon::kFrameWidth - 10, 17);
  } else {
    icon_.setPixmap(art::boxIcon(icon));
    title_.setGeometry(toPixels(balloon::kTitleLeft), toPixels(balloon::kTitleTop), toPixels(4215), 17);
  }
  message_.setTextFormat(Qt::PlainText);
  message_.setWordWrap(true);
  message_.setText(QString::fromStdString(prompt));
  const int width = toPixels(balloon::kMessageWidth);
  // The message is at least one line high, even for an empty prompt; the returned height lets the
  // caller size the window.
  const int height = std::max(message_.heightForWidth(width), message_.fontMetrics().height());
  message_.setGeometry(toPixels(balloon::kMessageLeft), toPixels(messageTopTwips), width, height);
  return height;
}

void BalloonBox::placeAndShape(int height, bool noPointer, int pointerX, int pointerY) {
  const int width = balloon::kWindowWidth;
  setFixedSize(width, height);
  QPoint target = QCursor::pos();
  // An explicit target needs both coordinates non-zero; otherwise the box aims at the mouse
  // cursor.
  if (pointerX != 0 && pointerY != 0) target = QPoint(pointerX, pointerY);
  QScreen* screen = QGuiApplication::screenAt(target);
  if (!screen) screen = QGuiApplication::primaryScreen();
  // The area is the screen under the target, else the primary screen, else a fixed 1024 by 768
  // area.
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  if (noPointer) {
    pointerStyle_ = 0;
    move(area.left() + (area.width() - width) / 2, area.top() + (area.height() - height) / 2);
  } else {
    const balloon::Placement p = balloon::placeForTarget(target.x(), target.y(), area.left(), area.top(), area.width(),
                                                         area.height(), width, height);
    pointerStyle_ = p.pointerStyle;
    move(p.left, p.top);
  }
  // Both need the size just fixed and the pointer style just chosen, so they run only after
  // setFixedSize and the pointer decision.
  paintShadow();
  applyMask();
}

void BalloonBox::paintShadow() {
  const int w = width();
  const int h = height();
  shadow_ = QImage(w, h, QImage::Format_RGB32);
  shadow_.fill(kBackdrop);
  auto shade = [this](int x, int y, int weight) {
    if (x < 0 || y < 0 || x >= shadow_.width() || y >= shadow_.height()) return;
    shadow_.setPixelColor(x, y,
                          QColor(balloon::blendShadowChannel(kBackdrop.red(), weight, shadowLevel_),
                                 balloon::blendShadowChannel(kBackdrop.green(), weight, shadowLevel_),
                                 balloon::blendShadowChannel(kBackdrop.blue(), weight, shadowLevel_)));
  };
  // Eighteen rings, from n = 17 inward. Each ring is an L made of a bottom row and a right column
  // inset by n pixels, shaded by ringWeight(n).
  for (int n = 17; n >= 0; --n) {
    const int r = balloon::ringWeight(n);
    for (int x = n + 5; x <= w - 5 - n; ++x) shade(x, h - 23 - n, r);
    for (int y = n + 23; y <= h - 23 - n; ++y) shade(w - 5 - n, y, r);
  }
}

void BalloonBox::applyMask() {
  const int w = width();
  const int h = height();
  // The mask joins the body's rounded rectangle with the offset shadow rectangle, plus the pointer
  // triangle when there is one; only pixels inside it are shown.
  QRegion region = roundRectRegion(0, 20, w - 14, h - 32, 20, 20);
  region += roundRectRegion(11, 29, w - 5, h - 23, 45, 35);
  if (pointerStyle_ != 0) region += QRegion(polygonOf(balloon::outerPointer(pointerStyle_, w, h)));
  setMask(region);
}

void BalloonBox::paintEvent(QPaintEvent*) {
  const int w = width();
  const int h = height();
  QPainter p(this);
  p.drawImage(0, 0, shadow_);
  // The body region is first filled dark grey. The box-coloured rounded rectangle with a black
  // outline is then drawn over it, so the grey shows only at its edges.
  p.setClipRegion(roundRectRegion(0, 20, w - 14, h - 32, 20, 20));
  p.fillRect(rect(), QColor(70, 70, 70));
  p.setClipping(false);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(box_);
  p.drawRoundedRect(QRectF(0.5, 20.5, w - 16, h - 54), 12, 12);
  if (pointerStyle_ != 0) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The black outer triangle under the box-coloured inner one leaves a black edge around the
    // pointer.
    p.drawPolygon(polygonOf(balloon::outerPointer(pointerStyle_, w, h)));
    p.setBrush(box_);
    p.drawPolygon(polygonOf(balloon::innerPointer(pointerStyle_, w, h)));
  }
}

void BalloonBox::pressAt(QPoint globalPos) {
  pressed_ = true;
  dragging_ = false;
  pressAt_ = globalPos;
  // dragOffset_ is the press point relative to the window's top-left, kept so that manual moves
  // hold the pointer at the same spot on the box.
  dragOffset_ = globalPos - pos();
}

void BalloonBox::dragTo(QPoint globalPos) {
  if (!dragging_) {
    // The window manager is handed the move once the pointer has moved with
    // the button down, never on the press: a quick click's release can pass
    // before the manager takes the pointer, and the manager (openbox) then
    // moves the box with every later motion, no button held.
    if ((globalPos - pressAt_).manhattanLength() < QApplication::startDragDistance()) return;
    dragging_ = true;
    // A dragged box no longer points at anything.
    if (pointerStyle_ != 0) {
      pointerStyle_ = 0;
      applyMask();
      update();
    }
    // When the window manager takes the move, the local drag state is cleared so later motion
    // events do not move the box again. Otherwise the box follows the pointer by hand.
    if (windowHandle() && windowHandle()->startSystemMove()) {
      pressed_ = false;
      dragging_ = false;
      return;
    }
  }
  move(globalPos - dragOffset_);
}

void BalloonBox::releaseDrag() {
  pressed_ = false;
  dragging_ = false;
}

void BalloonBox::mousePressEvent(QMouseEvent* event) {
  // Only a press of the left button alone starts a drag.
  if (event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton)
    pressAt(event->globalPosition().toPoint());
}

void BalloonBox::mouseMoveEvent(QMouseEvent* event) {
  if (pressed_ && (event->buttons() & Qt::LeftButton)) dragTo(event->globalPosition().toPoint());
}

void BalloonBox::mouseReleaseEvent(QMouseEvent*) { releaseDrag(); }

bool BalloonBox::eventFilter(QObject* watched, QEvent* event) {
  // The frame, title and message drag the box as its margin does.
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (me->button() == Qt::LeftButton && me->buttons() == Qt::LeftButton) {
        pressAt(me->globalPosition().toPoint());
        // The press is consumed so the frame or label does not also handle it; releases are not
        // consumed and still reach their widget.
        return true;
      }
      break;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (pressed_ && (me->buttons() & Qt::LeftButton)) {
        dragTo(me->globalPosition().toPoint());
        return true;
      }
      break;
    }
    case QEvent::MouseButtonRelease:
      releaseDrag();
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kelo
