#include "ui/wizard_page.h"
#include "ui/exception_boundary.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

#include "model/controls.h"
#include "pages/wizard/page_windows.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"

namespace kelo {

namespace {

// Places in pixels (twips / 15).
const QRect kContent(42, 48, 707, 377);
const QPoint kHeading(48, 24);
const QPoint kVersionCaption(632, 446);
const QRect kVersion(688, 448, 57, 17);
const QPoint kMinimize(678, 8);  // in the content frame
const QRect kSidePanel(568, 27, 100, 138);
constexpr int kRowTop = 345;  // in the content frame
constexpr int kRowLefts[4] = {210, 290, 370, 450};

QFont pixelFont(int pixels, bool bold) {
  QFont f;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

}  // namespace

QRegion pageShape() {
  QPainterPath path;
  path.addRoundedRect(QRectF(0, 0, art::kPageSize.width(), art::kPageSize.height()), 10, 10);
  return QRegion(path.toFillPolygon().toPolygon());
}

WizardPage::WizardPage(const PageChrome& chrome, PageWindows& windows, Label& latestVersion)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      page_(chrome.page),
      windows_(windows),
      content_(this),
      heading_(this),
      versionCaption_(this),
      version_(this),
      sidePicture_(&content_),
      sideWord_(&content_),
      minimize_(&content_, "minimize", art::minimizeMark(), PictureButton::Acts::OnClick),
      nextKey_(this),
      backKey_(this) {
  setObjectName(QString::fromUtf8(pageName(page_).data(), static_cast<qsizetype>(pageName(page_).size())));
  setWindowTitle(page_ == PageId::Tables ? "ASP Kelo" : "Kelo!");
  setWindowIcon(art::programIcon());
  setFixedSize(art::kPageSize);
  setMask(pageShape());

  content_.setGeometry(kContent);
  content_.setAutoFillBackground(true);
  QPalette pal = content_.palette();
  pal.setColor(QPalette::Window, art::kFrameColour);
  content_.setPalette(pal);

  buildHeading(chrome, latestVersion);

  minimize_.move(kMinimize);
  minimize_.setSinks(false);
  minimize_.onActivated([this] { showMinimized(); });

  buildSidePanel(chrome);
  buildButtonRow(chrome);

  // Alt+N and Alt+B, as on a wizard's Next and Back.
  auto rowKey = [this](QShortcut& shortcut, const QKeySequence& key, Row row) {
    shortcut.setKey(key);
    connect(&shortcut, &QShortcut::activated, this, guarded([this, row] { pressRow(row); }));
  };
  rowKey(nextKey_, QKeySequence(Qt::AltModifier | Qt::Key_N), Row::Next);
  rowKey(backKey_, QKeySequence(Qt::AltModifier | Qt::Key_B), Row::Back);

  QPointer<WizardPage> self(this);
  windows_.onUpdate([self](PageId page) {
    if (self && page == self->page_) self->follow();
  });
  follow();
}

// The side panel's picture and word (none on pages without a word).
void WizardPage::buildSidePanel(const PageChrome& chrome) {
  sidePicture_.setPixmap(art::sidePanel());
  sidePicture_.setGeometry(kSidePanel.x() + 14, kSidePanel.y(), 72, 72);
  sideWord_.setText(QString::fromUtf8(chrome.sideWord.data(), static_cast<int>(chrome.sideWord.size())));
  sideWord_.setFont(pixelFont(14, true));
  sideWord_.setAlignment(Qt::AlignCenter);
  sideWord_.setGeometry(kSidePanel.x(), kSidePanel.y() + 76, kSidePanel.width(), 20);
  sidePicture_.setVisible(!chrome.sideWord.empty());
  sideWord_.setVisible(!chrome.sideWord.empty());
}

// Back, Help, Close and Next, each where the page has it.
void WizardPage::buildButtonRow(const PageChrome& chrome) {
  auto make = [this](const RowButton& b, const char* caption, int place) -> std::unique_ptr<PictureButton> {
    if (b.name.empty()) return nullptr;
    auto button = std::make_unique<PictureButton>(
        &content_, QString::fromUtf8(b.name.data(), static_cast<int>(b.name.size())), art::pictureButton(caption),
        PictureButton::Acts::OnRelease, b.doubleClickPresses);
    button->move(kRowLefts[place], kRowTop);
    return button;
  };
  back_ = make(chrome.back, "Back", 0);
  help_ = make(chrome.help, "Help", 1);
  close_ = make(chrome.close, "Close", 2);
  next_ = make(chrome.next, "Next", 3);
}

// The heading, and the version at the top right.
void WizardPage::buildHeading(const PageChrome& chrome, Label& latestVersion) {
  heading_.setTextFormat(Qt::PlainText);
  heading_.setText(QString::fromUtf8(chrome.heading.data(), static_cast<int>(chrome.heading.size())));
  heading_.setFont(pixelFont(14, false));
  heading_.move(kHeading);
  heading_.adjustSize();

  versionCaption_.setText("Version:");
  versionCaption_.setFont(pixelFont(13, true));
  versionCaption_.move(kVersionCaption);
  versionCaption_.adjustSize();
  version_.setGeometry(kVersion);
  version_.setAlignment(Qt::AlignCenter);
  version_.setFont(pixelFont(11, true));
  bindCaption(version_, latestVersion);
}

WizardPage::~WizardPage() = default;

PictureButton* WizardPage::rowButton(Row row) const {
  switch (row) {
    case Row::Back:
      return back_.get();
    case Row::Help:
      return help_.get();
    case Row::Close:
      return close_.get();
    case Row::Next:
      return next_.get();
  }
  return nullptr;
}

void WizardPage::onRow(Row row, std::function<void()> action) {
  if (row == Row::Close) closeAction_ = action;
  if (PictureButton* b = rowButton(row)) b->onActivated(std::move(action));
}

void WizardPage::setNextPlace(PictureButton& button) { button.move(kRowLefts[3], kRowTop); }

void WizardPage::follow() {
  const PageWindows::State& s = windows_.state(page_);
  following_ = true;
  if (pos() != QPoint(s.left, s.top)) move(s.left, s.top);
  if (s.busy)
    setCursor(Qt::WaitCursor);
  else
    unsetCursor();
  // While a job works for the page only Close answers: it offers to stop
  // waiting. The window goes on repainting.
  hold(s.held);
  const bool wasShown = isVisible();
  if (s.shown && !wasShown) orderRowLast();
  setVisible(s.shown);
  following_ = false;
  if (s.shown && !wasShown) {
    // The page that takes the place of the one left takes the keyboard
    // too: a user without a mouse goes on typing in the new page.
    raise();
    activateWindow();
    if (shown_) runGuarded(shown_);
  }
}

void WizardPage::orderRowLast() {
  std::vector<QWidget*> row;
  for (PictureButton* b : {back_.get(), help_.get(), close_.get(), next_.get()})
    if (b) row.push_back(b);
  row.push_back(&minimize_);
  auto inRow = [&row](const QWidget* w) { return std::find(row.begin(), row.end(), w) != row.end(); };
  QWidget* last = nullptr;
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
    if (isAncestorOf(w) && !inRow(w) && (w->focusPolicy() & Qt::TabFocus)) last = w;
  if (!last) return;
  for (QWidget* w : row) {
    setTabOrder(last, w);
    last = w;
  }
}

bool WizardPage::pressRow(Row row) {
  PictureButton* b = rowButton(row);
  if (!b || !b->isVisibleTo(this) || !b->isEnabled()) return false;
  // The control being left finishes its edit first, as a click's focus does.
  b->setFocus(Qt::ShortcutFocusReason);
  b->press();
  return true;
}

void WizardPage::keyPressEvent(QKeyEvent* event) {
  // Enter that no control took (a box, a check box) is the page's default:
  // Next. A button with the focus is pressed by its own Enter; a list has
  // acted on it already (it opens the folder or picks the row) and passes
  // it on all the same, so it is not Next there.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    // The page's own focus child: a window not yet active (or a platform
    // that activates none) has no application focus widget.
    QWidget* focused = focusWidget();
    if (!focused) focused = QApplication::focusWidget();
    if (auto* button = qobject_cast<QPushButton*>(focused); button && isAncestorOf(button)) {
      if (button->isEnabled()) button->click();
      return;
    }
    if (qobject_cast<QAbstractItemView*>(focused) && isAncestorOf(focused)) return;
    if (pressRow(Row::Next)) return;
  }
  QWidget::keyPressEvent(event);
}

void WizardPage::hold(bool held) {
  if (held && held_.empty()) {
    QWidget* focused = QApplication::focusWidget();
    focusBeforeHold_ = focused && isAncestorOf(focused) ? focused : nullptr;
    for (QWidget* w : content_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w == close_.get() || !w->isEnabled()) continue;
      w->setEnabled(false);
      // The style's greyed text is the page's own grey: a held page would
      // lose its captions while it waits. A darker grey keeps them readable.
      if (!w->testAttribute(Qt::WA_SetPalette)) {
        QPalette readable = w->palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
          readable.setColor(QPalette::Disabled, role, QColor(0x5a, 0x5a, 0x5a));
        w->setPalette(readable);
        heldPalettes_.emplace_back(w);
      }
      held_.emplace_back(w);
    }
  } else if (!held) {
    // Only what the hold disabled comes back; the rest stays as the page left it.
    for (const QPointer<QWidget>& w : held_)
      if (w) w->setEnabled(true);
    for (const QPointer<QWidget>& w : heldPalettes_)
      if (w) w->setPalette(QPalette());
    held_.clear();
    heldPalettes_.clear();
    if (focusBeforeHold_ && focusBeforeHold_->isEnabled() && focusBeforeHold_->isVisibleTo(this) &&
        isActiveWindow())
      focusBeforeHold_->setFocus(Qt::OtherFocusReason);
    focusBeforeHold_ = nullptr;
  }
}

