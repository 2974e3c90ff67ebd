#include "ui/colour_tools/colour_sampler.h"
#include "ui/exception_boundary.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <iterator>

#include "ui/colour_model/colour_choice.h"
#include "ui/colour_model/screen_pixel.h"
#include "ui/colour_tools/colour_swatch.h"

namespace kelo {

namespace {

// The eyedropper: a 32 x 32 picture drawn diagonally, its tip in the lower
// left corner, where the pointer's hot spot is.
QPixmap eyedropperPicture() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(0, 31);
  p.rotate(-45);
  // Along the x axis from the tip: the glass tube, the collar, the bulb.
  QPainterPath tube;
  tube.moveTo(0, 0);
  tube.lineTo(5, -2.5);
  tube.lineTo(22, -2.5);
  tube.lineTo(22, 2.5);
  tube.lineTo(5, 2.5);
  tube.closeSubpath();
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(QColor(230, 240, 250));
  p.drawPath(tube);
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(22, -4.5, 4, 9));
  p.setBrush(QColor(40, 40, 40));
  p.drawRoundedRect(QRectF(26, -3.5, 14, 7), 3.5, 3.5);
  p.end();
  return QPixmap::fromImage(image);
}

void place(QWidget& w, QWidget* parent, int left, int top, int width, int height) {
  w.setParent(parent);
  w.setGeometry(left, top, width, height);
}

}  // namespace

ColourSampler::ColourSampler(Dialogs& dialogs, PixelReader reader)
    : model_(dialogs),
      reader_(reader ? std::move(reader) : PixelReader(screenPixelAt)),
      eyedropperPicture_(eyedropperPicture()) {
  eyedropper_ = QCursor(eyedropperPicture_, 0, 31);
  setWindowTitle("Color Sampler");
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  setFixedSize(434, 140);
  showColour(*this, kToolBackColour);
  QFont f("Arial");
  f.setPixelSize(11);
  setFont(f);

  place(frame_, this, 8, 8, 426, 132);
  buildValueBoxes();
  buildSampleBox();
  buildButtons();

  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(1);
  connect(&timer_, &QTimer::timeout, this, guarded([this] { sampleNow(); }));
  sync();
}

// The captions, the preview and the hex and red, green and blue values.
void ColourSampler::buildValueBoxes() {
  const struct {
    const char* caption;
    int left, top, width;
  } infos[] = {{"Preview:", 0, 0, 65}, {"Red value:", 104, 40, 70}, {"Green value:", 104, 64, 70},
               {"Blue value", 104, 88, 70}, {"Hex value:", 104, 16, 70}};
  for (std::size_t i = 0; i < std::size(infos); ++i) {
    place(lblInfo_[i], &frame_, infos[i].left, infos[i].top, infos[i].width, 17);
    lblInfo_[i].setText(infos[i].caption);
  }
  place(picPreView_, &frame_, 0, 16, 97, 89);
  place(lblHex_, &frame_, 176, 16, 57, 17);
  lblHex_.setFrameStyle(QFrame::Box | QFrame::Plain);
  lblHex_.setAlignment(Qt::AlignCenter);
  for (int i = 0; i < 3; ++i) {
    place(lblValue_[i], &frame_, 176, 40 + 24 * i, 30, 17);
    lblValue_[i].setFrameStyle(QFrame::Box | QFrame::Plain);
    lblValue_[i].setAlignment(Qt::AlignCenter);
  }
}

// The box pressed and dragged over the screen to sample it.
void ColourSampler::buildSampleBox() {
  place(label1_, &frame_, 360, 0, 50, 17);
  label1_.setText("Sample");
  place(picScreenColor_, &frame_, 360, 20, 33, 33);
  picScreenColor_.setFrameStyle(QFrame::Box | QFrame::Sunken);
  picScreenColor_.setAlignment(Qt::AlignCenter);
  picScreenColor_.setPixmap(eyedropperPicture_);
  picScreenColor_.setMouseTracking(true);
  picScreenColor_.installEventFilter(this);
  picScreenColor_.setToolTip("Press here and drag over the screen");
}

void ColourSampler::buildButtons() {
  place(pickme_, &frame_, 304, 62, 97, 22);
  pickme_.setText("Choose Colors");
  place(command1_, &frame_, 336, 94, 65, 25);
  command1_.setText("Done");
  for (QPushButton* b : {&pickme_, &command1_}) {
    b->setAutoDefault(false);
    showColour(*b, 0xC0C0C0);
  }
  connect(&pickme_, &QPushButton::clicked, this, guarded([this] {
    if (chooseColours) chooseColours(model_.preview);
  }));
  // Done applies the colour the sampler shows: the element takes it again,
  // whatever reached the element meanwhile, and the chooser takes it too.
  connect(&command1_, &QPushButton::clicked, this, guarded([this] {
    if (paintTarget) paintTarget(model_.preview);
    if (done) done(model_.preview);
    hide();
  }));
}

ColourSampler::~ColourSampler() { stopSampling(); }

void ColourSampler::setPreview(ColorValue colour) {
  model_.show(colour);
  sync();
}

void ColourSampler::sampleNow() { sampleAt(QCursor::pos()); }

void ColourSampler::sampleAt(QPoint global) {
  // The sampler's own window is never a sample: its grey would stand in for
  // the colour taken outside (the press starts on the sample box, and the
  // pointer may pass over the window or rest on Done while a tick comes).
  if (frameGeometry().contains(global)) return;
  model_.sample(reader_(global));
  sync();
}

void ColourSampler::sync() {
  showColour(picPreView_, model_.preview);
  lblHex_.setText(QString::fromStdString(model_.hex));
  for (int i = 0; i < 3; ++i) lblValue_[i].setText(QString::fromStdString(model_.values[i]));
}

void ColourSampler::startSampling() {
  if (model_.sampling) return;
  model_.sampling = true;
  // The pointer stays the eyedropper wherever the held button takes it.
  QGuiApplication::setOverrideCursor(eyedropper_);
  picScreenColor_.setPixmap(QPixmap());
  timer_.start();
}

void ColourSampler::stopSampling() {
  if (!model_.sampling) return;
  model_.sampling = false;
  timer_.stop();
  QGuiApplication::restoreOverrideCursor();
  picScreenColor_.setPixmap(eyedropperPicture_);
}

bool ColourSampler::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &picScreenColor_) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      runGuarded([this] { startSampling(); });
      return true;
    case QEvent::MouseMove:
      runGuarded([this, event] {
        // While the eyedropper is held the element takes the colour where
        // the pointer is now, not the one the last tick found. A pointer
        // that only passes over the eyedropper picks nothing: the element
        // keeps its colour.
        if (!model_.sampling) return;
        sampleAt(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        if (paintTarget) paintTarget(model_.preview);
      });
      return true;
    case QEvent::MouseButtonRelease:
      runGuarded([this] { stopSampling(); });
      return true;
    default: return QDialog::eventFilter(watched, event);
  }
}

bool ColourSampler::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && activated) activated();
  return QDialog::event(event);
}

void ColourSampler::closeEvent(QCloseEvent* event) {
  stopSampling();
  model_.reset();
  sync();
  hide();
  event->accept();
}

}  // namespace kelo
