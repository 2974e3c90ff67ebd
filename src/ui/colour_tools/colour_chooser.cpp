/*
 * Wraps the chooser model in a tool window. The surface widget paints the model's image and passes
 * its mouse events on, while the value boxes and buttons call the model; each handler then ends
 * with sync, which copies the model's texts, swatches and view into the widgets. Colours reach the
 * design element through paintTarget, either by applyChosen or directly while the mouse moves. Key
 * releases and focus loss in the H, S and B boxes arrive through the event filter, and warning_
 * keeps a message box from re-entering it. Closing hides the window and replaces the model.
 */
#include "ui/colour_tools/colour_chooser.h"
#include "ui/exception_boundary.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "ui/colour_tools/colour_swatch.h"

namespace kelo {

namespace {

void place(QWidget& w, QWidget* parent, int left, int top, int width, int height) {
  w.setParent(parent);
  w.setGeometry(left, top, width, height);
}

// Only a changed text is set. QLineEdit::setText moves the cursor to the end and clears the
// modified flag, which would disturb typing and the RGB boxes' isModified test.
void setText(QLineEdit& box, const std::string& text) {
  const QString t = QString::fromStdString(text);
  if (box.text() != t) box.setText(t);
}

}  // namespace

// Mouse tracking reports moves even with no button held; the model ignores those. The image covers
// the whole widget, so Qt need not clear the background first.
ChooserSurface::ChooserSurface(QWidget* parent, std::function<const QImage&()> image)
    : QWidget(parent), image_(std::move(image)) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// image_ is called at each paint, so the surface always shows the current model's image.
void ChooserSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_());
}

void ChooserSurface::mousePressEvent(QMouseEvent* event) {
  // leftAlone means the button pressed is the left one and no other button is held.
  const bool leftAlone = event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton;
  if (pressed) runGuarded([&] { pressed(event->position().toPoint(), leftAlone); });
}

void ChooserSurface::mouseMoveEvent(QMouseEvent* event) {
  if (moved) runGuarded([&] { moved(event->position().toPoint(), event->buttons() == Qt::LeftButton); });
}

void ChooserSurface::mouseReleaseEvent(QMouseEvent*) {
  if (released) runGuarded(released);
}

// The surface asks model_ for its image at each paint, so the fresh model made in closeEvent is
// shown without any rewiring.
ColourChooser::ColourChooser(Dialogs& dialogs, UserPaletteFiles palette)
    : dialogs_(dialogs),
      palette_(std::move(palette)),
      model_(std::make_unique<ColourChooserModel>(dialogs_, palette_)),
      surface_(this, [this]() -> const QImage& { return model_->surface(); }) {
  setWindowTitle("Color Chooser");
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  setFixedSize(kSurfaceWidth, kSurfaceHeight);
  QFont f = font();
  f.setPixelSize(11);
  setFont(f);
  surface_.setGeometry(0, 0, kSurfaceWidth, kSurfaceHeight);

  buildChosenPreview();
  buildValueBoxes();
  wireValueBoxes();
  buildPresets();
  buildPaletteButtons();
  wireSurface();

  sync();
}

// The colour chosen, and Sample Colors under it.
void ColourChooser::buildChosenPreview() {
  place(frame1_, this, 308, 2, 113, 67);
  frame1_.setFrameStyle(QFrame::Box | QFrame::Sunken);
  showColour(frame1_, kToolBackColour);
  place(label1_, &frame1_, 13, 6, 60, 15);
  label1_.setText("Chosen");
  place(lblSelColor_, &frame1_, 8, 24, 96, 29);
  lblSelColor_.setFrameStyle(QFrame::Box | QFrame::Plain);

  place(command4_, this, 312, 70, 105, 22);
  command4_.setText("Sample Colors");
}

// The mode buttons with their boxes, and the red, green and blue boxes.
void ColourChooser::buildValueBoxes() {
  place(frame2_, this, 306, 96, 128, 66);
  const struct {
    QRadioButton* option;
    const char* caption;
    QLineEdit* box;
    QLabel* unit;
    const char* unitText;
    QLabel* rgbLabel;
    const char* rgbCaption;
    QLineEdit* rgbBox;
    const char* name;
    const char* rgbName;
  } rows[] = {
      {&optH_, "H:", &txtH_, &lblH_, "\u00B0", &lblR_, "R:", &text1_, "Hue", "Red"},
      {&optS_, "S:", &txtS_, &lblS_, "%", &lblG_, "G:", &text2_, "Saturation", "Green"},
      {&optB_, "B:", &txtB_, &lblBB_, "%", &lblB_, "B:", &text3_, "Brightness", "Blue"},
  };
  int top = 0;
  for (const auto& r : rows) {
    place(*r.option, &frame2_, 0, top + 2, 33, 17);
    r.option->setText(r.caption);
    r.option->setToolTip(r.name);
    place(*r.box, &frame2_, 33, top, 27, 19);
    r.box->setToolTip(r.name);
    // Only the H, S and B boxes are filtered, for their key releases and their focus loss.
    r.box->installEventFilter(this);
    place(*r.unit, &frame2_, 62, top, 12, 19);
    r.unit->setText(QString::fromUtf8(r.unitText));
    place(*r.rgbLabel, &frame2_, 80, top + 2, 14, 15);
    r.rgbLabel->setText(r.rgbCaption);
    r.rgbLabel->setToolTip(r.rgbName);
    place(*r.rgbBox, &frame2_, 95, top, 27, 19);
    r.rgbBox->setToolTip(r.rgbName);
    top += 22;
  }
}