void WizardPage::paintEvent(QPaintEvent*) {
  // Painted once and shared by the pages for as long as the application runs.
  const QString key = QStringLiteral("kelo-page-background");
  QPixmap background;
  if (!QPixmapCache::find(key, &background)) {
    background = art::pageBackground();
    QPixmapCache::insert(key, background);
  }
  QPainter p(this);
  p.drawPixmap(0, 0, background);
}

void WizardPage::mousePressEvent(QMouseEvent* event) {
  // Only the left button on the background itself moves the page: a press
  // that a held (greyed) control passed on is no drag.
  if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton) return;
  for (const QWidget* w = childAt(event->position().toPoint()); w && w != this; w = w->parentWidget())
    if (!w->isEnabled()) return;
  pressed_ = true;
  dragging_ = false;
  pressAt_ = event->globalPosition().toPoint();
  dragOffset_ = pressAt_ - pos();
}

void WizardPage::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint at = event->globalPosition().toPoint();
  if (!dragging_) {
    if ((at - pressAt_).manhattanLength() < QApplication::startDragDistance()) return;
    // The window manager is handed the drag once the pointer moves with the
    // button down, never on the press: a quick click's release can pass
    // before the manager takes the pointer, and the manager (openbox) then
    // moves the page with the pointer's next motion, with no button held.
    dragging_ = true;
    if (windowHandle() && windowHandle()->startSystemMove()) {
      pressed_ = false;
      dragging_ = false;
      return;
    }
  }
  move(at - dragOffset_);
}

void WizardPage::mouseReleaseEvent(QMouseEvent*) {
  pressed_ = false;
  dragging_ = false;
}

void WizardPage::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A drag by the user; the page's own moves come from PageWindows.
  if (!following_ && isVisible()) windows_.move(page_, pos().x(), pos().y());
}

void WizardPage::closeEvent(QCloseEvent* event) {
  // Closing the window by other means is the Close picture.
  event->ignore();
  if (closeAction_) runGuarded(closeAction_);
}

}  // namespace kelo