// What the mode buttons and the value boxes do.
void ColourChooser::wireValueBoxes() {
  optH_.setChecked(true);
  for (QRadioButton* option : {&optH_, &optS_, &optB_}) {
    // toggled fires for the button turned off as well as the one turned on. Only the latter
    // switches mode, and not while closeEvent is checking H again.
    connect(option, &QRadioButton::toggled, this, guarded([this, option](bool on) {
      if (!on || resetting_) return;
      model_->selectMode(option == &optH_ ? ChooserMode::H : option == &optS_ ? ChooserMode::S : ChooserMode::B);
      sync();
    }));
  }
  // textEdited fires for typing only, not for sync's setText, so the model's texts are never
  // echoed back into it.
  connect(&txtH_, &QLineEdit::textEdited, this, guarded([this](const QString& t) { model_->hue = t.toStdString(); }));
  connect(&txtS_, &QLineEdit::textEdited, this, guarded([this](const QString& t) { model_->saturation = t.toStdString(); }));
  connect(&txtB_, &QLineEdit::textEdited, this, guarded([this](const QString& t) { model_->brightness = t.toStdString(); }));
  // Red, green and blue count once confirmed with Enter or by leaving the box.
  for (QLineEdit* box : {&text1_, &text2_, &text3_}) {
    connect(box, &QLineEdit::editingFinished, this, guarded([this, box] {
      // Leaving a box nobody typed in changes nothing.
      if (!box->isModified()) return;
      box->setModified(false);
      // All three boxes are read together, so confirming one box takes the other two as they
      // stand.
      model_->red = text1_.text().toStdString();
      model_->green = text2_.text().toStdString();
      model_->blue = text3_.text().toStdString();
      model_->rgbEntered();
      sync();
      applyChosen();
    }));
  }
}

// The preset palettes.
void ColourChooser::buildPresets() {
  place(cmbPreset_, this, 310, 160, 115, 22);
  cmbPreset_.addItems({"Custom...", "Safe Palette (216)"});
  // activated fires only for a user's choice, and also when the same item is chosen again.
  connect(&cmbPreset_, &QComboBox::activated, this, guarded([this](int index) {
    model_->choosePreset(index);
    sync();
  }));
}

// Add, the palette switch and Done.
void ColourChooser::buildPaletteButtons() {
  place(frame3_, this, 302, 218, 65, 25);
  place(lblAddColor_, &frame3_, 2, 1, 57, 23);
  lblAddColor_.setFrameStyle(QFrame::Box | QFrame::Plain);
  place(cmdAdd_, this, 304, 250, 57, 23);
  cmdAdd_.setText(" << Add    ");
  connect(&cmdAdd_, &QPushButton::clicked, this, guarded([this] {
    model_->add();
    sync();
  }));
  place(command3_, this, 370, 220, 55, 23);
  connect(&command3_, &QPushButton::clicked, this, guarded([this] {
    model_->togglePaletteView();
    // Leaving the picker shows the user's palette, so the list is set to match. setCurrentIndex
    // does not emit activated, so the model is not called twice.
    if (model_->view() != PaletteView::Picker) cmbPreset_.setCurrentIndex(0);
    sync();
  }));
  place(command1_, this, 370, 250, 55, 23);
  command1_.setText("Done");
  connect(&command1_, &QPushButton::clicked, this, guarded([this] { hide(); }));
  connect(&command4_, &QPushButton::clicked, this, guarded([this] {
    if (sampleColours) sampleColours();
  }));
  // Enter in a value box must not press a button.
  for (QPushButton* b : {&command4_, &command3_, &command1_, &cmdAdd_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
}

// The surface's pointer: the chooser follows it.
void ColourChooser::wireSurface() {
  // A click reaches the element at once, not only with the next move.
  surface_.pressed = [this](QPoint at, bool leftAlone) {
    model_->press(at.x(), at.y(), leftAlone);
    sync();
    if (leftAlone) applyChosen();
  };
  surface_.moved = [this](QPoint at, bool leftAlone) {
    model_->move(at.x(), at.y(), leftAlone);
    sync();
    // Every move hands the chosen colour on, even when the model ignored the move and nothing
    // changed.
    if (paintTarget) paintTarget(model_->chosen);
  };
  surface_.released = [this] {
    const ColorValue before = model_->chosen;
    model_->release();
    sync();
    // An H-mode strip drag takes its colour from the field only on release, so a changed colour is
    // applied here.
    if (model_->chosen != before) applyChosen();
  };
}

QRadioButton& ColourChooser::modeButton(ChooserMode mode) {
  return mode == ChooserMode::H ? optH_ : mode == ChooserMode::S ? optS_ : optB_;
}

void ColourChooser::setChosen(ColorValue colour) {
  model_->takeColour(colour);
  sync();
}

void ColourChooser::applyChosen() {
  if (paintTarget) paintTarget(model_->chosen);
}

void ColourChooser::setAddColour(ColorValue colour) {
  // Masked to 24 bits, as takeColour masks the chosen colour.
  model_->addColour = colour & 0xFFFFFF;
  sync();
}

void ColourChooser::sync() {
  setText(txtH_, model_->hue);
  setText(txtS_, model_->saturation);
  setText(txtB_, model_->brightness);
  setText(text1_, model_->red);
  setText(text2_, model_->green);
  setText(text3_, model_->blue);
  showColour(lblSelColor_, model_->chosen);
  showColour(lblAddColor_, model_->addColour);
  const PaletteView view = model_->view();
  // The value boxes show only in the picker, the preset list only on the palettes, and Add with
  // its swatch only on the user's palette.
  frame2_.setVisible(view == PaletteView::Picker);
  cmbPreset_.setVisible(view != PaletteView::Picker);
  cmdAdd_.setVisible(view == PaletteView::User);
  lblAddColor_.setVisible(view == PaletteView::User);
  command3_.setText(view == PaletteView::Picker ? "&Preset" : "&Picker");
  surface_.update();
}

bool ColourChooser::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Keys pressed here are remembered, with auto-repeats ignored, so that a release counts only
      // after a press in this box.
      if (!key->isAutoRepeat()) keysDown_.insert(key->key());
      break;
    }
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      // A release whose press went elsewhere (say, to the message box) is
      // not this box's.
      if (!key->isAutoRepeat() && keysDown_.erase(key->key()) > 0) runGuarded([&] { keyReleased(*box); });
      break;
    }
    case QEvent::FocusOut: {
      // Focus loss forgets every held key, so a release that comes later elsewhere is ignored.
      keysDown_.clear();
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Only a move within the dialog checks the hue; the message box taking
      // the focus must not raise a second message.
      const bool withinDialog = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                reason == Qt::MouseFocusReason;
      // Checked once the focus has settled, not in the middle of its move.
      if (box == &txtH_ && withinDialog && !warning_) QTimer::singleShot(0, this, guarded([this] { hueBoxLeft(); }));
      break;
    }
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}

void ColourChooser::keyReleased(QLineEdit& box) {
  // warning_ stops a key release that arrives while the hue message is open from running again. It
  // is cleared before sync.
  if (warning_) return;
  warning_ = true;
  if (&box == &txtH_) {
    model_->hue = box.text().toStdString();
    model_->hueKeyUp();
  } else if (&box == &txtS_) {
    model_->saturation = box.text().toStdString();
    model_->saturationKeyUp();
  } else {
    model_->brightness = box.text().toStdString();
    model_->brightnessKeyUp();
  }
  warning_ = false;
  sync();
  applyChosen();
}

void ColourChooser::hueBoxLeft() {
  // Skipped while a message is being handled, or once the window is hidden.
  if (warning_ || !isVisible()) return;
  warning_ = true;
  model_->hue = txtH_.text().toStdString();
  const bool fine = model_->hueLeft();
  warning_ = false;
  if (fine) return;
  // Back into the box, in this window, whatever the message box left active.
  activateWindow();
  txtH_.setFocus(Qt::OtherFocusReason);
}

void ColourChooser::closeEvent(QCloseEvent* event) {
  // A fresh model restores H mode, red and the picker, while palette_ keeps the same files.
  // resetting_ stops the H button's toggled handler from calling the new model.
  model_ = std::make_unique<ColourChooserModel>(dialogs_, palette_);
  resetting_ = true;
  optH_.setChecked(true);
  resetting_ = false;
  cmbPreset_.setCurrentIndex(0);
  sync();
  // The window is hidden rather than destroyed, and the accepted event closes nothing more.
  hide();
  event->accept();
}

}  // namespace kelo
